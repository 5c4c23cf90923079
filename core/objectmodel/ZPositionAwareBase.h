#pragma once
// The extra base of the positioning layer: objects that have it can be told apart by a cast.
class ZPositionAwareBase
{
protected:
    virtual ~ZPositionAwareBase() = default;
};
