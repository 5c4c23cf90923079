#pragma once
#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "pluginloader/HostUndoInterfaces.h"

// One undoable step. Events are made with new and handed to the undo manager
// (or to an open group), which owns them from then on and deletes them
// through the virtual destructor. The core's events are the ones plug-ins see:
// Undo and Redo take the step back or again (false when it failed), GetName
// gives the menu text (false without one), IsNecessary is false for a step
// that changes nothing, GetObjectID is the null GUID for no object.
using IUndoEvent = za::host::IUndoEvent;

// A step made of sub-events, which it owns: the plug-ins' group, plus a name
// that the undo manager gives it when it closes the group.
class IComplexUndoEvent : public za::host::IComplexUndoEvent
{
public:
    virtual void SetName(const CStdStr<wchar_t>& in_name) = 0;
};
