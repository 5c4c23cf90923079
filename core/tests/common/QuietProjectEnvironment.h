#pragma once
// A project manager's environment for tests: no status timer, no source-control request.
#include "core/project/ProjectManager.h"

namespace ptest
{
inline ProjectManager::Environment QuietProjectEnvironment()
{
    ProjectManager::Environment env;
    env.createTimer = [](void*&, std::function<void()>, std::uint32_t, std::uint32_t) { return false; };
    env.killTimer = [](void*) {};
    env.requestStatus = [](const CStdStr<wchar_t>&) {};
    return env;
}
} // namespace ptest
