#pragma once
// Doubles for the project object: the command registry, the language folders of the audio
// files service, the game connection, a project manager that holds the project and the current
// platform, sources in a language, and a fixture whose repository makes a new project.
#include <map>
#include <string>
#include <vector>

#include "common/MixinTestClasses.h"
#include "core/audiofiles/IAudioFilesFinder.h"
#include "common/ProjectManagerDouble.h"
#include "core/project/IProjectManager.h"
#include "core/project/ZProject.h"
#include "core/repository/IEditingManager.h"
#include "core/repository/notify/NotifyData.h"
#include "core/services/ICommCentral.h"
#include "core/services/ICommandMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace ptest
{
using ktest::Utf8;

class TestCommandMgr : public ktest::TestService, public ICommandMgr
{
public:
    struct Command
    {
        std::string shortcut;
        std::string display;
        std::uintptr_t data;
    };
    bool RegisterCommand(const CStdStr<wchar_t>& in_shortcut, const ROString& in_id,
                         const CStdStr<wchar_t>& in_display, Execute in_pExecute, std::uintptr_t in_data,
                         std::uint32_t, std::uint32_t) override
    {
        m_pExecute = in_pExecute;
        return m_commands.emplace(in_id.c_str(), Command{Utf8(in_shortcut), Utf8(in_display), in_data}).second;
    }
    void UnregisterCommand(const ROString& in_id) override { m_commands.erase(in_id.c_str()); }
    std::map<std::string, Command> m_commands;
    Execute m_pExecute = nullptr;
};

// Records each folder call as text; refuses those the test names.
class TestFinder : public ktest::TestService, public IAudioFilesFinder
{
public:
    bool AddLanguageFolder(const CStdStr<wchar_t>& in_name) override
    {
        m_calls.push_back("add " + Utf8(in_name));
        return !m_bRefuse;
    }
    bool RemoveLanguageFolder(std::uint32_t, const CStdStr<wchar_t>& in_name) override
    {
        m_calls.push_back("remove " + Utf8(in_name));
        return !m_bRefuse;
    }
    bool RenameLanguageFolder(std::uint32_t, const CStdStr<wchar_t>& in_old, const CStdStr<wchar_t>& in_new) override
    {
        m_calls.push_back("rename " + Utf8(in_old) + " " + Utf8(in_new));
        return !m_bRefuse;
    }
    std::vector<std::string> m_calls;
    bool m_bRefuse = false;
};

class TestComm : public ktest::TestService, public ICommCentral
{
public:
    void SetDiscoveryPort(std::uint32_t in_index, std::uint16_t in_port) override { m_ports[in_index] = in_port; }
    std::map<std::uint32_t, std::uint16_t> m_ports;
};

class TestEditing : public ktest::TestService, public IEditingManager
{
public:
    bool IsInPlayback() const override { return m_bPlayback; }
    bool m_bPlayback = false;
};

using TestProjects = ktest::ProjectManagerDouble;

// A source in a language whose deletion the test may refuse.
template <ZObjectType Type>
class TestSource final : public mtest::TestClass<mtest::SourceStub<ZAudioSourceBase<IAudioSourceBase>>, Type>
{
public:
    using mtest::TestClass<mtest::SourceStub<ZAudioSourceBase<IAudioSourceBase>>, Type>::TestClass;
    void SetLanguageId(std::uint32_t in_id) { this->m_languageId = in_id; }
    bool Delete() override { return !m_bRefuseDelete && mtest::TestClass<mtest::SourceStub<ZAudioSourceBase<IAudioSourceBase>>, Type>::Delete(); }
    bool m_bRefuseDelete = false;
};

// Records the events of "ProjectSettings" as "<event> <first id> <second id>".
class ProjectFixture : public ktest::KernelFixture
{
protected:
    static constexpr std::uint32_t kProjectClass = 0x30010;
    static constexpr std::uint32_t kLanguageClass = 0x4B0010;
    static constexpr std::uint32_t kSoundClass = 0x10010;
    static constexpr std::uint32_t kCurveClass = 0xE0010;

    ProjectFixture()
    {
        m_classes.Declare(kProjectClass, R"(<Property Name="DefaultLanguage" Type="string" SupportLink="true"><DefaultValue></DefaultValue></Property>)");
        m_classes.Declare(kProjectClass, R"(<Property Name="UseDefaultLanguage" Type="bool" SupportLink="true"><DefaultValue>true</DefaultValue></Property>)");
        m_classes.Declare(kProjectClass, R"(<Property Name="CommPortDiscoveryBroadcast" Type="int32"><DefaultValue>24024</DefaultValue></Property>)");
        m_classes.Declare(kLanguageClass, R"(<Property Name="VolumeOffset" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(kSoundClass, R"(<Property Name="Volume" Type="Real64"><DefaultValue>0</DefaultValue>)"
                                       R"(<Restrictions><ValueRestriction><Range Type="Real64"><Min>-96</Min><Max>0</Max></Range></ValueRestriction></Restrictions></Property>)");
        m_classes.Declare(kSoundClass, R"(<Property Name="Lowpass" Type="int16"><DefaultValue>0</DefaultValue>)"
                                       R"(<Restrictions><ValueRestriction><Range Type="int16"><Min>0</Min><Max>100</Max></Range></ValueRestriction></Restrictions></Property>)");
        m_classes.Declare(kSoundClass, R"(<Property Name="Highpass" Type="int16"><DefaultValue>0</DefaultValue>)"
                                       R"(<Restrictions><ValueRestriction><Range Type="int16"><Min>0</Min><Max>80</Max></Range></ValueRestriction></Restrictions></Property>)");
        m_classes.Declare(kCurveClass, R"(<Property Name="Flags" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
        m_env.m_services.Serve(ServiceId::CommandMgr, &m_commands);
        m_env.m_services.Serve(ServiceId::AudioFilesManager, &m_finder);
        m_env.m_services.Serve(ServiceId::CommCentral, &m_comm);
        m_env.m_services.Serve(ServiceId::EditingManager, &m_editing);
        m_pNotify->Register(NotifyHelper::rosProjectSettings, NotifyHandler(this, &ProjectFixture::OnSettings));
        m_project.Attach(dynamic_cast<ZProject*>(m_pRepository->CreateObject(ZObjectType_Project, 0, GUID{}, 0)));
        m_projects.m_pProject = m_project.Get();
    }
    ~ProjectFixture() override
    {
        m_projects.m_pProject = nullptr;
        m_project = nullptr;
        // The repository outlives these doubles: objects it still holds must not reach them.
        for (unsigned id : {ServiceId::CommandMgr, ServiceId::AudioFilesManager, ServiceId::CommCentral,
                            ServiceId::EditingManager})
            m_env.m_services.Serve(id, nullptr);
    }

    void OnSettings(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pParam = dynamic_cast<const NotifyHelper::LanguageParam*>(in_pItem->GetPayload()))
            line += " " + std::to_string(pParam->m_firstLanguageId) + " " + std::to_string(pParam->m_secondLanguageId);
        m_settings.push_back(line);
    }

    // A new language object of the repository, named.
    CSmartPtr<IZObject> Language(const wchar_t* in_pszName) { return Create(ZObjectType_Language, in_pszName); }

    mtest::TestClasses m_classes;
    TestProjects m_projects;
    TestCommandMgr m_commands;
    TestFinder m_finder;
    TestComm m_comm;
    TestEditing m_editing;
    CSmartPtr<ZProject> m_project;
    std::vector<std::string> m_settings;
};
} // namespace ptest
