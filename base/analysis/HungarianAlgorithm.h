#pragma once
#include <vector>

#include "base/analysis/Array2D.h"

// Pairs the items of two equally long lists at minimum total cost (Munkres).
class HungarianAlgorithm
{
public:
    // in_costs is square, x the row (first list) and y the column (second list);
    // it is reduced in place. out_assignment[x] receives the column given to row x.
    // A matrix that is not square leaves out_assignment untouched; 0 x 0 gives an
    // empty assignment. When several assignments are optimal, the scan order
    // (rows, then columns, ascending) decides, so equal costs give the identity.
    static void FindAssignments(Array2D<int>& io_costs, std::vector<int>& out_assignment);
};
