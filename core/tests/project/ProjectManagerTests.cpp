// The project service: its start and end, the current platform and language, and the timed
// source-control status refresh (driven by a manual clock).
#include "common/KernelTestDoubles.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatformAnswers.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/repository/props/CPropType.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
using ktest::Utf8;

// A timer queue on a clock the test moves.
class ManualTimerQueue
{
public:
    struct Timer
    {
        std::uint64_t due;
        std::uint32_t period;
        std::function<void()> callback;
        bool alive = true;
    };

    ProjectManager::Environment Environment(std::vector<std::string>& io_requests)
    {
        ProjectManager::Environment env;
        env.createTimer = [this](void*& out_hTimer, std::function<void()> in_callback, std::uint32_t in_uDueMs,
                                 std::uint32_t in_uPeriodMs) {
            m_timers.push_back(std::make_unique<Timer>(Timer{m_now + in_uDueMs, in_uPeriodMs, std::move(in_callback)}));
            out_hTimer = m_timers.back().get();
            return true;
        };
        env.killTimer = [this](void* in_hTimer) {
            static_cast<Timer*>(in_hTimer)->alive = false;
            ++m_kills;
        };
        env.requestStatus = [&io_requests](const CStdStr<wchar_t>& in_path) { io_requests.push_back(Utf8(in_path)); };
        return env;
    }

    // Moves the clock, firing every expiry on the way.
    void Advance(std::uint64_t in_ms)
    {
        const std::uint64_t end = m_now + in_ms;
        for (auto& pTimer : m_timers)
            while (pTimer->alive && pTimer->due <= end)
            {
                m_now = pTimer->due;
                pTimer->due += pTimer->period;
                pTimer->callback();
            }
        m_now = end;
    }

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::uint64_t m_now = 0;
    int m_kills = 0;
};

class ProjectManagerTest : public ::testing::Test
{
protected:
    ProjectManagerTest()
    {
        m_services.Serve(ServiceId::UiHost, &m_host);
        m_host.m_bDefer = true;
        m_pNotify->SetMainThreadTest([] { return true; });
        m_pNotify->Register(rosCurrentPlatform, NotifyHandler(this, &ProjectManagerTest::OnPlatform));
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &ProjectManagerTest::OnProject));
    }
    ~ProjectManagerTest() override
    {
        if (m_pManager)
            m_pManager->Destroy();
        RunMainThread(); // a refresh left waiting clears the process-wide flag
        m_pNotify->Destroy();
        m_pGlobals->Destroy();
    }

    ProjectManager& Start(bool in_bConsole = false)
    {
        m_pGlobals->SetInt32(GlobalPropNames::ZorrinRunningMode, in_bConsole ? 1 : 0);
        m_pManager = new ProjectManager(m_clock.Environment(m_requests));
        m_pManager->Init();
        return *m_pManager;
    }

    // Runs what waits for the main thread; returns how many steps ran.
    std::size_t RunMainThread()
    {
        std::vector<std::function<void()>> steps;
        steps.swap(m_host.m_deferred);
        for (auto& step : steps)
            step();
        return steps.size();
    }

    GUID GlobalPlatform()
    {
        return CPropType<GUID>(m_pGlobals->Base().NewProp(GlobalPropNames::CurrentPlatform, 0, 0)).Get();
    }

    void OnPlatform(CNotifyItemBase* in_pItem)
    {
        m_events.push_back(std::string(in_pItem->GetName().c_str()) + " " +
                           std::to_string(m_pManager->m_currentPlatform.Data1) + " " +
                           std::to_string(GlobalPlatform().Data1));
    }
    void OnProject(CNotifyItemBase* in_pItem) { m_events.push_back(in_pItem->GetName().c_str()); }

    ktest::TestServiceProvider m_services;
    ktest::TestUiHost m_host;
    GlobalPropMgr* m_pGlobals = GlobalPropMgr::Create();
    CNotifyMgr* m_pNotify = CNotifyMgr::Create();
    ManualTimerQueue m_clock;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_events;
    ProjectManager* m_pManager = nullptr;
};

TEST_F(ProjectManagerTest, StartsEmptyAndEndsHarmlesslyTwice)
{
    ProjectManager& manager = Start();
    EXPECT_EQ(ProjectManager::m_pInstance, &manager);
    EXPECT_EQ(IProjectManager::m_pInstance, &manager);
    EXPECT_EQ(manager.CurrentPlatformGUID(), GUID{});
    EXPECT_EQ(manager.CurrentLanguageID(), 0u);
    EXPECT_EQ(manager.GetProject(), nullptr);
    EXPECT_EQ(manager.GetDefaultValuesManager(), &manager.m_defaultValues);

    // One watcher for the project folder and one per category, none started.
    ASSERT_EQ(manager.m_directoryWatchers.size(), 22u);
    EXPECT_EQ(manager.m_directoryWatchers.begin()->first, 0);
    EXPECT_EQ(manager.m_directoryWatchers.rbegin()->first, 21);
    EXPECT_FALSE(manager.m_directoryWatchers.at(1)->IsAlive());
    // The kernel's default values and platforms come from the manager while it runs.
    EXPECT_EQ(&KernelSeam<IDefaultValueSets>::Get(), static_cast<IDefaultValueSets*>(&manager.m_defaultValues));
    EXPECT_EQ(&KernelSeam<IProjectPlatforms>::Get(), static_cast<IProjectPlatforms*>(&ProjectPlatformAnswers::Instance()));
    // So do the records of objects with values on unknown platforms.
    const GUID object{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    KernelSeam<IPersistLoadRecords>::Get().AddObjectWithPropOnUnknownPlatform(object);
    KernelSeam<IPersistLoadRecords>::Get().AddObjectWithPropOnUnknownPlatform(object);
    KernelSeam<IPersistLoadRecords>::Get().AddObjectWithPropOnBasePlatformUsedForUnknownPlatform(object);
    EXPECT_EQ(manager.m_objectsWithPropsOnUnknownPlatform.size(), 1u);
    EXPECT_EQ(manager.m_objectsWithPropsOnBasePlatformOfUnknown.size(), 1u);

    EXPECT_TRUE(manager.Term());
    EXPECT_NE(&KernelSeam<IPersistLoadRecords>::Get(), static_cast<IPersistLoadRecords*>(&manager));
    EXPECT_TRUE(manager.m_directoryWatchers.empty());
    EXPECT_EQ(m_clock.m_kills, 1);
    EXPECT_NE(&KernelSeam<IDefaultValueSets>::Get(), static_cast<IDefaultValueSets*>(&manager.m_defaultValues));
    EXPECT_NE(&KernelSeam<IProjectPlatforms>::Get(), static_cast<IProjectPlatforms*>(&ProjectPlatformAnswers::Instance()));
    EXPECT_TRUE(manager.Term());
    EXPECT_EQ(m_clock.m_kills, 1) << "no timer is left to kill";
    EXPECT_TRUE(m_events.empty());

    m_pManager->Destroy();
    m_pManager = nullptr;
    EXPECT_EQ(ProjectManager::m_pInstance, nullptr);
    EXPECT_EQ(IProjectManager::m_pInstance, nullptr);
}

TEST_F(ProjectManagerTest, PlatformChangeIsAnnouncedAroundTheChangeOnlyWhenItChanges)
{
    ProjectManager& manager = Start();
    manager.CurrentPlatformGUID(ktest::MakeGuid(7));
    EXPECT_EQ(m_events, (std::vector<std::string>{"PrePlatformChange 0 0", "PostPlatformChange 7 7"}));
    EXPECT_EQ(manager.CurrentPlatformGUID(), ktest::MakeGuid(7));

    m_events.clear();
    manager.CurrentPlatformGUID(ktest::MakeGuid(7));
    manager.SetCurrentPlatformGUID(ktest::MakeGuid(7));
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ProjectManagerTest, LanguageChangeUpdatesTheGlobalValue)
{
    ProjectManager& manager = Start();
    manager.CurrentLanguageID(0x17705D3E);
    std::int32_t value = 0;
    ASSERT_TRUE(m_pGlobals->GetInt32(GlobalPropNames::CurrentLanguageID, value));
    EXPECT_EQ(static_cast<std::uint32_t>(value), 0x17705D3Eu);
    EXPECT_EQ(manager.CurrentLanguageID(), 0x17705D3Eu);
}

TEST_F(ProjectManagerTest, ConsoleProgramHasNoStatusTimer)
{
    Start(true);
    EXPECT_TRUE(m_clock.m_timers.empty());
    EXPECT_EQ(m_pManager->m_statusTimer, nullptr);
}

TEST_F(ProjectManagerTest, StatusRefreshComesEveryPeriodWithAtMostOneWaiting)
{
    ProjectManager& manager = Start();
    manager.m_projectPath = L"Z:\\p\\Game.zproj";
    ASSERT_EQ(m_clock.m_timers.size(), 1u);

    m_clock.Advance(ProjectManager::kStatusPeriodMs - 1);
    EXPECT_TRUE(m_host.m_deferred.empty());
    m_clock.Advance(1);
    EXPECT_EQ(m_host.m_deferred.size(), 1u);

    // The main thread is busy for three more periods.
    m_clock.Advance(3 * ProjectManager::kStatusPeriodMs);
    EXPECT_EQ(RunMainThread(), 1u);
    EXPECT_EQ(m_requests, std::vector<std::string>{"Z:\\p\\Game.zproj"});

    m_clock.Advance(ProjectManager::kStatusPeriodMs);
    EXPECT_EQ(RunMainThread(), 1u) << "the flag was cleared";
    EXPECT_EQ(m_requests.size(), 2u);
}

TEST_F(ProjectManagerTest, StatusRefreshWithoutProjectOrDuringCreationRequestsNothing)
{
    ProjectManager& manager = Start();
    m_clock.Advance(ProjectManager::kStatusPeriodMs);
    EXPECT_EQ(RunMainThread(), 1u);

    manager.m_projectPath = L"Z:\\p\\Game.zproj";
    manager.m_createLock.Lock();
    m_clock.Advance(ProjectManager::kStatusPeriodMs);
    EXPECT_EQ(RunMainThread(), 1u) << "each firing posts again: the flag was cleared";
    EXPECT_TRUE(m_requests.empty());

    manager.m_createLock.Unlock();
    m_clock.Advance(ProjectManager::kStatusPeriodMs);
    RunMainThread();
    EXPECT_EQ(m_requests.size(), 1u);
}

TEST_F(ProjectManagerTest, RefusedOrLateStatusRefreshesDoNotBlockOrOutliveTheTimer)
{
    ProjectManager& manager = Start();
    manager.m_projectPath = L"Z:\\p\\Game.zproj";
    // A host that cannot run the step must not leave the flag set for good.
    m_host.m_bDefer = false;
    m_clock.Advance(ProjectManager::kStatusPeriodMs);
    m_host.m_bDefer = true;
    m_clock.Advance(ProjectManager::kStatusPeriodMs);
    EXPECT_EQ(RunMainThread(), 1u);

    // A callback that the queue runs after the timer was killed does nothing, also once the
    // manager is gone.
    const std::function<void()> callback = m_clock.m_timers.front()->callback;
    manager.Term();
    callback();
    m_pManager->Destroy();
    m_pManager = nullptr;
    callback();
    EXPECT_TRUE(m_host.m_deferred.empty());
}

TEST_F(ProjectManagerTest, SourceControlStatusOfTheProjectFileGoesToTheTitle)
{
    ProjectManager& manager = Start();
    manager.m_projectPath = L"Z:\\p\\Game.zproj";
    const struct
    {
        const wchar_t* path;
        const wchar_t* status;
        const wchar_t* owners;
        const char* expected;
        bool announced;
    } cases[] = {
        {L"Z:\\p\\Game.zproj", L"Checked out", L"", "[Checked out]", true},
        {L"Z:\\p\\Game.zproj", L"Locked", L"ann", "[Locked:ann]", true},
        {L"Z:\\p\\game.zproj", L"Other", L"", "[Locked:ann]", false},
        {L"Z:\\p\\Game.zproj", L"", L"ann", "", true},
    };
    for (const auto& c : cases)
    {
        m_events.clear();
        SourceControlNotifications::GetStatusFinishedParam payload(SourceControlNotifications::rosGetStatusFinished);
        payload.m_filePath = c.path;
        payload.m_status = c.status;
        payload.m_owners = c.owners;
        m_pNotify->Notify(SourceControlNotifications::rosSourceControl, &payload);
        EXPECT_EQ(Utf8(manager.m_sourceControlStatus), c.expected);
        EXPECT_EQ(m_events, c.announced ? std::vector<std::string>{"StatusChanged"} : std::vector<std::string>{});
    }
    manager.Term();
    m_events.clear();
    SourceControlNotifications::GetStatusFinishedParam payload(SourceControlNotifications::rosGetStatusFinished);
    payload.m_filePath = manager.m_projectPath;
    m_pNotify->Notify(SourceControlNotifications::rosSourceControl, &payload);
    EXPECT_TRUE(m_events.empty()) << "no longer listening";
}

TEST(ProjectManagerResults, NumbersAreFixed)
{
    using R = ProjectManager;
    const std::pair<int, int> results[] = {
        {R::Success, 0},           {R::Failed, 1},           {R::FileNotFound, 2},       {R::DirectoryCreationFailed, 3},
        {R::WriteAccessDenied, 4}, {R::FolderNameConflict, 5}, {R::Cancelled, 6},        {R::InvalidFileFormat, 7},
        {R::PathTooLong, 8},       {R::MigrationFailed, 9},  {R::ProjectNotWritable, 10}, {R::SchemaNotFound, 11},
        {R::SchemaCorrupted, 12},  {R::LoadDeclined, 13},    {R::CacheNotDeletable, 14}, {R::SavedWithNewerVersion, 15},
        {R::MediaIdOperationFailed, 18},
    };
    for (const auto& result : results)
        EXPECT_EQ(result.first, result.second);
    const ProjectManager::LoadErrorDetails details;
    EXPECT_EQ(details.line, -1);
    EXPECT_EQ(details.column, -1);
}
} // namespace
