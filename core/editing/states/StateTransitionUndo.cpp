#include "core/editing/states/StateTransitionUndo.h"

#include "base/strings/DisplayText.h"

namespace
{
// Localised once and kept.
CStdStr<wchar_t> UndoNameOf(const wchar_t* in_pszName)
{
    return StringHelp::Localize(in_pszName);
}
} // namespace

StateTransitionUndo::StateTransitionUndo(const IZStateGroup* in_pGroup, const GUID& in_transition,
                                         const wchar_t* in_pszName)
    : TypedObjectUndo<IZStateGroup>(in_pGroup), m_transition(in_transition), m_pszName(in_pszName)
{
}

bool StateTransitionUndo::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = UndoNameOf(m_pszName);
    return true;
}

bool StateTransitionUndo::Find(CSmartPtr<IZStateGroup>& out_group, IStateTransition*& out_pTransition) const
{
    out_group = GetObjectW();
    out_pTransition = out_group ? out_group->FindTransition(m_transition) : nullptr;
    return out_pTransition != nullptr;
}

StateTransitionUndo_Create::StateTransitionUndo_Create(const IZStateGroup* in_pGroup, const GUID& in_transition,
                                                       const GUID& in_start, const GUID& in_end, bool in_bShared)
    : StateTransitionUndo_Create(in_pGroup, in_transition, in_start, in_end, in_bShared, L"Add State Transition")
{
}

StateTransitionUndo_Create::StateTransitionUndo_Create(const IZStateGroup* in_pGroup, const GUID& in_transition,
                                                       const GUID& in_start, const GUID& in_end, bool in_bShared,
                                                       const wchar_t* in_pszName)
    : StateTransitionUndo(in_pGroup, in_transition, in_pszName), m_start(in_start), m_end(in_end),
      m_bShared(in_bShared)
{
}

bool StateTransitionUndo_Create::Undo()
{
    return Remove();
}

bool StateTransitionUndo_Create::Redo()
{
    return Add() != nullptr;
}

bool StateTransitionUndo_Create::Remove()
{
    const CSmartPtr<IZStateGroup> group = GetObjectW();
    return group && group->RemoveTransitionByID(m_transition);
}

IStateTransition* StateTransitionUndo_Create::Add()
{
    const CSmartPtr<IZStateGroup> group = GetObjectW();
    return group ? group->AddTransition(m_start, m_end, m_bShared, &m_transition) : nullptr;
}

StateTransitionUndo_Delete::StateTransitionUndo_Delete(const IZStateGroup* in_pGroup, const GUID& in_transition,
                                                       const GUID& in_start, const GUID& in_end, bool in_bShared,
                                                       double in_time)
    : StateTransitionUndo_Create(in_pGroup, in_transition, in_start, in_end, in_bShared, L"Remove State Transition"),
      m_time(in_time)
{
}

bool StateTransitionUndo_Delete::Undo()
{
    IStateTransition* pTransition = Add();
    if (!pTransition)
        return false;
    pTransition->SetTime(&m_time);
    return true;
}

StateTransitionUndo_SetStart::StateTransitionUndo_SetStart(const IZStateGroup* in_pGroup, const GUID& in_transition,
                                                           const GUID& in_previous)
    : StateTransitionUndo_Set(in_pGroup, in_transition, L"Change Transition Start"), m_value(in_previous)
{
}

bool StateTransitionUndo_SetStart::Swap()
{
    CSmartPtr<IZStateGroup> group;
    IStateTransition* pTransition = nullptr;
    if (!Find(group, pTransition))
        return false;
    const GUID current = pTransition->GetStart();
    const bool bResult = pTransition->SetStart(m_value, CStdStr<wchar_t>());
    m_value = current;
    return bResult;
}

StateTransitionUndo_SetEnd::StateTransitionUndo_SetEnd(const IZStateGroup* in_pGroup, const GUID& in_transition,
                                                       const GUID& in_previous)
    : StateTransitionUndo_Set(in_pGroup, in_transition, L"Change Transition End"), m_value(in_previous)
{
}

bool StateTransitionUndo_SetEnd::Swap()
{
    CSmartPtr<IZStateGroup> group;
    IStateTransition* pTransition = nullptr;
    if (!Find(group, pTransition))
        return false;
    const GUID current = pTransition->GetEnd();
    const bool bResult = pTransition->SetEnd(m_value, CStdStr<wchar_t>());
    m_value = current;
    return bResult;
}

StateTransitionUndo_SetTime::StateTransitionUndo_SetTime(const IZStateGroup* in_pGroup, const GUID& in_transition,
                                                         double in_previous)
    : StateTransitionUndo_Set(in_pGroup, in_transition, L"Change Transition Time"), m_value(in_previous)
{
}

bool StateTransitionUndo_SetTime::Swap()
{
    CSmartPtr<IZStateGroup> group;
    IStateTransition* pTransition = nullptr;
    if (!Find(group, pTransition))
        return false;
    const double current = pTransition->GetTime();
    pTransition->SetTime(&m_value);
    m_value = current;
    return true;
}

StateTransitionUndo_SetShared::StateTransitionUndo_SetShared(const IZStateGroup* in_pGroup, const GUID& in_transition,
                                                             bool in_bPrevious)
    : StateTransitionUndo_Set(in_pGroup, in_transition, L"Share Transition"), m_value(in_bPrevious)
{
}

bool StateTransitionUndo_SetShared::Swap()
{
    CSmartPtr<IZStateGroup> group;
    IStateTransition* pTransition = nullptr;
    if (!Find(group, pTransition))
        return false;
    const bool current = pTransition->IsShared();
    pTransition->SetShared(m_value);
    m_value = current;
    return true;
}

StateUndo_SetOwner::StateUndo_SetOwner(const IZCustomState* in_pCustomState, const GUID& in_owner)
    : TypedObjectUndo<IZCustomState>(in_pCustomState), m_owner(in_owner)
{
}

bool StateUndo_SetOwner::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = UndoNameOf(L"Set State Owner");
    return true;
}

bool StateUndo_SetOwner::Swap()
{
    const CSmartPtr<IZCustomState> customState = GetObjectW();
    if (!customState)
        return false;
    IZObject* pPrevious = customState->GetOwner();
    const GUID previous = pPrevious ? pPrevious->GetGuid() : GUID{};
    const CSmartPtr<IZObject> owner = FindUndoObject<IZObject>(m_owner);
    customState->SetOwner(owner.Get());
    m_owner = previous;
    return true;
}
