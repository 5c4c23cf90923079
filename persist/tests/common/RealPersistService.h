#pragma once
// The persistence service as the program loads it: created through the persistence library.
#include "core/services/IPersistService.h"
#include "core/services/ServiceLibraries.h"

namespace pstest
{
// A new, not yet initialised service; null when the library or its entry point is missing.
inline IPersistService* CreateRealPersistService()
{
    static LibraryFunctionLoaderT<CreateServiceFunction> s_loader(ServiceLibraries::Persist(), "CreatePersistService");
    return dynamic_cast<IPersistService*>(
        ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::Persist(), "CreatePersistService"));
}
} // namespace pstest
