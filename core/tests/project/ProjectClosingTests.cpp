// Closing the project: the announcements around it, the user's last platform and language stored
// for the project before its per-user settings are written, and the state left behind.
#include <filesystem>

#include "base/fs/NativePath.h"
#include "common/LogTestDoubles.h"
#include "common/NullPersistService.h"
#include "common/ProjectTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "core/project/IUserProjectSettingsDocument.h"
#include "core/project/ProjectManager.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
using namespace ptest;

const std::wstring kLatestPlatform =
    std::wstring(ProjectPrefKeys::k_szProjectGeneralSection) + L"|" + ProjectPrefKeys::k_szLatestPlatform;
const std::wstring kLatestLanguage =
    std::wstring(ProjectPrefKeys::k_szProjectGeneralSection) + L"|" + ProjectPrefKeys::k_szLatestLanguage;

// Keeps, for each write, the preference values as they were when the settings were written.
class ClosingSettingsDocument : public pstest::NullPersistService, public IUserProjectSettingsDocument
{
public:
    explicit ClosingSettingsDocument(const zatest::FakeUserPreferences& in_prefs) : m_prefs(in_prefs) {}
    int ReadUserProjectSettings(const CStdStr<wchar_t>&, std::vector<Item>&) override { return -2; }
    int WriteUserProjectSettings(const CStdStr<wchar_t>&, const std::vector<Item>&) override
    {
        m_writes.push_back(m_prefs.values);
        return 1;
    }

    const zatest::FakeUserPreferences& m_prefs;
    std::vector<std::map<std::wstring, CStdStr<wchar_t>>> m_writes;
};

class ProjectClosing : public ProjectFixture
{
protected:
    ProjectClosing()
    {
        m_env.m_services.Serve(ServiceId::PersistService, &m_document);
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &ProjectClosing::OnProject));
        m_prefs.values[kLatestPlatform] = L"Stale";
    }
    ~ProjectClosing() override
    {
        m_pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &ProjectClosing::OnProject));
        m_manager.m_project = nullptr;
        m_env.m_services.Serve(ServiceId::PersistService, nullptr);
    }

    // Records the event with what its observers see: whether a project object and a path remain.
    void OnProject(CNotifyItemBase* in_pItem)
    {
        m_events.push_back(std::string(in_pItem->GetName().c_str()) + (m_manager.m_project ? " project" : "") +
                           (m_manager.m_projectPath.empty() ? "" : " path"));
    }

    // An open project with per-user settings, a current platform and language.
    void Open()
    {
        m_manager.m_project = m_project.Get();
        m_manager.m_projectPath = L"Z:\\closing\\Game.zproj";
        m_manager.m_projectFolder = L"Z:\\closing\\";
        m_manager.m_rootFolders = {L"Z:\\closing\\Originals\\", L"Z:\\closing\\.cache\\"};
        m_manager.m_userProjectSettings = Create(ZObjectType_UserProjectSettings);
        m_manager.m_topWorkUnits[ZObjectCategories::Events] = CreateWorkUnit(L"Events", ZObjectCategories::Events);
        m_platform = Create(ZObjectType_Platform, L"Linux");
        m_manager.m_currentPlatform = m_platform->GetGuid();
        m_manager.m_currentLanguageId = 393239870;
    }

    zatest::FakeUserPreferences m_prefs;
    ClosingSettingsDocument m_document{m_prefs};
    CSmartPtr<IZObject> m_platform;
    std::vector<std::string> m_events;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
};
} // namespace

TEST_F(ProjectClosing, WithNoProjectBothAnnouncementsAreSentAndThePlatformIsForgotten)
{
    m_manager.CloseProject();
    EXPECT_EQ(m_events, (std::vector<std::string>{"Pre_Close", "Post_Close"}));
    EXPECT_EQ(m_prefs.values[kLatestPlatform], L"");
    EXPECT_EQ(m_prefs.values[kLatestLanguage], L"0");
    EXPECT_TRUE(m_document.m_writes.empty()) << "no settings to write";
}

TEST_F(ProjectClosing, TheLastPlatformAndLanguageReachTheSettingsAndThePerProjectStateIsEmptied)
{
    Open();
    const CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Kept only by the test");
    m_manager.CloseProject();

    EXPECT_EQ(m_events, (std::vector<std::string>{"Pre_Close project path", "Post_Close path"}));
    ASSERT_EQ(m_document.m_writes.size(), 1u);
    EXPECT_EQ(m_document.m_writes[0].at(kLatestPlatform), L"Linux") << "stored before the settings are written";
    EXPECT_EQ(m_document.m_writes[0].at(kLatestLanguage), L"393239870");

    EXPECT_EQ(m_manager.m_project, nullptr);
    EXPECT_EQ(m_manager.m_userProjectSettings, nullptr);
    EXPECT_TRUE(m_manager.m_projectPath.empty());
    EXPECT_TRUE(m_manager.m_projectFolder.empty());
    EXPECT_TRUE(m_manager.m_rootFolders[0].empty() && m_manager.m_rootFolders[1].empty());
    EXPECT_TRUE(m_manager.m_topWorkUnits.empty());
    EXPECT_EQ(m_pRepository->GetObject(sound->GetGuid()), nullptr) << "the data model is cleared";
    EXPECT_EQ(m_manager.m_currentPlatform, m_platform->GetGuid()) << "the current platform stays";
}

TEST_F(ProjectClosing, TheConsoleProgramSetsThePerProjectValuesButWritesNoSettings)
{
    Open();
    m_env.m_bConsole = true;
    m_manager.CloseProject();
    EXPECT_EQ(m_prefs.values[kLatestPlatform], L"Linux");
    EXPECT_EQ(m_prefs.values[kLatestLanguage], L"393239870");
    EXPECT_TRUE(m_document.m_writes.empty());
    m_env.m_bConsole = false;
}
