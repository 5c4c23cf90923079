#include "core/objectmodel/PropertyValueStore.h"

#include <algorithm>
#include <utility>

namespace
{
// Most objects store a few values: their array starts with room for these, not with one.
constexpr std::size_t kValueStoreFirstSlots = 4;
} // namespace

std::pair<PropertyValueStore::Slots::const_iterator, PropertyValueStore::Slots::const_iterator>
PropertyValueStore::Group(const ROString& in_name) const
{
    const ROStringLess less;
    const auto first = std::lower_bound(m_slots.begin(), m_slots.end(), in_name,
                                        [&](const Slot& in_slot, const ROString& in_key) {
                                            return less(in_slot.name, in_key);
                                        });
    auto last = first;
    while (last != m_slots.end() && last->name == in_name)
        ++last;
    return {first, last};
}

PropertyValueStore::Slots::iterator PropertyValueStore::FindSlot(const ROString& in_name, const GUID& in_platform,
                                                                 Slots::iterator& out_groupEnd)
{
    const auto [first, last] = Group(in_name);
    const auto begin = m_slots.begin() + (first - m_slots.cbegin());
    out_groupEnd = m_slots.begin() + (last - m_slots.cbegin());
    for (auto it = begin; it != out_groupEnd; ++it)
        if (it->platform == in_platform)
            return it;
    return m_slots.end();
}

const za::Variant* PropertyValueStore::Find(const ROString& in_name, const GUID& in_platform) const
{
    const auto [first, last] = Group(in_name);
    for (auto it = first; it != last; ++it)
        if (it->platform == in_platform)
            return &it->value;
    return nullptr;
}

bool PropertyValueStore::HasName(const ROString& in_name) const
{
    const auto [first, last] = Group(in_name);
    return first != last;
}

void PropertyValueStore::Set(const ROString& in_name, const GUID& in_platform, const za::Variant& in_value)
{
    Slots::iterator groupEnd;
    const auto it = FindSlot(in_name, in_platform, groupEnd);
    if (it != m_slots.end())
        it->value = in_value;
    else
        InsertAt(groupEnd, Slot{in_name, in_platform, in_value});
}

bool PropertyValueStore::Insert(const ROString& in_name, const GUID& in_platform, const za::Variant& in_value)
{
    return Insert(in_name, in_platform, za::Variant(in_value));
}

bool PropertyValueStore::Insert(const ROString& in_name, const GUID& in_platform, za::Variant&& in_value)
{
    Slots::iterator groupEnd;
    if (FindSlot(in_name, in_platform, groupEnd) != m_slots.end())
        return false;
    InsertAt(groupEnd, Slot{in_name, in_platform, std::move(in_value)});
    return true;
}

void PropertyValueStore::InsertAt(Slots::iterator in_where, Slot&& in_slot)
{
    if (m_slots.capacity() == 0)
    {
        // Empty, so the slot goes first whatever in_where was.
        m_slots.reserve(kValueStoreFirstSlots);
        in_where = m_slots.begin();
    }
    m_slots.insert(in_where, std::move(in_slot));
}

bool PropertyValueStore::Erase(const ROString& in_name, const GUID& in_platform)
{
    Slots::iterator groupEnd;
    const auto it = FindSlot(in_name, in_platform, groupEnd);
    if (it == m_slots.end())
        return false;
    m_slots.erase(it);
    return true;
}

bool PropertyValueStore::EraseName(const ROString& in_name)
{
    const auto [first, last] = Group(in_name);
    if (first == last)
        return false;
    m_slots.erase(first, last);
    return true;
}

void PropertyValueStore::EraseSharedIf(FunctionRef<bool(const ROString&, const za::Variant&)> in_pick)
{
    const GUID shared{};
    m_slots.erase(std::remove_if(m_slots.begin(), m_slots.end(),
                                 [&](const Slot& in_slot) {
                                     return in_slot.platform == shared && in_pick(in_slot.name, in_slot.value);
                                 }),
                  m_slots.end());
}

void PropertyValueStore::AppendNames(std::vector<ROString>& io_names) const
{
    for (auto it = m_slots.begin(); it != m_slots.end(); ++it)
        if (it == m_slots.begin() || !(std::prev(it)->name == it->name))
            io_names.push_back(it->name);
}

IPropertySet::ValueTable PropertyValueStore::ToTable() const
{
    IPropertySet::ValueTable table;
    AddTo(table);
    return table;
}

void PropertyValueStore::AddTo(IPropertySet::ValueTable& io_table) const
{
    for (auto first = m_slots.begin(); first != m_slots.end();)
    {
        auto last = first;
        IPropertySet::PlatformValues values;
        for (; last != m_slots.end() && last->name == first->name; ++last)
            values.emplace(last->platform, last->value);
        io_table.emplace(first->name, std::move(values));
        first = last;
    }
}

void PropertyValueStore::Assign(const IPropertySet::ValueTable& in_table)
{
    Slots slots;
    std::size_t count = 0;
    for (const auto& entry : in_table)
        count += entry.second.size();
    slots.reserve(count);
    for (const auto& [name, values] : in_table)
        for (const auto& [platform, value] : values)
            slots.push_back(Slot{name, platform, value});
    m_slots.swap(slots);
}
