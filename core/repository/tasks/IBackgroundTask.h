#pragma once
#include <atomic>

#include "base/strings/StdStr.h"

// A unit of work for a background task manager, which owns it once added.
class IBackgroundTask
{
public:
    // Does the work on the manager's worker thread; should return early once *in_pCancel
    // becomes true.
    virtual void Execute(const std::atomic<bool>* in_pCancel) = 0;
    // The status-bar text while the task runs; empty shows nothing.
    virtual bool GetStatusText(CStdStr<wchar_t>& out_text) = 0;
    // Deletes the task. Called exactly once: after Execute, or when the task is dropped unrun.
    virtual void Destroy() = 0;

protected:
    ~IBackgroundTask() = default;
};
