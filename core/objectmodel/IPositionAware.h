#pragma once
// The positioning of an object: its Position and Panner objects (the operations come with the positioning layer).
// An object that has the layer answers its accessor with it; the others with null.
class IPositionAware
{
protected:
    virtual ~IPositionAware() = default;
};
