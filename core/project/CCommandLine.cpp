#include "core/project/CCommandLine.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/DisplayText.h"
#include "base/strings/Utf8.h"
#include "core/project/CommandLineUtils.h"

namespace
{
using Params = CommandLineParametersLegacy;

bool SameName(std::wstring_view in_left, std::wstring_view in_right)
{
    return za::EqualsNoAsciiCase(in_left, in_right);
}

// Read as the C library's atoi reads: leading white space, an optional sign,
// then digits up to the first other character; no digits give 0. The result
// keeps the low 32 bits of the value, so narrower fields keep their low bits.
std::uint32_t ParseInteger(const CStdStr<wchar_t>& in_text)
{
    std::size_t u = 0;
    while (u < in_text.size()
           && (in_text[u] == L' ' || (in_text[u] >= L'\t' && in_text[u] <= L'\r')))
        ++u;
    bool bNegative = false;
    if (u < in_text.size() && (in_text[u] == L'+' || in_text[u] == L'-'))
        bNegative = in_text[u++] == L'-';
    std::uint32_t uValue = 0;
    for (; u < in_text.size() && in_text[u] >= L'0' && in_text[u] <= L'9'; ++u)
        uValue = uValue * 10u + static_cast<std::uint32_t>(in_text[u] - L'0');
    return bNegative ? 0u - uValue : uValue;
}

// The command lines of a step the user typed, marked as the user's own.
CStdStr<wchar_t>& CommandLineStep(Params::CommandLineData& io_step)
{
    io_step.origin = SoundBankSettings::StepOrigin::CommandLine;
    return io_step.commandLines;
}
} // namespace

CCommandLine::CCommandLine(CommandLineParametersLegacy& io_params) : m_params(io_params) {}

void CCommandLine::Parse(int in_iCount, const wchar_t* const* in_ppArgs)
{
    m_params.m_strStartFolder = za::Path::GetCurrent().GetFullPath();
    for (int i = 1; in_ppArgs != nullptr && i < in_iCount; ++i)
    {
        const wchar_t* pszArg = in_ppArgs[i] != nullptr ? in_ppArgs[i] : L"";
        const bool bIsSwitch = pszArg[0] == L'-';
        ParseParam(bIsSwitch ? pszArg + 1 : pszArg, bIsSwitch, i == in_iCount - 1);
    }
    FinishProjectPath();
    m_params.m_bValid = ValidateCommands();
}

void CCommandLine::Parse(int in_iCount, const char* const* in_ppArgs)
{
    std::vector<std::wstring> args;
    for (int i = 0; in_ppArgs != nullptr && i < in_iCount; ++i)
        args.push_back(za::Utf8ToWide(in_ppArgs[i]));
    std::vector<const wchar_t*> pointers;
    for (const std::wstring& arg : args)
        pointers.push_back(arg.c_str());
    Parse(static_cast<int>(pointers.size()), pointers.data());
}

void CCommandLine::ParseParam(const wchar_t* in_pszParam, bool in_bIsSwitch, bool in_bIsLast)
{
    const CStdStr<wchar_t> param(in_pszParam);
    if (in_bIsSwitch)
        ParseSwitch(param);
    else if (!ParseValue(param) && !param.empty() && m_strFileName.empty())
        m_strFileName = param;
    if (in_bIsLast)
        m_bOpenFile = !m_strFileName.empty();
}

void CCommandLine::ParseSwitch(const CStdStr<wchar_t>& in_name)
{
    m_ePending = Pending::None;
    m_strPendingPlatform.clear();

    struct SwitchDef
    {
        const wchar_t* pszName;
        // Set to bSetTo at the switch, when not null.
        bool Params::*pFlag;
        bool bSetTo;
        // Commands also set m_bCommandLineOnly.
        bool bCommand;
        Pending pending;
    };
    static const SwitchDef s_switches[] = {
        {L"CreateNewProject", &Params::m_bCreateNewProject, true, true, Pending::None},
        {L"LoadProject", &Params::m_bLoadProject, true, true, Pending::None},
        {L"GenerateSoundBanks", &Params::m_bGenerateSoundBanks, true, true, Pending::None},
        {L"ImportDefinitionFile", nullptr, true, true, Pending::ImportDefinitionFile},
        {L"ConvertExternalSources", &Params::m_bConvertExternalSources, true, true, Pending::ConvertExternalSourcesFirst},
        {L"LumbraServer", &Params::m_bLumbraServer, true, true, Pending::LumbraServer},
        {L"Zaapi", &Params::m_bZaapiServer, true, true, Pending::None},
        {L"TabDelimitedImport", nullptr, true, true, Pending::TabDelimitedImport},
        {L"DoNotLoadMainWorkUnits", &Params::m_bDoNotLoadMainWorkUnits, true, false, Pending::None},
        {L"ZaapiWampPort", nullptr, true, false, Pending::ZaapiWampPort},
        {L"ZaapiHttpPort", nullptr, true, false, Pending::ZaapiHttpPort},
        {L"ZaapiWampMaxClients", nullptr, true, false, Pending::ZaapiWampMaxClients},
        {L"ZaapiHttpMaxClients", nullptr, true, false, Pending::ZaapiHttpMaxClients},
        {L"ZaapiAllowedAddr", nullptr, true, false, Pending::ZaapiAllowedAddr},
        {L"ZaapiAllowedOrigin", nullptr, true, false, Pending::ZaapiAllowedOrigin},
        {L"ExternalSourcesOutput", nullptr, true, false, Pending::ExternalSourcesOutputFirst},
        {L"ClearAudioFileCache", &Params::m_bClearAudioFileCache, true, false, Pending::None},
        {L"HeaderFile", &Params::m_bGenerateHeaderFile, true, false, Pending::None},
        {L"Language", nullptr, true, false, Pending::Language},
        {L"Platform", nullptr, true, false, Pending::Platform},
        {L"HeaderFilePath", nullptr, true, false, Pending::HeaderFilePath},
        {L"SoundBankPath", nullptr, true, false, Pending::SoundBankPathPlatform},
        {L"CustomPreGenCmd", nullptr, true, false, Pending::CustomPreGenCmdPlatform},
        {L"CustomPostGenCmd", nullptr, true, false, Pending::CustomPostGenCmdPlatform},
        {L"CustomGlobalOpeningCmd", nullptr, true, false, Pending::CustomGlobalOpeningCmd},
        {L"CustomGlobalClosingCmd", nullptr, true, false, Pending::CustomGlobalClosingCmd},
        {L"Bank", nullptr, true, false, Pending::Bank},
        {L"Cache", nullptr, true, false, Pending::Cache},
        {L"Save", &Params::m_bSave, true, false, Pending::None},
        {L"SetTitleBarText", nullptr, true, false, Pending::SetTitleBarText},
        {L"NoZorrinDat", &Params::m_bNoZorrinDat, true, false, Pending::None},
        {L"Verbose", &Params::m_bVerbose, true, false, Pending::None},
        {L"Quiet", &Params::m_bQuiet, true, false, Pending::None},
        {L"NoDecode", &Params::m_bNoDecode, true, false, Pending::None},
        {L"ContinueOnError", &Params::m_bContinueOnError, true, false, Pending::None},
        {L"AbortOnLoadIssues", &Params::m_bAbortOnLoadIssues, true, false, Pending::None},
        {L"TabDelimitedOperation", nullptr, true, false, Pending::TabDelimitedOperation},
        {L"ImportLanguage", nullptr, true, false, Pending::ImportLanguage},
        {L"DisableSourceControl", &Params::m_bSourceControlEnabled, false, false, Pending::None},
        {L"AudioSourceFromOriginal", &Params::m_bAudioSourceFromOriginal, true, false, Pending::None},
        {L"ShowNewProject", &Params::m_bShowNewProject, true, false, Pending::None},
        {L"AutomationMode", &Params::m_bAutomationMode, true, false, Pending::None},
        {L"SkipLanguages", &Params::m_bSkipLanguages, true, false, Pending::None},
        {L"UseStableGuid", &Params::m_bUseStableGuid, true, false, Pending::None},
    };
    static_assert(std::size(s_switches) == 44);

    for (const SwitchDef& entry : s_switches)
    {
        if (!SameName(in_name, entry.pszName))
            continue;
        if (entry.pFlag != nullptr)
            m_params.*entry.pFlag = entry.bSetTo;
        if (entry.bCommand)
            m_params.m_bCommandLineOnly = true;
        m_ePending = entry.pending;
        return;
    }
    m_params.LogError(StringHelp::Localize(L"Unknown command-line argument: ") + in_name);
}

bool CCommandLine::ParseValue(const CStdStr<wchar_t>& in_value)
{
    const auto cleaned = [&in_value]() {
        CStdStr<wchar_t> path(in_value);
        CommandLineUtils::CleanupPath(path);
        return path;
    };

    // What follows the value: one-value switches end here, the others go on.
    Pending next = Pending::None;
    switch (m_ePending)
    {
    case Pending::None:
        return false;
    case Pending::Language:
        if (!in_value.empty())
            m_params.m_vecLanguageNames.push_back(in_value);
        break;
    case Pending::Platform:
        if (!in_value.empty())
            m_params.m_vecPlatformNames.push_back(in_value);
        break;
    case Pending::Bank:
        AddBank(in_value);
        next = Pending::Bank;
        break;
    case Pending::Cache:
        m_params.m_strCacheFolder = cleaned();
        break;
    case Pending::ImportDefinitionFile:
        m_params.m_setDefinitionFiles.insert(cleaned());
        m_params.m_bImportDefinitionFile = true;
        next = Pending::ImportDefinitionFile;
        break;
    case Pending::HeaderFilePath:
        m_params.m_strHeaderFilePath = cleaned();
        next = Pending::HeaderFilePath;
        break;
    case Pending::SoundBankPathPlatform:
        m_strPendingPlatform = in_value;
        next = Pending::SoundBankPath;
        break;
    case Pending::SoundBankPath:
        m_params.m_mapBankPathsByName[m_strPendingPlatform] = cleaned();
        next = Pending::SoundBankPath;
        break;
    case Pending::CustomPreGenCmdPlatform:
        m_strPendingPlatform = in_value;
        CommandLineStep(m_params.m_mapPreGenerateStepsByName[m_strPendingPlatform]).clear();
        next = Pending::CustomPreGenCmd;
        break;
    case Pending::CustomPreGenCmd:
        CommandLineStep(m_params.m_mapPreGenerateStepsByName[m_strPendingPlatform]) = in_value;
        next = Pending::CustomPreGenCmd;
        break;
    case Pending::CustomPostGenCmdPlatform:
        m_strPendingPlatform = in_value;
        CommandLineStep(m_params.m_mapPostGenerateStepsByName[m_strPendingPlatform]).clear();
        next = Pending::CustomPostGenCmd;
        break;
    case Pending::CustomPostGenCmd:
        CommandLineStep(m_params.m_mapPostGenerateStepsByName[m_strPendingPlatform]) = in_value;
        next = Pending::CustomPostGenCmd;
        break;
    case Pending::CustomGlobalOpeningCmd:
        CommandLineStep(m_params.m_mapPreGenerateSteps[Params::GUID{}]) = in_value;
        next = Pending::CustomGlobalOpeningCmd;
        break;
    case Pending::CustomGlobalClosingCmd:
        CommandLineStep(m_params.m_mapPostGenerateSteps[Params::GUID{}]) = in_value;
        next = Pending::CustomGlobalClosingCmd;
        break;
    case Pending::ConvertExternalSourcesFirst:
        m_params.m_vecConvertExternalSourcesArgs.push_back({in_value});
        next = Pending::ConvertExternalSourcesSecond;
        break;
    case Pending::ConvertExternalSourcesSecond:
    {
        // Cleaned here, while relative paths still mean the folder the user was in.
        const CStdStr<wchar_t> path = cleaned();
        if (!path.empty())
            m_params.m_vecConvertExternalSourcesArgs.back().push_back(path);
        break;
    }
    case Pending::ExternalSourcesOutputFirst:
        m_params.m_vecExternalSourcesOutputArgs.push_back({in_value});
        next = Pending::ExternalSourcesOutputSecond;
        break;
    case Pending::ExternalSourcesOutputSecond:
        m_params.m_vecExternalSourcesOutputArgs.back().push_back(cleaned());
        break;
    case Pending::TabDelimitedOperation:
        if (SameName(in_value, L"CreateNew"))
            m_params.m_eTabDelimitedOperation = Params::TabDelimited_CreateNew;
        else if (SameName(in_value, L"UseExisting"))
            m_params.m_eTabDelimitedOperation = Params::TabDelimited_UseExisting;
        else if (SameName(in_value, L"ReplaceExisting"))
            m_params.m_eTabDelimitedOperation = Params::TabDelimited_ReplaceExisting;
        break;
    case Pending::LumbraServer:
        m_params.m_nLumbraClientProcessId = static_cast<std::int32_t>(ParseInteger(in_value));
        break;
    case Pending::ZaapiWampPort:
        m_params.m_zaapiWampPort = static_cast<std::uint16_t>(ParseInteger(in_value));
        break;
    case Pending::ZaapiHttpPort:
        m_params.m_zaapiHttpPort = static_cast<std::uint16_t>(ParseInteger(in_value));
        break;
    case Pending::ZaapiWampMaxClients:
        m_params.m_zaapiWampMaxClients = static_cast<std::uint8_t>(ParseInteger(in_value));
        break;
    case Pending::ZaapiHttpMaxClients:
        m_params.m_zaapiHttpMaxClients = static_cast<std::uint8_t>(ParseInteger(in_value));
        break;
    case Pending::ZaapiAllowedAddr:
        m_params.m_strZaapiAllowedAddr = in_value;
        break;
    case Pending::ZaapiAllowedOrigin:
        m_params.m_strZaapiAllowedOrigin = in_value;
        break;
    case Pending::SetTitleBarText:
        m_params.m_strTitleBarText = in_value;
        break;
    case Pending::TabDelimitedImport:
        m_params.m_setTabDelimitedFiles.insert(cleaned());
        m_params.m_bTabDelimitedImport = true;
        break;
    case Pending::ImportLanguage:
        if (!in_value.empty())
            m_params.m_strImportLanguage = in_value;
        break;
    }
    m_ePending = next;
    return true;
}

void CCommandLine::AddBank(const CStdStr<wchar_t>& in_value)
{
    const std::size_t uSeparator = in_value.find_last_of(L"\\/");
    const std::size_t uNameStart = uSeparator == CStdStr<wchar_t>::npos ? 0 : uSeparator + 1;
    const std::size_t uDot = in_value.rfind(L'.');
    const bool bHasExtension = uDot != CStdStr<wchar_t>::npos && uDot >= uNameStart;
    const std::wstring_view extension = bHasExtension ? std::wstring_view(in_value).substr(uDot) : std::wstring_view();

    if (SameName(extension, L".txt"))
    {
        CStdStr<wchar_t> listFile(in_value);
        CommandLineUtils::CleanupPath(listFile);
        m_params.ReadNamesFromFile(listFile, m_params.m_setBanks);
        return;
    }
    const CStdStr<wchar_t> name = SameName(extension, L".bnk") ? CStdStr<wchar_t>(in_value.substr(0, uDot)) : in_value;
    if (!name.empty())
        m_params.m_setBanks.insert(name);
}

void CCommandLine::FinishProjectPath()
{
    CommandLineUtils::CleanupPath(m_strFileName);
    m_params.m_strProjectPath = m_strFileName;
    m_params.m_bHasProjectPath = m_bOpenFile && !m_strFileName.empty();
}

bool CCommandLine::ValidateCommands()
{
    const Params& p = m_params;
    const bool bOtherCommand = p.m_bGenerateSoundBanks || p.m_bImportDefinitionFile || p.m_bConvertExternalSources
                            || p.m_bZaapiServer || p.m_bLumbraServer;
    if (!p.m_bCreateNewProject && !p.m_bLoadProject && !p.m_bGenerateSoundBanks && !p.m_bImportDefinitionFile
        && !p.m_bLumbraServer && !p.m_bZaapiServer && !p.m_bTabDelimitedImport
        && (!p.m_bConvertExternalSources || p.m_bSave))
    {
        m_params.LogError(StringHelp::Localize(L"Zorrin can't parse the parameters."));
        m_params.LogError(StringHelp::Localize(L"Please check the Zorrin SDK documentation:"));
        m_params.LogError(StringHelp::Localize(L"    Zorrin Authoring > Using the Command Line"));
        return false;
    }
    if (p.m_bLoadProject && (p.m_bCreateNewProject || bOtherCommand))
    {
        m_params.LogError(StringHelp::Localize(L"The command -LoadProject cannot be used with other commands."));
        return false;
    }
    if (p.m_bCreateNewProject && bOtherCommand)
    {
        m_params.LogError(StringHelp::Localize(L"The command -CreateNewProject cannot be used with other commands."));
        return false;
    }
    return true;
}
