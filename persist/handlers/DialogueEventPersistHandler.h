#pragma once
// "DialogueEvent": the common object form with its properties and references, then its
// arguments and entries.
#include "persist/handlers/ListedObjectPersistHandler.h"
#include "persist/handlers/MultiSwitchPersistHandler.h"

class DialogueEventPersistHandler final : public MultiSwitchPersistHandler<ListedObjectPersistHandler>
{
public:
    DialogueEventPersistHandler()
        : MultiSwitchPersistHandler("DialogueEvent", {L"Comment", L"PropertyList", L"ReferenceList"})
    {
    }

private:
    ~DialogueEventPersistHandler() override = default;
};
