#pragma once
// "Event": an event; its actions are its children.
#include "persist/handlers/ListedObjectPersistHandler.h"

class EventPersistHandler final : public ListedObjectPersistHandler
{
public:
    EventPersistHandler() : ListedObjectPersistHandler("Event", {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList"}) {}

private:
    ~EventPersistHandler() override = default;
};
