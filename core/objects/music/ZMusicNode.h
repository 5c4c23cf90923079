#pragma once
// The media stack of the music nodes of interface I: the media mix-ins without the media-node
// layer, on routing and sends. Values may differ per platform.
#include "core/objectmodel/ZAuxRoutable.h"
#include "core/objectmodel/ZConversionAware.h"
#include "core/objectmodel/ZEffectAware.h"
#include "core/objectmodel/ZModifierAware.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objectmodel/ZParamControlAware.h"
#include "core/objectmodel/ZPositionAware.h"
#include "core/objectmodel/ZRoutable.h"
#include "core/objectmodel/ZStateAware.h"

template <class I>
using ZMusicNodeStack = ZConversionAware<ZEffectAware<
    ZPositionAware<ZStateAware<ZModifierAware<ZParamControlAware<ZRoutable<ZAuxRoutable<ZObjectBase<I, 1>>>>>>>>>;

template <class I>
class ZMusicNode : public ZMusicNodeStack<I>
{
public:
    ZMusicNode(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : ZMusicNodeStack<I>(in_pClassId, in_creationFlags)
    {
    }
};
