#pragma once
// The transitions between music objects (the operations come with the music layers).
// An object that has the layer answers its accessor with it; the others with null.
class IMusicTransitionAware
{
protected:
    virtual ~IMusicTransitionAware() = default;
};
