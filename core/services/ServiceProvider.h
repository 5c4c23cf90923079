#pragma once
#include <functional>
#include <set>
#include <unordered_map>

#include "base/fs/Path.h"
#include "pluginloader/PluginContainerInterface.h"
#include "core/services/IServiceProvider.h"

// Creates a service; answers null (or the optional-service dummy) when the
// service is not available.
using ServiceFactory = std::function<IServiceBase*()>;
using ServiceFactoryTable = std::unordered_map<unsigned, ServiceFactory>;
// Called with a new service after it is registered and before its Init.
using ServiceHook = std::function<void(IServiceBase*)>;
using ServiceHookTable = std::unordered_map<unsigned, ServiceHook>;

// The export of the UI support library that adds or replaces factories by id.
extern "C" using MergeServicesFunction = void(ServiceFactoryTable& io_factories);

// The program's service registry: creates services in one fixed order, hands
// them out by id and ends them in reverse order. Takes no lock: Init and Term
// run on the main thread; between them GetService may be called anywhere.
class ServiceProvider : public za::IServiceProvider, public dv_zorrin_plugin_cpp_base_instance
{
public:
    enum Mode
    {
        Console = 0,  // the core factory table alone
        Graphical = 1 // the core factory table after the UI support library's MergeServices
    };

    // An empty registry; becomes za::g_serviceProviderInstance.
    ServiceProvider();
    // The same, with another UI support library than the product's (tests).
    explicit ServiceProvider(const za::Path& in_uiSupportLibrary);
    // Clears za::g_serviceProviderInstance and frees the UI support library.
    // Does not end services: Term must have run.
    ~ServiceProvider() override;

    ServiceProvider(const ServiceProvider&) = delete;
    ServiceProvider& operator=(const ServiceProvider&) = delete;

    // Every id of the creation order, in the given mode.
    void Init(Mode in_eMode, const ServiceHookTable* in_pHooks = nullptr);
    // Graphical mode without the UI support library or its MergeServices
    // creates nothing; a mode value other than the two does nothing.
    void Init(Mode in_eMode, const std::set<unsigned>& in_ids, const ServiceHookTable* in_pHooks = nullptr);
    // Creates, registers and initialises, in creation order, the ids of the set
    // that are not registered yet. An id without a factory in the table, or
    // whose factory answers null or the dummy, stays unserved.
    void Init(const std::set<unsigned>& in_ids, const ServiceFactoryTable& in_factories,
              const ServiceHookTable* in_pHooks = nullptr);
    // Terminates and destroys every service in reverse creation order; an
    // object served under several ids ends when its last id is released.
    // Harmless on an empty registry.
    void Term();

    IServiceBase* GetService(unsigned in_uId) const override;
    bool ProvidesService(unsigned in_uId) const override;

    // The ids of the creation order.
    static std::set<unsigned> GetAllServices();
    // The ids in creation order.
    static const std::vector<unsigned>& GetCreationOrder();
    // The factories of the core library, built once.
    static const ServiceFactoryTable& GetCoreFactoryTable();

private:
    za::Path m_uiSupportLibrary;
    void* m_hUiSupportLibrary = nullptr;
    std::unordered_map<IServiceBase*, int> m_objects; // object -> number of ids serving it
    std::unordered_map<unsigned, IServiceBase*> m_services;
};
