#pragma once
// The interface of the class ZMusicPlaylistItem; its operations come with the class's behaviour.
#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IZObject.h"

class IZMusicPlaylistItem : public IZObject, public IModifierAware
{
};
