#include "core/editing/states/StateTransition.h"

#include <cstring>

#include "core/editing/states/StateTransitionUndo.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
constexpr std::int32_t kStartReferenceKind = 22;
constexpr std::int32_t kEndReferenceKind = 23;

GUID TargetOf(const CSmartPtr<IObjectReference>& in_ref)
{
    return in_ref ? in_ref->GetTargetGuid() : GUID{};
}

CStdStr<wchar_t> NameOf(const CSmartPtr<IObjectReference>& in_ref)
{
    return in_ref ? in_ref->GetTargetName() : CStdStr<wchar_t>();
}
} // namespace

StateTransition::StateTransition(IZStateGroup* in_pGroup, const GUID& in_id) : m_id(in_id), m_pGroup(in_pGroup) {}

StateTransition::~StateTransition()
{
    ReleaseReferences();
}

void StateTransition::ReleaseReferences()
{
    m_end = nullptr;
    m_start = nullptr;
}

GUID StateTransition::GetStart() const
{
    return TargetOf(m_start);
}

CStdStr<wchar_t> StateTransition::GetStartName() const
{
    return NameOf(m_start);
}

GUID StateTransition::GetEnd() const
{
    return TargetOf(m_end);
}

CStdStr<wchar_t> StateTransition::GetEndName() const
{
    return NameOf(m_end);
}

bool StateTransition::SetStart(const GUID& in_state, const CStdStr<wchar_t>& in_name)
{
    return SetEndpoint(m_start, true, in_state, in_name);
}

bool StateTransition::SetEnd(const GUID& in_state, const CStdStr<wchar_t>& in_name)
{
    return SetEndpoint(m_end, false, in_state, in_name);
}

bool StateTransition::SetEndpoint(CSmartPtr<IObjectReference>& io_ref, bool in_bStart, const GUID& in_state,
                                  const CStdStr<wchar_t>& in_name)
{
    const GUID previous = TargetOf(io_ref);
    if (previous == in_state)
        return true;
    if (m_pGroup && m_pGroup->IsUndoEnabled())
    {
        if (in_bStart)
            MixinUndo::Record(new StateTransitionUndo_SetStart(m_pGroup, m_id, previous));
        else
            MixinUndo::Record(new StateTransitionUndo_SetEnd(m_pGroup, m_id, previous));
    }
    CSmartPtr<IObjectReference> replacement;
    if (!(in_state == GUID{}))
        replacement.Attach(new ObjectReference<IZState>(this, in_state, in_name, GUID{},
                                                        in_bStart ? kStartReferenceKind : kEndReferenceKind,
                                                        ROString(), GUID{}, ROString(), 0));
    io_ref = replacement;
    if (m_pGroup)
        m_pGroup->MarkModified();
    Announce(in_bStart ? StateNotify::rosStart : StateNotify::rosEnd, previous);
    return true;
}

void StateTransition::SetTime(const double* in_pTime)
{
    if (!in_pTime || *in_pTime == m_time)
        return;
    if (m_pGroup && m_pGroup->IsUndoEnabled())
        MixinUndo::Record(new StateTransitionUndo_SetTime(m_pGroup, m_id, m_time));
    m_time = *in_pTime;
    if (m_pGroup)
        m_pGroup->MarkModified();
    Announce(StateNotify::rosTime, GUID{});
}

void StateTransition::SetShared(bool in_bShared)
{
    if (in_bShared == m_bShared)
        return;
    if (m_pGroup && m_pGroup->IsUndoEnabled())
        MixinUndo::Record(new StateTransitionUndo_SetShared(m_pGroup, m_id, m_bShared));
    m_bShared = in_bShared;
    if (m_pGroup)
        m_pGroup->MarkModified();
    Announce(StateNotify::rosShared, GUID{});
}

bool StateTransition::IsSameAs(const IStateTransition* in_pOther) const
{
    return in_pOther && GetStart() == in_pOther->GetStart() && GetEnd() == in_pOther->GetEnd();
}

bool StateTransition::LessThan(const IStateTransition* in_pOther) const
{
    if (!in_pOther)
        return false;
    const GUID mine = GetStart();
    const GUID other = in_pOther->GetStart();
    return std::memcmp(&mine, &other, sizeof(GUID)) < 0;
}

void StateTransition::OnReferenceTargetRenamed(IObjectReference*)
{
    if (m_pGroup)
        m_pGroup->MarkModified();
}

void StateTransition::Announce(const ROString& in_event, const GUID& in_previous)
{
    if (!ZObjNotify::CanNotify(m_pGroup) || (m_pGroup->GetStateFlags() & IPropertySet::State_Loading) != 0)
        return;
    StateNotify::StateTransNotifyParam param(in_event, m_pGroup);
    param.m_pTransition = this;
    param.m_previousState = in_previous;
    INotifyMgr::m_pInstance->Notify(StateNotify::rosStateTrans, &param);
}
