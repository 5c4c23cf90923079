#pragma once
// Signed 32-bit numbers in the texts of description documents.
#include <cstdint>
#include <string>

namespace PluginNumberText
{
// An optional "-" then the leading decimal digits; no digit, or a value outside the signed
// 32-bit range, gives 0.
inline std::int32_t ParseInt32(const std::string& in_text)
{
    std::size_t i = 0;
    const bool bNegative = !in_text.empty() && in_text[0] == '-';
    if (bNegative)
        ++i;
    std::int64_t value = 0;
    const std::size_t first = i;
    for (; i < in_text.size() && in_text[i] >= '0' && in_text[i] <= '9'; ++i)
    {
        value = value * 10 + (in_text[i] - '0');
        if (value > 2147483648LL)
            return 0;
    }
    if (i == first)
        return 0;
    if (bNegative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return 0;
    return static_cast<std::int32_t>(value);
}
} // namespace PluginNumberText
