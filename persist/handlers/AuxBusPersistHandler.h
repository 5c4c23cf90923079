#pragma once
// "AuxBus": an auxiliary bus, the common form of the audio hierarchy and nothing of its own.
#include "persist/handlers/AudioNodePersistHandler.h"

class AuxBusPersistHandler final : public AudioNodePersistHandler
{
public:
    AuxBusPersistHandler() : AudioNodePersistHandler("AuxBus") {}

private:
    ~AuxBusPersistHandler() override = default;
};
