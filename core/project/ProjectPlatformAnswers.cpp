#include "core/project/ProjectPlatformAnswers.h"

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
