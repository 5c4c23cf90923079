#pragma once
// The switch or state group that chooses among an object's children (the operations come with the switch layer).
// An object that has the layer answers its accessor with it; the others with null.
class ISwitchAware
{
protected:
    virtual ~ISwitchAware() = default;
};
