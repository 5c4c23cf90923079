#pragma once

// The originals analyzer as the views see it: they suspend its background work while they move
// or copy original files and resume it afterwards.
class IOriginalsAnalyzer
{
public:
    // Restarts the worker thread, which continues with the tasks still queued. Looks neither at
    // the preference nor at whether a project is loaded.
    virtual void Resume() = 0;
    // Stops the worker thread (waiting at most 5000 ms); queued tasks wait for Resume.
    virtual void Suspend() = 0;

protected:
    ~IOriginalsAnalyzer() = default;
};
