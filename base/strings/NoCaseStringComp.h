#pragma once
#include <string>

namespace za
{
// The ordering of file and object names in sets and maps: UTF-16 code units
// compared one by one as unsigned numbers after mapping ASCII 'A'-'Z' onto
// 'a'-'z' (nothing else is folded), up to the first NUL; a prefix orders
// first. Names differing only in ASCII case are therefore one key.
struct NoCaseStringComp
{
    bool operator()(const std::wstring& in_left, const std::wstring& in_right) const
    {
        const std::size_t leftLength = in_left.find(L'\0') == std::wstring::npos ? in_left.size() : in_left.find(L'\0');
        const std::size_t rightLength = in_right.find(L'\0') == std::wstring::npos ? in_right.size() : in_right.find(L'\0');
        const std::size_t common = leftLength < rightLength ? leftLength : rightLength;
        for (std::size_t i = 0; i < common; ++i)
        {
            const unsigned left = Fold(in_left[i]);
            const unsigned right = Fold(in_right[i]);
            if (left != right)
                return left < right;
        }
        return leftLength < rightLength;
    }

private:
    static unsigned Fold(wchar_t in_unit)
    {
        const unsigned unit = static_cast<unsigned>(in_unit) & 0xFFFFu;
        return (unit >= 'A' && unit <= 'Z') ? unit + ('a' - 'A') : unit;
    }
};
} // namespace za
