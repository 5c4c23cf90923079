#pragma once
// One step of an event: what the sound engine does, and to which object, when the event is
// posted. Its stored "ActionType" encodes an action type and a scope; with scope One its
// "Target" names the object acted on. An action of scope All leaves alone the objects that its
// exceptions (its children) name.
#include "core/objectmodel/IZObject.h"
#include "core/services/globals/EventActionTables.h"

class IZEventAction : public IZObject
{
public:
    // The type and scope of the stored value; None for a value that is absent or not in the
    // table.
    virtual ZEventActionEnum::ZEventActionType GetActionType() const = 0;
    virtual ZEventActionEnum::ZEventActionScope GetActionScope() const = 0;
    // Whether "Scope" reads 1 (the action reaches every game object).
    virtual bool IsGlobal() const = 0;
    virtual void SetGlobal(bool in_bGlobal) = 0;
    // Whether the action's type is known; a new or loading action answers false until its
    // first check outside loading.
    virtual bool IsActionTypeValid() const = 0;
    virtual bool IsActionTypeKnown() const = 0;
    // Whether the action runs on the platform: a known type, included with its parents and,
    // for scope One, a target that is there and included.
    virtual bool IsIncludedOnPlatform(const GUID& in_platform) const = 0;
};

// The object that an action of scope All leaves alone, named by its "Target".
class IZEventActionException : public IZObject
{
};
