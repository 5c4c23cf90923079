#include "core/objects/containers/node/StateAwareCore.h"

#include "core/objects/gamesyncs/IZState.h"

#include <algorithm>

#include "core/objectmodel/MixinLoadLog.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/StateNotifications.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/StateAwareUndo.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
constexpr std::int32_t kReasonStateGroups = 128;

CSmartPtr<IZObject> FindObject(const GUID& in_guid, ZObjectType in_type)
{
    CSmartPtr<IZObject> object;
    IDataManager* pRepository = IDataManager::Get();
    if (pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    if (object && object->GetType() != in_type)
        object.Reset();
    return object;
}

CSmartPtr<IZObject> ResolveGroup(const GUID& in_group)
{
    return FindObject(in_group, ZObjectType_StateGroup);
}
} // namespace

std::size_t StateAwareCore::FindGroup(const GUID& in_group) const
{
    const auto it = std::find_if(m_groups.begin(), m_groups.end(),
                                 [&](const IStateAware::StateGroupEntry& in_entry) { return in_entry.group == in_group; });
    return static_cast<std::size_t>(it - m_groups.begin());
}

void StateAwareCore::NotifyStateProperties(std::int32_t in_reason)
{
    for (const ROString& name : GetStateProperties())
        m_notify(name, in_reason);
}

void StateAwareCore::AddStateGroup(const GUID& in_group, const CStdStr<wchar_t>& in_name, std::uint32_t in_position,
                                   IStateAware::SyncType in_syncType)
{
    if (in_group == GUID{})
        return;
    const CSmartPtr<IZObject> hold(&m_self);
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    const std::uint32_t position = std::min<std::uint32_t>(in_position, static_cast<std::uint32_t>(m_groups.size()));
    const IStateAware::StateGroupEntry entry{in_group, in_name, in_syncType};
    m_groups.insert(m_groups.begin() + position, entry);
    m_self.MarkModified();
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new StateAwareUndo_AddRemoveStateGroup(&m_self, entry, position, false));
    if (ResolveGroup(in_group))
        ZObjNotify::FireObjectNotification(ZObjNotify::rosStateGroupAdded, &m_self);
    NotifyStateProperties(kReasonStateGroups);
    if (!MixinUndo::IsBusy() && !IsObjectLoading(m_self))
        CreateMissingCustomStates(in_group);
}

void StateAwareCore::RemoveStateGroup(const GUID& in_group)
{
    const std::size_t index = FindGroup(in_group);
    if (in_group == GUID{} || index == m_groups.size())
        return;
    const CSmartPtr<IZObject> hold(&m_self);
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), new ComplexUndoWithLastEventName());
    if (const CSmartPtr<IZObject> stateGroup = ResolveGroup(in_group))
    {
        std::vector<CSmartPtr<IZObject>> states;
        stateGroup->GetChildren(states);
        for (const CSmartPtr<IZObject>& state : states)
            SetCustomState(state->GetGuid(), state->GetName(), nullptr);
    }
    // Clearing custom states may have run handlers that changed the list.
    const std::size_t position = FindGroup(in_group);
    if (position == m_groups.size())
        return;
    const IStateAware::StateGroupEntry entry = m_groups[position];
    m_groups.erase(m_groups.begin() + position);
    m_self.MarkModified();
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(
            new StateAwareUndo_AddRemoveStateGroup(&m_self, entry, static_cast<std::uint32_t>(position), true));
    if (ResolveGroup(in_group))
        ZObjNotify::FireObjectNotification(ZObjNotify::rosStateGroupRemoved, &m_self);
    NotifyStateProperties(kReasonStateGroups);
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
    const CSmartPtr<IZObject> hold(&m_self);
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), new ComplexUndoWithLastEventName());
    CSmartPtr<IZObject> previous;
    if (it != m_customStates.end())
        previous = it->second.customState;
    if (previous.Get() == in_pCustomState)
        return;
    if (in_pCustomState)
    {
        in_pCustomState->SetOwner(&m_self);
        CustomStateRecord& record = m_customStates[in_state];
        if (!in_stateName.empty() || record.stateName.empty())
            record.stateName = in_stateName;
        record.customState = in_pCustomState;
    }
    else
    {
        m_customStates.erase(it);
    }
    m_self.MarkModified();
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new StateAwareUndo_SetCustomState(&m_self, in_state, previous ? previous->GetGuid() : GUID{},
                                                            in_pCustomState ? in_pCustomState->GetGuid() : GUID{}));
    ZObjNotify::FireObjectNotification(ZObjNotify::rosCustomStateChanged, &m_self);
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
        io_states.push_back({entry.first, entry.second.stateName, entry.second.customState});
}

void StateAwareCore::GetCustomState(const GUID& in_state, CSmartPtr<IZObject>& out_customState) const
{
    const auto it = m_customStates.find(in_state);
    out_customState = it == m_customStates.end() ? nullptr : it->second.customState.Get();
}

void StateAwareCore::GetStateOfCustomState(IZObject* in_pCustomState, CSmartPtr<IZObject>& out_state) const
{
    out_state.Reset();
    for (const auto& entry : m_customStates)
        if (in_pCustomState && entry.second.customState.Get() == in_pCustomState)
        {
            out_state = FindObject(entry.first, ZObjectType_State);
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
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    m_self.MarkModified();
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new StateAwareUndo_SetStateProperties(&m_self, GetStateProperties()));
    if (in_names == m_defaults())
        m_pOwnNames.reset();
    else
        m_pOwnNames = std::make_unique<Names>(in_names);
    ZObjNotify::FireStatePropertiesChanged(&m_self);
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
    const IStateAware::StateGroupList groups = m_groups;
    for (const IStateAware::StateGroupEntry& entry : groups)
        if (ResolveGroup(entry.group))
            CreateMissingCustomStates(entry.group);
}

void StateAwareCore::CreateMissingCustomStates(const GUID& in_group)
{
    const CSmartPtr<IZObject> stateGroup = ResolveGroup(in_group);
    if (!stateGroup)
        return;
    std::vector<CSmartPtr<IZObject>> states;
    stateGroup->GetChildren(states);
    for (std::size_t i = 1; i < states.size(); ++i)
        if (m_customStates.count(states[i]->GetGuid()) == 0)
            CreateCustomState(states[i].Get());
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
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        pTarget->AddStateGroup(m_groups[i].group, m_groups[i].groupName, static_cast<std::uint32_t>(i),
                               m_groups[i].syncType);
    for (const auto& entry : m_customStates)
    {
        if (!entry.second.customState || !FindObject(entry.first, ZObjectType_State))
            continue;
        CSmartPtr<IZObject> targetState;
        pTarget->GetCustomState(entry.first, targetState);
        if (targetState)
            entry.second.customState->CopyValuesTo(targetState.Get());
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
