#pragma once
#include <functional>
#include <vector>

// Sits between a source of rows and the views that show them: an item is shown
// only when every column filter accepts the cell of its own column. The list
// owns none of the objects it points to (filters are destroyed only by
// DestroyAllFilters) and stores no rows: it walks the source whenever the
// filters or the source change. Used on the owning view's thread only.
class FilteredDataList
{
public:
    class IDataIterator
    {
    public:
        virtual void Release() = 0;
        virtual void Reset() = 0;
        // The current element, advancing past it; null after the last.
        virtual const void* Next() = 0;

    protected:
        virtual ~IDataIterator() = default;
    };

    class IDataSource
    {
    public:
        virtual IDataIterator* GetRowIterator() = 0;
        virtual IDataIterator* GetColumnIterator(const void* in_pItem) = 0;

    protected:
        virtual ~IDataSource() = default;
    };

    class IDataFilter
    {
    public:
        // The list the filter now belongs to; null when it is removed.
        virtual void SetFilterOwner(FilteredDataList* in_pOwner) = 0;
        virtual bool Validate(const void* in_pCell) = 0;
        virtual void Destroy() = 0;

    protected:
        virtual ~IDataFilter() = default;
    };

    class IDataConsumer
    {
    public:
        virtual void ItemAddedOrChanged(const void* in_pItem) = 0;
        virtual void ItemRemoved(const void* in_pItem) = 0;
        virtual void ClearAllItems() = 0;
        virtual void OpenBrace() = 0;
        virtual void CloseBrace() = 0;

    protected:
        virtual ~IDataConsumer() = default;
    };

    class IDataFilterConsumer
    {
    public:
        virtual void FilterAdded(IDataFilter* in_pFilter) = 0;
        virtual void FilterRemoved(IDataFilter* in_pFilter) = 0;
        virtual void ClearAllFilters() = 0;

    protected:
        virtual ~IDataFilterConsumer() = default;
    };

    using FilterVector = std::vector<IDataFilter*>;

    FilteredDataList() = default;
    FilteredDataList(const FilteredDataList&) = default;
    FilteredDataList& operator=(const FilteredDataList&) = default;
    // Clears every consumer's items, then detaches every filter (not destroyed).
    virtual ~FilteredDataList();

    // Stores the source (null allowed), clears the consumers' items and, with a
    // source, reports every item that passes.
    void SetSource(IDataSource* in_pSource);
    // Null without a source; the caller releases the iterator.
    IDataIterator* GetRowIterator();
    IDataIterator* GetColumnIterator(const void* in_pItem);

    // Null is ignored. Appends, tells the filter consumers, re-examines all items.
    void AddFilter(IDataFilter* in_pFilter);
    // Detaches the first occurrence (nothing when absent). Items are not
    // re-examined: call FilterChanged to refresh the views.
    void RemoveFilter(IDataFilter* in_pFilter);
    // Detaches the filter at io_it; io_it is left on the element that followed.
    void RemoveFilter(FilterVector::iterator& io_it);
    void FilterChanged();
    void ClearAllFilters();
    void DestroyAllFilters();
    FilterVector::iterator FilterBegin() { return m_filters.begin(); }
    FilterVector::iterator FilterEnd() { return m_filters.end(); }

    // Appends the consumer, which then hears FilterAdded for every present filter.
    void AddFilterConsumer(IDataFilterConsumer* in_pConsumer);
    void RemoveFilterConsumer(IDataFilterConsumer* in_pConsumer);

    // Null is ignored. With a source, the new consumer alone hears every item that passes.
    void AddDataConsumer(IDataConsumer* in_pConsumer);
    void RemoveDataConsumer(IDataConsumer* in_pConsumer);

    // Judges the item again: consumers hear ItemAddedOrChanged when it passes,
    // ItemRemoved when it does not. Without a source nothing happens.
    void ItemAddedOrChanged(const void* in_pItem);
    void ItemRemoved(const void* in_pItem);
    void ClearAllItems();
    void OpenBrace();
    void CloseBrace();

protected:
    // True when every filter accepts its column's cell; an item with no filters
    // passes. Without a source no cell can be read, so the item does not pass.
    bool ApplyFilters(const void* in_pItem);

private:
    void ReexamineAllItems();
    // Calls in_visit for each item of the source's rows; nothing without a source.
    void ForEachItem(const std::function<void(const void*)>& in_visit);

    IDataSource* m_pSource = nullptr;
    FilterVector m_filters;
    std::vector<IDataConsumer*> m_dataConsumers;
    std::vector<IDataFilterConsumer*> m_filterConsumers;
};
