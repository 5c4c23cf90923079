#include "core/repository/services/EditingManager.h"

#include <gtest/gtest.h>

#include "common/ObjectHelperDoubles.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/repository/notify/CNotifyMgr.h"
#include "core/repository/services/ProjectSettingReaders.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/ServiceIds.h"
#include "core/services/ServiceProvider.h"
#include "core/services/notifications/NotifyChannels.h"
#include "undo/UndoTestEvents.h"

namespace
{
// A notification manager that counts what arrives on "EditingManager".
class EditingFixture : public ::testing::Test
{
protected:
    EditingFixture()
    {
        m_pNotify = CNotifyMgr::Create();
        m_pNotify->Register(rosEditingManager, NotifyHandler(this, &EditingFixture::OnEditing));
    }
    ~EditingFixture() override
    {
        m_pNotify->Unregister(rosEditingManager, NotifyHandler(this, &EditingFixture::OnEditing));
        m_pNotify->Destroy();
    }

    void OnEditing(CNotifyItemBase* in_pItem)
    {
        EXPECT_EQ(in_pItem->GetName(), rosEditingChanged);
        ++m_announced;
    }

    CNotifyMgr* m_pNotify = nullptr;
    int m_announced = 0;
    EditingManager m_editing;
    const int m_ownerA = 0;
    const int m_ownerB = 0;
};

TEST_F(EditingFixture, PlaybackLastsWhileAnyOwnerPlays)
{
    m_editing.SetPlayback(&m_ownerA, true);
    EXPECT_EQ(m_announced, 1);
    m_editing.SetPlayback(&m_ownerA, true);
    m_editing.SetPlayback(&m_ownerB, true);
    EXPECT_EQ(m_announced, 2);
    EXPECT_TRUE(m_editing.IsInPlayback());

    m_editing.SetPlayback(&m_ownerA, false);
    EXPECT_EQ(m_announced, 2);
    m_editing.SetPlayback(&m_ownerA, false);
    EXPECT_EQ(m_announced, 3);
    EXPECT_TRUE(m_editing.IsInPlayback());
    m_editing.SetPlayback(&m_ownerB, false);
    EXPECT_EQ(m_announced, 4);
    EXPECT_FALSE(m_editing.IsInPlayback());
}

TEST_F(EditingFixture, ReleasingAnIdleOwnerChangesNothing)
{
    m_editing.SetPlayback(&m_ownerA, false);
    EXPECT_EQ(m_announced, 0);
    m_editing.SetPlayback(&m_ownerA, true);
    EXPECT_EQ(m_announced, 1) << "the count was clamped at 0, not pushed below";
    EXPECT_TRUE(m_editing.IsInPlayback());
}

TEST_F(EditingFixture, ResetAnnouncesEvenAtZero)
{
    m_editing.ResetPlaybackCount(&m_ownerA);
    EXPECT_EQ(m_announced, 1);
    m_editing.SetPlayback(&m_ownerA, true);
    m_editing.SetPlayback(&m_ownerA, true);
    m_editing.ResetPlaybackCount(&m_ownerA);
    EXPECT_EQ(m_announced, 3);
    EXPECT_FALSE(m_editing.IsInPlayback());
}

TEST_F(EditingFixture, TermForgetsOwnersSilently)
{
    m_editing.SetPlayback(&m_ownerA, true);
    EXPECT_TRUE(m_editing.Term());
    EXPECT_EQ(m_announced, 1);
    EXPECT_FALSE(m_editing.IsInPlayback());
}

TEST_F(EditingFixture, NothingIsAnnouncedWhileSuspended)
{
    m_pNotify->SetSuspended(true);
    m_editing.SetPlayback(&m_ownerA, true);
    m_pNotify->SetSuspended(false);
    EXPECT_EQ(m_announced, 0);
    EXPECT_TRUE(m_editing.IsInPlayback());
}

TEST(EditingManager, OnlyTheServiceItselfIsPublished)
{
    EditingManager* pService = EditingManager::Create();
    EXPECT_EQ(EditingManager::Get(), pService);
    static const int s_owner = 0;
    pService->SetPlayback(&s_owner, true);
    {
        EditingManager copy(*pService);
        EXPECT_TRUE(copy.IsInPlayback());
        EditingManager assigned;
        EXPECT_EQ(EditingManager::Get(), &assigned);
        assigned = *pService;
        EXPECT_TRUE(assigned.IsInPlayback());
        EditingManager::m_pInstance = pService;
    }
    // A copy going away leaves the service published.
    EXPECT_EQ(EditingManager::Get(), pService);
    pService->Destroy();
    EXPECT_EQ(EditingManager::Get(), nullptr);
}

TEST(EditingManager, TheRegistryServesItAsService111)
{
    ServiceProvider provider;
    provider.Init({ServiceId::EditingManager}, ServiceProvider::GetCoreFactoryTable());
    ASSERT_NE(EditingManager::Get(), nullptr);
    EXPECT_EQ(za::FindService<IEditingManager>(ServiceId::EditingManager),
              static_cast<IEditingManager*>(EditingManager::Get()));
    provider.Term();
    EXPECT_EQ(EditingManager::Get(), nullptr);
}

// The undo manager's own hooks find the editing manager and hear its announcements.
TEST_F(EditingFixture, UndoStepsDuringPlaybackGoToThePlaybackHistory)
{
    zatest::Journal journal;
    auto* pUndo = new UndoMgr();
    pUndo->Init();
    auto undoNames = [pUndo]
    {
        std::vector<CStdStr<wchar_t>> names;
        pUndo->GetUndoNames(names);
        std::vector<std::string> out;
        for (const auto& name : names)
            out.push_back(zatest::Narrow(name));
        return out;
    };
    pUndo->AddEvent(new zatest::JournalEvent(journal, L"Edit"));

    m_editing.SetPlayback(&m_ownerA, true);
    EXPECT_FALSE(pUndo->CanUndo()) << "the playback history starts empty";
    pUndo->AddEvent(new zatest::JournalEvent(journal, L"Played"));
    EXPECT_EQ(undoNames(), (std::vector<std::string>{"Played"}));

    m_editing.SetPlayback(&m_ownerA, false);
    EXPECT_EQ(undoNames(), (std::vector<std::string>{"Played", "Edit"}));

    pUndo->Term();
    pUndo->Destroy();
}

class SettingReaders : public ::testing::Test
{
protected:
    class Projects : public ohtest::TestProjectManager
    {
    public:
        IPropertySet* GetProjectObject() const override { return m_pProjectObject; }
        IPropertySet* GetUserProjectSettings() const override { return m_pUser; }
        IPropertySet* m_pProjectObject = nullptr;
        IPropertySet* m_pUser = nullptr;
    };

    SettingReaders()
    {
        m_project.Attach(new PlainPropertySet<1>());
        m_user.Attach(new PlainPropertySet<1>());
        Set(m_project.Get(), "UseActionNameForEvent", za::Variant(true));
        Set(m_project.Get(), "EventActionNamePosition", za::Variant(std::int16_t(1)));
        Set(m_user.Get(), "EventCreationSettingsOverride", za::Variant(true));
        Set(m_user.Get(), "EventNameCaseType", za::Variant(std::int32_t(1)));
    }
    static void Set(IPropertySet* io_pSet, const char* in_pszName, const za::Variant& in_value)
    {
        io_pSet->PushStateFlags(IPropertySet::State_CreateOnDemand);
        io_pSet->SetValue(PropertyDescriptor(GUID{}, ROString(in_pszName)), in_value);
        io_pSet->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }

    CSmartPtr<PlainPropertySet<1>> m_project;
    CSmartPtr<PlainPropertySet<1>> m_user;
};

TEST_F(SettingReaders, ReadTheChosenSettingsObject)
{
    EXPECT_FALSE(ProjectSettingReaders::GetBool(ROString("EventCreationSettingsOverride"), true))
        << "no project manager";
    Projects projects;
    EXPECT_FALSE(ProjectSettingReaders::GetBool(ROString("UseActionNameForEvent"), false)) << "no project open";
    projects.m_pProjectObject = m_project.Get();
    projects.m_pUser = m_user.Get();

    EXPECT_TRUE(ProjectSettingReaders::GetBool(ROString("EventCreationSettingsOverride"), true));
    EXPECT_FALSE(ProjectSettingReaders::GetBool(ROString("EventCreationSettingsOverride"), false));
    EXPECT_TRUE(ProjectSettingReaders::GetBool(ROString("UseActionNameForEvent"), false));
    EXPECT_EQ(ProjectSettingReaders::GetInt16(ROString("EventActionNamePosition"), false), 1);
    EXPECT_EQ(ProjectSettingReaders::GetInt16(ROString("EventNameCaseType"), true), 1) << "converted to 16 bits";
    EXPECT_EQ(ProjectSettingReaders::GetInt16(ROString("EventNameCaseType"), false), 0);
}
} // namespace
