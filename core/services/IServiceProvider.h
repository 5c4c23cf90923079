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

// The service served under the id when it implements I; null without a registry, without
// the service or when it is of another kind.
template <class I>
I* FindService(unsigned in_uId)
{
    IServiceProvider* pProvider = g_serviceProviderInstance;
    return pProvider ? dynamic_cast<I*>(pProvider->GetService(in_uId)) : nullptr;
}
} // namespace za
