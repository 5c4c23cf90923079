#pragma once
// "EventActionException": an object an action leaves out. It is never written with children; a "ChildrenList" read is still loaded.
#include "persist/handlers/ListedObjectPersistHandler.h"

class EventActionExceptionPersistHandler final : public ListedObjectPersistHandler
{
public:
    EventActionExceptionPersistHandler() : ListedObjectPersistHandler("EventActionException", {L"Comment", L"PropertyList", L"ReferenceList"}) {}

private:
    ~EventActionExceptionPersistHandler() override = default;
};
