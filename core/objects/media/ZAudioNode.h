#pragma once
// The full media stack of interface I: routing and sends on the object base, then the media
// mix-ins. Values may differ per platform.
#include "core/objectmodel/ZAuxRoutable.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objectmodel/ZRoutable.h"
#include "core/objects/media/ZBaseMediaNode.h"

template <class I>
class ZAudioNode : public ZBaseMediaNode<ZRoutable<ZAuxRoutable<ZObjectBase<I, 1>>>>
{
    using Base = ZBaseMediaNode<ZRoutable<ZAuxRoutable<ZObjectBase<I, 1>>>>;

public:
    ZAudioNode(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : Base(in_pClassId, in_creationFlags)
    {
    }
};
