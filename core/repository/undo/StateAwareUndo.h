#pragma once
// The undo events of an object's state configuration. Each keeps the object's GUID and replays
// the change through the object's IStateAware, found again by GUID.
#include <cstdint>

#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/undo/TypedObjectUndo.h"

class StateAwareUndo : public TypedObjectUndo<IZObject>
{
public:
    StateAwareUndo(const IZObject* in_pObject, const wchar_t* in_pszName);
    bool GetName(CStdStr<wchar_t>& out_name) override
    {
        out_name = m_name;
        return true;
    }

protected:
    // The live object's state interface; null when the object is gone.
    IStateAware* GetStateAware(CSmartPtr<IZObject>& out_hold) const;

    CStdStr<wchar_t> m_name;
};

// "Change State Usage": the custom state of one state before and after the change.
class StateAwareUndo_SetCustomState : public StateAwareUndo
{
public:
    StateAwareUndo_SetCustomState(const IZObject* in_pObject, const GUID& in_state, const GUID& in_before,
                                  const GUID& in_after);
    bool Undo() override { return Apply(m_before); }
    bool Redo() override { return Apply(m_after); }

private:
    // A custom state that is gone counts as none.
    bool Apply(const GUID& in_customState);

    GUID m_state, m_before, m_after;
};

// "Add State Group" or "Remove State Group": the group, its sync type and its position.
class StateAwareUndo_AddRemoveStateGroup : public StateAwareUndo
{
public:
    StateAwareUndo_AddRemoveStateGroup(const IZObject* in_pObject, const IStateAware::StateGroupEntry& in_entry,
                                       std::uint32_t in_position, bool in_bRemoved);
    bool Undo() override { return m_bRemoved ? Add() : Remove(); }
    bool Redo() override { return m_bRemoved ? Remove() : Add(); }

private:
    bool Add();
    bool Remove();

    IStateAware::StateGroupEntry m_entry;
    std::uint32_t m_position;
    bool m_bRemoved;
};

// "Change State Properties": undo and redo swap the kept list with the object's.
class StateAwareUndo_SetStateProperties : public StateAwareUndo
{
public:
    StateAwareUndo_SetStateProperties(const IZObject* in_pObject, const IStateAware::StatePropertySet& in_names);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }

private:
    bool Swap();

    IStateAware::StatePropertySet m_names;
};

// "Set Music Sync Type": undo and redo swap the kept sync type of the group with the object's.
class StateAwareUndo_SetMusicSyncType : public StateAwareUndo
{
public:
    StateAwareUndo_SetMusicSyncType(const IZObject* in_pObject, const GUID& in_group,
                                    IStateAware::SyncType in_previous);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }

private:
    bool Swap();

    GUID m_group;
    IStateAware::SyncType m_syncType;
};
