#pragma once
// The interface of the class ZMusicEventCue; its operations come with the class's behaviour.
#include "core/objects/music/IZMusicClipBase.h"

class IZMusicEventCue : public IZMusicClipBase
{
};
