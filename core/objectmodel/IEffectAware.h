#pragma once
// The effect slots of an object (the operations come with the effect layer).
// An object that has the layer answers its accessor with it; the others with null.
class IEffectAware
{
protected:
    virtual ~IEffectAware() = default;
};
