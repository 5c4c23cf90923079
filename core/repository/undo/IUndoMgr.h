#pragma once
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/repository/undo/IUndoEvent.h"

class IZObject;

// The undo manager service: a bounded history of steps, open groups that make
// several events one step, undo and redo. Main thread only.
class IUndoMgr : public za::host::IUndoMgr
{
public:
    // Flags of GetState.
    enum StateFlags : std::uint32_t
    {
        State_Undoing = 0x1,
        State_Redoing = 0x2,
        State_GroupOpen = 0x4,
        State_Adding = 0x8,
    };

    // The one manager, or null when there is none.
    static IUndoMgr* m_instance;

    // Records an event; ownership passes in, also when refused (the event is
    // then deleted). False when refused (null, busy, suspended) or when the
    // event is not necessary.
    bool AddEvent(IUndoEvent* in_pEvent) override = 0;
    // Opens a group (null makes a plain ComplexUndoEvent); ownership passes in.
    // A plug-in's group keeps its own name. False, with the group deleted,
    // while busy or suspended.
    bool OpenGroup(za::host::IComplexUndoEvent* in_pGroup) override = 0;
    // Closes the innermost group and records it; a single sub-event is recorded
    // alone unless in_bKeepAsGroup. An empty group records nothing (true).
    // While recording is suspended the group is still closed and recorded.
    // False when no group is open or the manager is busy (the group then stays
    // open), or when what it holds is not necessary.
    bool CloseGroup(const CStdStr<wchar_t>& in_name, bool in_bKeepAsGroup) override = 0;
    // Discards the innermost group and what it holds, undoing nothing; also
    // while suspended. False when no group is open or the manager is busy.
    bool CancelGroup() override = 0;
    // Neither busy nor suspended.
    bool IsRecording() override = 0;
    // An undo, a redo or an AddEvent is running.
    bool IsBusy() override = 0;
    // Up to in_uCount steps; false when nothing ran or the last step failed.
    virtual bool Undo(std::uint32_t in_uCount) = 0;
    virtual bool Redo(std::uint32_t in_uCount) = 0;
    // Names of every undoable step, newest first / every redoable step,
    // next to redo first. False (list empty) when nothing can be undone/redone.
    virtual bool GetUndoNames(std::vector<CStdStr<wchar_t>>& out_names) = 0;
    virtual bool GetRedoNames(std::vector<CStdStr<wchar_t>>& out_names) = 0;
    // Name of the next step to undo / redo; false (text empty) when none.
    virtual bool GetUndoName(CStdStr<wchar_t>& out_name) = 0;
    virtual bool GetRedoName(CStdStr<wchar_t>& out_name) = 0;
    // Marker of the newest undoable step concerning the object (null object:
    // steps that touched no work unit). Compare only; never dereference.
    virtual IUndoEvent* GetLastUndoEventFor(const IZObject* in_pObject) = 0;
    virtual bool CanUndo() = 0;
    virtual bool CanRedo() = 0;
    // Empties both histories and destroys the open groups. Always true.
    virtual bool Clear() = 0;
    virtual std::uint32_t GetState() = 0;
    // false raises the suspend count, true lowers it (never below 0); returns
    // the new count.
    virtual std::uint32_t SuspendRecording(bool in_bResume) = 0;
    // The same on the lock count; while locked nothing can be undone or redone.
    virtual std::uint32_t LockUndoRedo(bool in_bUnlock) = 0;

    ~IUndoMgr() override = default;
};
