#pragma once
// The platforms of the open project, answered by the project structure through its own slot.
#include <vector>

#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IProjectPlatforms
{
public:
    virtual ~IProjectPlatforms() = default;
    // The GUIDs of the project's platforms in project order; none without a project.
    virtual std::vector<GUID> GetPlatformList() const { return {}; }
};

namespace Platforms
{
inline std::vector<GUID> GetPlatformList()
{
    return KernelSeam<IProjectPlatforms>::Get().GetPlatformList();
}
} // namespace Platforms
