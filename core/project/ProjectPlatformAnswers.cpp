#include "core/project/ProjectPlatformAnswers.h"

#include "base/strings/NoCaseStringComp.h"
#include "core/project/IProjectManager.h"
#include "core/project/IZPlatform.h"

ProjectPlatformAnswers& ProjectPlatformAnswers::Instance()
{
    static ProjectPlatformAnswers s_instance;
    return s_instance;
}

std::vector<GUID> ProjectPlatformAnswers::GetPlatformList() const
{
    std::vector<GUID> platforms;
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    const IZProject* pProject = pProjects ? pProjects->GetProject() : nullptr;
    if (!pProject)
        return platforms;
    for (const auto& platform : pProject->GetPlatforms())
        platforms.push_back(platform->GetGuid());
    return platforms;
}

namespace
{
const IZProject* OpenProjectForPlatforms()
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    return pProjects ? pProjects->GetProject() : nullptr;
}

bool SameNameIgnoringAsciiCase(const CStdStr<wchar_t>& in_left, const CStdStr<wchar_t>& in_right)
{
    const za::NoCaseStringComp less;
    return !less(in_left, in_right) && !less(in_right, in_left);
}
} // namespace

GUID ProjectPlatformAnswers::GetPlatformID(const CStdStr<wchar_t>& in_name) const
{
    const IZProject* pProject = OpenProjectForPlatforms();
    if (!pProject)
        return {};
    for (const auto& platform : pProject->GetPlatforms())
    {
        if (SameNameIgnoringAsciiCase(platform->GetName(), in_name))
            return platform->GetGuid();
    }
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    const GUID current = pProjects->CurrentPlatformGUID();
    if (!(current == GUID{}) && pProjects->GetPlatformName(current) == in_name)
        return current;
    return {};
}

std::vector<GUID> ProjectPlatformAnswers::GetPlatformsIDFromReferencePlatform(const CStdStr<wchar_t>& in_baseName) const
{
    std::vector<GUID> platforms;
    const IZProject* pProject = OpenProjectForPlatforms();
    if (!pProject)
        return platforms;
    for (const auto& platform : pProject->GetPlatforms())
    {
        if (SameNameIgnoringAsciiCase(platform->GetBasePlatformName(), in_baseName))
            platforms.push_back(platform->GetGuid());
    }
    return platforms;
}

CStdStr<wchar_t> ProjectPlatformAnswers::GetPlatformName(const GUID& in_platform) const
{
    const IZProject* pProject = OpenProjectForPlatforms();
    if (!pProject || in_platform == GUID{})
        return {};
    for (const auto& platform : pProject->GetPlatforms())
    {
        if (platform->GetGuid() == in_platform)
            return platform->GetName();
    }
    return {};
}
