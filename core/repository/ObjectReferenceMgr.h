#pragma once
// The repository's reverse index of reference records. Records are made and dropped on worker
// threads too (loading, conversion), so the index is guarded by a reader-writer lock that is
// never held while record or owner code runs (walks copy first).
#include <map>
#include <vector>

#include "base/system/ReaderWriterLock.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/repository/IObjectReferenceMgr.h"

class CNotifyItemBase;

class ObjectReferenceMgr final : public IObjectReferenceMgr
{
public:
    // The records of one target, in no particular order (a removal moves the last into the gap).
    // A record this index holds knows its position in the group.
    using RefGroup = std::vector<IObjectReference*>;
    // Ordered by GUID: walks over every record report in that order.
    using Index = std::map<GUID, RefGroup, GuidLess>;
    using RefList = std::vector<CSmartPtr<IObjectReference>>;

    ObjectReferenceMgr() = default;
    ~ObjectReferenceMgr() override;
    ObjectReferenceMgr(const ObjectReferenceMgr&) = delete;
    ObjectReferenceMgr& operator=(const ObjectReferenceMgr&) = delete;

    void AddReference(IObjectReference* in_pRef) override;
    void RemoveReference(IObjectReference* in_pRef) override;
    void DetachReferences(IZObject* in_pObject) override;
    bool HasReferences(const IZObject* in_pObject, std::int32_t in_kind) override;
    void GetReferencesTo(const IZObject* in_pObject, std::vector<CSmartPtr<IObjectReference>>& io_refs,
                         std::int32_t in_kind, const ROString& in_propertyName) override;
    void ForEachReference(const IZObject* in_pObject, const std::function<void(IObjectReference*)>& in_fn) override;
    void ForEachReferenceWhile(const IZObject* in_pObject,
                               const std::function<bool(IObjectReference*)>& in_fn) override;
    void ResolveAll() override;
    void ReportUnresolved() override;
    void GetUnresolvedReferences(std::vector<CSmartPtr<IObjectReference>>& io_refs) override;
    void ValidateAll() override;
    void StartTracking() override;
    void StopAndClear() override;
    // Every bound record unbinds its target (and tells its owner): the repository is ending.
    void DetachAll();

private:
    void OnObjectNotification(CNotifyItemBase* in_pItem);
    void AnnounceUpdated(IObjectReference* in_pRef, const GUID& in_target);
    // The records pointing at the GUID (every record, target by target), copied under the read
    // lock and held, so that owner code may drop records during a walk.
    RefList CopyOf(const GUID& in_target);
    RefList CopyAll();
    // Calls the operation of every record pointing at the object and at each of its descendants;
    // a work unit being loaded is skipped with its descendants.
    void ForSubtree(IZObject* in_pObject, void (IObjectReference::*in_pOperation)());

    // The position of the record in the group; the group's size when it is not there.
    std::size_t PositionIn(const RefGroup& in_group, const IObjectReference* in_pRef) const;

    Index m_index;
    // Records in the index, so that a copy of all is made in one allocation.
    std::size_t m_count = 0;
    za::ReaderWriterLock m_lock;
    bool m_bTracking = false;
};
