#include "persist/service/PersistRegistries.h"

namespace PersistRegistries
{
namespace
{
// Written only by the service's Init and Term, on the thread that loads projects.
IPersistHandlerRegistry* g_pHandlers = nullptr;
IPersistableFactoryRegistry* g_pFactories = nullptr;
} // namespace

IPersistHandlerRegistry* GetHandlerRegistry()
{
    return g_pHandlers;
}

IPersistableFactoryRegistry* GetFactoryRegistry()
{
    return g_pFactories;
}

void Publish(IPersistHandlerRegistry* in_pHandlers, IPersistableFactoryRegistry* in_pFactories)
{
    g_pHandlers = in_pHandlers;
    g_pFactories = in_pFactories;
}
} // namespace PersistRegistries
