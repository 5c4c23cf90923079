#include "persist/service/PersistHandlerRegistry.h"

#include <string_view>

#include "persist/service/IPersistHandler.h"

PersistHandlerRegistry::PersistHandlerRegistry()
{
    // Every element of a load is looked up here: sparse buckets keep a look-up to one text
    // comparison, as the table rehashes a neighbour's key to walk a shared bucket.
    m_handlersByText.max_load_factor(0.25f);
}

void PersistHandlerRegistry::RegisterHandler(IPersistHandler* in_pHandler)
{
    if (in_pHandler == nullptr)
        return;
    const ROString name = in_pHandler->GetElementNameRO();
    if (m_handlers.emplace(name, in_pHandler).second)
        m_handlersByText.emplace(name.c_str(), in_pHandler);
}

void PersistHandlerRegistry::UnregisterHandler(IPersistHandler* in_pHandler)
{
    if (in_pHandler == nullptr)
        return;
    const ROString name = in_pHandler->GetElementNameRO();
    if (m_handlers.erase(name) != 0)
    {
        const auto found = m_handlersByText.find(std::string_view(name.c_str()));
        if (found != m_handlersByText.end())
            m_handlersByText.erase(found);
    }
}

IPersistHandler* PersistHandlerRegistry::FindHandler(const ROString& in_elementName)
{
    auto found = m_handlers.find(in_elementName);
    return found == m_handlers.end() ? nullptr : found->second;
}

IPersistHandler* PersistHandlerRegistry::FindHandlerUtf8(const char* in_szUtf8Name)
{
    const auto found = m_handlersByText.find(std::string_view(in_szUtf8Name ? in_szUtf8Name : ""));
    return found == m_handlersByText.end() ? nullptr : found->second;
}

void PersistHandlerRegistry::Clear()
{
    m_handlers.clear();
    m_handlersByText.clear();
}
