#pragma once
// The process environment and the user's name.
#include "base/strings/StdStr.h"

namespace za
{
// Empties out_value, then fills it with the variable's value as the process
// environment holds it (UTF-8, decoded). Returns true only when the value is
// not empty: an unset variable and one set to "" both give false.
bool GetEnv(const CStdStr<wchar_t>& in_name, CStdStr<wchar_t>& out_value);

// The login name of the user the process runs as; the empty text when the
// system cannot report it.
CStdStr<wchar_t> GetUserNameW();
} // namespace za
