#pragma once
#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/project/IZProject.h"

// The project service (service 101), as the core's services use it.
class IProjectManager
{
public:
    virtual ~IProjectManager() = default;
    // The open project; null when none is open.
    virtual IZProject* GetProject() const = 0;
    // The name of the project's platform with that GUID; empty for the null
    // GUID or an unknown platform.
    virtual CStdStr<wchar_t> GetPlatformName(const DV::ZorrinAuthoringAPI::DvGuid& in_platform) const = 0;

    // The program's project service; null when none exists.
    static inline IProjectManager* m_pInstance = nullptr;
};
