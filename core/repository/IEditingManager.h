#pragma once
// The editing-state service (service 111): whether the project is being auditioned. Reached
// through the registry; callers treat a registry without it as not in playback.
class IEditingManager
{
public:
    // True while any owner holds a playback count above 0.
    virtual bool IsInPlayback() const = 0;

protected:
    ~IEditingManager() = default;
};
