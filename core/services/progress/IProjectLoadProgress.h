#pragma once
#include "base/strings/StdStr.h"

// The progress shown while a project loads.
class IProjectLoadProgress
{
public:
    // Ends the progress object.
    virtual void Destroy() = 0;
    virtual void SetCurrentOperation(const CStdStr<wchar_t>& in_operation) = 0;

protected:
    ~IProjectLoadProgress() = default;
};
