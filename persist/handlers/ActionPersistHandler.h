#pragma once
// "Action": an action of an event.
#include "persist/handlers/ListedObjectPersistHandler.h"

class ActionPersistHandler final : public ListedObjectPersistHandler
{
public:
    ActionPersistHandler() : ListedObjectPersistHandler("Action", {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList"}) {}

private:
    ~ActionPersistHandler() override = default;
};
