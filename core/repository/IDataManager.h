#pragma once
// The object repository (service 100): creates, copies, registers and finds the project's
// objects by GUID, type and short id.
#include <cstdint>
#include <functional>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/repository/IZObjectIterator.h"
#include "core/services/IServiceBase.h"

class IObjectReferenceMgr;
class IZObject;
namespace za
{
class Path;
}

class IDataManager : public IServiceBase
{
public:
    using ObjectFilter = std::function<bool(IZObject*)>;

    // Registers the type names with the persistence service; always true.
    bool Init() override = 0;
    // Unregisters them and clears; always true.
    bool Term() override = 0;
    // Registers the object cleaner on the object channel and starts the reference manager.
    virtual void StartTracking() = 0;
    // Deletes the singletons, drops every object and stops and empties the reference manager.
    virtual void Clear() = 0;
    // Nothing while registration is suspended.
    virtual void RegisterObject(IZObject* in_pObject) = 0;
    // Nothing when the GUID's entry is missing or names another object. in_pParent is the
    // parent the object had.
    virtual void UnregisterObject(IZObject* in_pObject, IZObject* in_pParent) = 0;
    // A new object with a reference for the caller; null for an unknown or obsolete type.
    // The null GUID makes a new one.
    virtual IZObject* CreateObject(ZObjectType in_type, std::uint32_t in_stateFlags, const GUID& in_guid,
                                   std::uint32_t in_creationFlags) = 0;
    // A temporary object (no undo, no short id, no "Created") with a reference; null on failure.
    virtual IZObject* CreateObjectNoUndo(ZObjectType in_type, std::uint32_t in_creationFlags,
                                         const GUID& in_guid) = 0;
    // A copy with a reference for the caller; null for a null source.
    virtual IZObject* CopyObject(IZObject* in_pSource, std::uint32_t in_creationFlags, bool in_bWithChildren,
                                 const GUID& in_guid, std::uint32_t in_shortId, std::uint32_t in_stateFlags,
                                 bool in_bPresetMember) = 0;
    // With a reference for the caller; null when unknown or deleted.
    virtual IZObject* GetObject(const GUID& in_guid) = 0;
    // A deleted object that is still registered counts.
    virtual bool ObjectExists(const GUID& in_guid) = 0;
    virtual GUID GetOrCreateSingletonObjectID(ZObjectType in_type) = 0;
    // From the object's GUID, not yet used; 0 for the null GUID.
    virtual std::uint32_t GenerateShortID(IZObject* in_pObject) = 0;
    // FNV-1 32 of the UTF-8 name with ASCII letters lower-cased.
    virtual std::uint32_t ComputeShortIDFromName(const CStdStr<wchar_t>& in_name) = 0;
    // Whether a generated short id is in use.
    virtual bool IsShortIDUsed(std::uint32_t in_id) = 0;
    // Counter 0 suspends registration. Out-of-range indexes are ignored. Return the index.
    virtual std::uint32_t IncrementCounter(std::uint32_t in_index) = 0;
    virtual std::uint32_t DecrementCounter(std::uint32_t in_index) = 0;
    // Appends the objects of a type (deleted ones never; temporary ones when asked); true when
    // the vector is not empty. With in_bReleaseAndClear the vector's references are released first.
    virtual bool GetObjects(std::vector<IZObject*>& io_objects, bool in_bReleaseAndClear, ZObjectType in_type,
                            bool in_bIncludeTemporary, bool in_bAddRef, const ObjectFilter& in_filter) = 0;
    // A JSON file of every object (mode 0: names; mode 1: names, types and values). The path must
    // name a file inside the diagnostics folder; false when refused or not written.
    virtual bool DumpToJson(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_mode,
                            const ObjectFilter& in_filter) = 0;
    // Skips deleted and temporary objects; the function must not register or unregister
    // objects of the type.
    virtual void ForEachObjectOfType(ZObjectType in_type, const std::function<void(IZObject*)>& in_fn) = 0;
    virtual void ForEachObjectOfTypeWithTemporary(ZObjectType in_type,
                                                  const std::function<void(IZObject*)>& in_fn) = 0;
    // Null when the type was never registered.
    virtual CSmartPtr<IZObjectIterator>& GetObjectIterator(CSmartPtr<IZObjectIterator>& out_iterator,
                                                           ZObjectType in_type) = 0;
    virtual void ResetAllShortIDs() = 0;
    // Lookups by short id lend the object (no reference); null when unknown.
    virtual IZObject* GetObjectByShortID(std::uint32_t in_id) = 0;
    virtual IZObject* GetObjectByTypeAndShortID(ZObjectType in_baseType, std::uint32_t in_id) = 0;
    virtual IZObject* GetObjectByParentAndShortID(IZObject* in_pParent, std::uint32_t in_id) = 0;
    // Kind 1 looks among busses (and aux busses), any other kind among generated ids.
    virtual IZObject* GetObjectByShortID(std::uint32_t in_id, std::uint32_t in_kind) = 0;
    // Empty when no object shares that name id.
    virtual void GetObjectNameByShortID(std::uint32_t in_id, CStdStr<wchar_t>& out_name) = 0;
    virtual void UpdateTypeShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId) = 0;
    virtual void UpdateParentShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId) = 0;
    virtual void MoveParentShortID(IZObject* in_pObject, IZObject* in_pOldParent, IZObject* in_pNewParent) = 0;
    virtual void UpdateNameShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId) = 0;
    // The first non-preset object of the type with that name (ASCII case folded), with a
    // reference; null for types that are not searched by name.
    virtual CSmartPtr<IZObject>& FindObjectByName(CSmartPtr<IZObject>& out_object, const CStdStr<wchar_t>& in_name,
                                                  ZObjectType in_type) = 0;
    // The index of reference records, which lives as long as the repository.
    virtual IObjectReferenceMgr* GetObjectReferenceMgr() = 0;
    virtual ~IDataManager() = default;

    // The repository; null before it is created and after it is destroyed.
    static IDataManager* Get() { return s_pInstance; }

protected:
    static inline IDataManager* s_pInstance = nullptr;
};
