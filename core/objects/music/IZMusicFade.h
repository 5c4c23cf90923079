#pragma once
// The interface of the class ZMusicFade: one of the four fades of a music transition.
#include <cstdint>

#include "core/objectmodel/IZObject.h"

class IZMusicFade : public IZObject
{
public:
    // The slot of the transition that holds the fade (IZMusicTransition::FadeType).
    virtual void SetTransitionFadeType(std::int32_t in_type) = 0;
};
