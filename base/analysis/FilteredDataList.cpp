#include "base/analysis/FilteredDataList.h"

#include <algorithm>

FilteredDataList::~FilteredDataList()
{
    ClearAllItems();
    ClearAllFilters();
}

void FilteredDataList::SetSource(IDataSource* in_pSource)
{
    m_pSource = in_pSource;
    ClearAllItems();
    ReexamineAllItems();
}

FilteredDataList::IDataIterator* FilteredDataList::GetRowIterator()
{
    return m_pSource ? m_pSource->GetRowIterator() : nullptr;
}

FilteredDataList::IDataIterator* FilteredDataList::GetColumnIterator(const void* in_pItem)
{
    return m_pSource ? m_pSource->GetColumnIterator(in_pItem) : nullptr;
}

void FilteredDataList::AddFilter(IDataFilter* in_pFilter)
{
    if (!in_pFilter)
        return;
    m_filters.push_back(in_pFilter);
    in_pFilter->SetFilterOwner(this);
    for (IDataFilterConsumer* pConsumer : m_filterConsumers)
        pConsumer->FilterAdded(in_pFilter);
    ReexamineAllItems();
}

void FilteredDataList::RemoveFilter(IDataFilter* in_pFilter)
{
    auto it = std::find(m_filters.begin(), m_filters.end(), in_pFilter);
    if (it != m_filters.end())
        RemoveFilter(it);
}

void FilteredDataList::RemoveFilter(FilterVector::iterator& io_it)
{
    IDataFilter* pFilter = *io_it;
    pFilter->SetFilterOwner(nullptr);
    for (IDataFilterConsumer* pConsumer : m_filterConsumers)
        pConsumer->FilterRemoved(pFilter);
    io_it = m_filters.erase(io_it);
}

void FilteredDataList::FilterChanged()
{
    ReexamineAllItems();
}

void FilteredDataList::ClearAllFilters()
{
    while (!m_filters.empty())
    {
        auto it = m_filters.begin();
        RemoveFilter(it);
    }
}

void FilteredDataList::DestroyAllFilters()
{
    while (!m_filters.empty())
    {
        auto it = m_filters.begin();
        IDataFilter* pFilter = *it;
        RemoveFilter(it);
        pFilter->Destroy();
    }
}

void FilteredDataList::AddFilterConsumer(IDataFilterConsumer* in_pConsumer)
{
    m_filterConsumers.push_back(in_pConsumer);
    for (IDataFilter* pFilter : m_filters)
        in_pConsumer->FilterAdded(pFilter);
}

void FilteredDataList::RemoveFilterConsumer(IDataFilterConsumer* in_pConsumer)
{
    auto it = std::find(m_filterConsumers.begin(), m_filterConsumers.end(), in_pConsumer);
    if (it != m_filterConsumers.end())
        m_filterConsumers.erase(it);
}

void FilteredDataList::AddDataConsumer(IDataConsumer* in_pConsumer)
{
    if (!in_pConsumer)
        return;
    m_dataConsumers.push_back(in_pConsumer);
    ForEachItem([&](const void* in_pItem) {
        if (ApplyFilters(in_pItem))
            in_pConsumer->ItemAddedOrChanged(in_pItem);
    });
}

void FilteredDataList::RemoveDataConsumer(IDataConsumer* in_pConsumer)
{
    if (!in_pConsumer)
        return;
    auto it = std::find(m_dataConsumers.begin(), m_dataConsumers.end(), in_pConsumer);
    if (it != m_dataConsumers.end())
        m_dataConsumers.erase(it);
}

void FilteredDataList::ItemAddedOrChanged(const void* in_pItem)
{
    if (!m_pSource)
        return;
    const bool bPasses = ApplyFilters(in_pItem);
    for (IDataConsumer* pConsumer : m_dataConsumers)
    {
        if (bPasses)
            pConsumer->ItemAddedOrChanged(in_pItem);
        else
            pConsumer->ItemRemoved(in_pItem);
    }
}

void FilteredDataList::ItemRemoved(const void* in_pItem)
{
    for (IDataConsumer* pConsumer : m_dataConsumers)
        pConsumer->ItemRemoved(in_pItem);
}

void FilteredDataList::ClearAllItems()
{
    for (IDataConsumer* pConsumer : m_dataConsumers)
        pConsumer->ClearAllItems();
}

void FilteredDataList::OpenBrace()
{
    for (IDataConsumer* pConsumer : m_dataConsumers)
        pConsumer->OpenBrace();
}

void FilteredDataList::CloseBrace()
{
    for (IDataConsumer* pConsumer : m_dataConsumers)
        pConsumer->CloseBrace();
}

bool FilteredDataList::ApplyFilters(const void* in_pItem)
{
    if (m_filters.empty())
        return true;
    if (!m_pSource)
        return false;
    IDataIterator* pCells = m_pSource->GetColumnIterator(in_pItem);
    if (!pCells)
        return false;
    bool bPasses = true;
    for (IDataFilter* pFilter : m_filters)
    {
        if (!pFilter->Validate(pCells->Next()))
        {
            bPasses = false;
            break;
        }
    }
    pCells->Release();
    return bPasses;
}

void FilteredDataList::ReexamineAllItems()
{
    ForEachItem([this](const void* in_pItem) { ItemAddedOrChanged(in_pItem); });
}

void FilteredDataList::ForEachItem(const std::function<void(const void*)>& in_visit)
{
    if (!m_pSource)
        return;
    IDataIterator* pRows = m_pSource->GetRowIterator();
    if (!pRows)
        return;
    while (const void* pItem = pRows->Next())
        in_visit(pItem);
    pRows->Release();
}
