#pragma once
// The interface of the class ZMusicClipMidi; its operations come with the class's behaviour.
#include "core/objects/music/IZMusicClipBase.h"

class IZMusicClipMidi : public IZMusicClipBase
{
};
