#pragma once
// "ControlSurfaceSession": a control-surface session with its binding groups as children.
#include "persist/handlers/ListedObjectPersistHandler.h"

class ControlSurfaceSessionPersistHandler final : public ListedObjectPersistHandler
{
public:
    ControlSurfaceSessionPersistHandler() : ListedObjectPersistHandler("ControlSurfaceSession", {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList"}) {}

private:
    ~ControlSurfaceSessionPersistHandler() override = default;
};
