#pragma once
// Tells two processes that open the same project apart: a non-blocking exclusive lock on a file
// named by a hash of the project's path, in the user's runtime folder ($XDG_RUNTIME_DIR), or,
// without one, in a folder of the user's own that no one else may enter. The lock is held while
// the object lives (or until Release), and the system drops it when the process ends.
#include "base/strings/StdStr.h"

class ProjectInstanceLock
{
public:
    enum class Outcome
    {
        Acquired,
        // Another open file holds the lock: the project is open elsewhere.
        HeldElsewhere,
        // No safe folder or lock file could be had; nothing is held.
        Unavailable,
    };

    ProjectInstanceLock() = default;
    ~ProjectInstanceLock() { Release(); }
    ProjectInstanceLock(const ProjectInstanceLock&) = delete;
    ProjectInstanceLock& operator=(const ProjectInstanceLock&) = delete;

    // Releases a lock held before, then tries the project's. Back-slashes and slashes name the
    // same project. Runtime folder: in_runtimeFolder when given, else $XDG_RUNTIME_DIR.
    Outcome Acquire(const CStdStr<wchar_t>& in_projectPath, const std::string& in_runtimeFolder = {});
    // Nothing when none is held.
    void Release();
    bool IsHeld() const { return m_fd >= 0; }
    // The lock file of the project (native form); empty when no safe folder exists.
    static std::string LockFilePath(const CStdStr<wchar_t>& in_projectPath, const std::string& in_runtimeFolder = {});

private:
    int m_fd = -1;
};
