#include "core/services/ServiceProvider.h"

#include <cstdio>
#include <string>

#include "base/system/Library.h"
#include "core/services/analytics/AnalyticsAnonymousAutoItem.h"

namespace za
{
IServiceProvider* g_serviceProviderInstance = nullptr;
}

OptionalServiceDummy& OptionalServiceDummy::Instance()
{
    static OptionalServiceDummy s_instance;
    return s_instance;
}

namespace
{
const za::Path& ProductUiSupportLibrary()
{
    static const za::Path s_path(za::GetLibraryName(L"ZorrinlibUI"));
    return s_path;
}
} // namespace

ServiceProvider::ServiceProvider() : ServiceProvider(ProductUiSupportLibrary()) {}

ServiceProvider::ServiceProvider(const za::Path& in_uiSupportLibrary) : m_uiSupportLibrary(in_uiSupportLibrary)
{
    za::g_serviceProviderInstance = this;
}

ServiceProvider::~ServiceProvider()
{
    if (za::g_serviceProviderInstance == this)
        za::g_serviceProviderInstance = nullptr;
    if (m_hUiSupportLibrary)
        za::FreeLibrary(m_hUiSupportLibrary);
}

const std::vector<unsigned>& ServiceProvider::GetCreationOrder()
{
    static const std::vector<unsigned> s_order = {
        105, 103, 137, 123, 100, 104, 122, 138, 135, 110, 154, 102, 117, 148, 116, 115,
        152, 121, 101, 155, 108, 118, 119, 109, 111, 120, 139, 114, 151, 124, 125, 126,
        127, 130, 131, 133, 136, 112, 140, 150, 141, 146, 144, 145, 149, 153};
    return s_order;
}

std::set<unsigned> ServiceProvider::GetAllServices()
{
    const std::vector<unsigned>& order = GetCreationOrder();
    return std::set<unsigned>(order.begin(), order.end());
}

void ServiceProvider::Init(Mode in_eMode, const ServiceHookTable* in_pHooks)
{
    Init(in_eMode, GetAllServices(), in_pHooks);
}

void ServiceProvider::Init(Mode in_eMode, const std::set<unsigned>& in_ids, const ServiceHookTable* in_pHooks)
{
    if (in_eMode == Console)
    {
        // The external tool API server needs the UI support library loaded,
        // though console mode keeps the core factories.
        if (!m_hUiSupportLibrary && in_ids.count(114) != 0)
            m_hUiSupportLibrary = za::LoadLibraryW(m_uiSupportLibrary);
        Init(in_ids, GetCoreFactoryTable(), in_pHooks);
    }
    else if (in_eMode == Graphical)
    {
        if (!m_hUiSupportLibrary)
            m_hUiSupportLibrary = za::LoadLibraryW(m_uiSupportLibrary);
        if (!m_hUiSupportLibrary)
            return;
        auto* pMerge =
            reinterpret_cast<MergeServicesFunction*>(za::priv::GetProcAddress(m_hUiSupportLibrary, "MergeServices"));
        if (!pMerge)
            return;
        ServiceFactoryTable merged = GetCoreFactoryTable();
        pMerge(merged);
        Init(in_ids, merged, in_pHooks);
    }
}

void ServiceProvider::Init(const std::set<unsigned>& in_ids, const ServiceFactoryTable& in_factories,
                           const ServiceHookTable* in_pHooks)
{
    for (unsigned uId : GetCreationOrder())
    {
        if (in_ids.count(uId) == 0 || m_services.count(uId) != 0)
            continue;

        AnalyticsAnonymousAutoItem timing(ROString("zorrin/serviceprovider/init/" + std::to_string(uId)));

        auto factory = in_factories.find(uId);
        if (factory == in_factories.end() || !factory->second)
        {
            // A program asked for a service this build cannot make: say so
            // rather than leave the caller guessing why GetService is null.
            std::fprintf(stderr, "Zorrin: no factory for service %u; the service is not started.\n", uId);
            continue;
        }

        IServiceBase* pService = factory->second();
        if (pService == nullptr || pService == &OptionalServiceDummy::Instance())
            continue;

        m_services.emplace(uId, pService);
        auto object = m_objects.find(pService);
        if (object != m_objects.end())
        {
            ++object->second;
            continue;
        }
        m_objects.emplace(pService, 1);
        if (in_pHooks)
        {
            auto hook = in_pHooks->find(uId);
            if (hook != in_pHooks->end() && hook->second)
                hook->second(pService);
        }
        pService->Init();
    }
}

void ServiceProvider::Term()
{
    const std::vector<unsigned>& order = GetCreationOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
    {
        auto service = m_services.find(*it);
        if (service == m_services.end())
            continue;
        IServiceBase* pService = service->second;
        auto object = m_objects.find(pService);
        if (object == m_objects.end())
            continue;
        m_services.erase(service);
        if (--object->second > 0)
            continue;
        m_objects.erase(object);
        pService->Term();
        pService->Destroy();
    }
}

IServiceBase* ServiceProvider::GetService(unsigned in_uId) const
{
    auto it = m_services.find(in_uId);
    return it == m_services.end() ? nullptr : it->second;
}

bool ServiceProvider::ProvidesService(unsigned in_uId) const
{
    return m_services.count(in_uId) != 0;
}
