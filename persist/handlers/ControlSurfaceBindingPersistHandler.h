#pragma once
// "ControlSurfaceBinding": one control-surface binding; it holds no children.
#include "persist/handlers/ListedObjectPersistHandler.h"

class ControlSurfaceBindingPersistHandler final : public ListedObjectPersistHandler
{
public:
    ControlSurfaceBindingPersistHandler() : ListedObjectPersistHandler("ControlSurfaceBinding", {L"Comment", L"PropertyList", L"ReferenceList"}) {}

private:
    ~ControlSurfaceBindingPersistHandler() override = default;
};
