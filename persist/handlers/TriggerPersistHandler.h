#pragma once
// "Trigger": a trigger.
#include "persist/handlers/ListedObjectPersistHandler.h"

class TriggerPersistHandler final : public ListedObjectPersistHandler
{
public:
    TriggerPersistHandler() : ListedObjectPersistHandler("Trigger", {L"Comment", L"PropertyList"}) {}

private:
    ~TriggerPersistHandler() override = default;
};
