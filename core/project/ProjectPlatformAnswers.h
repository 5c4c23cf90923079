#pragma once
// The object kernel's question about the project's platforms, answered from the open project.
#include "core/objectmodel/Platforms.h"

class ProjectPlatformAnswers final : public IProjectPlatforms
{
public:
    static ProjectPlatformAnswers& Instance();
    // The open project's platforms in project order; none without a project.
    std::vector<GUID> GetPlatformList() const override;
};
