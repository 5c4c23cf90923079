#pragma once
#include "core/repository/undo/ComplexUndoEvent.h"

// Marks the event of one property-value change: outside a group the undo
// manager wraps such events in a PropertySetUndoGroup and merges bursts of
// them into one step.
class IPropertyValueUndo
{
public:
    virtual ~IPropertyValueUndo() = default;
};

// The step that holds a burst of property-value changes. Its name is that of
// its one change, or the distinct names of its changes joined by ", ".
class PropertySetUndoGroup : public ComplexUndoEvent
{
public:
    // Appends to out as it stands. Distinct names in ordinal order; a name
    // longer than 100 characters ends the text with "..." instead. Always
    // true; a group without sub-events leaves out unchanged.
    bool GetName(CStdStr<wchar_t>& out_name) override;
};
