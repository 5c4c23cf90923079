#pragma once
// "ModulatorEnvelope": an envelope modulator.
#include "persist/handlers/ListedObjectPersistHandler.h"

class ModulatorEnvelopePersistHandler final : public ListedObjectPersistHandler
{
public:
    ModulatorEnvelopePersistHandler() : ListedObjectPersistHandler("ModulatorEnvelope", {L"Comment", L"PropertyList", L"ReferenceList"}) {}

private:
    ~ModulatorEnvelopePersistHandler() override = default;
};
