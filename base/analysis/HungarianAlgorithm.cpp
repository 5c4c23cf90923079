#include "base/analysis/HungarianAlgorithm.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace
{
enum : std::uint8_t
{
    kNone = 0,
    kStar = 1,
    kPrime = 2,
};

class Munkres
{
public:
    explicit Munkres(Array2D<int>& io_costs)
        : m_costs(io_costs), m_k(static_cast<std::size_t>(io_costs.width)), m_marks(m_k * m_k, kNone),
          m_rowCovered(m_k, false), m_colCovered(m_k, false)
    {
        m_path.reserve(m_k * m_k);
    }

    void Run(std::vector<int>& out_assignment)
    {
        ReduceRows();
        StarInitialZeros();
        while (!CoverStarredColumns())
        {
            // Steps 4 to 6: prime zeros until an augmenting path is found.
            for (;;)
            {
                std::size_t row = 0, col = 0;
                if (!FindUncoveredZero(row, col))
                {
                    AdjustByUncoveredMinimum();
                    continue;
                }
                Mark(row, col) = kPrime;
                const std::size_t starCol = StarInRow(row);
                if (starCol == m_k)
                {
                    Augment(row, col);
                    break;
                }
                m_rowCovered[row] = true;
                m_colCovered[starCol] = false;
            }
        }
        out_assignment.assign(m_k, 0);
        for (std::size_t row = 0; row < m_k; ++row)
            out_assignment[row] = static_cast<int>(StarInRow(row));
    }

private:
    int& Cost(std::size_t row, std::size_t col) { return m_costs.data[row + col * m_k]; }
    std::uint8_t& Mark(std::size_t row, std::size_t col) { return m_marks[row + col * m_k]; }

    void ReduceRows()
    {
        for (std::size_t row = 0; row < m_k; ++row)
        {
            int minimum = INT_MAX;
            for (std::size_t col = 0; col < m_k; ++col)
                if (Cost(row, col) < minimum)
                    minimum = Cost(row, col);
            for (std::size_t col = 0; col < m_k; ++col)
                Cost(row, col) -= minimum;
        }
    }

    void StarInitialZeros()
    {
        for (std::size_t row = 0; row < m_k; ++row)
            for (std::size_t col = 0; col < m_k; ++col)
                if (Cost(row, col) == 0 && !m_rowCovered[row] && !m_colCovered[col])
                {
                    Mark(row, col) = kStar;
                    m_rowCovered[row] = true;
                    m_colCovered[col] = true;
                }
        UncoverAll();
    }

    // Covers every column holding a star; true when all K are covered.
    bool CoverStarredColumns()
    {
        std::size_t covered = 0;
        for (std::size_t col = 0; col < m_k; ++col)
            for (std::size_t row = 0; row < m_k; ++row)
                if (Mark(row, col) == kStar)
                {
                    m_colCovered[col] = true;
                    ++covered;
                    break;
                }
        return covered == m_k;
    }

    bool FindUncoveredZero(std::size_t& out_row, std::size_t& out_col)
    {
        for (std::size_t row = 0; row < m_k; ++row)
        {
            if (m_rowCovered[row])
                continue;
            for (std::size_t col = 0; col < m_k; ++col)
                if (!m_colCovered[col] && Cost(row, col) == 0)
                {
                    out_row = row;
                    out_col = col;
                    return true;
                }
        }
        return false;
    }

    std::size_t StarInRow(std::size_t row)
    {
        for (std::size_t col = 0; col < m_k; ++col)
            if (Mark(row, col) == kStar)
                return col;
        return m_k;
    }

    std::size_t StarInColumn(std::size_t col)
    {
        for (std::size_t row = 0; row < m_k; ++row)
            if (Mark(row, col) == kStar)
                return row;
        return m_k;
    }

    std::size_t PrimeInRow(std::size_t row)
    {
        for (std::size_t col = 0; col < m_k; ++col)
            if (Mark(row, col) == kPrime)
                return col;
        return m_k;
    }

    void Augment(std::size_t row, std::size_t col)
    {
        m_path.clear();
        m_path.emplace_back(row, col);
        for (;;)
        {
            const std::size_t starRow = StarInColumn(m_path.back().second);
            if (starRow == m_k)
                break;
            m_path.emplace_back(starRow, m_path.back().second);
            m_path.emplace_back(starRow, PrimeInRow(starRow));
        }
        for (const auto& [r, c] : m_path)
            Mark(r, c) = Mark(r, c) == kStar ? kNone : kStar;
        UncoverAll();
        for (std::uint8_t& mark : m_marks)
            if (mark == kPrime)
                mark = kNone;
    }

    void AdjustByUncoveredMinimum()
    {
        int minimum = INT_MAX;
        for (std::size_t row = 0; row < m_k; ++row)
            for (std::size_t col = 0; col < m_k; ++col)
                if (!m_rowCovered[row] && !m_colCovered[col] && Cost(row, col) < minimum)
                    minimum = Cost(row, col);
        for (std::size_t row = 0; row < m_k; ++row)
            for (std::size_t col = 0; col < m_k; ++col)
            {
                if (m_rowCovered[row])
                    Cost(row, col) += minimum;
                if (!m_colCovered[col])
                    Cost(row, col) -= minimum;
            }
    }

    void UncoverAll()
    {
        m_rowCovered.assign(m_k, false);
        m_colCovered.assign(m_k, false);
    }

    Array2D<int>& m_costs;
    std::size_t m_k;
    std::vector<std::uint8_t> m_marks;
    std::vector<bool> m_rowCovered;
    std::vector<bool> m_colCovered;
    std::vector<std::pair<std::size_t, std::size_t>> m_path;
};
} // namespace

void HungarianAlgorithm::FindAssignments(Array2D<int>& io_costs, std::vector<int>& out_assignment)
{
    if (io_costs.width != io_costs.height)
        return;
    Munkres(io_costs).Run(out_assignment);
}
