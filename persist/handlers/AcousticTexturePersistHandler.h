#pragma once
// "AcousticTexture": the absorption of a surface.
#include "persist/handlers/ListedObjectPersistHandler.h"

class AcousticTexturePersistHandler final : public ListedObjectPersistHandler
{
public:
    AcousticTexturePersistHandler() : ListedObjectPersistHandler("AcousticTexture", {L"Comment", L"PropertyList"}) {}

private:
    ~AcousticTexturePersistHandler() override = default;
};
