#pragma once
#include "base/strings/StdStr.h"

// Edit distance between two names, used to pair similar file names.
class Levenshtein
{
public:
    // Insertions, deletions and substitutions of 16-bit units each cost 1; the
    // comparison is exact (case counts). An empty text is as far as the other's length.
    static int GetDistance(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b);
};
