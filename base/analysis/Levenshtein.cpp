#include "base/analysis/Levenshtein.h"

#include <algorithm>
#include <vector>

int Levenshtein::GetDistance(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b)
{
    const size_t lenA = in_a.size();
    const size_t lenB = in_b.size();
    if (lenA == 0)
        return static_cast<int>(lenB);
    if (lenB == 0)
        return static_cast<int>(lenA);

    const size_t stride = lenB + 1;
    std::vector<int> d((lenA + 1) * stride);
    for (size_t i = 0; i <= lenA; ++i)
        d[i * stride] = static_cast<int>(i);
    for (size_t j = 0; j <= lenB; ++j)
        d[j] = static_cast<int>(j);
    for (size_t i = 1; i <= lenA; ++i)
        for (size_t j = 1; j <= lenB; ++j)
        {
            const int substitution = d[(i - 1) * stride + j - 1] + (in_a[i - 1] == in_b[j - 1] ? 0 : 1);
            d[i * stride + j] = std::min({d[(i - 1) * stride + j] + 1, d[i * stride + j - 1] + 1, substitution});
        }
    return d[lenA * stride + lenB];
}
