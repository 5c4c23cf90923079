#pragma once
// "Modifier": a randomizer of one property value, inside the "ModifierInfo" of a property list.
#include "persist/handlers/ListedObjectPersistHandler.h"

class ModifierPersistHandler final : public ListedObjectPersistHandler
{
public:
    ModifierPersistHandler() : ListedObjectPersistHandler("Modifier", {L"PropertyList"}) {}

private:
    ~ModifierPersistHandler() override = default;
};
