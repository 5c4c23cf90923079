#pragma once
#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"

// One undoable step. Events are made with new and handed to the undo manager
// (or to an open group), which owns them from then on and deletes them
// through the virtual destructor.
class IUndoEvent
{
public:
    virtual ~IUndoEvent() = default;
    // Takes the step back; false when it failed.
    virtual bool Undo() = 0;
    // Takes the step again; false when it failed.
    virtual bool Redo() = 0;
    // The menu text of the step; false when the step has no name.
    virtual bool GetName(CStdStr<wchar_t>& out_name) = 0;
    // False when the step changes nothing and need not be kept.
    virtual bool IsNecessary() = 0;
    // The object the step concerns; the null GUID for none.
    virtual DV::ZorrinAuthoringAPI::DvGuid GetObjectID() = 0;
    // Lines describing the step for diagnostics, each beginning with the indent.
    virtual bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) = 0;
};

// A step made of sub-events, which it owns.
class IComplexUndoEvent : public IUndoEvent
{
public:
    // Appends the event (ownership passes in); always true.
    virtual bool AddEvent(IUndoEvent* in_pEvent) = 0;
    virtual bool IsEmpty() = 0;
    // With exactly one sub-event: removes it from the list and hands it to the
    // caller; otherwise null and nothing changes.
    virtual IUndoEvent* ExtractSingleSubEvent() = 0;
    virtual void SetName(const CStdStr<wchar_t>& in_name) = 0;
};
