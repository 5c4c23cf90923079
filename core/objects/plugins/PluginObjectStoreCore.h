#pragma once
// The named lists of inner objects of a plug-in object store and the algorithms on them,
// compiled once. ZPluginObjectStore forwards to it with the store's object; every stored object
// has that object as its owner.
#include <cstdint>
#include <map>
#include <vector>

#include "base/strings/ROString.h"
#include "core/objectmodel/IZObject.h"

class IPluginHostObjectStore;
class IPluginHostPropertySet;

class PluginObjectStoreCore
{
public:
    // Lists in the order of their names' text (the plug-in sees them in that order).
    struct NameOrder
    {
        bool operator()(const ROString& in_a, const ROString& in_b) const;
    };
    using Table = std::map<ROString, std::vector<CSmartPtr<IZObject>>, NameOrder>;

    explicit PluginObjectStoreCore(IZObject& io_self) : m_self(io_self) {}
    // Objects still held elsewhere survive with no owner.
    ~PluginObjectStoreCore();
    PluginObjectStoreCore(const PluginObjectStoreCore&) = delete;
    PluginObjectStoreCore& operator=(const PluginObjectStoreCore&) = delete;

    // False for null, anything but a live inner object (type 50), the store's own object, an
    // object owned elsewhere or already stored. An index at or beyond the list's end appends.
    bool InsertObjectAt(const ROString& in_list, std::uint32_t in_uIndex, IPluginHostPropertySet* in_pObject);
    // False when no list holds the object.
    bool RemoveObject(IPluginHostPropertySet* in_pObject);
    // Null for an unknown list or an index out of range.
    IPluginHostPropertySet* GetObject(const ROString& in_list, std::uint32_t in_uIndex) const;
    std::uint32_t CountObjects(const ROString& in_list) const;
    // A new inner object of the type the owning plug-in declares under the name, not yet in a
    // list; null when the plug-in or the type is not registered.
    IPluginHostPropertySet* CreateObject(const ROString& in_typeName);
    // The class id whose description declares the inner types: the plug-in's for source, effect
    // and audio-device objects, an inner object's own, else the class id of the object's type.
    std::uint32_t GetOwnerClassId() const;
    // Removes the object from its list and deletes it; false (nothing changed) for an object
    // that is not in this store.
    bool DeleteObject(IPluginHostPropertySet* in_pObject);
    std::uint32_t CountLists() const { return static_cast<std::uint32_t>(m_table.size()); }
    // The name's length in bytes; 0 (out untouched) for an index out of range.
    std::uint32_t ListNameAt(std::uint32_t in_uIndex, ROString& out_name) const;

    void DeleteInnerObjects();
    // The target's inner objects are replaced by duplicates of these, list by list in name order.
    void CopyInnerObjectsTo(IZObject* in_pTarget) const;

    const Table& GetTable() const { return m_table; }

private:
    // The list and index of the object; false when not stored.
    bool Find(const IZObject* in_pObject, Table::iterator& out_list, std::size_t& out_index);

    IZObject& m_self;
    Table m_table;
};
