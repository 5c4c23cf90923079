#pragma once
// The placeholder source of media that the game supplies at run time (object type 55).
#include "core/objects/media/IAudioSourceBase.h"

class IZExternalSource : public IAudioSourceBase
{
};
