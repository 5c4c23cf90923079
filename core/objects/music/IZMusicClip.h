#pragma once
// The interface of the class ZMusicClip; its operations come with the class's behaviour.
#include "core/objects/music/IZMusicClipBase.h"

class IZMusicClip : public IZMusicClipBase
{
};
