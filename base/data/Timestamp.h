#pragma once
// Points in time as seconds since 1970-01-01 00:00:00 UTC (signed 64-bit).
// The text functions also take a Windows file time (100-ns intervals since
// 1601-01-01 UTC): any value above 2^56 is taken to be one.
#include <cstdint>

#include "base/strings/StdStr.h"

namespace za::Timestamp
{
// The current time in seconds since 1970 (UTC).
std::int64_t GetCurrentTimestamp();

// Local date and time in the user's locale ("%x %X"). Empty for a negative
// value or a time that cannot be broken down into local time. Switches the
// process-wide locale while it formats.
CStdStr<wchar_t> ToUserFormatString(std::int64_t in_timestamp);

// Local date and time as 2021-03-07-14-05-09: sorts chronologically and is
// safe inside file names. Empty on the same failures.
CStdStr<wchar_t> ToFileCompatibleDateTimeString(std::int64_t in_timestamp);
} // namespace za::Timestamp
