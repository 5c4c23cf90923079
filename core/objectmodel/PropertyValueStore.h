#pragma once
// The stored values of one property set: one flat array of (name, platform, value), grouped by
// name in ROStringLess order. A loaded object holds a handful of values; a map of maps paid two
// tree nodes for each, this pays one array. The value-table form of the interface
// (IPropertySet::ValueTable) is made on request.
#include <vector>

#include "base/data/FunctionRef.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/ObjectPoolAllocator.h"

class PropertyValueStore
{
public:
    bool empty() const { return m_slots.empty(); }

    // The value stored under exactly this name and platform; null when none.
    const za::Variant* Find(const ROString& in_name, const GUID& in_platform) const;
    // Whether any platform (or the shared key) has a value of the name.
    bool HasName(const ROString& in_name) const;
    // Stores the value under the name and platform, replacing the one there.
    void Set(const ROString& in_name, const GUID& in_platform, const za::Variant& in_value);
    // Stores the value unless the name and platform have one already; false then (unchanged, and
    // a value passed to be moved is left as it was).
    bool Insert(const ROString& in_name, const GUID& in_platform, const za::Variant& in_value);
    bool Insert(const ROString& in_name, const GUID& in_platform, za::Variant&& in_value);
    // False when the name and platform had no value.
    bool Erase(const ROString& in_name, const GUID& in_platform);
    // Every value of the name; false when it had none.
    bool EraseName(const ROString& in_name);
    // Removes the shared (null-platform) values the predicate picks.
    void EraseSharedIf(FunctionRef<bool(const ROString&, const za::Variant&)> in_pick);
    void Clear() { m_slots.clear(); }

    // The names with values, in ROStringLess order, appended.
    void AppendNames(std::vector<ROString>& io_names) const;
    // The values as a table.
    IPropertySet::ValueTable ToTable() const;
    // Adds each name's values to the table, leaving the names the table has already.
    void AddTo(IPropertySet::ValueTable& io_table) const;
    // Replaces everything by the table's values.
    void Assign(const IPropertySet::ValueTable& in_table);

private:
    struct Slot
    {
        ROString name;
        GUID platform;
        za::Variant value;
    };
    // From the object pool: a load fills the arrays of thousands of objects, and the arrays a
    // growing store gives up serve the next object's.
    using Slots = std::vector<Slot, ObjectPoolAllocator<Slot>>;

    // The first slot of the name and the one after its last; equal when the name has none
    // (then both are where its values would go).
    std::pair<Slots::const_iterator, Slots::const_iterator> Group(const ROString& in_name) const;
    Slots::iterator FindSlot(const ROString& in_name, const GUID& in_platform, Slots::iterator& out_groupEnd);
    void InsertAt(Slots::iterator in_where, Slot&& in_slot);

    Slots m_slots;
};
