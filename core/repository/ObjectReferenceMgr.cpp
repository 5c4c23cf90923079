#include "core/repository/ObjectReferenceMgr.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
// Scoped holds of the index lock.
class ReadHold
{
public:
    explicit ReadHold(za::ReaderWriterLock& io_lock) : m_lock(io_lock) { m_lock.LockRead(); }
    ~ReadHold() { m_lock.UnlockRead(); }
    ReadHold(const ReadHold&) = delete;
    ReadHold& operator=(const ReadHold&) = delete;

private:
    za::ReaderWriterLock& m_lock;
};

class WriteHold
{
public:
    explicit WriteHold(za::ReaderWriterLock& io_lock) : m_lock(io_lock) { m_lock.LockWrite(); }
    ~WriteHold() { m_lock.UnlockWrite(); }
    WriteHold(const WriteHold&) = delete;
    WriteHold& operator=(const WriteHold&) = delete;

private:
    za::ReaderWriterLock& m_lock;
};

bool KindMatches(const IObjectReference* in_pRef, std::int32_t in_kind, const ROString& in_propertyName)
{
    if (in_kind != ReferenceKind::Any && in_pRef->GetKind() != in_kind)
        return false;
    return in_kind != ReferenceKind::Named || in_pRef->GetPropertyName() == in_propertyName;
}
} // namespace

ObjectReferenceMgr::~ObjectReferenceMgr()
{
    if (m_bTracking)
        if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
            pNotify->Unregister(ZObjNotify::Channel(), NotifyHandler(this, &ObjectReferenceMgr::OnObjectNotification));
}

void ObjectReferenceMgr::AddReference(IObjectReference* in_pRef)
{
    if (!in_pRef)
        return;
    const GUID target = in_pRef->GetTargetGuid();
    {
        WriteHold hold(m_lock);
        RefGroup& group = m_index[target];
        if (PositionIn(group, in_pRef) == group.size())
        {
            in_pRef->m_pIndex = this;
            in_pRef->m_indexPosition = static_cast<std::uint32_t>(group.size());
            group.push_back(in_pRef);
            ++m_count;
        }
    }
    AnnounceUpdated(in_pRef, target);
}

void ObjectReferenceMgr::RemoveReference(IObjectReference* in_pRef)
{
    if (!in_pRef)
        return;
    const GUID target = in_pRef->GetTargetGuid();
    {
        WriteHold hold(m_lock);
        const auto it = m_index.find(target);
        if (it == m_index.end())
            return;
        RefGroup& group = it->second;
        const std::size_t position = PositionIn(group, in_pRef);
        if (position != group.size())
        {
            IObjectReference* pMoved = group.back();
            group[position] = pMoved;
            if (pMoved->m_pIndex == this)
                pMoved->m_indexPosition = static_cast<std::uint32_t>(position);
            group.pop_back();
            --m_count;
        }
        if (group.empty())
            m_index.erase(it);
    }
    AnnounceUpdated(in_pRef, target);
}

std::size_t ObjectReferenceMgr::PositionIn(const RefGroup& in_group, const IObjectReference* in_pRef) const
{
    // A record no index ever held is in no group. One whose position is not this index's (another
    // index, or a past one at the same address, holds it too) is looked for.
    if (!in_pRef->m_pIndex)
        return in_group.size();
    const std::size_t position = in_pRef->m_indexPosition;
    if (in_pRef->m_pIndex == this && position < in_group.size() && in_group[position] == in_pRef)
        return position;
    return static_cast<std::size_t>(std::find(in_group.begin(), in_group.end(), in_pRef) - in_group.begin());
}

void ObjectReferenceMgr::AnnounceUpdated(IObjectReference* in_pRef, const GUID& in_target)
{
    using ObjectReferenceMgrNotifications::NotifyObjectReferenceUpdated;
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify || in_pRef->GetKind() == ReferenceKind::LogParameter)
        return;
    // Asked only on the main thread: elsewhere the target may be going away under the caller.
    if (pNotify->IsOnMainThread())
    {
        CSmartPtr<IZObject> target;
        in_pRef->GetTarget(target);
        if (target && (target->GetStateFlags() & IPropertySet::State_NotificationsOff))
            return;
        NotifyObjectReferenceUpdated payload(ObjectReferenceMgrNotifications::rosUpdated);
        payload.m_target = in_target;
        pNotify->Notify(ObjectReferenceMgrNotifications::rosObjectReferenceMgrNotifications, &payload);
        return;
    }
    // A worker never waits for the main thread: the notice is handed over for its next turn.
    auto* pPayload = new NotifyObjectReferenceUpdated(ObjectReferenceMgrNotifications::rosUpdated);
    pPayload->m_target = in_target;
    pNotify->PostDeferred(ObjectReferenceMgrNotifications::rosObjectReferenceMgrNotifications, pPayload, 0, false);
}

ObjectReferenceMgr::RefList ObjectReferenceMgr::CopyOf(const GUID& in_target)
{
    ReadHold hold(m_lock);
    const auto it = m_index.find(in_target);
    return it == m_index.end() ? RefList() : RefList(it->second.begin(), it->second.end());
}

ObjectReferenceMgr::RefList ObjectReferenceMgr::CopyAll()
{
    ReadHold hold(m_lock);
    RefList refs;
    refs.reserve(m_count);
    for (const auto& entry : m_index)
        refs.insert(refs.end(), entry.second.begin(), entry.second.end());
    return refs;
}

void ObjectReferenceMgr::DetachReferences(IZObject* in_pObject)
{
    if (!in_pObject)
        return;
    for (const CSmartPtr<IObjectReference>& ref : CopyOf(in_pObject->GetGuid()))
        ref->DetachTarget();
}

bool ObjectReferenceMgr::HasReferences(const IZObject* in_pObject, std::int32_t in_kind)
{
    if (!in_pObject)
        return false;
    ReadHold hold(m_lock);
    const auto it = m_index.find(in_pObject->GetGuid());
    if (it == m_index.end())
        return false;
    for (const IObjectReference* pRef : it->second)
        if (in_kind == ReferenceKind::Any || pRef->GetKind() == in_kind)
            return true;
    return false;
}

void ObjectReferenceMgr::GetReferencesTo(const IZObject* in_pObject, std::vector<CSmartPtr<IObjectReference>>& io_refs,
                                         std::int32_t in_kind, const ROString& in_propertyName)
{
    if (!in_pObject)
        return;
    ReadHold hold(m_lock);
    const auto it = m_index.find(in_pObject->GetGuid());
    if (it == m_index.end())
        return;
    for (IObjectReference* pRef : it->second)
        if (KindMatches(pRef, in_kind, in_propertyName))
            io_refs.emplace_back(pRef);
}

void ObjectReferenceMgr::ForEachReference(const IZObject* in_pObject,
                                          const std::function<void(IObjectReference*)>& in_fn)
{
    if (!in_pObject)
        return;
    ReadHold hold(m_lock);
    const auto it = m_index.find(in_pObject->GetGuid());
    if (it != m_index.end())
        for (IObjectReference* pRef : it->second)
            in_fn(pRef);
}

void ObjectReferenceMgr::ForEachReferenceWhile(const IZObject* in_pObject,
                                               const std::function<bool(IObjectReference*)>& in_fn)
{
    if (!in_pObject)
        return;
    ReadHold hold(m_lock);
    const auto it = m_index.find(in_pObject->GetGuid());
    if (it != m_index.end())
        for (IObjectReference* pRef : it->second)
            if (!in_fn(pRef))
                return;
}

void ObjectReferenceMgr::ResolveAll()
{
    for (const CSmartPtr<IObjectReference>& ref : CopyAll())
        if (!ref->IsResolved())
            ref->ResolveAndNotify();
}

void ObjectReferenceMgr::ReportUnresolved()
{
    for (const CSmartPtr<IObjectReference>& ref : CopyAll())
        if (!ref->IsResolved())
            ref->NotifyIfUnresolved();
}

void ObjectReferenceMgr::GetUnresolvedReferences(std::vector<CSmartPtr<IObjectReference>>& io_refs)
{
    ReadHold hold(m_lock);
    for (const auto& entry : m_index)
        for (IObjectReference* pRef : entry.second)
            if (pRef->GetStatus() == ReferenceStatus_Missing)
                io_refs.emplace_back(pRef);
}

void ObjectReferenceMgr::ValidateAll()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyData payload(::rosObjectReferenceMgrUpAndRunning);
        pNotify->NotifyAlways(::rosObjectReferenceMgrUpAndRunning, &payload);
    }
    std::set<IZObject*> rejected;
    for (const CSmartPtr<IObjectReference>& ref : CopyAll())
        if (IObjectReferenceOwner* pOwner = ref->GetReferenceOwner())
            pOwner->ValidateReference(ref.Get(), rejected);
    for (IZObject* pObject : rejected)
        pObject->Delete();
}

void ObjectReferenceMgr::StartTracking()
{
    if (m_bTracking)
        return;
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &ObjectReferenceMgr::OnObjectNotification));
        m_bTracking = true;
    }
}

void ObjectReferenceMgr::StopAndClear()
{
    if (m_bTracking)
    {
        if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
            pNotify->Unregister(ZObjNotify::Channel(), NotifyHandler(this, &ObjectReferenceMgr::OnObjectNotification));
        m_bTracking = false;
    }
    WriteHold hold(m_lock);
    m_index.clear();
    m_count = 0;
}

void ObjectReferenceMgr::DetachAll()
{
    for (const CSmartPtr<IObjectReference>& ref : CopyAll())
        ref->DetachTarget();
}

void ObjectReferenceMgr::ForSubtree(IZObject* in_pObject, void (IObjectReference::*in_pOperation)())
{
    if (!in_pObject)
        return;
    if (in_pObject->GetType() == ZObjectType_WorkUnit && (in_pObject->GetStateFlags() & IPropertySet::State_Loading))
        return;
    for (const CSmartPtr<IObjectReference>& ref : CopyOf(in_pObject->GetGuid()))
        (ref.Get()->*in_pOperation)();
    const std::vector<CSmartPtr<IZObject>> children(in_pObject->GetChildList().begin(),
                                                    in_pObject->GetChildList().end());
    for (const CSmartPtr<IZObject>& child : children)
        ForSubtree(child.Get(), in_pOperation);
}

void ObjectReferenceMgr::OnObjectNotification(CNotifyItemBase* in_pItem)
{
    static const ROString s_nameChanged("NameChanged");
    static const ROString s_created("Created");
    static const ROString s_loaded("Loaded");
    static const ROString s_preDestroy("PreDestroy");
    static const ROString s_childAdded("ChildAdded");
    static const ROString s_preChildRemoved("PreChildRemoved");
    const auto* pParam = dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload());
    if (!pParam || !pParam->m_pObject)
        return;
    IZObject* pObject = pParam->m_pObject;
    const ROString name = in_pItem->GetName();
    void (IObjectReference::*pOperation)() = nullptr;
    if (name == s_nameChanged)
        pOperation = &IObjectReference::RefreshTargetName;
    else if (name == s_created || name == s_loaded)
        pOperation = &IObjectReference::ResolveAndNotify;
    else if (name == s_preDestroy)
        pOperation = &IObjectReference::DetachTarget;
    if (pOperation)
    {
        for (const CSmartPtr<IObjectReference>& ref : CopyOf(pObject->GetGuid()))
            (ref.Get()->*pOperation)();
        return;
    }
    const auto* pChildParam = dynamic_cast<const ZObjNotify::ChildChangedParam*>(pParam);
    if (!pChildParam)
        return;
    if (name == s_childAdded)
        ForSubtree(pChildParam->m_pChild, &IObjectReference::OnTargetAttached);
    else if (name == s_preChildRemoved)
        ForSubtree(pChildParam->m_pChild, &IObjectReference::OnTargetDetaching);
}
