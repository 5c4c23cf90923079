#pragma once
// "Argument": an argument of the dialogue-event family; its values are its children.
#include "persist/handlers/ListedObjectPersistHandler.h"

class ArgumentPersistHandler final : public ListedObjectPersistHandler
{
public:
    ArgumentPersistHandler() : ListedObjectPersistHandler("Argument", {L"Comment", L"ChildrenList"}) {}

private:
    ~ArgumentPersistHandler() override = default;
};
