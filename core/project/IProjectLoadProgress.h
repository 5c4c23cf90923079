#pragma once
// What project loading asks of its progress display and of the program's load UI.
#include <vector>

#include "base/strings/StdStr.h"

class IProjectLoadProgress
{
public:
    // Shows a short text such as "Loading Project...".
    virtual void SetCurrentOperation(const CStdStr<wchar_t>& in_text) = 0;

protected:
    ~IProjectLoadProgress() = default;
};

class IProjectLoadUiHandler
{
public:
    // True when the user accepts upgrading the listed documents of the project.
    virtual bool ConfirmMigration(const std::vector<CStdStr<wchar_t>>& in_documents,
                                  const CStdStr<wchar_t>& in_projectPath) const = 0;

protected:
    ~IProjectLoadUiHandler() = default;
};
