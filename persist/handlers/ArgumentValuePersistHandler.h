#pragma once
// "ArgumentValue": one value of an argument; the common object form only.
#include "persist/handlers/ListedObjectPersistHandler.h"

class ArgumentValuePersistHandler final : public ListedObjectPersistHandler
{
public:
    ArgumentValuePersistHandler() : ListedObjectPersistHandler("ArgumentValue", {L"Comment"}) {}

private:
    ~ArgumentValuePersistHandler() override = default;
};
