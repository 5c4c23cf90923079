// The command-line parser: switch table, values, bank lists, path cleaning
// and the command combinations.
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/data/FNVHash.h"
#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/strings/GuidLess.h"
#include "core/project/CCommandLine.h"
#include "core/project/CommandLineUtils.h"

#include "base/tests/common/TempDir.h"

namespace
{
using Params = CommandLineParametersLegacy;
using Names = std::vector<CStdStr<wchar_t>>;

const wchar_t* const k_szBadParameters =
    L"Zorrin can't parse the parameters.\r\nPlease check the Zorrin SDK documentation:\r\n";

// Parses the arguments after a program name.
Params Parse(std::initializer_list<const wchar_t*> in_args)
{
    std::vector<const wchar_t*> argv{L"Zorrin"};
    argv.insert(argv.end(), in_args);
    Params params;
    CCommandLine(params).Parse(static_cast<int>(argv.size()), argv.data());
    return params;
}

CStdStr<wchar_t> Windows(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native);
}

CStdStr<wchar_t> Current(const wchar_t* in_szRelative)
{
    return za::Path::Combine({za::Path::GetCurrent().GetFullPath(), in_szRelative}).GetFullPath();
}

Names SetToNames(const Params::NameSet& in_set)
{
    return Names(in_set.begin(), in_set.end());
}
} // namespace

TEST(CommandLine, EverySwitchOfTheTableIsKnownInAnyAsciiCase)
{
    const wchar_t* const names[] = {
        L"createnewproject", L"LOADPROJECT", L"GenerateSoundBanks", L"ImportDefinitionFile",
        L"ConvertExternalSources", L"LumbraServer", L"Zaapi", L"TabDelimitedImport", L"DoNotLoadMainWorkUnits",
        L"ZaapiWampPort", L"ZaapiHttpPort", L"ZaapiWampMaxClients", L"ZaapiHttpMaxClients", L"ZaapiAllowedAddr",
        L"ZaapiAllowedOrigin", L"ExternalSourcesOutput", L"ClearAudioFileCache", L"HeaderFile", L"Language",
        L"platform", L"HeaderFilePath", L"SoundBankPath", L"CustomPreGenCmd", L"CustomPostGenCmd",
        L"CustomGlobalOpeningCmd", L"CustomGlobalClosingCmd", L"Bank", L"Cache", L"Save", L"SetTitleBarText",
        L"NoZorrinDat", L"Verbose", L"Quiet", L"NoDecode", L"ContinueOnError", L"AbortOnLoadIssues",
        L"TabDelimitedOperation", L"ImportLanguage", L"DisableSourceControl", L"AudioSourceFromOriginal",
        L"ShowNewProject", L"AutomationMode", L"SkipLanguages", L"UseStableGuid"};
    static_assert(std::size(names) == 44);
    for (const wchar_t* name : names)
    {
        const CStdStr<wchar_t> arg = CStdStr<wchar_t>(L"-") + name;
        const Params params = Parse({L"-LoadProject", arg.c_str()});
        EXPECT_EQ(params.m_strErrors.find(L"Unknown"), CStdStr<wchar_t>::npos) << za::WideToUtf8(arg);
    }
}

TEST(CommandLine, FlagSwitchesSetTheirFieldAndOnlyCommandsMarkACommandRun)
{
    struct Case
    {
        const wchar_t* arg;
        bool Params::*flag;
        bool bExpected;
        bool bCommand;
    };
    const Case cases[] = {
        {L"-CreateNewProject", &Params::m_bCreateNewProject, true, true},
        {L"-LoadProject", &Params::m_bLoadProject, true, true},
        {L"-GenerateSoundBanks", &Params::m_bGenerateSoundBanks, true, true},
        {L"-Zaapi", &Params::m_bZaapiServer, true, true},
        {L"-LumbraServer", &Params::m_bLumbraServer, true, true},
        {L"-ConvertExternalSources", &Params::m_bConvertExternalSources, true, true},
        {L"-ImportDefinitionFile", &Params::m_bImportDefinitionFile, false, true},
        {L"-DoNotLoadMainWorkUnits", &Params::m_bDoNotLoadMainWorkUnits, true, false},
        {L"-ClearAudioFileCache", &Params::m_bClearAudioFileCache, true, false},
        {L"-HeaderFile", &Params::m_bGenerateHeaderFile, true, false},
        {L"-Save", &Params::m_bSave, true, false},
        {L"-NoZorrinDat", &Params::m_bNoZorrinDat, true, false},
        {L"-Verbose", &Params::m_bVerbose, true, false},
        {L"-Quiet", &Params::m_bQuiet, true, false},
        {L"-NoDecode", &Params::m_bNoDecode, true, false},
        {L"-ContinueOnError", &Params::m_bContinueOnError, true, false},
        {L"-AbortOnLoadIssues", &Params::m_bAbortOnLoadIssues, true, false},
        {L"-DisableSourceControl", &Params::m_bSourceControlEnabled, false, false},
        {L"-AudioSourceFromOriginal", &Params::m_bAudioSourceFromOriginal, true, false},
        {L"-ShowNewProject", &Params::m_bShowNewProject, true, false},
        {L"-AutomationMode", &Params::m_bAutomationMode, true, false},
        {L"-SkipLanguages", &Params::m_bSkipLanguages, true, false},
        {L"-UseStableGuid", &Params::m_bUseStableGuid, true, false},
    };
    for (const Case& c : cases)
    {
        const Params params = Parse({c.arg});
        EXPECT_EQ(params.*c.flag, c.bExpected) << c.arg;
        EXPECT_EQ(params.m_bCommandLineOnly, c.bCommand) << c.arg;
    }
}

TEST(CommandLine, RecordDefaults)
{
    const Params params;
    EXPECT_FALSE(params.m_bValid);
    EXPECT_TRUE(params.m_bSourceControlEnabled);
    EXPECT_EQ(params.m_eTabDelimitedOperation, Params::TabDelimited_UseExisting);
    DV::FNVHash<DV::Hash32> sfx;
    sfx.Compute("sfx", 3);
    EXPECT_EQ(params.m_uImportLanguageId, sfx.Get());
    EXPECT_EQ(params.m_nLumbraClientProcessId, 0);
}

TEST(CommandLine, ValuesAreStoredAsWritten)
{
    const Params params = Parse({L"Game.zproj", L"-platform", L"windows", L"-Language", L"", L"-Language",
                                 L"English(US)", L"-SetTitleBarText", L"My title", L"-ZaapiAllowedAddr",
                                 L"127.0.0.1", L"-ZaapiAllowedOrigin", L"http://localhost", L"-ImportLanguage",
                                 L"French", L"-LoadProject"});
    EXPECT_EQ(params.m_vecPlatformNames, Names{L"windows"});
    EXPECT_EQ(params.m_vecLanguageNames, Names{L"English(US)"});
    EXPECT_EQ(params.m_strTitleBarText, L"My title");
    EXPECT_EQ(params.m_strZaapiAllowedAddr, L"127.0.0.1");
    EXPECT_EQ(params.m_strZaapiAllowedOrigin, L"http://localhost");
    EXPECT_EQ(params.m_strImportLanguage, L"French");
    EXPECT_TRUE(params.m_strErrors.empty());
    EXPECT_TRUE(params.m_bValid);
}

TEST(CommandLine, AServerAddressLeftOutStaysEmpty)
{
    const Params params = Parse({L"-Zaapi"});
    EXPECT_TRUE(params.m_strZaapiAllowedAddr.empty());
    EXPECT_TRUE(params.m_strZaapiAllowedOrigin.empty());
    EXPECT_FALSE(params.m_zaapiWampPort.has_value());
    EXPECT_FALSE(params.m_zaapiHttpPort.has_value());
    EXPECT_FALSE(params.m_zaapiWampMaxClients.has_value());
    EXPECT_FALSE(params.m_zaapiHttpMaxClients.has_value());
}

TEST(CommandLine, UnknownSwitchIsReportedAndTheRunStaysValid)
{
    const Params params = Parse({L"Game.zproj", L"-Bogus", L"-LoadProject", L"-/x"});
    EXPECT_EQ(params.m_strErrors, L"Unknown command-line argument: Bogus\r\nUnknown command-line argument: /x\r\n");
    EXPECT_TRUE(params.m_bValid);
}

TEST(CommandLine, ASwitchEndsTheValueItsPredecessorWaitedFor)
{
    const Params params = Parse({L"Game.zproj", L"-ImportLanguage", L"-Verbose", L"French", L"-Language", L"a",
                                 L"b"});
    EXPECT_TRUE(params.m_strImportLanguage.empty());
    EXPECT_EQ(params.m_vecLanguageNames, Names{L"a"});
    EXPECT_EQ(params.m_strProjectPath, Current(L"Game.zproj"));
}

TEST(CommandLine, IntegersReadLikeAtoiAndKeepTheFieldsLowBits)
{
    struct Case
    {
        const wchar_t* text;
        std::uint16_t uPort;
        std::uint8_t uClients;
        std::int32_t iProcess;
    };
    const Case cases[] = {
        {L"70000", 4464, 112, 70000},
        {L"8080", 8080, 144, 8080},
        {L"300", 300, 44, 300},
        {L"  +42xyz", 42, 42, 42},
        {L" -1", 65535, 255, -1},
        {L"abc", 0, 0, 0},
        {L"", 0, 0, 0},
        {L"4294967298", 2, 2, 2},
    };
    for (const Case& c : cases)
    {
        const Params params =
            Parse({L"-ZaapiWampPort", c.text, L"-ZaapiHttpPort", c.text, L"-ZaapiWampMaxClients", c.text,
                   L"-ZaapiHttpMaxClients", c.text, L"-LumbraServer", c.text});
        ASSERT_TRUE(params.m_zaapiWampPort && params.m_zaapiHttpPort) << c.text;
        ASSERT_TRUE(params.m_zaapiWampMaxClients && params.m_zaapiHttpMaxClients) << c.text;
        EXPECT_EQ(*params.m_zaapiWampPort, c.uPort) << c.text;
        EXPECT_EQ(*params.m_zaapiHttpPort, c.uPort) << c.text;
        EXPECT_EQ(*params.m_zaapiWampMaxClients, c.uClients) << c.text;
        EXPECT_EQ(*params.m_zaapiHttpMaxClients, c.uClients) << c.text;
        EXPECT_EQ(params.m_nLumbraClientProcessId, c.iProcess) << c.text;
    }
}

TEST(CommandLine, TabDelimitedOperationKeywords)
{
    EXPECT_EQ(Parse({}).m_eTabDelimitedOperation, Params::TabDelimited_UseExisting);
    EXPECT_EQ(Parse({L"-TabDelimitedOperation", L"createnew"}).m_eTabDelimitedOperation,
              Params::TabDelimited_CreateNew);
    EXPECT_EQ(Parse({L"-TabDelimitedOperation", L"REPLACEEXISTING"}).m_eTabDelimitedOperation,
              Params::TabDelimited_ReplaceExisting);
    EXPECT_EQ(Parse({L"-TabDelimitedOperation", L"CreateNew", L"-TabDelimitedOperation", L"Replace"})
                  .m_eTabDelimitedOperation,
              Params::TabDelimited_CreateNew);
}

TEST(CommandLine, ProjectPathIsTheFirstValueNoSwitchTook)
{
    struct Case
    {
        std::vector<const wchar_t*> args;
        const wchar_t* szExpected; // relative to the current folder; null: no project path
    };
    const Case cases[] = {
        {{L"Game.zproj", L"-Platform", L"Windows"}, L"Game.zproj"},
        {{L"-Platform", L"Windows", L"Game.zproj"}, L"Game.zproj"},
        {{L"-Language", L"English", L"Other", L"Third"}, L"Other"},
        {{L"-Cache", L"c", L"-Bank", L"A", L"Game.zproj"}, nullptr},
        {{L"", L"p\\Game.zproj"}, L"p\\Game.zproj"},
        {{L"-Verbose"}, nullptr},
        {{L"\"\"", L"-LoadProject"}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : cases)
    {
        std::vector<const wchar_t*> argv{L"Zorrin"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        Params params;
        CCommandLine(params).Parse(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(params.m_bHasProjectPath, c.szExpected != nullptr) << argv.size();
        EXPECT_EQ(params.m_strProjectPath, c.szExpected ? Current(c.szExpected) : CStdStr<wchar_t>())
            << argv.size();
    }
}

TEST(CommandLine, QuotedProjectPathLosesItsQuotesAndTrailingSeparator)
{
    const Params params = Parse({L"\"/home/u/My Game/./Game.zproj/\"", L"-GenerateSoundBanks"});
    EXPECT_TRUE(params.m_bHasProjectPath);
    EXPECT_EQ(params.m_strProjectPath, L"Z:\\home\\u\\My Game\\Game.zproj");
    EXPECT_TRUE(params.m_bValid);
}

TEST(CommandLine, ArgumentsInUtf8AreConverted)
{
    const char* const argv[] = {"zorrin", "/home/\xC3\xA9t\xC3\xA9/G.zproj", "-Platform", "M\xC3\xA1\x63",
                                "-LoadProject"};
    Params params;
    CCommandLine(params).Parse(static_cast<int>(std::size(argv)), argv);
    EXPECT_EQ(params.m_strProjectPath, L"Z:\\home\\\u00E9t\u00E9\\G.zproj");
    EXPECT_EQ(params.m_vecPlatformNames, Names{L"M\u00E1c"});
    EXPECT_TRUE(params.m_bValid);
}

TEST(CommandLine, PathCleaning)
{
    struct Case
    {
        const wchar_t* in;
        CStdStr<wchar_t> expected;
    };
    const Case cases[] = {
        {L"", L""},
        {L"\"\"", L""},
        {L"\"/a/b/\"", L"Z:\\a\\b"},
        {L"/a/./c/../b", L"Z:\\a\\b"},
        {L"//a//b", L"Z:\\a\\b"},
        {L"C:\\x\\y\\", L"C:\\x\\y"},
        {L"\"C:/x/../y\"", L"C:\\y"},
        {L"\\\\server\\share\\f.txt", L"\\\\server\\share\\f.txt"},
        {L"rel/x.txt", Current(L"rel\\x.txt")},
        {L"..\\x.txt", Current(L"..\\x.txt")},
    };
    for (const Case& c : cases)
    {
        CStdStr<wchar_t> path(c.in);
        CommandLineUtils::CleanupPath(path);
        EXPECT_EQ(path, c.expected) << c.in;
    }
}

TEST(CommandLine, PathValuesAreCleanedOthersAreNot)
{
    const Params params = Parse({L"-ImportDefinitionFile", L"/d/a.txt", L"\"/d/b.txt\"", L"-TabDelimitedImport",
                                 L"/t/x.tsv", L"-HeaderFilePath", L"/h1/", L"/h2/", L"-Cache", L"/c/",
                                 L"-CustomPreGenCmd", L"Windows", L"first", L"\"/do it\"", L"-CustomPostGenCmd",
                                 L"Mac", L"-CustomGlobalOpeningCmd", L"open1", L"open2", L"-CustomGlobalClosingCmd",
                                 L"close"});
    EXPECT_EQ(SetToNames(params.m_setDefinitionFiles), (Names{L"Z:\\d\\a.txt", L"Z:\\d\\b.txt"}));
    EXPECT_TRUE(params.m_bImportDefinitionFile);
    EXPECT_EQ(SetToNames(params.m_setTabDelimitedFiles), Names{L"Z:\\t\\x.tsv"});
    EXPECT_TRUE(params.m_bTabDelimitedImport);
    EXPECT_EQ(params.m_strHeaderFilePath, L"Z:\\h2");
    EXPECT_EQ(params.m_strCacheFolder, L"Z:\\c");

    ASSERT_EQ(params.m_mapPreGenerateStepsByName.size(), 1u);
    EXPECT_EQ(params.m_mapPreGenerateStepsByName.at(L"Windows").commandLines, L"\"/do it\"");
    EXPECT_TRUE(params.m_mapPreGenerateStepsByName.at(L"Windows").description.empty());
    ASSERT_EQ(params.m_mapPostGenerateStepsByName.size(), 1u);
    EXPECT_TRUE(params.m_mapPostGenerateStepsByName.at(L"Mac").commandLines.empty());
    ASSERT_EQ(params.m_mapPreGenerateSteps.size(), 1u);
    EXPECT_EQ(params.m_mapPreGenerateSteps.at(Params::GUID{}).commandLines, L"open2");
    ASSERT_EQ(params.m_mapPostGenerateSteps.size(), 1u);
    EXPECT_EQ(params.m_mapPostGenerateSteps.at(Params::GUID{}).commandLines, L"close");
}

TEST(CommandLine, TwoSoundBankPathSwitchesGiveOneEntryPerPlatform)
{
    const Params params = Parse({L"-SoundBankPath", L"Windows", L"/out/win", L"-SoundBankPath", L"Mac",
                                 L"/out/mac1", L"/out/mac2/", L"-SoundBankPath", L"Linux"});
    const std::map<CStdStr<wchar_t>, CStdStr<wchar_t>> expected{{L"Windows", L"Z:\\out\\win"},
                                                                {L"Mac", L"Z:\\out\\mac2"}};
    EXPECT_EQ(params.m_mapBankPathsByName, expected);
}

TEST(CommandLine, ExternalSourceGroups)
{
    const Params params = Parse({L"-ConvertExternalSources", L"Windows", L"/in/win.wsources", L"extra",
                                 L"-ConvertExternalSources", L"", L"-ConvertExternalSources", L"Mac", L"",
                                 L"-ExternalSourcesOutput", L"/root", L"-ExternalSourcesOutput", L"Mac", L"out/mac",
                                 L"-ExternalSourcesOutput", L"Linux", L""});
    const std::vector<Names> inputs{{L"Windows", L"Z:\\in\\win.wsources"}, {L""}, {L"Mac"}};
    EXPECT_EQ(params.m_vecConvertExternalSourcesArgs, inputs);
    const std::vector<Names> outputs{{L"/root"}, {L"Mac", Current(L"out\\mac")}, {L"Linux", L""}};
    EXPECT_EQ(params.m_vecExternalSourcesOutputArgs, outputs);
    // "extra" came after the group was complete.
    EXPECT_EQ(params.m_strProjectPath, Current(L"extra"));
    EXPECT_TRUE(params.m_bConvertExternalSources);
    EXPECT_TRUE(params.m_bValid);
}

TEST(CommandLine, CommandCombinations)
{
    const CStdStr<wchar_t> loadError = L"The command -LoadProject cannot be used with other commands.\r\n";
    const CStdStr<wchar_t> createError = L"The command -CreateNewProject cannot be used with other commands.\r\n";
    struct Case
    {
        std::vector<const wchar_t*> args;
        bool bValid;
        CStdStr<wchar_t> errorStart;
    };
    const Case cases[] = {
        {{}, false, k_szBadParameters},
        {{L"G.zproj", L"-Save", L"-Verbose"}, false, k_szBadParameters},
        {{L"G.zproj", L"-ConvertExternalSources", L"Windows", L"x", L"-Save"}, false, k_szBadParameters},
        {{L"G.zproj", L"-ConvertExternalSources", L"Windows", L"x"}, true, L""},
        {{L"G.zproj", L"-LoadProject"}, true, L""},
        {{L"G.zproj", L"-LoadProject", L"-TabDelimitedImport", L"f.tsv", L"-Save"}, true, L""},
        {{L"G.zproj", L"-TabDelimitedImport", L"f.tsv"}, true, L""},
        {{L"G.zproj", L"-LoadProject", L"-GenerateSoundBanks"}, false, loadError},
        {{L"G.zproj", L"-LoadProject", L"-CreateNewProject"}, false, loadError},
        {{L"G.zproj", L"-LoadProject", L"-Zaapi"}, false, loadError},
        {{L"G.zproj", L"-CreateNewProject", L"-LumbraServer", L"12"}, false, createError},
        {{L"G.zproj", L"-CreateNewProject", L"-ImportDefinitionFile", L"d.txt"}, false, createError},
        {{L"G.zproj", L"-CreateNewProject", L"-TabDelimitedImport", L"f.tsv"}, true, L""},
        {{L"G.zproj", L"-GenerateSoundBanks", L"-Zaapi", L"-ImportDefinitionFile", L"d.txt"}, true, L""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        std::vector<const wchar_t*> argv{L"Zorrin"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        Params params;
        CCommandLine(params).Parse(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(params.m_bValid, c.bValid) << i;
        EXPECT_EQ(params.m_strErrors.substr(0, c.errorStart.size()), c.errorStart) << i;
        if (c.errorStart == k_szBadParameters)
        {
            // The third line points at the documentation; nothing follows it.
            const CStdStr<wchar_t> third = params.m_strErrors.substr(c.errorStart.size());
            EXPECT_GT(third.size(), 2u) << i;
            EXPECT_EQ(third.find(L"\r\n"), third.size() - 2) << i;
        }
        else
            EXPECT_EQ(params.m_strErrors, c.errorStart) << i;
    }
}

class CommandLineBankList : public ::testing::Test
{
protected:
    CStdStr<wchar_t> WriteList(const std::string& in_name, const std::string& in_bytes)
    {
        std::ofstream(m_dir.Sub(in_name), std::ios::binary) << in_bytes;
        return Windows(m_dir.Sub(in_name));
    }

    zatest::TempDir m_dir;
};

TEST_F(CommandLineBankList, BankNamesListFilesAndBnkNames)
{
    const CStdStr<wchar_t> list = WriteList("banks.TXT", "\xEF\xBB\xBF" "Footsteps  Weapons\r\n\r\n UI \nmusic\n");
    const Params params = Parse({L"-Bank", L"Music.bnk", L"Ambience", list.c_str(), L"a.BNK", L"A", L".bnk", L"",
                                 L"-Bank", L"dir.v2\\Voice"});
    EXPECT_EQ(SetToNames(params.m_setBanks),
              (Names{L"a", L"Ambience", L"dir.v2\\Voice", L"Footsteps", L"Music", L"UI", L"Weapons"}));
    EXPECT_TRUE(params.m_strErrors.find(L"Error opening") == CStdStr<wchar_t>::npos);
}

TEST_F(CommandLineBankList, AListFileIsFoundFromTheFolderTheUserWasIn)
{
    WriteList("rel.txt", "Relative\n");
    const za::Path before = za::Path::GetCurrent();
    ASSERT_TRUE(za::Path::SetCurrent(za::Path(Windows(m_dir.Native()))));
    const Params params = Parse({L"-Bank", L"rel.txt"});
    za::Path::SetCurrent(before);
    EXPECT_EQ(SetToNames(params.m_setBanks), Names{L"Relative"});
}

TEST_F(CommandLineBankList, AMissingListIsReportedAndTheOtherNamesStay)
{
    const std::string missing = m_dir.Sub("missing.txt");
    const CStdStr<wchar_t> missingWide = Windows(missing);
    const Params params = Parse({L"-Bank", L"Music", missingWide.c_str(), L"Voices"});
    EXPECT_EQ(SetToNames(params.m_setBanks), (Names{L"Music", L"Voices"}));
    EXPECT_EQ(params.m_strErrors.substr(0, params.m_strErrors.find(L"Zorrin can't")),
              L"Error opening SoundBank list file: " + CStdStr<wchar_t>(za::Utf8ToWide(missing)) + L"\r\n");
}

TEST_F(CommandLineBankList, ReadNamesFromFileAddsToTheSet)
{
    Params params;
    Params::NameSet names{L"Kept"};
    params.ReadNamesFromFile(WriteList("l.txt", " kept  One\tTwo \n"), names);
    EXPECT_EQ(SetToNames(names), (Names{L"Kept", L"One\tTwo"}));
    EXPECT_TRUE(params.m_strErrors.empty());

    params.ReadNamesFromFile(Windows(m_dir.Sub("none.txt")), names);
    EXPECT_EQ(SetToNames(names), (Names{L"Kept", L"One\tTwo"}));
    EXPECT_FALSE(params.m_strErrors.empty());
}

TEST(GuidLess, OrdersByTheTwoLittleEndianHalves)
{
    using GUID = DV::ZorrinAuthoringAPI::DvGuid;
    const GUIDLess less;
    // Data3 holds the most significant bytes of the first half.
    EXPECT_TRUE(less(GUID{0xFFFFFFFF, 0xFFFF, 0x0001, {}}, GUID{0, 0, 0x0002, {}}));
    EXPECT_TRUE(less(GUID{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0xFF}}, GUID{1, 0, 0, {}}));
    EXPECT_TRUE(less(GUID{1, 0, 0, {0xFF, 0, 0, 0, 0, 0, 0, 0}}, GUID{1, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}}));
    EXPECT_FALSE(less(GUID{1, 2, 3, {4}}, GUID{1, 2, 3, {4}}));
}
