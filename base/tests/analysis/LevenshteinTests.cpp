#include "base/analysis/Levenshtein.h"

#include <gtest/gtest.h>

TEST(Levenshtein, CountsUnitEdits)
{
    const struct { const wchar_t* a; const wchar_t* b; int distance; } cases[] = {
        {L"sunday", L"saturday", 3},
        {L"", L"abc", 3},
        {L"abc", L"", 3},
        {L"Abc", L"abc", 1}, // case counts
        {L"kitten", L"kitten", 0},
        {L"kitten", L"sitting", 3},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Levenshtein::GetDistance(CStdStr<wchar_t>(c.a), CStdStr<wchar_t>(c.b)), c.distance) << c.distance;
        EXPECT_EQ(Levenshtein::GetDistance(CStdStr<wchar_t>(c.b), CStdStr<wchar_t>(c.a)), c.distance);
    }
}
