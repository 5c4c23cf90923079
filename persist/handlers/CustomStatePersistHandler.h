#pragma once
// "CustomState": the values one state-aware object takes in one state, inside the object's "StateInfo".
#include "persist/handlers/ListedObjectPersistHandler.h"

class CustomStatePersistHandler final : public ListedObjectPersistHandler
{
public:
    CustomStatePersistHandler() : ListedObjectPersistHandler("CustomState", {L"Comment", L"PropertyList"}) {}

private:
    ~CustomStatePersistHandler() override = default;
};
