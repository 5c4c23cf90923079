#pragma once
// "Switch": a switch of a switch group, one of the group's children.
#include "persist/handlers/ListedObjectPersistHandler.h"

class SwitchPersistHandler final : public ListedObjectPersistHandler
{
public:
    SwitchPersistHandler() : ListedObjectPersistHandler("Switch", {L"Comment"}) {}

private:
    ~SwitchPersistHandler() override = default;
};
