#pragma once
#include <string_view>

// Comparisons that ignore the case of the ASCII letters A to Z alone, as file
// names and type names are compared on Windows; every other unit must match.
namespace za
{
template <typename CharT>
constexpr CharT AsciiLower(CharT in_ch)
{
    return (in_ch >= CharT('A') && in_ch <= CharT('Z')) ? static_cast<CharT>(in_ch - CharT('A') + CharT('a')) : in_ch;
}

// True when both texts have the same length and equal units after AsciiLower.
template <typename CharT>
constexpr bool EqualsNoAsciiCase(std::basic_string_view<CharT> in_left, std::basic_string_view<CharT> in_right)
{
    if (in_left.size() != in_right.size())
        return false;
    for (std::size_t u = 0; u < in_left.size(); ++u)
    {
        if (AsciiLower(in_left[u]) != AsciiLower(in_right[u]))
            return false;
    }
    return true;
}
} // namespace za
