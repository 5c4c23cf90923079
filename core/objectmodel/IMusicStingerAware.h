#pragma once
// The stingers of a music object (the operations come with the music layers).
// An object that has the layer answers its accessor with it; the others with null.
class IMusicStingerAware
{
protected:
    virtual ~IMusicStingerAware() = default;
};
