#pragma once
// How the awareness layers hand their undo events to the undo manager and ask whether it is
// replaying a step.
#include "core/objectmodel/IPropertySet.h"
#include "core/repository/undo/IUndoEvent.h"
#include "core/repository/undo/IUndoMgr.h"

namespace MixinUndo
{
// The manager takes the event (and deletes it when it does not record); without a manager the
// event is deleted.
inline void Record(IUndoEvent* in_pEvent)
{
    if (!in_pEvent)
        return;
    if (IUndoMgr* pUndo = IUndoMgr::m_instance)
        pUndo->AddEvent(in_pEvent);
    else
        delete in_pEvent;
}

// Undoing or redoing.
inline bool IsBusy()
{
    return IUndoMgr::m_instance && IUndoMgr::m_instance->IsBusy();
}

// Makes a new group event of class G, for the scopes below.
using GroupMaker = IComplexUndoEvent* (*)();
template <class G> IComplexUndoEvent* NewGroup()
{
    return new G();
}

// A group that closes at scope end under the name its event class gives (or the name given);
// opens only when asked to and the manager records.
class ScopedGroup
{
public:
    ScopedGroup(bool in_bOpen, IComplexUndoEvent* in_pGroup)
    {
        if (in_bOpen && IUndoMgr::m_instance)
            m_bOpen = IUndoMgr::m_instance->OpenGroup(in_pGroup);
        else
            delete in_pGroup;
    }
    // The same, with the event made only when it is handed to the manager: values are set far
    // more often with recording off (a load) than on.
    ScopedGroup(bool in_bOpen, GroupMaker in_makeGroup)
    {
        if (in_bOpen && IUndoMgr::m_instance)
            m_bOpen = IUndoMgr::m_instance->OpenGroup(in_makeGroup());
    }
    ~ScopedGroup()
    {
        if (m_bOpen && IUndoMgr::m_instance && !IUndoMgr::m_instance->CloseGroup(CStdStr<wchar_t>(), false))
            IUndoMgr::m_instance->CancelGroup();
    }
    ScopedGroup(const ScopedGroup&) = delete;
    ScopedGroup& operator=(const ScopedGroup&) = delete;

private:
    bool m_bOpen = false;
};

// The object's "setting a value" state (0x4) for the scope, with one undo group named after its
// first event, so that what the layers record while a value is set joins one step.
class ScopedValueSet
{
public:
    ScopedValueSet(IPropertySet& io_object, IComplexUndoEvent* in_pGroup)
        : m_object(io_object), m_group(io_object.IsUndoEnabled(), in_pGroup)
    {
        m_object.PushStateFlags(IPropertySet::State_SettingValue);
    }
    ScopedValueSet(IPropertySet& io_object, GroupMaker in_makeGroup)
        : m_object(io_object), m_group(io_object.IsUndoEnabled(), in_makeGroup)
    {
        m_object.PushStateFlags(IPropertySet::State_SettingValue);
    }
    ~ScopedValueSet() { m_object.PopStateFlags(IPropertySet::State_SettingValue); }
    ScopedValueSet(const ScopedValueSet&) = delete;
    ScopedValueSet& operator=(const ScopedValueSet&) = delete;

private:
    IPropertySet& m_object;
    ScopedGroup m_group;
};
} // namespace MixinUndo
