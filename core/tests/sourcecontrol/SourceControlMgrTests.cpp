// The source-control service against a test plug-in library: listing, loading, operations,
// asynchronous file status, and stopping.
#include <chrono>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <list>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/fs/NativePath.h"
#include "base/system/SystemFolders.h"
#include "core/repository/notify/CNotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/api/ZorrinWcout.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"
#include "core/services/sourcecontrol/SourceControlUtilities.h"
#include "common/CaptureStdout.h"
#include "common/LogTestDoubles.h"

namespace fs = std::filesystem;
using SourceControlContainers::FilePathMap;
using SourceControlContainers::StringList;

namespace
{
const SourceControlMgr::GUID k_other{0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4}};

fs::path TestFolder()
{
    std::string native;
    za::NativePath::ToNative(za::GetExecutablePath().GetParent().c_str(), native);
    return native;
}

class SourceControlMgrTest : public ::testing::Test
{
protected:
    SourceControlMgrTest()
    {
        char pattern[] = "/tmp/zorrin-sourcecontrol-XXXXXX";
        m_folder = mkdtemp(pattern);
        fs::copy_file(TestFolder() / "TestSourceControl.so", m_folder / "A.so");
        fs::copy_file(TestFolder() / "TestSourceControl.so", m_folder / "B.so");
        fs::copy_file(TestFolder() / "TestServiceLibrary.so", m_folder / "NoEntryPoints.so");
        std::ofstream(m_folder / "readme.txt") << "not a library";
        m_pNotify = CNotifyMgr::Create();
        m_pNotify->SetMainThreadTest([] { return true; });
        m_pNotify->Register(SourceControlNotifications::rosSourceControl,
                            NotifyHandler(this, &SourceControlMgrTest::OnNotification));
    }
    ~SourceControlMgrTest() override
    {
        m_pNotify->Destroy();
        fs::remove_all(m_folder);
    }
    void OnNotification(CNotifyItemBase* in_pItem)
    {
        if (auto* pList = dynamic_cast<const SourceControlNotifications::FileListParam*>(in_pItem->GetPayload()))
            pList->m_pFiles->pop_back();
        if (auto* pParam = dynamic_cast<const SourceControlNotifications::GetStatusFinishedParam*>(in_pItem->GetPayload()))
            m_answers.push_back(*pParam);
    }
    SourceControlMgr* Create() { return SourceControlMgr::CreateForFolder(za::NativePath::FromNative(m_folder.string())); }

    fs::path m_folder;
    CNotifyMgr* m_pNotify = nullptr;
    std::vector<SourceControlNotifications::GetStatusFinishedParam> m_answers;
};

TEST_F(SourceControlMgrTest, ListsLoadsAndPerformsOperations)
{
    SourceControlMgr* pMgr = Create();
    ASSERT_EQ(2u, pMgr->GetPluginInfoMap().size());
    // Both libraries offer the same ids: the first one listed keeps them.
    for (const auto& [id, pInfo] : pMgr->GetPluginInfoMap())
        EXPECT_EQ(CStdStr<wchar_t>(L"A.so"), za::Path(pInfo->GetFilename()).GetFileName());
    EXPECT_EQ(nullptr, pMgr->GetCurrentPlugin());

    ASSERT_TRUE(pMgr->LoadDefaultPlugin());
    ASSERT_NE(nullptr, pMgr->GetCurrentPluginInfo());
    EXPECT_STREQ(L"Local Files", pMgr->GetCurrentPluginInfo()->m_szName);
    EXPECT_EQ(SourceControlMgr::k_defaultPluginId, pMgr->GetCurrentPluginID());
    DV::Zorrin::ISourceControl* pFirst = pMgr->GetCurrentPlugin();
    EXPECT_TRUE(pMgr->LoadDefaultPlugin());
    EXPECT_EQ(pFirst, pMgr->GetCurrentPlugin()) << "the current plug-in is not loaded again";

    StringList files(std::list<CStdStr<wchar_t>>{L"Z:\\p\\a.zwu", L"Z:\\p\\b.zwu"});
    EXPECT_EQ(2u, pMgr->DoOperation(6, files, nullptr)) << "delete-like: the item count";
    EXPECT_EQ(0u, pMgr->DoOperation(2, files, nullptr)) << "commit: no count";

    ASSERT_TRUE(pMgr->LoadPlugin(k_other));
    EXPECT_STREQ(L"Other", pMgr->GetCurrentPluginInfo()->m_szName);
    EXPECT_FALSE(pMgr->LoadPlugin(SourceControlMgr::GUID{7}));
    EXPECT_TRUE(pMgr->DeleteCurrentPlugin());
    EXPECT_EQ(SourceControlMgr::GUID{}, pMgr->GetCurrentPluginID());
    EXPECT_EQ(0u, pMgr->DoOperation(6, files, nullptr));
    pMgr->Term();
    pMgr->Destroy();
}

TEST_F(SourceControlMgrTest, EmptyFolderHasNoPlugins)
{
    fs::remove_all(m_folder);
    fs::create_directory(m_folder);
    SourceControlMgr* pMgr = Create();
    EXPECT_TRUE(pMgr->GetPluginInfoMap().empty());
    EXPECT_FALSE(pMgr->LoadDefaultPlugin());
    // A service ends as the registry ends it: Term (which closes its events), then Destroy.
    pMgr->Term();
    pMgr->Destroy();
}

TEST_F(SourceControlMgrTest, LoadAfterAFailedDeleteFailsAndKeepsThePlugin)
{
    SourceControlMgr* pMgr = Create();
    ASSERT_TRUE(pMgr->LoadDefaultPlugin());
    DV::Zorrin::ISourceControl* pCurrent = pMgr->GetCurrentPlugin();
    std::atomic<bool> bHeld{false};
    std::atomic<bool> bRelease{false};
    std::thread holder([&] {
        std::lock_guard<std::recursive_timed_mutex> lock(pMgr->GetLock());
        bHeld = true;
        while (!bRelease)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    while (!bHeld)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(pMgr->LoadPlugin(k_other));
    EXPECT_EQ(pCurrent, pMgr->GetCurrentPlugin());
    EXPECT_EQ(SourceControlMgr::k_defaultPluginId, pMgr->GetCurrentPluginID());
    bRelease = true;
    holder.join();
    EXPECT_TRUE(pMgr->LoadPlugin(k_other));
    pMgr->Term();
    pMgr->Destroy();
}

TEST_F(SourceControlMgrTest, StatusRequestsAreAllAnsweredAndStopJoins)
{
    SourceControlMgr* pMgr = Create();
    ASSERT_TRUE(pMgr->LoadDefaultPlugin());
    // Before the thread runs, requests are ignored.
    pMgr->GetStatusAsync(L"Z:\\p\\ignored.zwu");
    ASSERT_TRUE(pMgr->Init());
    pMgr->GetStatusAsync(L"Z:\\p\\A.zwu");
    pMgr->GetStatusAsync(L"Z:\\p\\B.zwu");
    pMgr->GetStatusAsync(L"Z:\\p\\A.zwu");
    pMgr->GetStatusAsync(L"Z:\\p\\C.zwu");
    for (int i = 0; i < 500 && m_answers.size() < 3; ++i)
    {
        m_pNotify->ProcessPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(m_answers.size(), 3u);
    std::set<CStdStr<wchar_t>> paths;
    for (const auto& answer : m_answers)
    {
        paths.insert(answer.m_filePath);
        EXPECT_EQ(0, answer.m_result);
        EXPECT_EQ(CStdStr<wchar_t>(L"checked-in"), answer.m_status);
        EXPECT_EQ(CStdStr<wchar_t>(L"alice"), answer.m_owners);
    }
    EXPECT_EQ((std::set<CStdStr<wchar_t>>{L"Z:\\p\\A.zwu", L"Z:\\p\\B.zwu", L"Z:\\p\\C.zwu"}), paths);
    // Stopping returns although requests may still be queued.
    for (int i = 0; i < 50; ++i)
        pMgr->GetStatusAsync(L"Z:\\p\\" + std::to_wstring(i));
    EXPECT_TRUE(pMgr->Term());
    EXPECT_EQ(nullptr, pMgr->GetCurrentPlugin());
    pMgr->Destroy();
}

TEST(SourceControlContainers, ListsOwnCopiesAndMapsNormalisePaths)
{
    StringList list(std::list<CStdStr<wchar_t>>{L"one", L"two"});
    list.AddHead(nullptr);
    ASSERT_EQ(3u, list.GetCount());
    EXPECT_EQ(nullptr, list.GetHead());
    EXPECT_STREQ(L"two", list.GetTail());
    auto pos = list.GetHeadPosition();
    list.GetNext(pos);
    EXPECT_STREQ(L"one", list.GetAt(pos));
    list.InsertAfter(pos, L"one-and-a-half");
    list.RemoveHead();
    std::vector<std::wstring> texts;
    for (auto it = list.GetHeadPosition(); it;)
        texts.push_back(list.GetNext(it));
    EXPECT_EQ((std::vector<std::wstring>{L"one", L"one-and-a-half", L"two"}), texts);
    list.RemoveAll();
    EXPECT_THROW(list.GetHead(), std::invalid_argument);
    EXPECT_THROW(list.RemoveTail(), std::invalid_argument);

    FilePathMap<int, int> map;
    map.SetAt(L"c:\\project\\a.zwu", 1);
    int value = 0;
    EXPECT_TRUE(map.Lookup(L"C:/Project/A.ZWU", value));
    EXPECT_EQ(1, value);
    map[L"C:/PROJECT/A.zwu"] = 2;
    EXPECT_EQ(1u, map.GetCount());
    EXPECT_TRUE(map.RemoveKey(L"c:\\PROJECT\\a.zwu"));
    EXPECT_EQ(nullptr, map.GetStartPosition());
}

TEST_F(SourceControlMgrTest, UtilitiesKeepPreferencesUnderTheCurrentPlugin)
{
    zatest::FakeUserPreferences prefs;
    SourceControlUtilitiesConsole utilities;
    wchar_t buffer[8] = L"default";
    EXPECT_TRUE(SourceControlMgr::IsAsyncStatusEnabled());
    SourceControlMgr::EnableAsyncStatus(false);
    EXPECT_FALSE(SourceControlMgr::IsAsyncStatusEnabled());
    prefs.values.clear();
    // Without a current plug-in there is no section: nothing is read or written.
    SourceControlMgr* pMgr = Create();
    utilities.SetUserPreferenceString(L"Server", L"host");
    EXPECT_TRUE(prefs.values.empty());

    ASSERT_TRUE(pMgr->LoadDefaultPlugin());
    utilities.SetUserPreferenceString(L"Server", L"a-long-host-name");
    utilities.SetUserPreferenceDword(L"Port", 1666);
    EXPECT_EQ(CStdStr<wchar_t>(L"a-long-host-name"),
              prefs.values[L"General\\<PROJECT>\\Source Control\\Local Files|Server"]);
    utilities.GetUserPreferenceString(L"Server", buffer, 8);
    EXPECT_STREQ(L"a-long-", buffer);
    utilities.GetUserPreferenceString(L"Server", buffer, 1);
    EXPECT_STREQ(L"", buffer);
    std::uint32_t port = 7;
    utilities.GetUserPreferenceDword(L"Port", port);
    EXPECT_EQ(1666u, port);
    // The commit filter's handler may drop entries before the call returns.
    std::vector<CStdStr<wchar_t>> commit = {L"a.zwu", L"b.zwu"};
    pMgr->ShowCommitFilterDlg(commit);
    EXPECT_EQ(std::vector<CStdStr<wchar_t>>{L"a.zwu"}, commit);
    port = 7;
    utilities.GetUserPreferenceDword(L"Missing", port);
    EXPECT_EQ(7u, port);
    pMgr->Term();
    pMgr->Destroy();
}

TEST(SourceControlUtilities, ConsoleAnswersCancelAndPrintsOnlyWhenVerbose)
{
    SourceControlUtilitiesConsole utilities;
    const int previous = ZorrinWcout::GetLogLevel();
    wchar_t folder[16] = L"Z:\\p";
    {
        ZorrinWcout::SetLogLevel(1);
        zatest::CaptureStdout capture;
        EXPECT_EQ(2, utilities.MessageBoxW(nullptr, L"Overwrite?", L"Perforce", 0));
        EXPECT_EQ("", capture.Take());
    }
    {
        ZorrinWcout::SetLogLevel(0);
        zatest::CaptureStdout capture;
        EXPECT_EQ(2, utilities.PromptMessage(nullptr, L"Password", L"Login", nullptr, 0, true));
        EXPECT_FALSE(utilities.ShowBrowseForFolderDialog(L"Pick", folder, 16, nullptr));
        EXPECT_EQ("Login:Password -Cancelled-\nPick:Z:\\p -Cancelled-\n", capture.Take());
    }
    ZorrinWcout::SetLogLevel(previous);
    EXPECT_STREQ(L"Z:\\p", folder);
}

TEST(SourceControlUtilities, MoveRoot)
{
    using U = SourceControlUtilities;
    EXPECT_EQ(CStdStr<wchar_t>(L"Z:\\p\\Events"), U::ComputeMoveRoot(L"Z:\\p\\Events\\Sub\\a.ZWU", L"Z:\\p", L"Z:\\p\\Originals", L""));
    EXPECT_EQ(CStdStr<wchar_t>(L"Z:\\p\\Events"), U::ComputeMoveRoot(L"Z:\\p\\Events\\a.zwu", L"Z:\\p\\", L"Z:\\p\\Originals", L""));
    EXPECT_EQ(CStdStr<wchar_t>(L"Z:\\p\\Originals\\SFX\\"),
              U::ComputeMoveRoot(L"Z:\\p\\Originals\\SFX\\steps\\a.wav", L"Z:\\p", L"Z:\\p\\Originals", L"steps\\a.wav"));
    EXPECT_TRUE(U::ComputeMoveRoot(L"Z:\\elsewhere\\a.wav", L"Z:\\p", L"Z:\\p\\Originals", L"").empty());
    EXPECT_TRUE(U::ComputeMoveRoot(L"Z:\\p\\a.zwu", L"Z:\\p", L"Z:\\p\\Originals", L"").empty());

    SourceControlUtilitiesConsole utilities;
    wchar_t root[4] = L"abc";
    utilities.GetMoveRootPath(L"Z:\\p\\Events\\a.zwu", root, 0);
    EXPECT_STREQ(L"abc", root);
    utilities.GetMoveRootPath(L"Z:\\p\\Events\\a.zwu", root, 4);
    EXPECT_STREQ(L"", root) << "no project service gives the folders yet";
}
} // namespace
