#pragma once
// The extra base of the positioning layer: copies the owned Position and Panner objects into
// another object. Objects that have it can be told apart by a cast.
class IZObject;

class ZPositionAwareBase
{
public:
    // The target gets a duplicate of this object's Position object; nothing when this object
    // has none or the target has no positioning.
    virtual void CopyPositionTo(IZObject* in_pTarget) const = 0;
    // The target gets a duplicate of this object's Panner, or none when this object has none.
    virtual void CopyPannerTo(IZObject* in_pTarget) const = 0;

protected:
    virtual ~ZPositionAwareBase() = default;
};
