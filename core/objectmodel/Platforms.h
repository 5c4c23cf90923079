#pragma once
// The platforms of the open project, answered by the project structure through its own slot.
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IProjectPlatforms
{
public:
    virtual ~IProjectPlatforms() = default;
    // The GUIDs of the project's platforms in project order; none without a project.
    virtual std::vector<GUID> GetPlatformList() const { return {}; }
    // The project platform of that name (ASCII letters compared without case), else the current
    // platform when its name matches exactly; the null GUID when none.
    virtual GUID GetPlatformID(const CStdStr<wchar_t>&) const { return {}; }
    // The project's platforms whose base platform has that name (ASCII case ignored), in project
    // order; none when no platform is built on it.
    virtual std::vector<GUID> GetPlatformsIDFromReferencePlatform(const CStdStr<wchar_t>&) const { return {}; }
    // The name of the project's platform; empty for the null GUID or a platform the project lacks.
    virtual CStdStr<wchar_t> GetPlatformName(const GUID&) const { return {}; }
};

namespace Platforms
{
inline std::vector<GUID> GetPlatformList()
{
    return KernelSeam<IProjectPlatforms>::Get().GetPlatformList();
}
inline GUID GetPlatformID(const CStdStr<wchar_t>& in_name)
{
    return KernelSeam<IProjectPlatforms>::Get().GetPlatformID(in_name);
}
inline std::vector<GUID> GetPlatformsIDFromReferencePlatform(const CStdStr<wchar_t>& in_baseName)
{
    return KernelSeam<IProjectPlatforms>::Get().GetPlatformsIDFromReferencePlatform(in_baseName);
}
inline CStdStr<wchar_t> GetPlatformName(const GUID& in_platform)
{
    return KernelSeam<IProjectPlatforms>::Get().GetPlatformName(in_platform);
}
} // namespace Platforms
