#include "core/objectmodel/ZObjectCore.h"

#include <algorithm>

#include "base/strings/Utf8.h"
#include "base/system/CreateGuid.h"
#include "core/objectmodel/ClassInformation.h"
#include "core/objectmodel/ObjectLoadLog.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/ObjectUndoEvents.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objectmodel/ZObjectReferenceHelpers.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/ZObjectReferenceHooks.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/IUndoEvent.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/IPresetManager.h"
#include "core/services/IZALTransportManager.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
const GUID kNullObjectGuid{};

// Hands an event to the undo manager (which deletes it when it does not record).
void Record(IUndoEvent* in_pEvent)
{
    if (!in_pEvent)
        return;
    if (IUndoMgr* pUndo = IUndoMgr::m_instance)
        pUndo->AddEvent(in_pEvent);
    else
        delete in_pEvent;
}

IObjectUndoEventFactory* Events()
{
    return IObjectUndoEventFactory::m_pInstance;
}

CStdStr<wchar_t> UndoName(const IZObject* in_pObject, std::int32_t in_action)
{
    IObjectUndoEventFactory* pFactory = Events();
    return pFactory ? pFactory->GetUndoName(in_pObject, in_action) : CStdStr<wchar_t>();
}

constexpr std::int32_t kActionMove = 0;
constexpr std::int32_t kActionDelete = 5;

// An undo group (a plain one unless given) that closes at scope end; opens only when asked to.
class ScopedUndoGroup
{
public:
    ScopedUndoGroup(bool in_bOpen, CStdStr<wchar_t> in_name, IComplexUndoEvent* in_pGroup = nullptr)
        : m_name(std::move(in_name))
    {
        if (in_bOpen && IUndoMgr::m_instance)
            m_bOpen = IUndoMgr::m_instance->OpenGroup(in_pGroup);
        else
            delete in_pGroup;
    }
    ~ScopedUndoGroup()
    {
        if (m_bOpen && IUndoMgr::m_instance && !IUndoMgr::m_instance->CloseGroup(m_name, false))
            IUndoMgr::m_instance->CancelGroup();
    }
    ScopedUndoGroup(const ScopedUndoGroup&) = delete;
    ScopedUndoGroup& operator=(const ScopedUndoGroup&) = delete;

    // Whether a group was opened, so a name worth making is only made for it.
    bool IsOpen() const { return m_bOpen; }
    void SetName(CStdStr<wchar_t> in_name) { m_name = std::move(in_name); }

private:
    CStdStr<wchar_t> m_name;
    bool m_bOpen = false;
};

// Unbinds every reference record that points to the object.
void DetachReferencesTo(IZObject* in_pObject)
{
    if (IDataManager* pRepository = IDataManager::Get())
        pRepository->GetObjectReferenceMgr()->DetachReferences(in_pObject);
}

bool IsUndoBusy()
{
    return IUndoMgr::m_instance && IUndoMgr::m_instance->IsBusy();
}

IZObject::ReferenceData DataOf(IObjectReference* in_pRef)
{
    IZObject::ReferenceData data;
    if (!in_pRef)
        return data;
    data.target = in_pRef->GetTargetGuid();
    data.targetName = in_pRef->GetTargetName();
    data.targetWorkUnit = in_pRef->GetTargetWorkUnitGuid();
    data.pluginName = in_pRef->GetPluginName();
    data.pluginClassId = in_pRef->GetPluginClassId();
    return data;
}

// The bound target of the record when it is an embedded object (not referenceable on its own).
CSmartPtr<IZObject> EmbeddedTarget(IObjectReference* in_pRef)
{
    CSmartPtr<IZObject> target;
    if (in_pRef)
        in_pRef->GetTarget(target);
    if (target && target->IsReferenceable())
        target.Reset();
    return target;
}

// A copy of an embedded target for another platform or object; null on failure.
CSmartPtr<IZObject> DuplicateEmbedded(IZObject* in_pTarget)
{
    CSmartPtr<IZObject> copy;
    if (IDataManager* pRepository = IDataManager::Get())
    {
        const std::uint32_t flags =
            IZObject::Creation_Embedded | (in_pTarget->IsTemporary() ? IZObject::Creation_Temporary : 0u);
        copy.Attach(pRepository->CopyObject(in_pTarget, flags, true, kNullObjectGuid, 0, 0, false));
    }
    return copy;
}

bool IsPreset(const IZObject* in_pObject)
{
    return IPresetManager::m_pInstance && IPresetManager::m_pInstance->IsPresetObject(in_pObject);
}

} // namespace

void ZObjectCore::RegisterInRepository(IZObject* in_pObject)
{
    if (IDataManager* pRepository = IDataManager::Get())
        pRepository->RegisterObject(in_pObject);
}

bool ZObjectCore::SetPresetMember(IZObject* in_pObject, bool in_bMember)
{
    if (IPresetManager* pPresets = IPresetManager::m_pInstance)
    {
        if (in_bMember)
            pPresets->InsertPresetObject(in_pObject);
        else
            pPresets->ErasePresetObject(in_pObject);
    }
    return true;
}

bool ZObjectCore::IsProjectOpen()
{
    return IProjectManager::m_pInstance && IProjectManager::m_pInstance->GetProject();
}

bool ZObjectCore::IsValidReferenceTarget(const PluginProperty* in_pDecl, IZObject* in_pTarget,
                                         const IZObject* in_pOwner)
{
    return in_pDecl && in_pDecl->IsObjectValid(in_pTarget, const_cast<IZObject*>(in_pOwner));
}

void ZObjectCore::GetRestrictedTypes(const PluginProperty* in_pDecl, std::set<ZObjectType>& io_types)
{
    if (in_pDecl)
        in_pDecl->GetRestrictedTypes(io_types);
}

void ZObjectCore::GetRestrictedCategories(const PluginProperty* in_pDecl, std::set<std::int32_t>& io_categories)
{
    if (in_pDecl)
        in_pDecl->GetRestrictedCategories(io_categories);
}

void ZObjectCore::Destroy(IZObject& io_self)
{
    for (const auto& entry : m_references)
    {
        CSmartPtr<IZObject> target;
        if (entry.second)
            entry.second->GetTarget(target);
        if (target && !target->IsReferenceable() && target->GetOwner() == &io_self)
            target->SetOwner(nullptr);
    }
    std::vector<IZObject*> children;
    children.swap(m_children);
    for (IZObject* pChild : children)
    {
        pChild->SetParent(nullptr, false);
        pChild->Release();
    }
}

void ZObjectCore::SetGuid(IZObject& io_self, const GUID& in_guid)
{
    if (IsObjectLoading(io_self) && !(in_guid == kNullObjectGuid))
    {
        if (IDataManager* pRepository = IDataManager::Get())
        {
            CSmartPtr<IZObject> other;
            other.Attach(pRepository->GetObject(in_guid));
            if (other && other.Get() != &io_self)
            {
                m_guid = za::CreateGuid();
                ObjectLoadLog::LogObjectIDConflict(&io_self, other.Get());
                return;
            }
        }
    }
    m_guid = in_guid;
}

void ZObjectCore::SetShortId(IZObject& io_self, std::uint32_t in_id)
{
    if (in_id == 0)
        return;
    IDataManager* pRepository = IDataManager::Get();
    if (pRepository && io_self.GetShortIdMode() == IZObject::ShortId_Generated && IsObjectLoading(io_self) &&
        pRepository->IsShortIDUsed(in_id) && pRepository->GetObjectByShortID(in_id) != &io_self)
    {
        ObjectLoadLog::LogShortIDConflict(&io_self);
        // The next free id, staying inside the generated range 1 to 0x3FFFFFFF.
        std::uint32_t id = in_id;
        do
            id = (id >= 0x3FFFFFFFu) ? 1u : id + 1u;
        while (pRepository->IsShortIDUsed(id) && id != in_id);
        in_id = id;
    }
    m_shortId = in_id;
}

std::uint32_t ZObjectCore::GetShortId(IZObject& io_self, bool in_bAllocate)
{
    if (in_bAllocate && m_shortId == 0)
        io_self.UpdateShortId(false);
    return m_shortId;
}

void ZObjectCore::UpdateShortId(IZObject& io_self, bool in_bForce)
{
    if (io_self.IsTemporary() || IsPreset(&io_self))
        return;
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    const IZObject::ShortIdMode mode = io_self.GetShortIdMode();
    if (mode == IZObject::ShortId_Generated)
    {
        if (m_shortId == 0)
            m_shortId = pRepository->GenerateShortID(&io_self);
        return;
    }
    if (mode < IZObject::ShortId_NameInType || mode > IZObject::ShortId_NameUnindexed || m_name.empty())
        return;
    const std::uint32_t newId = pRepository->ComputeShortIDFromName(m_name);
    const std::uint32_t oldId = m_shortId;
    if (newId != oldId || in_bForce)
    {
        switch (mode)
        {
        case IZObject::ShortId_NameInType: pRepository->UpdateTypeShortID(&io_self, oldId, newId); break;
        case IZObject::ShortId_NameInParent: pRepository->UpdateParentShortID(&io_self, oldId, newId); break;
        case IZObject::ShortId_NameShared: pRepository->UpdateNameShortID(&io_self, oldId, newId); break;
        default: break;
        }
    }
    if (newId != oldId)
    {
        m_shortId = newId;
        ZObjNotify::FireShortIDChanged(&io_self, oldId);
    }
}

void ZObjectCore::SetName(IZObject& io_self, const CStdStr<wchar_t>& in_name)
{
    if (in_name == m_name)
        return;
    const CStdStr<wchar_t> previous = m_name;
    IUndoEvent* pEvent = (io_self.IsUndoEnabled() && Events()) ? Events()->NewName(&io_self, previous) : nullptr;
    m_name = in_name;
    io_self.MarkModified();
    Record(pEvent);
    ZObjNotify::FireNameChanged(&io_self, previous);
}

void ZObjectCore::SetNotes(IZObject& io_self, const CStdStr<wchar_t>& in_notes)
{
    if (in_notes == m_notes)
        return;
    const CStdStr<wchar_t> previous = m_notes;
    IUndoEvent* pEvent = (io_self.IsUndoEnabled() && Events()) ? Events()->NewComment(&io_self, previous) : nullptr;
    m_notes = in_notes;
    io_self.MarkModified();
    Record(pEvent);
    ZObjNotify::FireCommentChanged(&io_self, previous);
}

void ZObjectCore::MarkModified(IZObject& io_self)
{
    if (io_self.IsTemporary() || (io_self.GetStateFlags() & IPropertySet::State_ModificationTrackingOff))
        return;
    IZObject* pUp = m_pParent ? m_pParent : m_pOwner;
    if (!pUp)
        return;
    pUp->MarkModified();
    if (IZALTransportManager* pTransport = IZALTransportManager::m_pInstance)
        pTransport->OnObjectModified(&io_self);
}

bool ZObjectCore::CanAddChild(const IZObject& in_self, IZObject* in_pChild) const
{
    if (!in_pChild || in_pChild == &in_self)
        return false;
    if (!KernelSeam<IClassInformation>::Get().AllowsChildType(in_self.GetType(), in_pChild->GetType()))
        return false;
    for (const IZObject* pAncestor = m_pParent; pAncestor; pAncestor = pAncestor->GetParent())
        if (pAncestor == in_pChild)
            return false;
    return true;
}

bool ZObjectCore::AddChild(IZObject& io_self, IZObject* in_pChild)
{
    if (!in_pChild)
        return false;
    const bool bLoading = IsObjectLoading(io_self);
    if (!io_self.CanAddChild(in_pChild))
    {
        if (bLoading)
            ObjectLoadLog::LogInvalidChildType(&io_self, in_pChild);
        return false;
    }
    // The old parent may hold the only reference: keep the child alive across the move. A
    // handler of the old parent's notifications may delete this object too.
    const CSmartPtr<IZObject> hold(in_pChild);
    const CSmartPtr<IZObject> self(&io_self);
    if (IZObject* pOldParent = in_pChild->GetParent())
    {
        pOldParent->RemoveChild(in_pChild);
    }
    else if (io_self.IsUndoEnabled() && Events())
    {
        Record(Events()->NewChangeParent(in_pChild, kNullObjectGuid, UndoName(in_pChild, kActionMove)));
    }
    in_pChild->AddRef();
    m_children.push_back(in_pChild);
    in_pChild->SetParent(&io_self, bLoading);
    io_self.MarkModified();
    static const ROString s_added("ChildAdded");
    ZObjNotify::FireChildChanged(s_added, &io_self, in_pChild);
    return true;
}

bool ZObjectCore::RemoveChild(IZObject& io_self, IZObject* in_pChild)
{
    if (!in_pChild || std::find(m_children.begin(), m_children.end(), in_pChild) == m_children.end())
        return false;
    static const ROString s_preRemoved("PreChildRemoved");
    static const ROString s_removed("ChildRemoved");
    // A handler may delete the child or this object and drop the last reference to either.
    const CSmartPtr<IZObject> self(&io_self);
    const CSmartPtr<IZObject> child(in_pChild);
    ZObjNotify::FireChildChanged(s_preRemoved, &io_self, in_pChild);
    // Deleting the child or this object from the handler has already taken the child out.
    const auto it = std::find(m_children.begin(), m_children.end(), in_pChild);
    if (it == m_children.end())
        return true;
    const bool bUndo = io_self.IsUndoEnabled();
    const CStdStr<wchar_t> name = UndoName(in_pChild, kActionMove);
    ScopedUndoGroup group(bUndo, name);
    IUndoEvent* pReorder = nullptr;
    const bool bLast = (it + 1 == m_children.end());
    if (bUndo && !(io_self.GetStateFlags() & IPropertySet::State_ChildListBatch) && !bLast && Events())
    {
        std::vector<GUID> guids;
        GetChildGuids(guids);
        pReorder = Events()->NewChildrenReordering(&io_self, guids);
    }
    m_children.erase(it);
    in_pChild->Release();
    in_pChild->SetParent(nullptr, false);
    io_self.MarkModified();
    Record(pReorder);
    if (bUndo && Events())
        Record(Events()->NewChangeParent(in_pChild, m_guid, name));
    ZObjNotify::FireChildChanged(s_removed, &io_self, in_pChild);
    return true;
}

void ZObjectCore::SetChildren(IZObject& io_self, const std::vector<IZObject*>& in_children, bool in_bNotify)
{
    IUndoEvent* pEvent = nullptr;
    if (io_self.IsUndoEnabled() && Events())
    {
        std::vector<GUID> guids;
        GetChildGuids(guids);
        pEvent = Events()->NewChildrenReordering(&io_self, guids);
    }
    for (IZObject* pChild : in_children)
        if (pChild)
            pChild->AddRef();
    std::vector<IZObject*> previous;
    previous.swap(m_children);
    for (IZObject* pChild : in_children)
        if (pChild)
            m_children.push_back(pChild);
    for (IZObject* pChild : previous)
        pChild->Release();
    io_self.MarkModified();
    Record(pEvent);
    if (in_bNotify && m_children.size() >= 2)
        ZObjNotify::FireObjectNotification(ROString("ChildrenReordered"), &io_self);
}

void ZObjectCore::MoveChild(IZObject& io_self, int in_from, int in_to, bool in_bNotify)
{
    const int count = static_cast<int>(m_children.size());
    if (in_from == in_to || in_from < 0 || in_from >= count || in_to < 0 || in_to > count)
        return;
    std::vector<IZObject*> copy = m_children;
    IZObject* pMoved = copy[static_cast<std::size_t>(in_from)];
    copy.erase(copy.begin() + in_from);
    if (in_to >= static_cast<int>(copy.size()))
        copy.push_back(pMoved);
    else
        copy.insert(copy.begin() + in_to, pMoved);
    io_self.SetChildren(copy, in_bNotify);
}

bool ZObjectCore::RemoveAllChildren(IZObject& io_self)
{
    const CSmartPtr<IZObject> self(&io_self);
    std::vector<CSmartPtr<IZObject>> copy(m_children.begin(), m_children.end());
    bool bAll = true;
    for (const CSmartPtr<IZObject>& child : copy)
        bAll = io_self.RemoveChild(child.Get()) && bAll;
    return bAll;
}

bool ZObjectCore::DeleteAllChildren(IZObject& io_self)
{
    const CSmartPtr<IZObject> self(&io_self);
    std::vector<CSmartPtr<IZObject>> copy(m_children.begin(), m_children.end());
    bool bAll = true;
    for (const CSmartPtr<IZObject>& child : copy)
    {
        bAll = io_self.RemoveChild(child.Get()) && bAll;
        bAll = child->Delete() && bAll;
    }
    return bAll;
}

std::uint32_t ZObjectCore::GetChildIndex(const IZObject* in_pChild) const
{
    const auto it = std::find(m_children.begin(), m_children.end(), in_pChild);
    return it == m_children.end() ? 0xFFFFFFFFu : static_cast<std::uint32_t>(it - m_children.begin());
}

std::uint32_t ZObjectCore::GetChildIndexByGuid(const GUID& in_guid) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->GetGuid() == in_guid)
            return static_cast<std::uint32_t>(i);
    return 0xFFFFFFFFu;
}

void ZObjectCore::GetChildGuids(std::vector<GUID>& out_guids) const
{
    out_guids.clear();
    for (IZObject* pChild : m_children)
        out_guids.push_back(pChild->GetGuid());
}

void ZObjectCore::SetParent(IZObject& io_self, IZObject* in_pParent)
{
    if (io_self.GetShortIdMode() == IZObject::ShortId_NameInParent && m_pParent != in_pParent)
        if (IDataManager* pRepository = IDataManager::Get())
            pRepository->MoveParentShortID(&io_self, m_pParent, in_pParent);
    m_pParent = in_pParent;
}

void ZObjectCore::GetWorkUnit(const IZObject& in_self, CSmartPtr<IZObject>& out_workUnit) const
{
    // Walks borrowed pointers: the object may be asked while it is being finalised.
    const IZObject* pCurrent = &in_self;
    while (pCurrent && pCurrent->GetType() != ZObjectType_WorkUnit)
        pCurrent = pCurrent->GetParent() ? pCurrent->GetParent() : pCurrent->GetOwner();
    out_workUnit = const_cast<IZObject*>(pCurrent);
}

bool ZObjectCore::Delete(IZObject& io_self)
{
    // A deletion under way counts as done: a handler that deletes an ancestor from inside this
    // deletion must not delete the object a second time.
    if (m_bDeleted || m_bDeleting)
        return true;
    // The parent's list may hold the last reference but one; the object must outlive this call.
    const CSmartPtr<IZObject> hold(&io_self);
    m_bDeleting = true;
    ScopedUndoGroup group(io_self.IsUndoEnabled(), UndoName(&io_self, kActionDelete));
    bool bResult = true;
    std::vector<CSmartPtr<IZObject>> children(m_children.begin(), m_children.end());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        IZObject* pChild = it->Get();
        const bool bChildDeleted = pChild->Delete();
        // A child still here after a successful Delete is itself being deleted (one of its
        // handlers deleted this object): detach it now, so that this object's undo copy does
        // not carry it and undoing puts the child back under this object.
        if (bChildDeleted && !pChild->IsDeleted() && pChild->GetParent() == &io_self)
            io_self.RemoveChild(pChild);
        bResult = bChildDeleted && bResult;
    }
    ZObjectHelpers::ClearReferences(&io_self, ROString());
    if (bResult)
    {
        static const ROString s_preDestroy("PreDestroy");
        ZObjNotify::FireObjectNotification(s_preDestroy, &io_self);
        IZObject* pFormerParent = m_pParent;
        if (io_self.GetType() != ZObjectType_MultiObject && m_pParent)
            m_pParent->RemoveChild(&io_self);
        if (io_self.IsUndoEnabled() && Events())
            Record(Events()->NewCreateOrDelete(&io_self, true));
        m_bDeleted = true;
        io_self.MarkModified();
        DetachReferencesTo(&io_self);
        static const ROString s_postDestroy("PostDestroy");
        ZObjNotify::FireObjectNotification(s_postDestroy, &io_self);
        if (IDataManager* pRepository = IDataManager::Get())
            pRepository->UnregisterObject(&io_self, pFormerParent);
    }
    m_bDeleting = false;
    return bResult;
}

bool ZObjectCore::IsIncluded(const IZObject& in_self, const GUID& in_platform, bool in_bWithAncestors) const
{
    bool bIncluded = true;
    if (in_self.HasInclusion())
    {
        za::Variant value;
        static const ROString s_inclusion("Inclusion");
        if (in_self.GetValue(PropertyDescriptor(in_platform, s_inclusion), value))
        {
            if (value.m_vt == za::VT_BOOL)
                bIncluded = value.m_value.boolVal != 0;
            else if (za::VariantChangeType(value, za::VT_BOOL))
                bIncluded = value.m_value.boolVal != 0;
        }
    }
    if (bIncluded && in_bWithAncestors)
        bIncluded = in_self.IsParentIncluded(in_platform);
    return bIncluded;
}

bool ZObjectCore::IsParentIncluded(const GUID& in_platform) const
{
    if (m_pParent && m_pParent->HasInclusion())
        return m_pParent->IsIncluded(in_platform, true);
    return true;
}

void ZObjectCore::SetInclusion(IZObject& io_self, const GUID& in_platform, bool in_bIncluded)
{
    if (io_self.HasInclusion())
        io_self.SetValue(PropertyDescriptor(in_platform, ROString("Inclusion")), za::Variant(in_bIncluded));
}

void ZObjectCore::OnInclusionChanged(IZObject& io_self, bool in_bRecurse, bool in_bSelf)
{
    if (io_self.GetStateFlags() & IPropertySet::State_NotificationsOff)
        return;
    const CSmartPtr<IZObject> self(&io_self);
    ZObjNotify::FireObjectNotification(ROString(in_bSelf ? "InclusionChanged" : "AncestorInclusionChanged"), &io_self);
    if (!in_bRecurse)
        return;
    std::vector<CSmartPtr<IZObject>> children(m_children.begin(), m_children.end());
    for (const CSmartPtr<IZObject>& child : children)
        if (auto* pLocal = dynamic_cast<IZObjectLocal*>(child.Get()))
            pLocal->OnInclusionChanged(true, false);
}

void ZObjectCore::AfterPropertyChanged(IZObject& io_self, const PropertyDescriptor& in_desc)
{
    static const ROString s_inclusion("Inclusion");
    static const ROString s_color("Color");
    static const ROString s_overrideColor("OverrideColor");
    if (in_desc.name == s_inclusion)
    {
        if (auto* pLocal = dynamic_cast<IZObjectLocal*>(&io_self))
            pLocal->OnInclusionChanged(true, true);
    }
    else if ((in_desc.name == s_color || in_desc.name == s_overrideColor) &&
             io_self.GetType() != ZObjectType_MultiObject &&
             !(io_self.GetStateFlags() & IPropertySet::State_NotificationsOff))
    {
        ZObjNotify::FireObjectNotification(ROString("ColorChanged"), &io_self);
    }
}

bool ZObjectCore::CopyTo(IZObject& io_self, IZObject* in_pTarget, bool in_bWithChildren)
{
    in_pTarget->PushStateFlags(IPropertySet::State_NotificationsOff);
    in_pTarget->SetName(m_name);
    in_pTarget->SetNotes(m_notes);
    in_pTarget->PopStateFlags(IPropertySet::State_NotificationsOff);
    io_self.CopyValuesTo(in_pTarget);
    if (io_self.HasInclusion() && in_pTarget->HasInclusion())
    {
        for (const GUID& platform : Platforms::GetPlatformList())
        {
            if (io_self.IsIncluded(platform, false))
                in_pTarget->SetIncluded(platform);
            else
                in_pTarget->SetExcluded(platform);
        }
    }
    ZObjectHelpers::CopyReferencesInto(&io_self, in_pTarget, ROString());
    in_pTarget->SetCreatedFrom(m_createdFrom);
    ZObjNotify::FireObjectNotification(ROString("Created"), in_pTarget);
    if (in_bWithChildren)
    {
        if (IDataManager* pRepository = IDataManager::Get())
        {
            std::vector<CSmartPtr<IZObject>> children(m_children.begin(), m_children.end());
            for (const CSmartPtr<IZObject>& child : children)
            {
                CSmartPtr<IZObject> copy;
                copy.Attach(pRepository->CopyObject(child.Get(), in_pTarget->GetCreationFlags(), true, kNullObjectGuid, 0,
                                                    0, false));
                if (copy)
                    in_pTarget->AddChild(copy.Get());
            }
            in_pTarget->MarkModified();
        }
    }
    in_pTarget->MarkModified();
    return true;
}

bool ZObjectCore::CreateDuplicate(IZObject& io_self, IZObject*& out_pCopy, const CStdStr<wchar_t>& in_name,
                                  const CStdStr<wchar_t>& in_notes, bool in_bWithChildren)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return false;
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    if (pUndo)
        pUndo->SuspendRecording(false);
    IZObject* pCopy = pRepository->CopyObject(&io_self, 0, in_bWithChildren, kNullObjectGuid, 0, 0, false);
    if (pCopy)
    {
        io_self.CopyOverrides(ROString(), pCopy);
        pCopy->SetName(in_name);
        pCopy->SetNotes(in_notes);
        out_pCopy = pCopy;
    }
    if (pUndo)
        pUndo->SuspendRecording(true);
    return pCopy != nullptr;
}

void ZObjectCore::CopyPlatformSettings(IZObject& io_self, const GUID& in_from, const GUID& in_to)
{
    if (!io_self.HasInclusion())
        return;
    const bool bFrom = io_self.IsIncluded(in_from, false);
    const bool bTo = io_self.IsIncluded(in_to, false);
    if (bFrom && !bTo)
        io_self.SetIncluded(in_to);
    else if (!bFrom && bTo)
        io_self.SetExcluded(in_to);
}

void ZObjectCore::OnChildBatchEntered(IZObject& io_self)
{
    if (io_self.IsUndoEnabled() && Events())
    {
        std::vector<GUID> guids;
        GetChildGuids(guids);
        Record(Events()->NewChildrenReordering(&io_self, guids));
    }
}

void ZObjectCore::OnChildBatchLeft(IZObject& io_self)
{
    io_self.PushStateFlags(IPropertySet::State_UndoOff);
    const std::vector<IZObject*> copy = m_children;
    io_self.SetChildren(copy, false);
    io_self.PopStateFlags(IPropertySet::State_UndoOff);
}

void ZObjectCore::LogPropertyLoadIssue(IZObject& io_self, int in_kind, const PropertyDescriptor& in_desc,
                                       const za::Variant& in_value)
{
    if (in_kind == 1)
        ObjectLoadLog::LogPlatformSpecifiedForNonPlatformSpecific(&io_self, in_desc, in_value);
    else
        ObjectLoadLog::LogDuplicatePropertyValue(&io_self, in_desc, in_value);
}

void ZObjectCore::OnFinalRelease(IZObject& io_self)
{
    if (IPresetManager* pPresets = IPresetManager::m_pInstance)
        pPresets->ErasePresetObject(&io_self);
    if (!m_bDeleted)
        DetachReferencesTo(&io_self);
}

void ZObjectCore::GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                              float& out_max, const std::function<bool(IZObject*)>& in_isCounted) const
{
    out_min = 3.4028235e38f;
    out_max = 0.0f;
    bool bFirst = true;
    const std::vector<CSmartPtr<IZObject>> children(m_children.begin(), m_children.end());
    for (const CSmartPtr<IZObject>& child : children)
    {
        if (!child->IsIncluded(in_platform, false) || !in_isCounted(child.Get()))
            continue;
        std::int32_t kind = 0;
        float childMin = 0.0f;
        float childMax = 0.0f;
        child->GetDuration(in_platform, in_mode, kind, childMin, childMax);
        if (bFirst)
            out_kind = kind;
        else if (kind != out_kind)
            out_kind = 3;
        bFirst = false;
        out_min = std::min(out_min, childMin);
        out_max = std::max(out_max, childMax);
    }
    if (out_min > out_max)
        out_min = out_max;
}

bool ZObjectCore::SetReference(IZObject& io_self, ZObjectReferenceHooks& io_hooks, const PropertyDescriptor& in_key,
                               const GUID& in_target, const CStdStr<wchar_t>& in_targetName,
                               const GUID& in_targetWorkUnit, const ROString& in_pluginName,
                               std::uint32_t in_pluginClassId, bool in_bDeleteOldEmbedded)
{
    // A platform's key without an entry of its own is linked: it sets the shared entry.
    PropertyDescriptor key = in_key;
    auto itEntry = m_references.find(key);
    if (itEntry == m_references.end() && !(key.platform == kNullObjectGuid))
    {
        key = PropertyDescriptor(kNullObjectGuid, in_key.name);
        itEntry = m_references.find(key);
    }
    const CSmartPtr<IObjectReference> oldRef = itEntry == m_references.end() ? nullptr : itEntry->second;
    const IZObject::ReferenceData oldData = DataOf(oldRef.Get());
    if (in_target == oldData.target)
        return true;
    if (!(in_target == kNullObjectGuid))
    {
        if (IDataManager* pRepository = IDataManager::Get())
        {
            CSmartPtr<IZObject> target;
            target.Attach(pRepository->GetObject(in_target));
            if (target && !io_self.IsValidReferenceTarget(key.name, target.Get()))
                return false;
        }
    }
    // Hooks, sinks and handlers may release the object's last other reference.
    const CSmartPtr<IZObject> hold(&io_self);
    // No group opens while recording is off (a load): the name is only made for an open one.
    ScopedUndoGroup group(true, CStdStr<wchar_t>());
    if (group.IsOpen())
    {
        CStdStr<wchar_t> groupName;
        groupName.Format(L"Set %s", io_self.GetDisplayName(key.name).c_str());
        group.SetName(std::move(groupName));
    }
    io_hooks.OnReferenceChanging(key, oldData, in_target);

    CSmartPtr<IZObject> toDelete;
    if (CSmartPtr<IZObject> oldTarget = EmbeddedTarget(oldRef.Get()); oldTarget && oldTarget->GetOwner() == &io_self)
    {
        oldTarget->SetOwner(nullptr);
        if (in_bDeleteOldEmbedded && !IsUndoBusy())
            toDelete = oldTarget;
    }
    CSmartPtr<IObjectReference>& entry = m_references[key];
    if (!(in_target == kNullObjectGuid))
    {
        entry.Attach(new ObjectReference<IZObject>(&io_self, in_target, in_targetName, in_targetWorkUnit,
                                                   ReferenceKind::Named, key.name, key.platform, in_pluginName,
                                                   in_pluginClassId));
        CSmartPtr<IZObject> newTarget = EmbeddedTarget(entry.Get());
        if (newTarget && io_self.GetType() != ZObjectType_MultiObject)
            newTarget->SetOwner(&io_self);
    }
    else
    {
        entry.Reset();
    }
    io_self.MarkModified();
    if (io_self.IsUndoEnabled() && Events())
        Record(Events()->NewSetReference(&io_self, key, oldData));
    io_hooks.OnReferenceChanged(key, oldData, in_target);
    io_hooks.FireReferenceChanged(key, oldData.target, in_target);
    ZObjNotify::FireReferenceChanged(&io_self, key, oldData.target, in_target);
    if (toDelete)
        toDelete->Delete();
    return true;
}

void ZObjectCore::GetReference(CSmartPtr<IObjectReference>& out_ref, const PropertyDescriptor& in_key) const
{
    out_ref.Reset();
    auto it = m_references.find(in_key);
    if (it == m_references.end() && !(in_key.platform == kNullObjectGuid))
        it = m_references.find(PropertyDescriptor(kNullObjectGuid, in_key.name));
    if (it != m_references.end())
        out_ref = it->second;
}

bool ZObjectCore::IsReferenceLinked(const PropertyDescriptor& in_key) const
{
    return in_key.platform == kNullObjectGuid || m_references.find(in_key) == m_references.end();
}

bool ZObjectCore::SetReferenceLinked(IZObject& io_self, ZObjectReferenceHooks& io_hooks, const PropertyDescriptor& in_key,
                                     bool in_bLinked, const GUID& in_target, const CStdStr<wchar_t>& in_targetName)
{
    if (in_key.platform == kNullObjectGuid || in_bLinked == IsReferenceLinked(in_key))
        return false;
    const CSmartPtr<IZObject> hold(&io_self);
    CSmartPtr<IObjectReference> before;
    GetReference(before, in_key);
    const IZObject::ReferenceData beforeData = DataOf(before.Get());
    const bool bUndoBusy = IsUndoBusy();
    {
        ScopedUndoGroup outer(true, CStdStr<wchar_t>());
        io_self.PushStateFlags(IPropertySet::State_NotificationsOff);
        if (in_bLinked)
        {
            ScopedUndoGroup linking(true, CStdStr<wchar_t>(), new ComplexUndoWithLastEventName());
            if (!bUndoBusy)
                io_self.SetReference(in_key, kNullObjectGuid, CStdStr<wchar_t>());
            m_references.erase(in_key);
            if (io_self.IsUndoEnabled() && Events())
                Record(Events()->NewSetReferenceLinked(&io_self, in_key, false));
        }
        else
        {
            ScopedUndoGroup unlinking(true, CStdStr<wchar_t>(), new ComplexUndoWithFirstEventName());
            m_references[in_key].Reset();
            if (io_self.IsUndoEnabled() && Events())
                Record(Events()->NewSetReferenceLinked(&io_self, in_key, true));
            const auto itLinked = m_references.find(PropertyDescriptor(kNullObjectGuid, in_key.name));
            const CSmartPtr<IObjectReference> linked = itLinked == m_references.end() ? nullptr : itLinked->second;
            if (!bUndoBusy && in_target == kNullObjectGuid && linked)
            {
                // The platforms never share an embedded target: it is duplicated.
                if (CSmartPtr<IZObject> embedded = EmbeddedTarget(linked.Get()))
                {
                    if (CSmartPtr<IZObject> copy = DuplicateEmbedded(embedded.Get()))
                        io_self.SetReference(in_key, copy->GetGuid(), copy->GetName());
                }
                else
                {
                    const IZObject::ReferenceData data = DataOf(linked.Get());
                    io_self.SetReference(in_key, data.target, data.targetName, data.targetWorkUnit, data.pluginName,
                                         data.pluginClassId);
                }
            }
        }
        if (!bUndoBusy && !(in_target == kNullObjectGuid))
            io_self.SetReference(in_key, in_target, in_targetName);
        io_self.PopStateFlags(IPropertySet::State_NotificationsOff);
    }
    io_self.MarkModified();
    const GUID after = CurrentTarget(in_key);
    if (!(after == beforeData.target))
    {
        io_hooks.OnReferenceChanged(in_key, beforeData, after);
        io_hooks.FireReferenceChanged(in_key, beforeData.target, after);
        ZObjNotify::FireReferenceChanged(&io_self, in_key, beforeData.target, after);
    }
    ZObjNotify::FireReferenceLinked(&io_self, in_key, in_bLinked);
    return true;
}

void ZObjectCore::CopyPlatformReferences(IZObject& io_self, const GUID& in_from, const GUID& in_to)
{
    std::vector<std::pair<PropertyDescriptor, CSmartPtr<IObjectReference>>> working;
    for (const auto& [key, ref] : m_references)
        if (key.platform == in_from)
            working.emplace_back(PropertyDescriptor(in_to, key.name), ref);
    for (const auto& [key, ref] : working)
    {
        io_self.SetReferenceLinked(key, false);
        if (!ref)
        {
            io_self.SetReference(key, kNullObjectGuid, CStdStr<wchar_t>());
            continue;
        }
        if (CSmartPtr<IZObject> embedded = EmbeddedTarget(ref.Get()))
        {
            if (CSmartPtr<IZObject> copy = DuplicateEmbedded(embedded.Get()))
                io_self.SetReference(key, copy->GetGuid(), copy->GetName());
            continue;
        }
        const IZObject::ReferenceData data = DataOf(ref.Get());
        io_self.SetReference(key, data.target, data.targetName, data.targetWorkUnit, data.pluginName,
                             data.pluginClassId);
    }
}

bool ZObjectCore::HasUnlinkedReference(const ROString& in_name) const
{
    for (const GUID& platform : Platforms::GetPlatformList())
        if (m_references.count(PropertyDescriptor(platform, in_name)) != 0)
            return true;
    return false;
}

bool ZObjectCore::AddReferenceSink(const PropertyDescriptor& in_key, const IZObject::ReferenceSink& in_sink)
{
    const auto range = m_referenceSinks.equal_range(in_key);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == in_sink)
            return false;
    m_referenceSinks.emplace(in_key, in_sink);
    return true;
}

std::vector<PropertyDescriptor> ZObjectCore::SinkNotifyKeys(const IZObject& in_self, const PropertyDescriptor& in_key)
{
    if (!in_key.name.empty())
        return {in_key};
    // Each declared reference is announced under its own name, so the sink can tell them apart.
    std::vector<ROString> names;
    KernelSeam<IPropertyDeclarations>::Get().GetReferenceNames(in_self.GetClassId(), names);
    std::vector<PropertyDescriptor> keys;
    for (const ROString& name : names)
        keys.emplace_back(in_key.platform, name);
    return keys;
}

GUID ZObjectCore::CurrentTarget(const PropertyDescriptor& in_key) const
{
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, in_key);
    return ref ? ref->GetTargetGuid() : kNullObjectGuid;
}

void ZObjectCore::RemoveReferenceSink(const PropertyDescriptor& in_key, const IZObject::ReferenceSink& in_sink)
{
    const auto range = m_referenceSinks.equal_range(in_key);
    for (auto it = range.first; it != range.second;)
        it = (it->second == in_sink) ? m_referenceSinks.erase(it) : std::next(it);
}

void ZObjectCore::FireReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_old,
                                       const GUID& in_new)
{
    // Most objects have no sinks: the platform list is not fetched for them.
    if (m_referenceSinks.empty() || (io_self.GetStateFlags() & IPropertySet::State_NotificationsOff))
        return;
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        IZObject::ReferenceChangeInfo info;
        info.descriptor = PropertyDescriptor(platform, in_key.name);
        info.object = &io_self;
        info.oldTarget = in_old;
        info.newTarget = in_new;
        std::vector<IZObject::ReferenceSink> sinks;
        for (const PropertyDescriptor& key : {info.descriptor, PropertyDescriptor(platform, ROString())})
        {
            const auto range = m_referenceSinks.equal_range(key);
            for (auto it = range.first; it != range.second; ++it)
                sinks.push_back(it->second);
        }
        for (const IZObject::ReferenceSink& sink : sinks)
            sink(&info);
    }
}

bool ZObjectCore::FindReferenceKey(const IObjectReference* in_pRef, PropertyDescriptor& out_key) const
{
    if (!in_pRef)
        return false;
    // A reference is made for its key and stored under it: one look-up finds it there, which
    // keeps validating every reference of a loaded project from walking each object's table.
    const PropertyDescriptor own(in_pRef->GetPlatformGuid(), in_pRef->GetPropertyName());
    if (const auto it = m_references.find(own); it != m_references.end() && it->second.Get() == in_pRef)
    {
        out_key = it->first;
        return true;
    }
    for (const auto& entry : m_references)
    {
        if (entry.second.Get() == in_pRef)
        {
            out_key = entry.first;
            return true;
        }
    }
    return false;
}

bool ZObjectCore::HoldsReference(const IObjectReference* in_pRef) const
{
    PropertyDescriptor key;
    return FindReferenceKey(in_pRef, key);
}

void ZObjectCore::ValidateReference(IZObject& io_self, IObjectReference* in_pRef)
{
    PropertyDescriptor key;
    if (!FindReferenceKey(in_pRef, key))
        return;
    CSmartPtr<IZObject> target;
    in_pRef->GetTarget(target);
    if (!target || io_self.IsValidReferenceTarget(key.name, target.Get()))
        return;
    const CSmartPtr<IObjectReference> hold(in_pRef);
    ObjectLoadLog::LogInvalidReference(&io_self, key, in_pRef);
    io_self.SetReference(key, kNullObjectGuid, CStdStr<wchar_t>());
}

void ZObjectCore::OnReferenceResolved(IZObject& io_self, IObjectReference* in_pRef)
{
    if (!HoldsReference(in_pRef))
        return;
    CSmartPtr<IZObject> target;
    in_pRef->GetTarget(target);
    if (target && !target->IsReferenceable())
        target->SetOwner(&io_self);
}

void ZObjectCore::ClearReference(IZObject& io_self, IObjectReference* in_pRef)
{
    if (!in_pRef)
        return;
    const PropertyDescriptor key(in_pRef->GetPlatformGuid(), in_pRef->GetPropertyName());
    io_self.SetReference(key, kNullObjectGuid, CStdStr<wchar_t>());
}

