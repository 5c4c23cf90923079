#pragma once
// The undo events of a state group's transitions and of a custom state's owner. They keep GUIDs
// (group, transition, states) and find the objects again at every step.
#include "core/objects/gamesyncs/IZState.h"
#include "core/repository/undo/TypedObjectUndo.h"

class StateTransitionUndo : public TypedObjectUndo<IZStateGroup>
{
public:
    StateTransitionUndo(const IZStateGroup* in_pGroup, const GUID& in_transition, const wchar_t* in_pszName);
    bool GetName(CStdStr<wchar_t>& out_name) override;

protected:
    // The live group and its transition; false when either is gone.
    bool Find(CSmartPtr<IZStateGroup>& out_group, IStateTransition*& out_pTransition) const;

    GUID m_transition;
    const wchar_t* m_pszName;
};

// "Add State Transition": undo removes it, redo adds it again with the same id.
class StateTransitionUndo_Create : public StateTransitionUndo
{
public:
    StateTransitionUndo_Create(const IZStateGroup* in_pGroup, const GUID& in_transition, const GUID& in_start,
                               const GUID& in_end, bool in_bShared);
    bool Undo() override;
    bool Redo() override;

protected:
    StateTransitionUndo_Create(const IZStateGroup* in_pGroup, const GUID& in_transition, const GUID& in_start,
                               const GUID& in_end, bool in_bShared, const wchar_t* in_pszName);
    bool Remove();
    IStateTransition* Add();

    GUID m_start, m_end;
    bool m_bShared;
};

// "Remove State Transition": undo adds it again with its time, redo removes it.
class StateTransitionUndo_Delete : public StateTransitionUndo_Create
{
public:
    StateTransitionUndo_Delete(const IZStateGroup* in_pGroup, const GUID& in_transition, const GUID& in_start,
                               const GUID& in_end, bool in_bShared, double in_time);
    bool Undo() override;
    bool Redo() override { return Remove(); }

private:
    double m_time;
};

// The events that swap one value of a transition.
class StateTransitionUndo_Set : public StateTransitionUndo
{
public:
    using StateTransitionUndo::StateTransitionUndo;
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    virtual bool Swap() = 0;
};

class StateTransitionUndo_SetStart : public StateTransitionUndo_Set
{
public:
    StateTransitionUndo_SetStart(const IZStateGroup* in_pGroup, const GUID& in_transition, const GUID& in_previous);
    bool Swap() override;

private:
    GUID m_value;
};

class StateTransitionUndo_SetEnd : public StateTransitionUndo_Set
{
public:
    StateTransitionUndo_SetEnd(const IZStateGroup* in_pGroup, const GUID& in_transition, const GUID& in_previous);
    bool Swap() override;

private:
    GUID m_value;
};

class StateTransitionUndo_SetTime : public StateTransitionUndo_Set
{
public:
    StateTransitionUndo_SetTime(const IZStateGroup* in_pGroup, const GUID& in_transition, double in_previous);
    bool Swap() override;

private:
    double m_value;
};

class StateTransitionUndo_SetShared : public StateTransitionUndo_Set
{
public:
    StateTransitionUndo_SetShared(const IZStateGroup* in_pGroup, const GUID& in_transition, bool in_bPrevious);
    bool Swap() override;

private:
    bool m_value;
};

// "Set State Owner": swaps the custom state's owner with the kept one (by GUID).
class StateUndo_SetOwner : public TypedObjectUndo<IZCustomState>
{
public:
    StateUndo_SetOwner(const IZCustomState* in_pCustomState, const GUID& in_owner);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Swap();

    GUID m_owner;
};
