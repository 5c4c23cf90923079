// The bank generation settings: flags, the per-platform cache, bank file names, their storage in
// the project and the user's settings, the selection in the preferences, step files and the
// defaults of a project.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/fs/NativePath.h"
#include "base/tests/common/TempDir.h"
#include "common/LogTestDoubles.h"
#include "common/ProjectTestDoubles.h"
#include "core/audiofiles/AudioFileLanguages.h"
#include "core/objects/project/IZSoundBank.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/project/SoundBankDefaultSettings.h"
#include "core/project/SoundBankSettings.h"
#include "core/project/SoundBankSettingsPersistence.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/constants/PropNames.h"
#include "core/services/globals/GlobalNames.h"

namespace
{
using namespace ptest;
namespace Persistence = SoundBankSettingsPersistence;
using Flags = SoundBankSettings::Flags;

constexpr std::uint32_t kBankSettingsUserClass = 0x330010;

// The project service as the settings see it: the project and user settings objects and the
// project folder.
class BankSettingsProjects : public TestProjects
{
public:
    IPropertySet* GetProjectObject() const override { return m_pProjectObject; }
    IPropertySet* GetUserProjectSettings() const override { return m_pUserSettings; }
    CStdStr<wchar_t> GetProjectFolder() const override { return m_folder; }
    IPropertySet* m_pProjectObject = nullptr;
    IPropertySet* m_pUserSettings = nullptr;
    CStdStr<wchar_t> m_folder = L"Z:\\proj";
};

// Preferences that also keep binary values.
class BankSettingsPrefs : public zatest::FakeUserPreferences
{
public:
    bool GetBinary(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, std::uint8_t*& out_pData,
                   std::uint32_t& out_uSize) const override
    {
        out_pData = nullptr;
        out_uSize = 0;
        const auto it = m_binaries.find(in_section + L"|" + in_key);
        if (it == m_binaries.end() || it->second.empty())
            return false;
        out_uSize = static_cast<std::uint32_t>(it->second.size());
        out_pData = new std::uint8_t[out_uSize];
        std::memcpy(out_pData, it->second.data(), out_uSize);
        return true;
    }
    void SetBinary(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, const std::uint8_t* in_pData,
                   std::uint32_t in_uSize) override
    {
        m_binaries[in_section + L"|" + in_key].assign(in_pData, in_pData + in_uSize);
    }
    std::map<std::wstring, std::vector<std::uint8_t>> m_binaries;
};

class BankSettingsManager : public ISoundBankManager
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    SoundBankSettings& GetSoundBankSettings() override { return m_settings; }
    SoundBankSettings m_settings;
};

class SoundBankSettingsTest : public ProjectFixture
{
protected:
    SoundBankSettingsTest()
    {
        const char* const boolNames[] = {
            "SettingsUserOverride", "SoundBankPathUserOverride", "PreGenerateStepUserOverride",
            "PostGenerateStepUserOverride", "ExternalSourcesOverrideInputPath", "ExternalSourcesOverrideOutputPath",
            "ConvertExternalSources", "SoundBankAllowExceedingSB", "SoundBankGenerateDefinitionFile",
            "GenerateSoundBankXML", "GenerateSoundBankJSON", "GenerateMultipleBanks", "GenerateMainSoundBank",
            "SoundBankGenerateHeaderFile", "SoundBankIncludeSoundbankNamesStrings",
            "SoundBankGenerateMaxAttenuationInfo", "SoundBankGenerateEstimatedDuration", "SoundBankGeneratePrintGUID"};
        const char* const textNames[] = {"SoundBankHeaderFilePath"};
        const char* const linkedNames[] = {
            "SoundBankPaths", "SoundBankPreGenerateCustomCmdDescription", "SoundBankPreGenerateCustomCmdLines",
            "SoundBankPostGenerateCustomCmdDescription", "SoundBankPostGenerateCustomCmdLines",
            "ExternalSourcesInputPath", "ExternalSourcesOutputPath"};
        for (std::uint32_t classId : {kProjectClass, kBankSettingsUserClass})
        {
            for (const char* pszName : boolNames)
                m_classes.Declare(classId, std::string(R"(<Property Name=")") + pszName
                                               + R"(" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
            for (const char* pszName : textNames)
                m_classes.Declare(classId, std::string(R"(<Property Name=")") + pszName
                                               + R"(" Type="string"><DefaultValue></DefaultValue></Property>)");
            for (const char* pszName : linkedNames)
                m_classes.Declare(classId, std::string(R"(<Property Name=")") + pszName
                                               + R"(" Type="string" SupportLink="true"><DefaultValue></DefaultValue></Property>)");
        }
        m_user = Create(ZObjectType_UserProjectSettings);
        m_bankProjects.m_pProject = m_project.Get();
        m_bankProjects.m_pProjectObject = m_project.Get();
        m_bankProjects.m_pUserSettings = m_user.Get();
        m_mac = m_project->AddPlatform(L"Mac", Platforms::FindInfo(L"Mac"), GUID{});
        m_windows = m_project->AddPlatform(L"Windows", Platforms::FindInfo(L"Windows"), GUID{});
    }
    ~SoundBankSettingsTest() override { m_user = nullptr; }

    std::string Text(IPropertySet* in_pSet, const GUID& in_platform, const ROString& in_name) const
    {
        za::Variant value;
        in_pSet->GetValue(PropertyDescriptor(in_platform, in_name), value);
        return value.m_vt == za::VT_BSTR ? Utf8(CStdStr<wchar_t>(value.Text())) : std::string();
    }

    // A bank whose short id is known.
    CSmartPtr<IZObject> Bank(const wchar_t* in_pszName, std::uint32_t in_id)
    {
        CSmartPtr<IZObject> bank = Create(ZObjectType_SoundBank, in_pszName);
        if (bank)
            bank->SetShortId(in_id);
        return bank;
    }

    BankSettingsProjects m_bankProjects;
    BankSettingsPrefs m_prefs;
    CSmartPtr<IZObject> m_user;
    GUID m_mac;
    GUID m_windows;
};
} // namespace

TEST(SoundBankFlags, HashCoversFlagsOneToElevenOnly)
{
    Flags flags;
    EXPECT_EQ(flags.ComputeHash(), 0xA413D797u);
    flags[0] = true;
    EXPECT_EQ(flags.ComputeHash(), 0xA413D797u);
    flags[8] = true;
    EXPECT_NE(flags.ComputeHash(), 0xA413D797u);
}

TEST(SoundBankFlags, FilterFlagsPerGenerationType)
{
    using S = SoundBankSettings;
    EXPECT_EQ(S::GetFalseBankFilterFlags(S::GenerateType_1), 4u);
    EXPECT_EQ(S::GetFalseBankFilterFlags(S::GenerateType_2), 3u);
    EXPECT_EQ(S::GetFalseBankFilterFlags(S::GenerateType_3), 3u);
    EXPECT_EQ(S::GetFalseBankFilterFlags(S::GenerateType(0)), 7u);
}

TEST_F(SoundBankSettingsTest, FlagsRoundTripWhileFlagZeroComesFromTheProject)
{
    Flags written;
    written[0] = false;
    for (std::size_t i : {1, 4, 8, 11})
        written[i] = true;
    Persistence::SetFlags(written, true);
    Flags read;
    Persistence::GetFlags(read, true);
    EXPECT_TRUE(read[0]) << "the project's UseDefaultLanguage";
    for (std::size_t i = 1; i < Flags::k_count; ++i)
        EXPECT_EQ(read[i], written[i]) << i;
    Persistence::GetFlags(read, false);
    EXPECT_FALSE(read[8]) << "the project keeps its own flags";

    // The settings read the user's flags only while the user overrides them.
    SoundBankSettings settings;
    settings.GetFlags(read, false);
    EXPECT_FALSE(read[8]);
    Persistence::SaveSettingsUserOverride(true);
    settings.GetFlags(read, false);
    EXPECT_TRUE(read[8]);
    settings.GetFlags(read, true);
    EXPECT_FALSE(read[8]);
}

TEST_F(SoundBankSettingsTest, CacheJoinsRelativeFoldersAndHoldsTheGlobalSteps)
{
    Persistence::SetSoundBankPath(L"GeneratedSoundBanks\\Windows", m_windows, false);
    Persistence::SetSoundBankPath(L"Z:\\elsewhere\\mac\\", m_mac, false);
    Persistence::SetPostGenerateCmdLine(m_windows, L"post", L"copy", false);
    Persistence::SetPreGenerateCmdLine(GUID{}, L"open", L"prepare", false);
    const GUID ps5 = m_project->AddPlatform(L"PS5", Platforms::FindInfo(L"PS5"), GUID{});

    SoundBankSettings settings;
    EXPECT_FALSE(settings.ArePlatformPathsCached({}));
    settings.CacheStrings({m_mac, m_windows, ps5}, true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(settings.ArePlatformPathsCached({}));
    EXPECT_TRUE(settings.ArePlatformPathsCached({m_windows, ps5}));
    EXPECT_FALSE(settings.ArePlatformPathsCached({ktest::MakeGuid(77)}));
    EXPECT_EQ(Utf8(settings.GetSoundBankPath(AudioFileLanguages::k_uSfxId, m_windows,
                                             SoundBankSettings::SoundBankFilePathType_LanguageOnly)),
              "");
    const SoundBankSettings copy = settings;
    EXPECT_EQ(Utf8(copy.GetPreGenerateCmdLine(GUID{}).commandLines), "prepare");
    EXPECT_EQ(copy.GetPreGenerateCmdLine(GUID{}).origin, SoundBankSettings::StepOrigin::Project);
    EXPECT_EQ(Utf8(copy.GetPostGenerateCmdLine(m_windows).description), "post");
    EXPECT_TRUE(copy.GetPostGenerateCmdLine(ktest::MakeGuid(77)).commandLines.empty());

    settings.ClearStringCache();
    EXPECT_FALSE(settings.ArePlatformPathsCached({}));
}

TEST_F(SoundBankSettingsTest, CachedFoldersCountFromTheProjectFolder)
{
    zatest::TempDir dir;
    m_bankProjects.m_folder = za::NativePath::FromNative(dir.Native());
    Persistence::SetSoundBankPath(L"GeneratedSoundBanks\\Windows", m_windows, false);
    SoundBankSettings settings;
    settings.CacheStrings({m_windows}, true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const CStdStr<wchar_t> folder = m_bankProjects.m_folder + L"\\GeneratedSoundBanks\\Windows\\";
    EXPECT_EQ(Utf8(settings.GetSoundBankPath(AudioFileLanguages::k_uSfxId, m_windows,
                                             SoundBankSettings::SoundBankFilePathType_Full)),
              Utf8(folder));

    ASSERT_TRUE(m_project->AddLanguage(Language(L"English(US)").Get()));
    const std::uint32_t english = m_project->GetLanguageID(L"English(US)");
    // Language names are looked up through the project service itself.
    ProjectManager* pManager = new ProjectManager();
    pManager->m_project = m_project.Get();
    EXPECT_EQ(Utf8(settings.GetSoundBankPath(english, m_windows, SoundBankSettings::SoundBankFilePathType_Full)),
              Utf8(folder + L"English(US)\\"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Sub("GeneratedSoundBanks/Windows/English(US)")));
    EXPECT_EQ(Utf8(settings.GetSoundBankPath(english, m_windows, SoundBankSettings::SoundBankFilePathType_LanguageOnly)),
              "English(US)\\");
    EXPECT_EQ(Utf8(settings.GetSoundBankPath(english, m_windows, SoundBankSettings::SoundBankFilePathType(2))), "");
    pManager->m_project = nullptr;
    pManager->Destroy();
}

TEST_F(SoundBankSettingsTest, GivenValuesWinAndUserOverridesApplyOnlyWhenAsked)
{
    zatest::TempDir dir;
    const auto folder = [&dir](const char* in_pszName) { return za::NativePath::FromNative(dir.Sub(in_pszName)); };
    const auto bankFolder = [this](const SoundBankSettings& in_settings) {
        return Utf8(in_settings.GetSoundBankPath(AudioFileLanguages::k_uSfxId, m_windows,
                                                 SoundBankSettings::SoundBankFilePathType_Full));
    };
    Persistence::SetSoundBankPath(folder("project"), m_windows, false);
    Persistence::SetSoundBankPath(folder("user"), m_windows, true);
    Persistence::SetExternalSourcePath(PropNames::ExternalSourcesInputPath, L"Z:\\user\\in", m_windows, true);
    Persistence::SaveSoundBankPathUserOverride(true);
    Persistence::SaveExternalSourcesUserOverride(true, false);

    SoundBankSettings settings;
    settings.CacheStrings({m_windows}, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(bankFolder(settings), Utf8(folder("user") + L"\\"));
    EXPECT_EQ(Utf8(settings.GetExternalSourcesInputPaths(m_windows)), "Z:\\user\\in");
    EXPECT_FALSE(settings.NeedExternalSourcesConversion()) << "the user's setting";

    settings.CacheStrings({m_windows}, true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(bankFolder(settings), Utf8(folder("project") + L"\\"));
    EXPECT_TRUE(settings.GetExternalSourcesInputPaths(m_windows).empty()) << "overrides ignored";

    SoundBankSettings::StepMap steps;
    steps[m_windows] = {L"", L"", SoundBankSettings::StepOrigin::CommandLine};
    const SoundBankSettings::PathMap banks{{m_windows, folder("given")}};
    const CStdStr<wchar_t> header = folder("header");
    settings.CacheStrings({m_windows}, false, &header, &banks, &steps, nullptr, nullptr, nullptr);
    EXPECT_EQ(bankFolder(settings), Utf8(folder("given") + L"\\"));
    EXPECT_EQ(Utf8(settings.GetHeaderFullFilePath()), Utf8(header + L"\\"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Sub("header")));
    EXPECT_EQ(settings.GetPreGenerateCmdLine(m_windows).origin, SoundBankSettings::StepOrigin::CommandLine);
    EXPECT_EQ(settings.GetPostGenerateCmdLine(m_windows).origin, SoundBankSettings::StepOrigin::Project);
}

TEST_F(SoundBankSettingsTest, BankFileNamesUseTheShortIdUnlessFlagEightIsOn)
{
    CSmartPtr<IZObject> bank = Bank(L"Music", 1234);
    auto* pBank = dynamic_cast<IZSoundBank*>(bank.Get());
    ASSERT_NE(pBank, nullptr);
    EXPECT_EQ(Utf8(GetSoundBankFileBaseName(pBank)), "1234");
    EXPECT_EQ(Utf8(GetSoundBankFileBaseName(nullptr)), "");
    Flags flags;
    flags[8] = true;
    Persistence::SetFlags(flags, false);
    EXPECT_EQ(Utf8(GetSoundBankFileBaseName(pBank)), "Music");

    SoundBankSettings settings;
    EXPECT_EQ(Utf8(settings.GetSoundBankPath(pBank, m_windows, AudioFileLanguages::k_uSfxId, false,
                                             SoundBankSettings::SoundBankFilePathType(2))),
              "1234.bnk");
    EXPECT_EQ(Utf8(settings.GetSoundBankPath(nullptr, m_windows, 0, true, SoundBankSettings::SoundBankFilePathType_Full)), "");
}

TEST_F(SoundBankSettingsTest, AFileIsUpToDateWhenItsTimeMatches)
{
    zatest::TempDir dir;
    std::ofstream(dir.Sub("SoundbanksInfo.json")) << "{}";
    ktest::TestServiceProvider services;
    BankSettingsManager manager;
    const SoundBankSettings::PathMap banks{{m_windows, za::NativePath::FromNative(dir.Native())}};
    manager.m_settings.CacheStrings({m_windows}, true, nullptr, &banks, nullptr, nullptr, nullptr, nullptr);
    const std::int64_t time = za::Path(za::NativePath::FromNative(dir.Sub("SoundbanksInfo.json"))).GetLastWriteTime();
    const std::uint32_t sfx = AudioFileLanguages::k_uSfxId;
    EXPECT_FALSE(IsSoundBankFileUpToDate(1, nullptr, m_windows, sfx, time)) << "no bank manager";
    services.Serve(ServiceId::SoundBankManager, &manager);
    EXPECT_TRUE(IsSoundBankFileUpToDate(1, nullptr, m_windows, sfx, time));
    EXPECT_FALSE(IsSoundBankFileUpToDate(1, nullptr, m_windows, sfx, time + 1));
    EXPECT_FALSE(IsSoundBankFileUpToDate(0, nullptr, m_windows, sfx, time)) << "no .xml";
    EXPECT_FALSE(IsSoundBankFileUpToDate(3, nullptr, m_windows, sfx, time));
}

TEST_F(SoundBankSettingsTest, SelectionIgnoresValuesOfAWrongLength)
{
    const std::vector<GUID> banks{ktest::MakeGuid(1), ktest::MakeGuid(2)};
    Persistence::SaveSoundBanksToGenerate(banks, {m_windows}, {7, 9});
    std::vector<GUID> readBanks, readPlatforms;
    std::vector<std::uint32_t> readLanguages;
    EXPECT_TRUE(Persistence::LoadSoundBanksToGenerate(readBanks, readPlatforms, readLanguages));
    EXPECT_EQ(readBanks, banks);
    EXPECT_EQ(readPlatforms, std::vector<GUID>{m_windows});
    EXPECT_EQ(readLanguages, (std::vector<std::uint32_t>{7, 9}));

    const std::uint8_t forty[40] = {};
    m_prefs.SetBinary(UserPrefNames::k_szGenerateSoundBanksSection, UserPrefNames::k_szSelectedSoundBanks, forty, 40);
    EXPECT_FALSE(Persistence::LoadSoundBanksToGenerate(readBanks, readPlatforms, readLanguages));
    EXPECT_TRUE(readBanks.empty());
    EXPECT_EQ(readPlatforms.size(), 1u);
}

TEST_F(SoundBankSettingsTest, ListModeIsFlatOnlyWhenWrittenExactlySo)
{
    const auto stored = [this] {
        return Utf8(m_prefs.GetString(UserPrefNames::k_szGenerateSoundBanksSection, UserPrefNames::k_szListMode, L"-"));
    };
    EXPECT_EQ(Persistence::LoadListMode(), Persistence::ListMode_Tree);
    Persistence::SaveListMode(Persistence::ListMode(2));
    EXPECT_EQ(stored(), "Tree");
    Persistence::SaveListMode(Persistence::ListMode_Flat);
    EXPECT_EQ(stored(), "Flat");
    EXPECT_EQ(Persistence::LoadListMode(), Persistence::ListMode_Flat);
    m_prefs.SetString(UserPrefNames::k_szGenerateSoundBanksSection, UserPrefNames::k_szListMode, L"flat");
    EXPECT_EQ(Persistence::LoadListMode(), Persistence::ListMode_Tree);
}

TEST(SoundBankStepFiles, AStepWrittenIsReadBackAndOtherRootsAreRefused)
{
    zatest::TempDir dir;
    const CStdStr<wchar_t> path = za::NativePath::FromNative(dir.Sub("step.zcmdline"));
    CStdStr<wchar_t> error = L"untouched";
    ASSERT_TRUE(Persistence::SaveCmdLineFile(path.c_str(), L"Copy \"files\" & more", L"first\r\nsecond <x>", error));
    EXPECT_EQ(Utf8(error), "untouched");
    CStdStr<wchar_t> description, lines;
    za::XmlValidationErrorInfo info;
    ASSERT_TRUE(Persistence::LoadCmdLineFile(path.c_str(), description, lines, info)) << Utf8(info.message);
    EXPECT_EQ(Utf8(description), "Copy \"files\" & more");
    EXPECT_EQ(Utf8(lines), "first\r\nsecond <x>");

    EXPECT_FALSE(Persistence::SaveCmdLineFile(L"", L"d", L"l", error));
    EXPECT_FALSE(Persistence::SaveCmdLineFile(za::NativePath::FromNative("/proc/none/step.zcmdline").c_str(), L"d", L"l",
                                              error));

    for (const char* pszDocument : {R"(<cmdline Description="d">run</cmdline>)",
                                    R"(<!DOCTYPE CmdLine [<!ENTITY x SYSTEM "file:///etc/passwd">]><CmdLine>&x;</CmdLine>)",
                                    R"(<CmdLine Description="d"><Run/></CmdLine>)"})
    {
        std::ofstream(dir.Sub("bad.zcmdline")) << pszDocument;
        description = L"stale";
        EXPECT_FALSE(Persistence::LoadCmdLineFile(za::NativePath::FromNative(dir.Sub("bad.zcmdline")).c_str(),
                                                  description, lines, info))
            << pszDocument;
        EXPECT_TRUE(description.empty() && lines.empty());
    }
}

TEST(SoundBankStepFiles, TheFactoryPostStepIsCopyStreamedFiles)
{
    CStdStr<wchar_t> description = L"x", lines = L"x";
    SoundBankDefaultSettings::DefaultPreGenerateCmdLine(GUID{}, description, lines);
    EXPECT_TRUE(description.empty() && lines.empty());
    SoundBankDefaultSettings::DefaultPostGenerateCmdLine(GUID{}, description, lines);
    EXPECT_FALSE(description.empty());
    EXPECT_NE(Utf8(lines).find("CopyStreamedFiles"), std::string::npos);
    CStdStr<wchar_t> folder;
    SoundBankDefaultSettings::GetDefaultPlatformOutputDirectory(L"PS5", folder);
    EXPECT_EQ(Utf8(folder), "GeneratedSoundBanks\\PS5\\");
    EXPECT_EQ(Utf8(SoundBankSettings::BuildDefaultSoundBankPathFromProjectFullPath(L"Z:\\proj\\Game.zproj")),
              "Z:\\proj\\GeneratedSoundBanks\\");
}

TEST_F(SoundBankSettingsTest, DefaultsFillEmptyFoldersUnlinkAndReplaceStepsOnlyWhenForced)
{
    IZObject* pProject = m_project.Get();
    Persistence::SetPreGenerateCmdLine(m_windows, L"mine", L"run", false);
    EXPECT_TRUE(Persistence::EnsureHasDefaultSoundBankSettings(false, pProject));
    EXPECT_EQ(Text(pProject, GUID{}, PropNames::SoundBankHeaderFilePath), "GeneratedSoundBanks\\");
    CStdStr<wchar_t> factoryDescription, factoryLines;
    SoundBankDefaultSettings::DefaultPostGenerateCmdLine(GUID{}, factoryDescription, factoryLines);
    for (const GUID& platform : {m_mac, m_windows})
    {
        const std::string name = Utf8(Platforms::GetPlatformName(platform));
        EXPECT_EQ(Text(pProject, platform, PropNames::SoundBankPaths), "GeneratedSoundBanks\\" + name + "\\");
        EXPECT_EQ(Text(pProject, platform, PropNames::ExternalSourcesOutputPath), "GeneratedSoundBanks\\" + name + "\\");
        for (const ROString* pName : {&PropNames::SoundBankPaths, &PropNames::SoundBankPreGenerateCustomCmdLines,
                                      &PropNames::SoundBankPostGenerateCustomCmdLines, &PropNames::ExternalSourcesInputPath})
            EXPECT_FALSE(pProject->IsLinked(PropertyDescriptor(platform, *pName))) << pName->c_str();
        // The steps were shared by all platforms: each platform now has the defaults.
        EXPECT_EQ(Text(pProject, platform, PropNames::SoundBankPostGenerateCustomCmdLines), Utf8(factoryLines));
    }
    EXPECT_EQ(Text(pProject, m_windows, PropNames::SoundBankPreGenerateCustomCmdLines), "");

    // Set up: nothing changes without force.
    Persistence::SetPreGenerateCmdLine(m_windows, L"mine", L"run", false);
    EXPECT_FALSE(Persistence::EnsureHasDefaultSoundBankSettings(false, pProject));
    EXPECT_EQ(Text(pProject, m_windows, PropNames::SoundBankPreGenerateCustomCmdLines), "run");

    EXPECT_TRUE(Persistence::EnsureHasDefaultSoundBankSettings(true, pProject));
    EXPECT_EQ(Text(pProject, m_windows, PropNames::SoundBankPreGenerateCustomCmdLines), "");
    EXPECT_EQ(Text(pProject, m_windows, PropNames::SoundBankPostGenerateCustomCmdDescription), Utf8(factoryDescription));
    EXPECT_FALSE(Persistence::EnsureHasDefaultSoundBankSettings(true, nullptr));
}

TEST_F(SoundBankSettingsTest, TheProjectServiceGivesTheSettingsObjectsTheirDefaults)
{
    // The project and user settings objects ask the project service from their own set-up.
    ProjectManager* pManager = new ProjectManager();
    pManager->m_project = m_project.Get();
    EXPECT_TRUE(pManager->EnsureHasDefaultSoundBankSettings(false, m_user.Get()));
    EXPECT_EQ(Text(m_user.Get(), m_windows, PropNames::SoundBankPaths), "GeneratedSoundBanks\\Windows\\");
    EXPECT_FALSE(pManager->EnsureHasDefaultSoundBankSettings(false, m_user.Get()));
    pManager->m_project = nullptr;
    pManager->Destroy();
}
