#pragma once
// The command-line parser shared by the graphical and the console program.
// It walks the arguments once, recognises the switches of a fixed table
// (written with a leading "-", ASCII case ignored), hands the values that
// follow a switch to it, and fills the bound record. Nothing is printed: the
// record's m_bValid and m_strErrors tell the caller what went wrong.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/project/CommandLineParametersLegacy.h"

class CCommandLine
{
public:
    // Binds the record, which must outlive the parser.
    explicit CCommandLine(CommandLineParametersLegacy& io_params);
    virtual ~CCommandLine() = default;
    CCommandLine(const CCommandLine&) = delete;
    CCommandLine& operator=(const CCommandLine&) = delete;

    // Parses the arguments 1 to in_iCount-1 (0 is the program's name; a null
    // element counts as empty), then sets the project path and m_bValid.
    // Relative paths are resolved against the current folder, so this runs
    // before the program changes it. Called once per parser.
    void Parse(int in_iCount, const wchar_t* const* in_ppArgs);
    // The same for the UTF-8 arguments the system hands to main.
    void Parse(int in_iCount, const char* const* in_ppArgs);

    // Handles one argument; in_pszParam is a switch's name without its "-"
    // (in_bIsSwitch) or a value. A value that no switch is waiting for and
    // that is not empty becomes the project path when none came before.
    virtual void ParseParam(const wchar_t* in_pszParam, bool in_bIsSwitch, bool in_bIsLast);

    // Whether the commands given may run together; appends the reason to
    // m_strErrors when not.
    bool ValidateCommands();

private:
    // The switch waiting for a value; only one at a time.
    enum class Pending : std::uint8_t
    {
        None,
        Language,
        Platform,
        Bank,
        Cache,
        ImportDefinitionFile,
        HeaderFilePath,
        SoundBankPathPlatform,
        SoundBankPath,
        CustomPreGenCmdPlatform,
        CustomPreGenCmd,
        CustomPostGenCmdPlatform,
        CustomPostGenCmd,
        CustomGlobalOpeningCmd,
        CustomGlobalClosingCmd,
        ConvertExternalSourcesFirst,
        ConvertExternalSourcesSecond,
        ExternalSourcesOutputFirst,
        ExternalSourcesOutputSecond,
        TabDelimitedOperation,
        LumbraServer,
        ZaapiWampPort,
        ZaapiHttpPort,
        ZaapiWampMaxClients,
        ZaapiHttpMaxClients,
        ZaapiAllowedAddr,
        ZaapiAllowedOrigin,
        SetTitleBarText,
        TabDelimitedImport,
        ImportLanguage,
    };

    void ParseSwitch(const CStdStr<wchar_t>& in_name);
    // False when no switch was waiting for the value.
    bool ParseValue(const CStdStr<wchar_t>& in_value);
    void AddBank(const CStdStr<wchar_t>& in_value);
    void FinishProjectPath();

    CommandLineParametersLegacy& m_params;
    Pending m_ePending = Pending::None;
    // The platform named first by "SoundBankPath", "CustomPreGenCmd" or "CustomPostGenCmd".
    CStdStr<wchar_t> m_strPendingPlatform;
    // The first value no switch took, and whether one was seen by the last argument.
    CStdStr<wchar_t> m_strFileName;
    bool m_bOpenFile = false;
};
