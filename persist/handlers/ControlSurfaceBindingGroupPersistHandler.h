#pragma once
// "ControlSurfaceBindingGroup": a group of control-surface bindings; it names no other object.
#include "persist/handlers/ListedObjectPersistHandler.h"

class ControlSurfaceBindingGroupPersistHandler final : public ListedObjectPersistHandler
{
public:
    ControlSurfaceBindingGroupPersistHandler() : ListedObjectPersistHandler("ControlSurfaceBindingGroup", {L"Comment", L"PropertyList", L"ChildrenList"}) {}

private:
    ~ControlSurfaceBindingGroupPersistHandler() override = default;
};
