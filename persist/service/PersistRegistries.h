#pragma once
// The two registries of the persistence service, published process-wide between the service's
// Init and Term (null outside that span) for the handlers and the document readers and writers.
class IPersistHandlerRegistry;
class IPersistableFactoryRegistry;

namespace PersistRegistries
{
IPersistHandlerRegistry* GetHandlerRegistry();
IPersistableFactoryRegistry* GetFactoryRegistry();

// Publishes both (null clears them).
void Publish(IPersistHandlerRegistry* in_pHandlers, IPersistableFactoryRegistry* in_pFactories);
} // namespace PersistRegistries
