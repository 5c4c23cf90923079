#pragma once
// The media stack of the nodes that play MIDI (sound and the three containers).
#include "core/objects/media/ZAudioNode.h"

template <class I>
class ZMidiNode : public ZAudioNode<I>
{
public:
    ZMidiNode(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : ZAudioNode<I>(in_pClassId, in_creationFlags)
    {
    }
};
