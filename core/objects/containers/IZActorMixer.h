#pragma once
// The actor-mixer's interface: an audio node with no operation of its own.
#include "core/objects/media/IZBaseMediaNode.h"

class IZActorMixer : public IZAudioNode
{
};
