#pragma once
// Natural order of names: runs of digits compare by their value (at equal values the longer run,
// with leading zeros, first), a digit sorts before any other character, ASCII letters compare
// without case and other characters by code. "Sound2" comes before "Sound10".
#include "base/strings/StdStr.h"

// -1, 0 or 1.
int StringCompareNatural(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b);
