#pragma once
// "Panner": the pan position object of a position-aware object, inside "PositioningInfo".
#include "persist/handlers/ListedObjectPersistHandler.h"

class PannerPersistHandler final : public ListedObjectPersistHandler
{
public:
    PannerPersistHandler() : ListedObjectPersistHandler("Panner", {L"PropertyList"}) {}

private:
    ~PannerPersistHandler() override = default;
};
