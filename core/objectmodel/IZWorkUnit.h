#pragma once
// What the object kernel asks of a work unit: whether its content is loaded.
class IZWorkUnit
{
public:
    // False for a work unit the user unloaded.
    virtual bool IsLoaded() const = 0;

protected:
    ~IZWorkUnit() = default;
};
