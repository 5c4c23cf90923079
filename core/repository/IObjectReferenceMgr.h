#pragma once
// The reverse index of reference records: for every target GUID the records that point at it.
// It keeps records bound to live targets as objects come and go, answers who points at an
// object and resolves every record after a load. One lives in the repository.
#include <cstdint>
#include <functional>
#include <vector>

#include "base/strings/ROString.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/SmartPtr.h"

class IObjectReferenceMgr
{
public:
    // Indexes the record under its target GUID, then announces "Updated".
    virtual void AddReference(IObjectReference* in_pRef) = 0;
    // Drops the record (and its target's entry when it was the last); announces "Updated" when
    // the target GUID had an entry.
    virtual void RemoveReference(IObjectReference* in_pRef) = 0;
    // Every record pointing at the object unbinds its target and tells its owner.
    virtual void DetachReferences(IZObject* in_pObject) = 0;
    // Whether a record of the kind (ReferenceKind::Any: any) points at the object.
    virtual bool HasReferences(const IZObject* in_pObject, std::int32_t in_kind) = 0;
    // Appends, counted, the records pointing at the object whose kind matches; named
    // references of the object base (ReferenceKind::Named) must also have the given name.
    virtual void GetReferencesTo(const IZObject* in_pObject, std::vector<CSmartPtr<IObjectReference>>& io_refs,
                                 std::int32_t in_kind, const ROString& in_propertyName) = 0;
    // Calls the function for every record pointing at the object (nothing for null), under the
    // index's read lock: the function must not add or remove records.
    virtual void ForEachReference(const IZObject* in_pObject, const std::function<void(IObjectReference*)>& in_fn) = 0;
    // The same, stopping at the first false.
    virtual void ForEachReferenceWhile(const IZObject* in_pObject,
                                       const std::function<bool(IObjectReference*)>& in_fn) = 0;
    // Every unbound record binds itself, telling its owner.
    virtual void ResolveAll() = 0;
    // Every unbound record tells its owner; nothing is bound.
    virtual void ReportUnresolved() = 0;
    // Appends, counted, every record whose target is missing.
    virtual void GetUnresolvedReferences(std::vector<CSmartPtr<IObjectReference>>& io_refs) = 0;
    // Announces "ObjectReferenceMgrUpAndRunning", has every owner validate its records and deletes
    // the objects the owners reject.
    virtual void ValidateAll() = 0;
    virtual ~IObjectReferenceMgr() = default;
    // Follows the object notifications from now on.
    virtual void StartTracking() = 0;
    // Stops following them and empties the index.
    virtual void StopAndClear() = 0;
};
