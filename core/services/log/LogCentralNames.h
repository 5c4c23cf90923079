#pragma once
#include "base/strings/StdStr.h"
#include "core/services/log/ILogCentral.h"

// The names of the central log's severities and channels.
namespace LogCentralNames
{
// Whether the value is one of the channels, 0 to ChannelCount - 1.
inline bool IsChannel(ILogCentral::Channel in_eChannel)
{
    return in_eChannel >= 0 && in_eChannel < ILogCentral::ChannelCount;
}
// Localised "Message", "Warning", "Error", "Fatal Error"; "Unkown Severity"
// for every other value.
CStdStr<wchar_t> GetSeverityName(ILogCentral::Severity in_eSeverity);
// "SoundBankGeneration" ... "Import" (not localised); the localised
// "Unkown channel" for a value outside 0 to 6.
CStdStr<wchar_t> GetChannelName(ILogCentral::Channel in_eChannel);
// Localised "SoundBank Generation" ... "Import"; "Unkown channel" as above.
CStdStr<wchar_t> GetChannelDisplayName(ILogCentral::Channel in_eChannel);
} // namespace LogCentralNames

namespace SeverityHelpers
{
// Localised "Success", "Message", "Warning", "Error", "Fatal Error" for -1 to
// 3, or "Success", "Message(s)", "Warning(s)", "Error(s)", "Fatal Error(s)"
// in the plural; empty for any other value.
CStdStr<wchar_t> GetSeverityString(ILogCentral::Severity in_eSeverity, bool in_bPlural);
} // namespace SeverityHelpers
