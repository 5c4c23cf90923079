#pragma once
// The core's undo events and undo manager as the plug-in bridges see them. The
// core implements these; this library depends on nothing but the interfaces.
#include <cstdint>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"

namespace za::host
{
// One undoable step, owned by whoever holds it (the undo manager or a group)
// and destroyed through the virtual destructor.
class IUndoEvent
{
public:
    virtual ~IUndoEvent() = default;
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    // False when the step has no name.
    virtual bool GetName(CStdStr<wchar_t>& out_name) = 0;
    // False when the step changes nothing and need not be kept.
    virtual bool IsNecessary() = 0;
    // The object the step concerns; the null GUID for none.
    virtual DV::ZorrinAuthoringAPI::DvGuid GetObjectID() = 0;
    virtual bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) = 0;
};

// A step made of sub-events, which it owns.
class IComplexUndoEvent : public IUndoEvent
{
public:
    // Takes ownership of the event.
    virtual bool AddEvent(IUndoEvent* in_pEvent) = 0;
    virtual bool IsEmpty() = 0;
    // With exactly one sub-event: takes it out and hands it to the caller;
    // otherwise null.
    virtual IUndoEvent* ExtractSingleSubEvent() = 0;
};

// The operations of the core's undo manager that plug-ins reach.
class IUndoMgr
{
public:
    virtual ~IUndoMgr() = default;
    // Takes ownership also when it refuses (the event is then destroyed).
    virtual bool AddEvent(IUndoEvent* in_pEvent) = 0;
    // Null opens a plain group; a given group is owned from here on.
    virtual bool OpenGroup(IComplexUndoEvent* in_pGroup) = 0;
    // False when no group is open; without in_bKeepAsGroup a group of one
    // event is replaced by that event.
    virtual bool CloseGroup(const CStdStr<wchar_t>& in_name, bool in_bKeepAsGroup) = 0;
    virtual bool CancelGroup() = 0;
    virtual bool IsRecording() = 0;
    // An undo, a redo or the addition of an event is in progress.
    virtual bool IsBusy() = 0;
};
} // namespace za::host
