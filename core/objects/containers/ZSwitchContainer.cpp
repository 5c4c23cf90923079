#include "core/objects/containers/ZSwitchContainer.h"

#include <algorithm>

#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/MusicAwareCore.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/CopiedChildren.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/SwitchContainerUndo.h"
#include "core/services/constants/PropNames.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
// The class of "SwitchContainer" in the object definitions.
const std::uint32_t kSwitchContainerClassId = 0x0A0010u;

constexpr float kSwitchInfiniteDuration = 3.4028235e38f;

// "SwitchBehavior" on the platform as a 16-bit value; 0 when it cannot be read.
std::int16_t SwitchBehaviorOf(const IZObject& in_object, const GUID& in_platform)
{
    za::Variant value;
    if (!in_object.GetValue(PropertyDescriptor(in_platform, PropNames::SwitchBehavior), value) ||
        !za::VariantChangeType(value, za::VT_I4))
        return 0;
    return static_cast<std::int16_t>(value.m_value.i4 & 0xFFFF);
}

// The live association of the GUID; empty when it names none.
CSmartPtr<IZSettingAssoc> FindSettingAssoc(const GUID& in_guid)
{
    CSmartPtr<IZSettingAssoc> assoc;
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository || in_guid == GUID{})
        return assoc;
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->GetObject(in_guid));
    assoc = dynamic_cast<IZSettingAssoc*>(object.Get());
    return assoc;
}

CSmartPtr<IZObject> FindSwitchObject(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}

std::int32_t PositionOfAssoc(const std::vector<CSmartPtr<IZSettingAssoc>>& in_list, const GUID& in_assoc)
{
    const auto it = std::find_if(in_list.begin(), in_list.end(),
                                 [&](const CSmartPtr<IZSettingAssoc>& in_item) { return in_item->GetGuid() == in_assoc; });
    return it == in_list.end() ? -1 : static_cast<std::int32_t>(it - in_list.begin());
}
} // namespace

NotifyHandler ZSwitchContainer::RefMgrHandler()
{
    static RefMgrListener s_listener;
    return NotifyHandler(&s_listener, &RefMgrListener::OnUp);
}

void ZSwitchContainer::RefMgrListener::OnUp(CNotifyItemBase*)
{
    ResetMissingSwitchSources();
}

ZSwitchContainer::ZSwitchContainer(std::uint32_t in_creationFlags) : Base(&kSwitchContainerClassId, in_creationFlags)
{
    if (s_liveCount++ == 0)
        if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
            pNotify->Register(rosObjectReferenceMgrUpAndRunning, RefMgrHandler());
}

ZSwitchContainer::~ZSwitchContainer()
{
    // The associations may outlive the container in the repository or in undo events.
    for (const auto& [switchId, grouping] : m_groupings)
        for (const CSmartPtr<IZSettingAssoc>& assoc : grouping.assocs)
            assoc->SetOwner(nullptr);
    for (const auto& [childId, assoc] : m_childAssocs)
        assoc->SetOwner(nullptr);
    // The switch references leave the reference manager while their owner still exists.
    m_groupings.clear();
    m_childAssocs.clear();
    if (--s_liveCount == 0)
        if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
            pNotify->Unregister(rosObjectReferenceMgrUpAndRunning, RefMgrHandler());
}

ZSwitchContainer::Grouping& ZSwitchContainer::GroupingOf(const GUID& in_switch, const CStdStr<wchar_t>& in_switchName)
{
    Grouping& grouping = m_groupings[in_switch];
    if (!grouping.switchRef)
        grouping.switchRef.Attach(new ObjectReference<IZObject>(this, in_switch, in_switchName, GUID{},
                                                                ReferenceKind::SwitchAssignment, ROString(), GUID{},
                                                                ROString(), 0));
    return grouping;
}

void ZSwitchContainer::FireGrouping(const ROString& in_event, const GUID& in_switch, const GUID& in_assoc)
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify || !ZObjNotify::CanNotify(this))
        return;
    SwitchNotify::SwitchContGroupingNotifyParam param(in_event, this);
    param.m_switchId = in_switch;
    param.m_assocId = in_assoc;
    pNotify->Notify(SwitchNotify::rosSwitchContainer, &param);
}

void ZSwitchContainer::FireChildAssoc(const ROString& in_event, const GUID& in_child, const GUID& in_assoc)
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify || !ZObjNotify::CanNotify(this))
        return;
    SwitchNotify::SwitchContChildAssocNotifyParam param(in_event, this);
    param.m_childId = in_child;
    param.m_assocId = in_assoc;
    pNotify->Notify(SwitchNotify::rosSwitchContainer, &param);
}

bool ZSwitchContainer::AddAssociation(const GUID& in_switch, const GUID& in_assoc, std::int32_t in_index)
{
    const CSmartPtr<IZSettingAssoc> assoc = FindSettingAssoc(in_assoc);
    if (!assoc)
        return false;
    const auto itFound = m_groupings.find(in_switch);
    if (itFound != m_groupings.end() && PositionOfAssoc(itFound->second.assocs, in_assoc) >= 0)
        return false;
    const CSmartPtr<IZObject> hold(this);
    std::vector<CSmartPtr<IZSettingAssoc>>& list = GroupingOf(in_switch, CStdStr<wchar_t>()).assocs;
    // Compared as unsigned: a negative index appends.
    std::int32_t position = in_index;
    if (static_cast<std::uint32_t>(in_index) < list.size())
        list.insert(list.begin() + in_index, assoc);
    else
    {
        position = static_cast<std::int32_t>(list.size());
        list.push_back(assoc);
    }
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new SwitchContainerUndo_AddRemoveGrouping(this, in_switch, in_assoc, position, true));
    FireGrouping(SwitchNotify::rosAddGrouping, in_switch, in_assoc);
    return true;
}

std::int32_t ZSwitchContainer::RemoveAssociation(const GUID& in_switch, const GUID& in_assoc)
{
    const auto it = m_groupings.find(in_switch);
    if (it == m_groupings.end())
        return -1;
    std::vector<CSmartPtr<IZSettingAssoc>>& list = it->second.assocs;
    const std::int32_t position = PositionOfAssoc(list, in_assoc);
    if (position < 0)
        return -1;
    const CSmartPtr<IZObject> hold(this);
    list.erase(list.begin() + position);
    if (list.empty())
        m_groupings.erase(it);
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new SwitchContainerUndo_AddRemoveGrouping(this, in_switch, in_assoc, position, false));
    FireGrouping(SwitchNotify::rosRemoveGrouping, in_switch, in_assoc);
    return position;
}

std::int32_t ZSwitchContainer::GetAssociationIndex(const GUID& in_switch, const GUID& in_assoc) const
{
    const auto it = m_groupings.find(in_switch);
    return it == m_groupings.end() ? -1 : PositionOfAssoc(it->second.assocs, in_assoc);
}

void ZSwitchContainer::GetAssociationIDs(const GUID& in_switch, std::vector<GUID>& out_ids) const
{
    out_ids.clear();
    const auto it = m_groupings.find(in_switch);
    if (it == m_groupings.end())
        return;
    for (const CSmartPtr<IZSettingAssoc>& assoc : it->second.assocs)
        out_ids.push_back(assoc->GetGuid());
}

bool ZSwitchContainer::ReorderAssociations(const GUID& in_switch, const std::vector<GUID>& in_order)
{
    const auto it = m_groupings.find(in_switch);
    if (it == m_groupings.end())
        return false;
    std::vector<GUID> current;
    GetAssociationIDs(in_switch, current);
    if (in_order == current)
        return true;
    // Only a permutation of the list: no entry lost, none added, none twice.
    std::vector<GUID> sortedNew = in_order;
    std::vector<GUID> sortedOld = current;
    std::sort(sortedNew.begin(), sortedNew.end(), GUIDLess());
    std::sort(sortedOld.begin(), sortedOld.end(), GUIDLess());
    if (sortedNew != sortedOld)
        return false;
    const CSmartPtr<IZObject> hold(this);
    std::vector<CSmartPtr<IZSettingAssoc>> reordered;
    for (const GUID& guid : in_order)
        reordered.push_back(it->second.assocs[static_cast<std::size_t>(PositionOfAssoc(it->second.assocs, guid))]);
    it->second.assocs = std::move(reordered);
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new SwitchContainerUndo_Reorder(this, in_switch, std::move(current)));
    FireGrouping(SwitchNotify::rosReorderGrouping, in_switch, GUID{});
    return true;
}

GUID ZSwitchContainer::GetSwitchOfAssociation(const GUID& in_assoc) const
{
    for (const auto& [switchId, grouping] : m_groupings)
        if (PositionOfAssoc(grouping.assocs, in_assoc) >= 0)
            return switchId;
    return GUID{};
}

void ZSwitchContainer::DeleteListedAssociation(const GUID& in_switch, const CSmartPtr<IZSettingAssoc>& in_assoc)
{
    RemoveAssociation(in_switch, in_assoc->GetGuid());
    in_assoc->Delete();
}

void ZSwitchContainer::DeleteAssociationsOfSwitch(const GUID& in_switch)
{
    const auto it = m_groupings.find(in_switch);
    if (it == m_groupings.end())
        return;
    const CSmartPtr<IZObject> hold(this);
    for (const CSmartPtr<IZSettingAssoc>& assoc : std::vector<CSmartPtr<IZSettingAssoc>>(it->second.assocs))
        DeleteListedAssociation(in_switch, assoc);
    MarkModified();
}

void ZSwitchContainer::DeleteAllAssociations()
{
    const CSmartPtr<IZObject> hold(this);
    std::vector<std::pair<GUID, std::vector<CSmartPtr<IZSettingAssoc>>>> copy;
    for (const auto& [switchId, grouping] : m_groupings)
        copy.emplace_back(switchId, grouping.assocs);
    for (const auto& [switchId, assocs] : copy)
        for (auto it = assocs.rbegin(); it != assocs.rend(); ++it)
            DeleteListedAssociation(switchId, *it);
}

bool ZSwitchContainer::IsOwnChild(const GUID& in_child) const
{
    const std::vector<IZObject*>& children = GetChildList();
    return std::any_of(children.begin(), children.end(),
                       [&](const IZObject* in_pChild) { return in_pChild->GetGuid() == in_child; });
}

void ZSwitchContainer::AssignChild(const GUID& in_switch, const CStdStr<wchar_t>& in_switchName, const GUID& in_child,
                                   const CStdStr<wchar_t>& in_childName)
{
    if (!IsOwnChild(in_child))
    {
        if ((GetStateFlags() & IPropertySet::State_Loading) != 0)
            LoadLogEntries::Add("SwitchContMissingChildInSwitch",
                                {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                                 LoadLogEntries::Text(in_childName), LoadLogEntries::Text(in_switchName)});
        return;
    }
    const CSmartPtr<IZSettingAssoc> assoc = IZSettingAssoc::Create(this, in_child, GetCreationFlags());
    if (!assoc)
        return;
    GroupingOf(in_switch, in_switchName);
    AddAssociation(in_switch, assoc->GetGuid(), -1);
}

bool ZSwitchContainer::GetAssignments(std::map<GUID, Assignment, GUIDLess>& out_assignments) const
{
    out_assignments.clear();
    for (const auto& [switchId, grouping] : m_groupings)
    {
        const CSmartPtr<IZObject> target = FindSwitchObject(switchId);
        if (!target)
            continue;
        Assignment& entry = out_assignments[switchId];
        entry.switchName = target->GetName();
        for (const CSmartPtr<IZSettingAssoc>& assoc : grouping.assocs)
            entry.children.push_back(FindSwitchObject(assoc->GetAssociatedGuid()));
    }
    return !out_assignments.empty();
}

bool ZSwitchContainer::CanAssignChild(std::uint32_t& out_reason, const GUID& in_switch, const GUID& in_child) const
{
    out_reason = Assign_Allowed;
    const CSmartPtr<IZObject> child = FindSwitchObject(in_child);
    if (!child || child->GetParent() != this)
    {
        out_reason = Assign_NotAChild;
        return false;
    }
    const auto it = m_groupings.find(in_switch);
    if (it != m_groupings.end() &&
        std::any_of(it->second.assocs.begin(), it->second.assocs.end(),
                    [&](const CSmartPtr<IZSettingAssoc>& in_assoc) { return in_assoc->GetAssociatedGuid() == in_child; }))
    {
        out_reason = Assign_AlreadyExists;
        return false;
    }
    return true;
}

bool ZSwitchContainer::HasAssociations(const GUID& in_switch) const
{
    const auto it = m_groupings.find(in_switch);
    return it != m_groupings.end() && !it->second.assocs.empty();
}

bool ZSwitchContainer::IsChildInUse(const GUID& in_child) const
{
    for (const auto& [switchId, grouping] : m_groupings)
        for (const CSmartPtr<IZSettingAssoc>& assoc : grouping.assocs)
            if (assoc->GetAssociatedGuid() == in_child)
                return true;
    return false;
}

bool ZSwitchContainer::SetChildAssoc(const GUID& in_child, const GUID& in_assoc)
{
    const CSmartPtr<IZSettingAssoc> assoc = FindSettingAssoc(in_assoc);
    if (!assoc)
        return false;
    const CSmartPtr<IZObject> hold(this);
    m_childAssocs[in_child] = assoc;
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new SwitchContainerUndo_AddRemoveChildAssoc(this, in_child, in_assoc, true));
    FireChildAssoc(SwitchNotify::rosAddChildAssoc, in_child, in_assoc);
    return true;
}

void ZSwitchContainer::RemoveChildAssoc(const GUID& in_child)
{
    const auto it = m_childAssocs.find(in_child);
    if (it == m_childAssocs.end())
        return;
    const CSmartPtr<IZObject> hold(this);
    const GUID assoc = it->second->GetGuid();
    m_childAssocs.erase(it);
    MarkModified();
    if (IsUndoEnabled())
        MixinUndo::Record(new SwitchContainerUndo_AddRemoveChildAssoc(this, in_child, assoc, false));
    FireChildAssoc(SwitchNotify::rosRemoveChildAssoc, in_child, assoc);
}

GUID ZSwitchContainer::GetChildAssocID(const GUID& in_child) const
{
    const auto it = m_childAssocs.find(in_child);
    return it == m_childAssocs.end() ? GUID{} : it->second->GetGuid();
}

CSmartPtr<IZObject> ZSwitchContainer::GetChildAssoc(const GUID& in_child, const CStdStr<wchar_t>& in_childName)
{
    const auto it = m_childAssocs.find(in_child);
    if (it != m_childAssocs.end())
        return CSmartPtr<IZObject>(it->second.Get());
    if ((GetStateFlags() & IPropertySet::State_Loading) != 0)
        LoadLogEntries::Add("SwitchContAssocForMissingChild",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                             LoadLogEntries::Text(in_childName)});
    return CSmartPtr<IZObject>();
}

bool ZSwitchContainer::GetChildAssocs(std::map<GUID, CSmartPtr<IZObject>, GUIDLess>& out_assocs) const
{
    out_assocs.clear();
    for (const auto& [childId, assoc] : m_childAssocs)
        if (assoc && FindSwitchObject(childId))
            out_assocs[childId] = CSmartPtr<IZObject>(assoc.Get());
    return !out_assocs.empty();
}

bool ZSwitchContainer::AddChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    const bool bAdded = Base::AddChild(in_pChild);
    if (bAdded && in_pChild && !MixinUndo::IsBusy())
        if (const CSmartPtr<IZSettingAssoc> assoc = IZSettingAssoc::Create(this, in_pChild->GetGuid(), GetCreationFlags()))
            SetChildAssoc(in_pChild->GetGuid(), assoc->GetGuid());
    return bAdded;
}

bool ZSwitchContainer::RemoveChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    if (in_pChild && !MixinUndo::IsBusy())
    {
        const GUID child = in_pChild->GetGuid();
        std::vector<std::pair<GUID, std::vector<CSmartPtr<IZSettingAssoc>>>> copy;
        for (const auto& [switchId, grouping] : m_groupings)
            copy.emplace_back(switchId, grouping.assocs);
        for (const auto& [switchId, assocs] : copy)
            for (auto it = assocs.rbegin(); it != assocs.rend(); ++it)
                if ((*it)->GetAssociatedGuid() == child)
                    DeleteListedAssociation(switchId, *it);
        if (const auto it = m_childAssocs.find(child); it != m_childAssocs.end())
        {
            const CSmartPtr<IZSettingAssoc> assoc = it->second;
            RemoveChildAssoc(child);
            assoc->Delete();
        }
    }
    return Base::RemoveChild(in_pChild);
}

bool ZSwitchContainer::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    // Checked before the chain starts writing into the target.
    auto* pTarget = dynamic_cast<ZSwitchContainer*>(in_pTarget);
    if (!pTarget)
        return false;
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    IDataManager* pRepository = IDataManager::Get();
    if (!in_bWithChildren || !pRepository)
        return true;
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZObject> holdTarget(in_pTarget);
    const CopiedChildren children(*this, *pTarget);

    std::vector<std::pair<GUID, std::vector<CSmartPtr<IZSettingAssoc>>>> groupings;
    for (const auto& [switchId, grouping] : m_groupings)
        groupings.emplace_back(switchId, grouping.assocs);
    for (const auto& [switchId, assocs] : groupings)
        for (const CSmartPtr<IZSettingAssoc>& assoc : assocs)
        {
            const GUID child = children.CopyOf(assoc->GetAssociatedGuid());
            if (child == GUID{})
                continue;
            CSmartPtr<IZObject> object;
            object.Attach(pRepository->CopyObject(assoc.Get(), pTarget->GetCreationFlags(), false, GUID{}, 0, 0, false));
            auto* pCopy = dynamic_cast<IZSettingAssoc*>(object.Get());
            if (!pCopy)
                continue;
            pCopy->SetOwner(pTarget);
            pCopy->SetAssociatedObjectID(child);
            pTarget->AddAssociation(switchId, pCopy->GetGuid(), 0x7FFFFFFF);
        }

    const std::map<GUID, CSmartPtr<IZSettingAssoc>, GUIDLess> childAssocs = m_childAssocs;
    for (const auto& [childId, assoc] : childAssocs)
    {
        const GUID child = children.CopyOf(childId);
        const CSmartPtr<IZSettingAssoc> targetAssoc = FindSettingAssoc(pTarget->GetChildAssocID(child));
        if (child == GUID{} || !targetAssoc)
            continue;
        std::vector<ROString> names;
        assoc->GetPropertyNames(names);
        for (const ROString& name : names)
            assoc->CopyValueTo(name, targetAssoc.Get());
    }
    return true;
}

void ZSwitchContainer::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    const auto it = std::find_if(m_groupings.begin(), m_groupings.end(), [&](const auto& in_entry) {
        return in_pRef && in_entry.second.switchRef.Get() == in_pRef;
    });
    if (it == m_groupings.end())
    {
        Base::OnReferenceUnresolved(in_pRef);
        return;
    }
    if (in_pRef->GetStatus() != ReferenceStatus_Missing)
        return;
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IObjectReference> holdRef(in_pRef);
    const GUID switchId = it->first;
    if (const CSmartPtr<IZObject> source = FindSwitchObject(GetSwitchGroupOrStateGroup()))
    {
        const ZObjectType switchType =
            source->GetType() == ZObjectType_SwitchGroup ? ZObjectType_Switch : ZObjectType_State;
        LoadLogEntries::Add("SwitchContMissingSwitch",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                             LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectTypeLogSubItem>(switchType),
                             LoadLogEntries::Text(in_pRef->GetTargetName()), LoadLogEntries::TypeOf(source.Get()),
                             LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(source.Get(), false)});
    }
    const std::vector<CSmartPtr<IZSettingAssoc>> assocs = it->second.assocs;
    for (auto itAssoc = assocs.rbegin(); itAssoc != assocs.rend(); ++itAssoc)
        DeleteListedAssociation(switchId, *itAssoc);
    m_groupings.erase(switchId);
    MarkModified();
}

void ZSwitchContainer::OnReferenceNotFound(IObjectReference* in_pRef)
{
    if (!in_pRef || in_pRef->GetKind() != ReferenceKind::Named || !(in_pRef->GetPropertyName() == MusicAwareCore::GroupName()))
    {
        Base::OnReferenceNotFound(in_pRef);
        return;
    }
    const CSmartPtr<IObjectReference> hold(in_pRef);
    LoadLogEntries::Add("SwitchContMissingSwitchGroup",
                        {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                         LoadLogEntries::Text(in_pRef->GetTargetName())});
}

void ZSwitchContainer::ResetMissingSwitchSources()
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    std::vector<CSmartPtr<IZObject>> containers;
    pRepository->ForEachObjectOfType(ZObjectType_SwitchContainer,
                                     [&](IZObject* in_pObject) { containers.emplace_back(in_pObject); });
    for (const CSmartPtr<IZObject>& container : containers)
    {
        CSmartPtr<IObjectReference> ref;
        container->GetReference(ref, PropertyDescriptor(GUID{}, MusicAwareCore::GroupName()));
        if (!ref || ref->IsResolved() || ref->GetTargetGuid() == GUID{})
            continue;
        container->SetReference(PropertyDescriptor(ref->GetPlatformGuid(), MusicAwareCore::GroupName()), GUID{},
                                CStdStr<wchar_t>());
    }
}

bool ZSwitchContainer::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!Base::CopyPropertiesTo(in_pTarget))
        return false;
    return in_pTarget && CopyValueTo(PropNames::SwitchBehavior, in_pTarget);
}

void ZSwitchContainer::GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind,
                                   float& out_min, float& out_max)
{
    if (SwitchBehaviorOf(*this, in_platform) == 1)
    {
        out_kind = 2;
        out_min = kSwitchInfiniteDuration;
        out_max = kSwitchInfiniteDuration;
        return;
    }
    Base::GetDuration(in_platform, in_mode, out_kind, out_min, out_max);
}
