#pragma once
// Display texts of the central log's severities.
#include <cstdint>

#include "base/strings/StdStr.h"

namespace SeverityHelpers
{
// "Success", "Message", "Warning", "Error", "Fatal Error" for -1 to 3 (plural:
// "Message(s)" and the like; "Success" stays); empty for any other value.
CStdStr<wchar_t> GetSeverityString(std::int32_t in_severity, bool in_bPlural);
} // namespace SeverityHelpers
