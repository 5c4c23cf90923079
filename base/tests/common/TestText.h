#pragma once
// Text helpers shared by the tests. For tests only.
#include <initializer_list>
#include <string>

#include "base/strings/Utf8.h"

namespace zatest
{
// Wide text from UTF-16 units given as numbers (wchar_t literals beyond the
// Basic Multilingual Plane would be UTF-32 here).
inline std::wstring Units(std::initializer_list<unsigned> in_units)
{
    std::wstring text;
    for (unsigned u : in_units)
        text.push_back(static_cast<wchar_t>(u));
    return text;
}

// Wide text as UTF-8, so that a failed comparison prints readable text.
inline std::string U8(const std::wstring& in_text)
{
    return za::WideToUtf8(in_text);
}
} // namespace zatest
