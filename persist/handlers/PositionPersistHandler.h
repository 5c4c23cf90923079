#pragma once
// "Position": the positioning object of a position-aware object, inside "PositioningInfo"; its 2-D paths are its children.
#include "persist/handlers/ListedObjectPersistHandler.h"

class PositionPersistHandler final : public ListedObjectPersistHandler
{
public:
    PositionPersistHandler() : ListedObjectPersistHandler("Position", {L"Comment", L"PropertyList", L"ChildrenList"}) {}

private:
    ~PositionPersistHandler() override = default;
};
