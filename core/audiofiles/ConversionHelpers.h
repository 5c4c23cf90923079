#pragma once
// Conversion settings as they show in converted file names.
#include <cstdint>

#include "base/strings/StdStr.h"

namespace ConversionHelpers
{
// The conversion hash that a converted file's name carries: the 8 hexadecimal digits just before
// its last '.'. 0 when the name is empty, has no '.', has fewer than 8 units before it, or the
// digits do not parse.
std::uint32_t GetConversionHashFromFileName(const CStdStr<wchar_t>& in_fileName);
} // namespace ConversionHelpers
