#pragma once
// "ModulatorLfo": a low-frequency oscillator modulator.
#include "persist/handlers/ListedObjectPersistHandler.h"

class ModulatorLfoPersistHandler final : public ListedObjectPersistHandler
{
public:
    ModulatorLfoPersistHandler() : ListedObjectPersistHandler("ModulatorLfo", {L"Comment", L"PropertyList", L"ReferenceList"}) {}

private:
    ~ModulatorLfoPersistHandler() override = default;
};
