#pragma once
// The indexes the repository keeps over the live objects: by GUID (the only index that holds
// references), by type, and by short id in each short-id scope. It also decides what a short-id
// clash means: a stale id (transport reset) or two names hashing alike (the user is told).
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/ObjectPoolAllocator.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/repository/FlatHashMap.h"

class IZObject;

class ObjectRegistry
{
public:
    // Ordered by address, as callers walking a type see it. Its nodes come from the object pool:
    // a load enters every object here.
    using ObjectSet = std::set<IZObject*, std::less<IZObject*>, ObjectPoolAllocator<IZObject*>>;
    using IdMap = FlatHashMap<std::uint32_t, IZObject*, FlatHash::IntHash>;
    using Filter = std::function<bool(IZObject*)>;

    ObjectRegistry() = default;
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;
    ~ObjectRegistry() { Clear(); }

    // Enters the object under its GUID with a reference. False, and nothing changed, when
    // another object has that GUID already.
    bool InsertByGUID(IZObject* in_pObject);
    // The type index and the short-id index of the object's scope; a clash met here is not
    // reported (the newer object takes the id; a shared-name object of another name is left out).
    void InsertInIndexes(IZObject* in_pObject);
    // Removes the entries that name this object and releases the GUID index's reference.
    // in_pParent is the parent the object had.
    void Unregister(IZObject* in_pObject, IZObject* in_pParent);
    void Clear();

    bool CollectObjectsOfType(std::vector<IZObject*>& io_objects, bool in_bClearFirst, ZObjectType in_type,
                              bool in_bIncludeTemporary, bool in_bAddRef, const Filter& in_filter) const;
    // In increasing GUID order (two little-endian 64-bit halves); the function must not
    // register or unregister objects.
    void ForEachInGUIDOrder(const std::function<void(IZObject*)>& in_fn) const;
    void ResetShortIDIndexes();

    void UpdateTypeScopedShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId);
    void UpdateParentScopedShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId);
    void UpdateNameSharedShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId);
    void MoveParentScopedShortID(IZObject* in_pObject, IZObject* in_pOldParent, IZObject* in_pNewParent);
    // Nothing when either object is null.
    void ReportShortIDClash(IZObject* in_pObject, IZObject* in_pOther);

    // Lookups lend the object (no reference); null when absent.
    IZObject* FindByGUID(const GUID& in_guid) const;
    IZObject* FindByGeneratedID(std::uint32_t in_id) const;
    IZObject* FindInTypeNamespace(ZObjectType in_type, std::uint32_t in_id) const;
    IZObject* FindInParent(IZObject* in_pParent, std::uint32_t in_id) const;
    bool IsGeneratedIDUsed(std::uint32_t in_id) const { return m_generatedIds.Contains(in_id); }
    // The name of the first object sharing the id; empty when none.
    CStdStr<wchar_t> GetSharedName(std::uint32_t in_id) const;
    // The live set of a type (no copy); null when the type was never registered.
    const ObjectSet* GetTypeSet(ZObjectType in_type) const;
    std::size_t GetObjectCount() const { return m_byGuid.size(); }

    // FNV-1 32 of the UTF-8 name with A to Z lower-cased.
    static std::uint32_t ComputeShortIDFromName(const CStdStr<wchar_t>& in_name);
    // Names equal with A to Z folded to lower case.
    static bool NamesEqualAsciiNoCase(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b);

private:
    // Gives the id in the map to the object, reporting a clash when another object held it.
    void ClaimShortID(IdMap& io_map, std::uint32_t in_id, IZObject* in_pObject);

    FlatHashMap<GUID, IZObject*, FlatHash::GuidHash> m_byGuid;
    std::map<ZObjectType, ObjectSet> m_byType;
    IdMap m_generatedIds;
    std::unordered_map<std::uint32_t, ObjectSet> m_sharedNames;
    std::map<ZObjectType, IdMap> m_byTypeNamespace;
    FlatHashMap<IZObject*, IdMap, FlatHash::PointerHash> m_byParent;
};
