#include "core/objects/containers/ZActorMixer.h"

namespace
{
// The class of "ActorMixer" in the object definitions, whose declared defaults a new one takes.
const std::uint32_t kActorMixerClassId = 0x080010u;
} // namespace

ZActorMixer::ZActorMixer(std::uint32_t in_creationFlags) : ZAudioNode<IZActorMixer>(&kActorMixerClassId, in_creationFlags)
{
}
