#include "core/repository/undo/StateAwareUndo.h"

#include "base/strings/DisplayText.h"

namespace
{
CSmartPtr<IZObject> FindStateObject(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}
} // namespace

StateAwareUndo::StateAwareUndo(const IZObject* in_pObject, const wchar_t* in_pszName)
    : TypedObjectUndo<IZObject>(in_pObject), m_name(StringHelp::Localize(in_pszName))
{
}

IStateAware* StateAwareUndo::GetStateAware(CSmartPtr<IZObject>& out_hold) const
{
    out_hold = GetObjectW();
    return out_hold ? out_hold->GetStateAware() : nullptr;
}

StateAwareUndo_SetCustomState::StateAwareUndo_SetCustomState(const IZObject* in_pObject, const GUID& in_state,
                                                             const GUID& in_before, const GUID& in_after)
    : StateAwareUndo(in_pObject, L"Change State Usage"), m_state(in_state), m_before(in_before), m_after(in_after)
{
}

bool StateAwareUndo_SetCustomState::Apply(const GUID& in_customState)
{
    CSmartPtr<IZObject> hold;
    IStateAware* pAware = GetStateAware(hold);
    if (!pAware)
        return false;
    const CSmartPtr<IZObject> customState = FindStateObject(in_customState);
    pAware->SetCustomState(m_state, CStdStr<wchar_t>(), customState.Get());
    return true;
}

StateAwareUndo_AddRemoveStateGroup::StateAwareUndo_AddRemoveStateGroup(const IZObject* in_pObject,
                                                                       const IStateAware::StateGroupEntry& in_entry,
                                                                       std::uint32_t in_position, bool in_bRemoved)
    : StateAwareUndo(in_pObject, in_bRemoved ? L"Remove State Group" : L"Add State Group"), m_entry(in_entry),
      m_position(in_position), m_bRemoved(in_bRemoved)
{
}

bool StateAwareUndo_AddRemoveStateGroup::Add()
{
    CSmartPtr<IZObject> hold;
    IStateAware* pAware = GetStateAware(hold);
    const CSmartPtr<IZObject> group = FindStateObject(m_entry.group);
    if (!pAware || !group)
        return false;
    pAware->AddStateGroup(m_entry.group, group->GetName(), m_position, m_entry.syncType);
    return true;
}

bool StateAwareUndo_AddRemoveStateGroup::Remove()
{
    CSmartPtr<IZObject> hold;
    IStateAware* pAware = GetStateAware(hold);
    if (!pAware)
        return false;
    pAware->RemoveStateGroup(m_entry.group);
    return true;
}

StateAwareUndo_SetStateProperties::StateAwareUndo_SetStateProperties(const IZObject* in_pObject,
                                                                     const IStateAware::StatePropertySet& in_names)
    : StateAwareUndo(in_pObject, L"Change State Properties"), m_names(in_names)
{
}

bool StateAwareUndo_SetStateProperties::Swap()
{
    CSmartPtr<IZObject> hold;
    IStateAware* pAware = GetStateAware(hold);
    if (!pAware)
        return false;
    IStateAware::StatePropertySet current = pAware->GetStateProperties();
    pAware->SetStateProperties(m_names);
    m_names.swap(current);
    return true;
}

StateAwareUndo_SetMusicSyncType::StateAwareUndo_SetMusicSyncType(const IZObject* in_pObject, const GUID& in_group,
                                                                 IStateAware::SyncType in_previous)
    : StateAwareUndo(in_pObject, L"Set Music Sync Type"), m_group(in_group), m_syncType(in_previous)
{
}

bool StateAwareUndo_SetMusicSyncType::Swap()
{
    CSmartPtr<IZObject> hold;
    if (IStateAware* pAware = GetStateAware(hold))
    {
        const IStateAware::SyncType current = pAware->GetStateGroupSyncType(m_group);
        pAware->SetStateGroupSyncType(m_group, m_syncType);
        m_syncType = current;
    }
    return true;
}
