#pragma once
// The interface of the class ZMusicSwitchContainer; its operations come with the class's behaviour.
#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objects/media/IZBaseMediaNode.h"

class IZMusicSwitchContainer : public IZMusicNode, public IMultiSwitchAware, public IMusicTransitionAware, public IMusicStingerAware
{
};
