#pragma once
// The actor-mixer (object type 4): groups sounds, containers and other actor-mixers so that
// they share routing, sends, positioning, effects, conversion settings, states, game-parameter
// controls and randomizers through the override rules of its layers. It plays nothing itself
// and has no MIDI settings; everything it does comes from the audio-node chain.
#include <cstdint>

#include "core/objects/containers/IZActorMixer.h"
#include "core/objects/media/ZAudioNode.h"

class ZActorMixer final : public ZAudioNode<IZActorMixer>
{
public:
    explicit ZActorMixer(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ActorMixer; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ActorMixer"; }
    bool GetNodeFlag() const override { return true; }
};
