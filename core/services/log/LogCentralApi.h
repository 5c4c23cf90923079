#pragma once
#include "base/data/DvJsonBase.h"
#include "base/strings/StdStr.h"
#include "core/services/log/ILogCentral.h"

// The central log as the automation API shows it: channel names and the JSON
// form of an entry.
namespace LogCentralApi
{
// "soundbankGenerate", "conversion", "copyPlatformSettings", "zaapi",
// "general", "projectLoad", "import"; empty for any other value.
CStdStr<wchar_t> GetStringFromChannel(ILogCentral::Channel in_eChannel);
// The channel of a JSON name, matched exactly (letter case included);
// NoChannel for anything else.
ILogCentral::Channel GetChannelFromString(const CStdStr<wchar_t>& in_name);
// An object with "severity", "time", "messageId" (empty for the id "None"),
// "message"; "platform" ({"id", "name"}) only when the entry names a platform
// that the project knows; "parameters" (their texts) only when it has any.
DvJsonBase ToJson(const ILogCentral::Item& in_item);
} // namespace LogCentralApi
