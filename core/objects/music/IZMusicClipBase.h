#pragma once
// The music clips and event cues; their operations come with their classes.
#include "core/objectmodel/IZObject.h"

class IZMusicClipBase : public IZObject
{
};
