// The command line's platform and language names resolved against the loaded project.
#include "base/fs/Path.h"
#include "common/ProjectTestDoubles.h"
#include "core/project/CCommandLine.h"
#include "core/project/CommandLineParametersLegacy.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"

namespace
{
using namespace ptest;
using Params = CommandLineParametersLegacy;

const wchar_t* const kUnknownPlatform = L"Unknown platform specified in command-line: ";
const wchar_t* const kUnknownLanguage = L"Unknown language specified in command-line: ";

class CommandLineResolutionTest : public ProjectFixture
{
protected:
    CommandLineResolutionTest()
    {
        // The list keeps names in order: Mac, PS5, Windows.
        m_mac = m_project->AddPlatform(L"Mac", Platforms::FindInfo(L"Mac"), GUID{});
        m_ps5 = m_project->AddPlatform(L"PS5", Platforms::FindInfo(L"PS5"), GUID{});
        m_windows = m_project->AddPlatform(L"Windows", Platforms::FindInfo(L"Windows"), GUID{});
    }

    // The record after parsing the arguments (a program name first) in a known folder.
    Params Parse(std::initializer_list<const wchar_t*> in_args)
    {
        std::vector<const wchar_t*> argv{L"Zorrin", L"-GenerateSoundBanks"};
        argv.insert(argv.end(), in_args);
        Params params;
        CCommandLine(params).Parse(static_cast<int>(argv.size()), argv.data());
        params.m_strErrors.clear();
        return params;
    }

    static std::string Errors(const Params& in_params) { return Utf8(in_params.m_strErrors); }
    static std::string Line(const wchar_t* in_pszText, const wchar_t* in_pszName)
    {
        return Utf8(CStdStr<wchar_t>(in_pszText) + in_pszName + L"\r\n");
    }

    GUID m_mac;
    GUID m_ps5;
    GUID m_windows;
};

TEST_F(CommandLineResolutionTest, PlatformNamesBecomeGuidsAndUnknownNamesAreReportedOnceAndDropped)
{
    Params params = Parse({L"-Platform", L"windows", L"-Platform", L"Saturn", L"-Platform", L"Mac"});
    params.ParsePlatformRelatedInformation();
    EXPECT_EQ(params.m_vecPlatformGuids, (std::vector<GUID>{m_windows, m_mac}));
    EXPECT_EQ(params.m_vecPlatformNames, (std::vector<CStdStr<wchar_t>>{L"windows", L"Mac"}));
    // Not reported again when the external-source platforms are resolved.
    EXPECT_EQ(Errors(params), Line(kUnknownPlatform, L"Saturn"));
    // "windows" and "Windows" are two spellings: both are listed.
    EXPECT_EQ(params.GetExternalSourcePlatforms(), (std::vector<GUID>{m_mac, m_ps5, m_windows, m_windows}));
}

TEST_F(CommandLineResolutionTest, WithoutConvertGroupsEveryProjectPlatformIsListedOnceInListOrder)
{
    Params params = Parse({L"-Platform", L"PS5"});
    params.ParsePlatformRelatedInformation();
    EXPECT_EQ(params.m_vecExternalSourcePlatformNames, (std::vector<CStdStr<wchar_t>>{L"Mac", L"PS5", L"Windows"}));
    EXPECT_EQ(params.GetExternalSourcePlatforms(), (std::vector<GUID>{m_mac, m_ps5, m_windows}));
    EXPECT_TRUE(params.m_strErrors.empty());
}

TEST_F(CommandLineResolutionTest, PlatformKeyedSettingsAreRekeyedAndUnknownPlatformsLeftOut)
{
    Params params = Parse({L"-SoundBankPath", L"Windows", L"Z:\\out\\win", L"-SoundBankPath", L"Dreamcast",
                           L"Z:\\out\\dc", L"-CustomPreGenCmd", L"Mac", L"pre mac", L"-CustomPostGenCmd", L"PS5",
                           L"post ps5", L"-CustomGlobalOpeningCmd", L"open"});
    params.ParsePlatformRelatedInformation();
    ASSERT_EQ(params.m_mapBankPaths.size(), 1u);
    EXPECT_EQ(Utf8(params.m_mapBankPaths[m_windows]), "Z:\\out\\win");
    EXPECT_EQ(Errors(params), Line(kUnknownPlatform, L"Dreamcast"));
    ASSERT_EQ(params.m_mapPreGenerateSteps.size(), 2u);
    EXPECT_EQ(Utf8(params.m_mapPreGenerateSteps[GUID{}].commandLines), "open");
    EXPECT_EQ(Utf8(params.m_mapPreGenerateSteps[m_mac].commandLines), "pre mac");
    // Typed by the user: generation may run them without asking.
    EXPECT_EQ(params.m_mapPreGenerateSteps[m_mac].origin, SoundBankSettings::StepOrigin::CommandLine);
    EXPECT_EQ(params.m_mapPreGenerateSteps[GUID{}].origin, SoundBankSettings::StepOrigin::CommandLine);
    ASSERT_EQ(params.m_mapPostGenerateSteps.size(), 1u);
    EXPECT_EQ(Utf8(params.m_mapPostGenerateSteps[m_ps5].commandLines), "post ps5");
}

TEST_F(CommandLineResolutionTest, ExternalSourceInputsAPlatformPathWinsOverAPathForAll)
{
    Params params = Parse({L"-ConvertExternalSources", L"Windows", L"Z:\\in\\win", L"-ConvertExternalSources",
                           L"Z:\\in\\all", L"-ConvertExternalSources", L"Mac", L"Z:\\in\\mac"});
    params.ParsePlatformRelatedInformation();
    EXPECT_TRUE(params.m_strErrors.empty()) << "a path is no unknown platform";
    EXPECT_EQ(Utf8(params.m_mapExternalSourcesInput[m_windows]), "Z:\\in\\win");
    EXPECT_EQ(Utf8(params.m_mapExternalSourcesInput[m_ps5]), "Z:\\in\\all");
    EXPECT_EQ(Utf8(params.m_mapExternalSourcesInput[m_mac]), "Z:\\in\\mac");
    EXPECT_EQ(params.m_vecExternalSourcePlatformNames, (std::vector<CStdStr<wchar_t>>{L"Windows", L"Mac"}));
    EXPECT_EQ(params.GetExternalSourcePlatforms(), (std::vector<GUID>{m_windows, m_mac}));
}

TEST_F(CommandLineResolutionTest, ExternalSourceOutputsARootGivesEachPlatformItsFolder)
{
    Params params = Parse({L"-ExternalSourcesOutput", L"Z:\\out", L"-ExternalSourcesOutput", L"Windows",
                           L"Z:\\win"});
    params.ParsePlatformRelatedInformation();
    ASSERT_EQ(params.m_mapExternalSourcesOutput.size(), 3u);
    EXPECT_EQ(Utf8(params.m_mapExternalSourcesOutput[m_mac]), "Z:\\out\\Mac");
    EXPECT_EQ(Utf8(params.m_mapExternalSourcesOutput[m_ps5]), "Z:\\out\\PS5");
    EXPECT_EQ(Utf8(params.m_mapExternalSourcesOutput[m_windows]), "Z:\\win");

    // The platform's own folder wins whatever the order.
    Params reversed = Parse({L"-ExternalSourcesOutput", L"Windows", L"Z:\\win", L"-ExternalSourcesOutput",
                             L"Z:\\out"});
    reversed.ParsePlatformRelatedInformation();
    EXPECT_EQ(Utf8(reversed.m_mapExternalSourcesOutput[m_windows]), "Z:\\win");
    EXPECT_EQ(Utf8(reversed.m_mapExternalSourcesOutput[m_mac]), "Z:\\out\\Mac");
}

TEST_F(CommandLineResolutionTest, RelativeRootsCountFromTheFolderOfTheParse)
{
    const za::Path started = za::Path::GetCurrent();
    Params params = Parse({L"-ExternalSourcesOutput", L"out", L"-ConvertExternalSources", L"in"});
    // The program moves to its own folder before the project is loaded.
    params.m_strStartFolder = L"Z:\\work";
    params.ParsePlatformRelatedInformation();
    EXPECT_EQ(Utf8(params.m_mapExternalSourcesOutput[m_ps5]), "Z:\\work\\out\\PS5");
    EXPECT_EQ(Utf8(params.m_mapExternalSourcesInput[m_ps5]), "Z:\\work\\in");
    EXPECT_EQ(za::Path::GetCurrent().GetFullPath(), started.GetFullPath());

    // An empty path for all platforms would put their folders at the top of the drive, or hide the
    // paths the project stores.
    Params empty = Parse({L"-ExternalSourcesOutput", L"", L"-ConvertExternalSources", L""});
    empty.ParsePlatformRelatedInformation();
    EXPECT_TRUE(empty.m_mapExternalSourcesOutput.empty());
    EXPECT_TRUE(empty.m_mapExternalSourcesInput.empty());
}

TEST_F(CommandLineResolutionTest, LanguagesResolveAndAnUnknownImportLanguageKeepsSfx)
{
    for (const wchar_t* pszName : {L"English(US)", L"French"})
        ASSERT_TRUE(m_project->AddLanguage(Language(pszName).Get()));
    // Languages are looked up through the project service itself.
    ProjectManager* pManager = new ProjectManager();
    pManager->m_project = m_project.Get();
    Params params = Parse({L"-Language", L"french", L"-Language", L"Klingon", L"-Language", L"English(US)",
                           L"-ImportLanguage", L"Elvish"});
    params.ParseLanguageRelatedInformation();
    EXPECT_EQ(params.m_vecLanguageIds,
              (std::vector<std::uint32_t>{m_project->GetLanguageID(L"French"), m_project->GetLanguageID(L"English(US)")}));
    EXPECT_EQ(params.m_uImportLanguageId, Params::k_uSfxLanguageId);
    EXPECT_EQ(Errors(params), Line(kUnknownLanguage, L"Klingon") + Line(kUnknownLanguage, L"Elvish"));

    Params import = Parse({L"-ImportLanguage", L"FRENCH"});
    import.ParseLanguageRelatedInformation();
    EXPECT_EQ(import.m_uImportLanguageId, m_project->GetLanguageID(L"French"));
    EXPECT_TRUE(import.m_strErrors.empty());
    pManager->m_project = nullptr;
    pManager->Destroy();
}

TEST_F(CommandLineResolutionTest, CheckForValidPlatformGuidIsQuietOnlyWhenAsked)
{
    Params params;
    EXPECT_EQ(params.CheckForValidPlatformGUID(L"ps5", true), m_ps5);
    EXPECT_EQ(params.CheckForValidPlatformGUID(L"Atari", true), GUID{});
    EXPECT_TRUE(params.m_strErrors.empty());
    EXPECT_EQ(params.CheckForValidPlatformGUID(L"Atari", false), GUID{});
    EXPECT_EQ(Errors(params), Line(kUnknownPlatform, L"Atari"));
}
} // namespace
