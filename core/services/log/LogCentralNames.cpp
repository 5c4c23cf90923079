#include "core/services/log/LogCentralNames.h"

#include <array>

#include "base/strings/DisplayText.h"

namespace
{
const CStdStr<wchar_t>& UnknownChannel()
{
    static const CStdStr<wchar_t> s_text = StringHelp::Localize(L"Unkown channel");
    return s_text;
}
} // namespace

namespace LogCentralNames
{
CStdStr<wchar_t> GetSeverityName(ILogCentral::Severity in_eSeverity)
{
    static const std::array<CStdStr<wchar_t>, 4> s_names = {
        StringHelp::Localize(L"Message"), StringHelp::Localize(L"Warning"), StringHelp::Localize(L"Error"),
        StringHelp::Localize(L"Fatal Error")};
    static const CStdStr<wchar_t> s_unknown = StringHelp::Localize(L"Unkown Severity");
    if (in_eSeverity >= ILogCentral::Message && in_eSeverity <= ILogCentral::FatalError)
        return s_names[in_eSeverity];
    return s_unknown;
}

CStdStr<wchar_t> GetChannelName(ILogCentral::Channel in_eChannel)
{
    static const std::array<const wchar_t*, ILogCentral::ChannelCount> s_names = {
        L"SoundBankGeneration", L"Conversion", L"CopyPlatformSettings", L"ZAAPI", L"General", L"ProjectLoad",
        L"Import"};
    return LogCentralNames::IsChannel(in_eChannel) ? CStdStr<wchar_t>(s_names[in_eChannel]) : UnknownChannel();
}

CStdStr<wchar_t> GetChannelDisplayName(ILogCentral::Channel in_eChannel)
{
    static const std::array<CStdStr<wchar_t>, ILogCentral::ChannelCount> s_names = {
        StringHelp::Localize(L"SoundBank Generation"), StringHelp::Localize(L"Conversion"),
        StringHelp::Localize(L"Copy Platform Settings"), StringHelp::Localize(L"ZAAPI"),
        StringHelp::Localize(L"General"),              StringHelp::Localize(L"Project Load"),
        StringHelp::Localize(L"Import")};
    return LogCentralNames::IsChannel(in_eChannel) ? s_names[in_eChannel] : UnknownChannel();
}
} // namespace LogCentralNames

namespace SeverityHelpers
{
CStdStr<wchar_t> GetSeverityString(ILogCentral::Severity in_eSeverity, bool in_bPlural)
{
    static const std::array<CStdStr<wchar_t>, 5> s_singular = {
        StringHelp::Localize(L"Success"), StringHelp::Localize(L"Message"), StringHelp::Localize(L"Warning"),
        StringHelp::Localize(L"Error"), StringHelp::Localize(L"Fatal Error")};
    static const std::array<CStdStr<wchar_t>, 5> s_plural = {
        StringHelp::Localize(L"Success"), StringHelp::Localize(L"Message(s)"), StringHelp::Localize(L"Warning(s)"),
        StringHelp::Localize(L"Error(s)"), StringHelp::Localize(L"Fatal Error(s)")};
    if (in_eSeverity < ILogCentral::Success || in_eSeverity > ILogCentral::FatalError)
        return CStdStr<wchar_t>();
    const std::size_t index = static_cast<std::size_t>(in_eSeverity + 1);
    return in_bPlural ? s_plural[index] : s_singular[index];
}
} // namespace SeverityHelpers
