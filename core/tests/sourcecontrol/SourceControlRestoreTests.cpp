// The project service restores the user's source-control plug-in of a project, falling back to
// the default one with a warning in the load log.
#include <filesystem>

#include <gtest/gtest.h>

#include "base/fs/NativePath.h"
#include "base/strings/GuidText.h"
#include "base/system/SystemFolders.h"
#include "common/KernelTestDoubles.h"
#include "common/LogTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "core/project/ProjectManager.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

namespace
{
class SourceControlRestore : public ::testing::Test
{
protected:
    SourceControlRestore()
    {
        char pattern[] = "/tmp/zorrin-sourcecontrol-restore-XXXXXX";
        m_folder = ::mkdtemp(pattern);
        std::string programFolder;
        za::NativePath::ToNative(za::GetExecutablePath().GetParent().c_str(), programFolder);
        std::filesystem::copy_file(std::filesystem::path(programFolder) / "TestSourceControl.so", m_folder / "A.so");
        m_pNotify->SetMainThreadTest([] { return true; });
        m_pSourceControl = SourceControlMgr::CreateForFolder(za::NativePath::FromNative(m_folder.string()));
    }
    ~SourceControlRestore() override
    {
        m_pSourceControl->Term();
        m_pSourceControl->Destroy();
        m_pNotify->Destroy();
        std::filesystem::remove_all(m_folder);
    }

    std::filesystem::path m_folder;
    CNotifyMgr* m_pNotify = CNotifyMgr::Create();
    ktest::TestEnvironment m_env;
    zatest::FakeUserPreferences m_prefs;
    SourceControlMgr* m_pSourceControl = nullptr;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
};
} // namespace

TEST_F(SourceControlRestore, StoredPluginIsLoadedAndAMissingOneFallsBackToTheDefault)
{
    const SourceControlMgr::GUID other{0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4}};
    const SourceControlMgr::GUID missing{7, 7, 7, {7, 7, 7, 7, 7, 7, 7, 7}};
    const std::wstring key = L"General\\<PROJECT>|SourceControlPluginID";
    const struct
    {
        CStdStr<wchar_t> stored; // empty: nothing stored
        const wchar_t* loaded;
        bool logged;
    } cases[] = {
        {L"", L"Local Files", false},
        {StringHelp::ConvertDvGuidToString(other), L"Other", false},
        {StringHelp::ConvertDvGuidToString(missing), L"Local Files", true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        m_pSourceControl->DeleteCurrentPlugin();
        m_env.m_log.clear();
        m_prefs.values.clear();
        if (!cases[i].stored.empty())
            m_prefs.values[key] = cases[i].stored;
        m_manager.RestoreSourceControlPlugin();
        ASSERT_NE(m_pSourceControl->GetCurrentPluginInfo(), nullptr) << i;
        EXPECT_STREQ(m_pSourceControl->GetCurrentPluginInfo()->m_szName, cases[i].loaded) << i;
        EXPECT_EQ(m_env.m_log.size(), cases[i].logged ? 1u : 0u) << i;
        if (cases[i].logged)
        {
            EXPECT_NE(m_env.m_log[0].find("Local Files"), std::string::npos) << m_env.m_log[0];
            EXPECT_EQ(ktest::Utf8(m_prefs.values[key]),
                      ktest::Utf8(StringHelp::ConvertDvGuidToString(SourceControlMgr::k_defaultPluginId)))
                << "the plug-in now in use is stored";
        }
    }
}
