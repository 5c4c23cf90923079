#include "core/repository/helpers/StringCompareNatural.h"

#include "base/strings/AsciiCase.h"

namespace
{
bool IsDigit(wchar_t in_ch)
{
    return in_ch >= L'0' && in_ch <= L'9';
}

int Sign(bool in_bLess)
{
    return in_bLess ? -1 : 1;
}
} // namespace

int StringCompareNatural(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b)
{
    const std::size_t na = in_a.size();
    const std::size_t nb = in_b.size();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < na && j < nb)
    {
        const wchar_t ca = in_a[i];
        const wchar_t cb = in_b[j];
        const bool bDigitA = IsDigit(ca);
        const bool bDigitB = IsDigit(cb);
        if (bDigitA && bDigitB)
        {
            const std::size_t startA = i;
            const std::size_t startB = j;
            while (i < na && IsDigit(in_a[i]))
                ++i;
            while (j < nb && IsDigit(in_b[j]))
                ++j;
            // Leading zeros do not change the value; one digit stays.
            std::size_t valueA = startA;
            std::size_t valueB = startB;
            while (valueA + 1 < i && in_a[valueA] == L'0')
                ++valueA;
            while (valueB + 1 < j && in_b[valueB] == L'0')
                ++valueB;
            if (i - valueA != j - valueB)
                return Sign(i - valueA < j - valueB);
            for (; valueA < i; ++valueA, ++valueB)
                if (in_a[valueA] != in_b[valueB])
                    return Sign(in_a[valueA] < in_b[valueB]);
            if (i - startA != j - startB)
                return Sign(i - startA > j - startB);
            continue;
        }
        if (bDigitA != bDigitB)
            return Sign(bDigitA);
        const wchar_t fa = za::AsciiLower(ca);
        const wchar_t fb = za::AsciiLower(cb);
        if (fa != fb)
            return Sign(fa < fb);
        ++i;
        ++j;
    }
    if (i < na)
        return 1;
    if (j < nb)
        return -1;
    return 0;
}
