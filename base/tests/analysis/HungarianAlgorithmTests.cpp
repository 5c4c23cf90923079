#include "base/analysis/HungarianAlgorithm.h"

#include <gtest/gtest.h>

namespace
{
Array2D<int> Square(std::initializer_list<std::initializer_list<int>> rows)
{
    Array2D<int> m(rows.size(), rows.size());
    size_t x = 0;
    for (const auto& row : rows)
    {
        size_t y = 0;
        for (int v : row)
            m.At(x, y++) = v;
        ++x;
    }
    return m;
}

int Total(const Array2D<int>& costs, const std::vector<int>& assignment)
{
    int total = 0;
    for (size_t x = 0; x < assignment.size(); ++x)
        total += costs.At(x, static_cast<size_t>(assignment[x]));
    return total;
}
} // namespace

TEST(HungarianAlgorithm, FindsTheCheapestPairing)
{
    const Array2D<int> original = Square({{1, 2, 3}, {2, 4, 6}, {3, 6, 9}});
    Array2D<int> costs = original;
    std::vector<int> assignment;
    HungarianAlgorithm::FindAssignments(costs, assignment);
    EXPECT_EQ(assignment, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Total(original, assignment), 10);
}

TEST(HungarianAlgorithm, NeedsAugmentingPaths)
{
    // Row reduction alone leaves conflicting zeros: the solver must prime, augment and adjust.
    const Array2D<int> original = Square({{4, 1, 3, 9}, {2, 0, 5, 8}, {3, 2, 2, 7}, {6, 4, 1, 2}});
    Array2D<int> costs = original;
    std::vector<int> assignment;
    HungarianAlgorithm::FindAssignments(costs, assignment);
    ASSERT_EQ(assignment.size(), 4u);
    std::vector<bool> used(4, false);
    for (int c : assignment)
    {
        ASSERT_FALSE(used[static_cast<size_t>(c)]);
        used[static_cast<size_t>(c)] = true;
    }
    // Best by exhaustion: 1 (0,1) + 2 (1,0) + 2 (2,2) + 2 (3,3) = 7.
    EXPECT_EQ(Total(original, assignment), 7);
}

TEST(HungarianAlgorithm, ShapeEdgeCases)
{
    Array2D<int> zeros(3, 3, 0);
    std::vector<int> assignment;
    HungarianAlgorithm::FindAssignments(zeros, assignment);
    EXPECT_EQ(assignment, (std::vector<int>{0, 1, 2}));

    Array2D<int> oblong(2, 3, 1);
    std::vector<int> untouched{7, 7};
    HungarianAlgorithm::FindAssignments(oblong, untouched);
    EXPECT_EQ(untouched, (std::vector<int>{7, 7}));

    Array2D<int> empty;
    std::vector<int> cleared{1};
    HungarianAlgorithm::FindAssignments(empty, cleared);
    EXPECT_TRUE(cleared.empty());
}
