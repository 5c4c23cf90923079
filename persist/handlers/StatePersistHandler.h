#pragma once
// "State": a state of a state group, one of the group's children.
#include "persist/handlers/ListedObjectPersistHandler.h"

class StatePersistHandler final : public ListedObjectPersistHandler
{
public:
    StatePersistHandler() : ListedObjectPersistHandler("State", {L"Comment", L"PropertyList"}) {}

private:
    ~StatePersistHandler() override = default;
};
