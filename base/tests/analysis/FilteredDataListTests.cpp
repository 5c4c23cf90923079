#include "base/analysis/FilteredDataList.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// Rows of integer cells; a row is a vector, a cell points at one of its ints.
using Row = std::vector<int>;

class VectorIterator : public FilteredDataList::IDataIterator
{
public:
    explicit VectorIterator(std::vector<const void*> in_items) : m_items(std::move(in_items)) {}
    void Release() override { delete this; }
    void Reset() override { m_pos = 0; }
    const void* Next() override { return m_pos < m_items.size() ? m_items[m_pos++] : nullptr; }

private:
    std::vector<const void*> m_items;
    size_t m_pos = 0;
};

class RowSource : public FilteredDataList::IDataSource
{
public:
    std::vector<Row> rows;
    FilteredDataList::IDataIterator* GetRowIterator() override
    {
        std::vector<const void*> items;
        for (const Row& r : rows)
            items.push_back(&r);
        return new VectorIterator(items);
    }
    FilteredDataList::IDataIterator* GetColumnIterator(const void* in_pItem) override
    {
        std::vector<const void*> cells;
        for (const int& c : *static_cast<const Row*>(in_pItem))
            cells.push_back(&c);
        return new VectorIterator(cells);
    }
};

class BelowFilter : public FilteredDataList::IDataFilter
{
public:
    explicit BelowFilter(int in_limit) : limit(in_limit) {}
    int limit;
    FilteredDataList* owner = nullptr;
    std::vector<int> seen;
    bool destroyed = false;
    void SetFilterOwner(FilteredDataList* in_pOwner) override { owner = in_pOwner; }
    bool Validate(const void* in_pCell) override
    {
        const int v = *static_cast<const int*>(in_pCell);
        seen.push_back(v);
        return v < limit;
    }
    void Destroy() override { destroyed = true; }
};

class Recorder : public FilteredDataList::IDataConsumer, public FilteredDataList::IDataFilterConsumer
{
public:
    std::vector<std::string> log;
    const RowSource* source = nullptr;
    std::string Name(const void* p) const { return std::to_string(static_cast<const Row*>(p) - source->rows.data()); }
    void ItemAddedOrChanged(const void* p) override { log.push_back("+" + Name(p)); }
    void ItemRemoved(const void* p) override { log.push_back("-" + Name(p)); }
    void ClearAllItems() override { log.push_back("clear"); }
    void OpenBrace() override { log.push_back("{"); }
    void CloseBrace() override { log.push_back("}"); }
    void FilterAdded(FilteredDataList::IDataFilter*) override { log.push_back("filter+"); }
    void FilterRemoved(FilteredDataList::IDataFilter*) override { log.push_back("filter-"); }
    void ClearAllFilters() override { log.push_back("filters-clear"); }
};

using Log = std::vector<std::string>;
} // namespace

TEST(FilteredDataList, WithoutFiltersEveryItemIsReported)
{
    RowSource source;
    source.rows = {{1, 10}, {2, 20}};
    Recorder rec;
    rec.source = &source;
    FilteredDataList list;
    list.AddDataConsumer(&rec);
    list.SetSource(&source);
    EXPECT_EQ(rec.log, (Log{"clear", "+0", "+1"}));

    rec.log.clear();
    list.SetSource(nullptr);
    EXPECT_EQ(rec.log, (Log{"clear"}));
}

TEST(FilteredDataList, EachFilterJudgesItsOwnColumn)
{
    RowSource source;
    source.rows = {{1, 10}, {5, 20}, {2, 30}};
    Recorder rec;
    rec.source = &source;
    BelowFilter first(3), second(25);
    FilteredDataList list;
    list.SetSource(&source);
    list.AddFilter(&first);
    list.AddFilter(&second);
    EXPECT_EQ(first.owner, &list);

    list.AddDataConsumer(&rec); // only passing items, to this consumer alone
    EXPECT_EQ(rec.log, (Log{"+0"}));
    EXPECT_EQ(second.seen.back(), 30); // the second filter saw the second cell
    for (int v : first.seen)
        EXPECT_LT(v, 10);
}

TEST(FilteredDataList, RemovedFilterHidesItemsUntilFilterChanged)
{
    RowSource source;
    source.rows = {{1}, {9}};
    Recorder rec;
    rec.source = &source;
    BelowFilter filter(5);
    FilteredDataList list;
    list.AddDataConsumer(&rec);
    list.SetSource(&source);
    list.AddFilter(&filter);
    rec.log.clear();

    list.RemoveFilter(&filter);
    EXPECT_EQ(filter.owner, nullptr);
    EXPECT_TRUE(rec.log.empty());
    list.FilterChanged();
    EXPECT_EQ(rec.log, (Log{"+0", "+1"}));

    // An item that stops passing after a change leaves the views.
    list.AddFilter(&filter);
    rec.log.clear();
    source.rows[0][0] = 7;
    list.ItemAddedOrChanged(&source.rows[0]);
    EXPECT_EQ(rec.log, (Log{"-0"}));
}

TEST(FilteredDataList, FilterConsumersHearPresentFiltersInOrder)
{
    BelowFilter a(1), b(2);
    FilteredDataList list;
    list.AddFilter(&a);
    list.AddFilter(&b);
    Recorder rec;
    list.AddFilterConsumer(&rec);
    EXPECT_EQ(rec.log, (Log{"filter+", "filter+"}));

    rec.log.clear();
    list.DestroyAllFilters();
    EXPECT_EQ(rec.log, (Log{"filter-", "filter-"}));
    EXPECT_TRUE(a.destroyed && b.destroyed);
    EXPECT_EQ(list.FilterBegin(), list.FilterEnd());
}

TEST(FilteredDataList, DestructionClearsItemsAndDetachesFilters)
{
    BelowFilter a(1);
    Recorder rec;
    {
        FilteredDataList list;
        list.AddFilter(&a);
        list.AddDataConsumer(&rec);
        list.AddFilterConsumer(&rec);
        rec.log.clear();
    }
    EXPECT_EQ(rec.log, (Log{"clear", "filter-"}));
    EXPECT_EQ(a.owner, nullptr);
    EXPECT_FALSE(a.destroyed);
}
