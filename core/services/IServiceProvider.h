#pragma once
#include "core/services/IServiceBase.h"

namespace za
{
// How the rest of the system reaches the program's service registry.
class IServiceProvider
{
public:
    virtual ~IServiceProvider() = default;
    // The service registered under the id; null when none is.
    virtual IServiceBase* GetService(unsigned in_uId) const = 0;
    virtual bool ProvidesService(unsigned in_uId) const = 0;
};

// The program's registry; null while none exists.
extern IServiceProvider* g_serviceProviderInstance;
} // namespace za
