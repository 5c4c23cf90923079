#pragma once
// The conversion settings of an object (the operations come with the conversion layer).
// An object that has the layer answers its accessor with it; the others with null.
class IConversionAware
{
protected:
    virtual ~IConversionAware() = default;
};
