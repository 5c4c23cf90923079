#include "core/objects/containers/node/StateAwareCore.h"

#include "core/objects/gamesyncs/IZState.h"

#include <algorithm>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/MixinLoadLog.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objectmodel/ZObjectCore.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/StateAwareUndo.h"

namespace
{
// Property-change reasons: the state properties changed (0x40), the object began or stopped
// following states (0x80).
constexpr std::int32_t kReasonStateProperties = 0x40;
constexpr std::int32_t kReasonStateGroups = 0x80;
// Kinds of the layer's reference records.
constexpr std::int32_t kStateGroupRecord = 0;
constexpr std::int32_t kStateRecord = 1;

// While a project loads, groups and states may not exist yet: their records bind later.
bool IsProjectLoadingStates()
{
    return IProjectManager::m_pInstance &&
           IProjectManager::m_pInstance->CurrentlyLoadingCategory() != ZObjectCategories::None;
}

CSmartPtr<IZObject> TargetOfRecord(const IObjectReference* in_pRef)
{
    CSmartPtr<IZObject> target;
    if (in_pRef)
        in_pRef->GetTarget(target);
    return target;
}

CSmartPtr<IObjectReference> NewStateRecord(IZObject& io_owner, const GUID& in_target,
                                           const CStdStr<wchar_t>& in_name, std::int32_t in_kind)
{
    CSmartPtr<IObjectReference> record;
    const bool bDefer = IsProjectLoadingStates();
    if (in_kind == kStateGroupRecord)
        record.Attach(new ObjectReference<IZStateGroup>(&io_owner, in_target, in_name, GUID{}, in_kind, ROString(),
                                                        GUID{}, ROString(), 0, bDefer));
    else
        record.Attach(new ObjectReference<IZState>(&io_owner, in_target, in_name, GUID{}, in_kind, ROString(),
                                                   GUID{}, ROString(), 0, bDefer));
    return record;
}

// The object's data changed; not while a project loads (loading leaves it unmodified).
void MarkStatesModified(IZObject& io_self)
{
    if (!IsProjectLoadingStates())
        io_self.MarkModified();
}
} // namespace

StateAwareCore::~StateAwareCore()
{
    m_customStates.clear();
    m_pOwnNames.reset();
    m_groupRecords.clear();
}

std::size_t StateAwareCore::FindGroup(const GUID& in_group) const
{
    const auto it = std::find_if(m_groups.begin(), m_groups.end(),
                                 [&](const IStateAware::StateGroupEntry& in_entry) { return in_entry.group == in_group; });
    return static_cast<std::size_t>(it - m_groups.begin());
}

std::size_t StateAwareCore::FindGroupRecord(const IObjectReference* in_pRef) const
{
    const auto it = std::find_if(m_groupRecords.begin(), m_groupRecords.end(),
                                 [&](const CSmartPtr<IObjectReference>& in_record) { return in_record.Get() == in_pRef; });
    return static_cast<std::size_t>(it - m_groupRecords.begin());
}

void StateAwareCore::NotifyStateProperties(const Names& in_names, std::int32_t in_reason)
{
    for (const ROString& name : in_names)
        m_notify(name, in_reason);
}

void StateAwareCore::AddStateGroup(const GUID& in_group, const CStdStr<wchar_t>& in_name, std::uint32_t in_position,
                                   IStateAware::SyncType in_syncType)
{
    if (in_group == GUID{})
        return;
    const CSmartPtr<IZObject> hold(&m_self);
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), &MixinUndo::NewGroup<ComplexUndoWithFirstEventName>);
    const CSmartPtr<IObjectReference> record = NewStateRecord(m_self, in_group, in_name, kStateGroupRecord);
    const std::uint32_t position = std::min<std::uint32_t>(in_position, static_cast<std::uint32_t>(m_groups.size()));
    const IStateAware::StateGroupEntry entry{in_group, in_name, in_syncType};
    m_groups.insert(m_groups.begin() + position, entry);
    m_groupRecords.insert(m_groupRecords.begin() + position, record);
    MarkStatesModified(m_self);
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new StateAwareUndo_AddRemoveStateGroup(&m_self, entry, position, false));
    if (const CSmartPtr<IZObject> stateGroup = TargetOfRecord(record.Get()))
        ZObjNotify::FireStateGroupAddedRemoved(&m_self, true, stateGroup.Get(), position, in_syncType);
    if (m_groups.size() == 1)
        NotifyStateProperties(GetStateProperties(), kReasonStateGroups);
    if (!MixinUndo::IsBusy() && !IsObjectLoading(m_self))
        CreateMissingCustomStates(in_group);
}

void StateAwareCore::RemoveStateGroup(const GUID& in_group)
{
    if (in_group == GUID{})
        return;
    const CSmartPtr<IZObject> hold(&m_self);
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), new ComplexUndoWithLastEventName());
    if (FindGroup(in_group) == m_groups.size())
        return;
    const CSmartPtr<IObjectReference> record = m_groupRecords[FindGroup(in_group)];
    const CSmartPtr<IZObject> stateGroup = TargetOfRecord(record.Get());
    if (stateGroup)
    {
        std::vector<CSmartPtr<IZObject>> states;
        stateGroup->GetChildren(states);
        for (const CSmartPtr<IZObject>& state : states)
            SetCustomState(state->GetGuid(), CStdStr<wchar_t>(), nullptr);
    }
    // Clearing custom states may have run handlers that changed the list.
    const std::size_t position = FindGroup(in_group);
    if (position == m_groups.size())
        return;
    const IStateAware::StateGroupEntry entry = m_groups[position];
    m_groups.erase(m_groups.begin() + position);
    m_groupRecords.erase(m_groupRecords.begin() + position);
    m_self.MarkModified();
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(
            new StateAwareUndo_AddRemoveStateGroup(&m_self, entry, static_cast<std::uint32_t>(position), true));
    if (stateGroup)
        ZObjNotify::FireStateGroupAddedRemoved(&m_self, false, stateGroup.Get(), static_cast<std::uint32_t>(position),
                                               entry.syncType);
    if (m_groups.empty())
        NotifyStateProperties(GetStateProperties(), kReasonStateGroups);
}

void StateAwareCore::OnStateAddedOrRemoved(IZObject* in_pGroup, IZObject* in_pState, std::int32_t in_removed)
{
    if (!in_pGroup || !in_pState || FindGroup(in_pGroup->GetGuid()) == m_groups.size())
        return;
    const bool bHasCustom = m_customStates.count(in_pState->GetGuid()) != 0;
    if (in_removed == 0 && !bHasCustom)
        CreateCustomState(in_pState);
    else if (in_removed == 1 && bHasCustom)
        SetCustomState(in_pState->GetGuid(), in_pState->GetName(), nullptr);
}

void StateAwareCore::SetStateGroupSyncType(const GUID& in_group, IStateAware::SyncType in_syncType)
{
    const std::size_t index = FindGroup(in_group);
    if (index == m_groups.size() || m_groups[index].syncType == in_syncType)
        return;
    const IStateAware::SyncType previous = m_groups[index].syncType;
    m_groups[index].syncType = in_syncType;
    m_self.MarkModified();
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new StateAwareUndo_SetMusicSyncType(&m_self, in_group, previous));
    ZObjNotify::FireStateGroupSyncTypeChanged(&m_self, in_group, in_syncType);
}

IStateAware::SyncType StateAwareCore::GetStateGroupSyncType(const GUID& in_group) const
{
    const std::size_t index = FindGroup(in_group);
    return index == m_groups.size() ? IStateAware::SyncType_Immediate : m_groups[index].syncType;
}

void StateAwareCore::SetCustomState(const GUID& in_state, const CStdStr<wchar_t>& in_stateName,
                                    IZObject* in_pCustomState)
{
    if (in_state == GUID{})
        return;
    const auto it = m_customStates.find(in_state);
    if (it == m_customStates.end() && !in_pCustomState)
        return;
    if (it != m_customStates.end() && in_pCustomState && IsObjectLoading(m_self))
    {
        // A stored project that holds two custom versions of one state keeps the first.
        MixinLoadLog::LogDuplicateCustomStateInfo(&m_self, in_stateName);
        return;
    }
    CSmartPtr<IZObject> previous;
    if (it != m_customStates.end())
        previous = it->second.customState;
    // Setting the custom state it already has changes nothing (and must not delete it).
    if (previous.Get() == in_pCustomState)
        return;
    const CSmartPtr<IZObject> hold(&m_self);
    // One step of the user's: the new owner, the swap and the deletion of the replaced one.
    auto* pGroup = new ComplexUndoEvent();
    pGroup->SetName(StringHelp::Localize(L"Change State Usage"));
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), pGroup);
    if (in_pCustomState)
    {
        in_pCustomState->SetOwner(&m_self);
        CustomStateRecord& record = m_customStates[in_state];
        if (!record.state)
            record.state = NewStateRecord(m_self, in_state, in_stateName, kStateRecord);
        record.customState = in_pCustomState;
    }
    else
    {
        m_customStates.erase(it);
    }
    MarkStatesModified(m_self);
    const GUID before = previous ? previous->GetGuid() : GUID{};
    const GUID after = in_pCustomState ? in_pCustomState->GetGuid() : GUID{};
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new StateAwareUndo_SetCustomState(&m_self, in_state, before, after));
    ZObjNotify::FireCustomStateChanged(&m_self, in_state, before, after);
    // A replaced or cleared custom state belongs to nobody any more: it leaves the project.
    if (previous && !MixinUndo::IsBusy())
    {
        if (previous->GetOwner() == &m_self)
            previous->SetOwner(nullptr);
        previous->Delete();
    }
}

void StateAwareCore::GetCustomStates(std::vector<IStateAware::CustomStateInfo>& io_states) const
{
    io_states.reserve(io_states.size() + m_customStates.size());
    for (const auto& entry : m_customStates)
        io_states.push_back({entry.first, entry.second.state->GetTargetName(), entry.second.customState});
}

void StateAwareCore::GetCustomState(const GUID& in_state, CSmartPtr<IZObject>& out_customState) const
{
    const auto it = m_customStates.find(in_state);
    out_customState = it == m_customStates.end() ? nullptr : it->second.customState.Get();
}

void StateAwareCore::GetStateOfCustomState(IZObject* in_pCustomState, CSmartPtr<IZObject>& out_state) const
{
    out_state.Reset();
    if (!in_pCustomState)
        return;
    for (const auto& entry : m_customStates)
        if (entry.second.customState.Get() == in_pCustomState)
        {
            out_state = TargetOfRecord(entry.second.state.Get());
            return;
        }
}

StateAwareCore::Names StateAwareCore::GetStateProperties() const
{
    return m_pOwnNames ? *m_pOwnNames : m_defaults();
}

void StateAwareCore::SetStateProperties(const Names& in_names)
{
    const CSmartPtr<IZObject> hold(&m_self);
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), &MixinUndo::NewGroup<ComplexUndoWithFirstEventName>);
    m_self.MarkModified();
    const Names current = GetStateProperties();
    Names removed, added;
    std::set_difference(current.begin(), current.end(), in_names.begin(), in_names.end(),
                        std::inserter(removed, removed.end()), ROStringLess());
    std::set_difference(in_names.begin(), in_names.end(), current.begin(), current.end(),
                        std::inserter(added, added.end()), ROStringLess());
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new StateAwareUndo_SetStateProperties(&m_self, current));
    if (in_names == m_defaults())
        m_pOwnNames.reset();
    else
        m_pOwnNames = std::make_unique<Names>(in_names);
    // While undo replays a step, the custom states' own recorded changes restore their values.
    if (!MixinUndo::IsBusy())
    {
        std::vector<CSmartPtr<IZObject>> customStates;
        for (const auto& entry : m_customStates)
            customStates.push_back(entry.second.customState);
        for (const CSmartPtr<IZObject>& customState : customStates)
            if (auto* pCustomState = dynamic_cast<IZCustomState*>(customState.Get()))
            {
                pCustomState->ResetStateProperties(added);
                pCustomState->RemoveStateProperties(removed);
            }
    }
    ZObjNotify::FireStatePropertiesChanged(&m_self);
    NotifyStateProperties(added, kReasonStateProperties);
    NotifyStateProperties(removed, kReasonStateProperties);
}

bool StateAwareCore::IsStateProperty(const ROString& in_name) const
{
    return !m_groups.empty() && GetStateProperties().count(in_name) != 0;
}

void StateAwareCore::OnLoaded()
{
    if (m_pOwnNames)
    {
        for (auto it = m_pOwnNames->begin(); it != m_pOwnNames->end();)
        {
            if (m_self.HasProperty(*it))
            {
                ++it;
                continue;
            }
            MixinLoadLog::LogInvalidStateProperty(&m_self, *it);
            it = m_pOwnNames->erase(it);
        }
    }
    const std::vector<CSmartPtr<IObjectReference>> records = m_groupRecords;
    for (const CSmartPtr<IObjectReference>& record : records)
        if (record->IsResolved())
            CreateMissingCustomStates(record->GetTargetGuid());
}

void StateAwareCore::CreateMissingCustomStates(const GUID& in_group)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_group == GUID{}))
        object.Attach(pRepository->GetObject(in_group));
    auto* pGroup = dynamic_cast<IZStateGroup*>(object.Get());
    if (!pGroup)
        return;
    const GUID none = pGroup->GetNoneStateID();
    std::vector<CSmartPtr<IZObject>> states;
    pGroup->GetChildren(states);
    for (const CSmartPtr<IZObject>& state : states)
        if (state->GetType() == ZObjectType_State && !(state->GetGuid() == none) &&
            m_customStates.count(state->GetGuid()) == 0)
            CreateCustomState(state.Get());
}

void StateAwareCore::CreateCustomState(IZObject* in_pState)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository || !in_pState)
        return;
    CSmartPtr<IZObject> customState;
    if (m_self.IsTemporary())
        customState.Attach(pRepository->CreateObjectNoUndo(ZObjectType_CustomState, 0, GUID{}));
    else
        customState.Attach(pRepository->CreateObject(ZObjectType_CustomState, 0, GUID{}, 0));
    if (!customState)
        return;
    customState->SetOwner(&m_self);
    // Every state property starts at its neutral value, stored explicitly.
    if (auto* pCustomState = dynamic_cast<IZCustomState*>(customState.Get()))
        pCustomState->ResetStateProperties(GetStateProperties());
    SetCustomState(in_pState->GetGuid(), in_pState->GetName(), customState.Get());
}

void StateAwareCore::ClearStates()
{
    const CSmartPtr<IZObject> hold(&m_self);
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), new ComplexUndoWithLastEventName());
    ClearStatesOf(&m_self);
}

void StateAwareCore::CopyTo(IZObject* in_pTarget) const
{
    IStateAware* pTarget = in_pTarget ? in_pTarget->GetStateAware() : nullptr;
    if (!pTarget)
        return;
    pTarget->SetStateProperties(GetStateProperties());
    const std::vector<CSmartPtr<IObjectReference>> records = m_groupRecords;
    const IStateAware::StateGroupList groups = m_groups;
    for (std::size_t i = 0; i < groups.size(); ++i)
        pTarget->AddStateGroup(groups[i].group, records[i]->GetTargetName(), static_cast<std::uint32_t>(i),
                               groups[i].syncType);
    for (const auto& entry : m_customStates)
    {
        if (!entry.second.customState || !entry.second.state->IsResolved())
            continue;
        CSmartPtr<IZObject> targetState;
        pTarget->GetCustomState(entry.first, targetState);
        if (targetState)
            entry.second.customState->CopyValuesTo(targetState.Get());
    }
}

bool StateAwareCore::OwnsReference(const IObjectReference* in_pRef) const
{
    if (!in_pRef)
        return false;
    if (FindGroupRecord(in_pRef) != m_groupRecords.size())
        return true;
    const auto it = m_customStates.find(in_pRef->GetTargetGuid());
    return it != m_customStates.end() && it->second.state.Get() == in_pRef;
}

void StateAwareCore::OnReferenceResolved(IObjectReference* in_pRef)
{
    if (FindGroupRecord(in_pRef) != m_groupRecords.size())
        CreateMissingCustomStates(in_pRef->GetTargetGuid());
}

void StateAwareCore::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    if (!ZObjectCore::IsProjectOpen())
        return;
    // The repair may drop the record with its last count.
    const CSmartPtr<IObjectReference> keep(in_pRef);
    const CSmartPtr<IZObject> hold(&m_self);
    if (FindGroupRecord(in_pRef) != m_groupRecords.size())
        RemoveStateGroup(in_pRef->GetTargetGuid());
    else
        SetCustomState(in_pRef->GetTargetGuid(), in_pRef->GetTargetName(), nullptr);
}

void StateAwareCore::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    // A target in a work unit that is not loaded is not missing.
    if (in_pRef->GetStatus() != ReferenceStatus_Missing)
        return;
    const CSmartPtr<IObjectReference> keep(in_pRef);
    const CSmartPtr<IZObject> hold(&m_self);
    if (FindGroupRecord(in_pRef) != m_groupRecords.size())
    {
        MixinLoadLog::LogMissingStateGroup(&m_self, in_pRef->GetTargetName());
        RemoveStateGroup(in_pRef->GetTargetGuid());
    }
    else
    {
        MixinLoadLog::LogStateInfoForMissingState(&m_self, in_pRef->GetTargetName());
        SetCustomState(in_pRef->GetTargetGuid(), in_pRef->GetTargetName(), nullptr);
    }
}

void StateAwareCore::ClearStatesOf(IZObject* in_pObject)
{
    IStateAware* pAware = in_pObject ? in_pObject->GetStateAware() : nullptr;
    if (!pAware)
        return;
    std::vector<IStateAware::CustomStateInfo> customStates;
    pAware->GetCustomStates(customStates);
    for (const IStateAware::CustomStateInfo& info : customStates)
        pAware->SetCustomState(info.state, info.stateName, nullptr);
    const IStateAware::StateGroupList groups = pAware->GetStateGroups();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        pAware->RemoveStateGroup(it->group);
}
