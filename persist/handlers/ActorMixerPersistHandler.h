#pragma once
// "ActorMixer": an actor-mixer, the common form of the audio hierarchy and nothing of its own.
#include "persist/handlers/AudioNodePersistHandler.h"

class ActorMixerPersistHandler final : public AudioNodePersistHandler
{
public:
    ActorMixerPersistHandler() : AudioNodePersistHandler("ActorMixer") {}

private:
    ~ActorMixerPersistHandler() override = default;
};
