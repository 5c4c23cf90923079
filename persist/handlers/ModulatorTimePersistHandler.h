#pragma once
// "ModulatorTime": a time modulator.
#include "persist/handlers/ListedObjectPersistHandler.h"

class ModulatorTimePersistHandler final : public ListedObjectPersistHandler
{
public:
    ModulatorTimePersistHandler() : ListedObjectPersistHandler("ModulatorTime", {L"Comment", L"PropertyList", L"ReferenceList"}) {}

private:
    ~ModulatorTimePersistHandler() override = default;
};
