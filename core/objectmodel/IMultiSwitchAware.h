#pragma once
// The arguments and entries of a dialogue event or music switch container (the operations come with the multi-switch layer).
// An object that has the layer answers its accessor with it; the others with null.
class IMultiSwitchAware
{
protected:
    virtual ~IMultiSwitchAware() = default;
};
