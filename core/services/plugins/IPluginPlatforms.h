#pragma once
// The platform table as the plug-in descriptions need it: base platforms by name, and the base
// platform of a project platform. The project side installs it in the registry.
#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"

class IPluginPlatforms
{
public:
    using Guid = DV::ZorrinAuthoringAPI::DvGuid;

    virtual ~IPluginPlatforms() = default;
    // False (out untouched) when no base platform has that name.
    virtual bool FindBasePlatform(const CStdStr<wchar_t>& in_name, Guid& out_basePlatformId) const = 0;
    // The base platform id of the project's platform with that GUID; the zero id when none.
    virtual Guid GetBasePlatform(const Guid& in_platform) const = 0;
};
