#include "persist/service/PersistHandlerRegistry.h"

#include "persist/service/IPersistHandler.h"

void PersistHandlerRegistry::RegisterHandler(IPersistHandler* in_pHandler)
{
    if (in_pHandler != nullptr)
        m_handlers.emplace(in_pHandler->GetElementNameRO(), in_pHandler);
}

void PersistHandlerRegistry::UnregisterHandler(IPersistHandler* in_pHandler)
{
    if (in_pHandler != nullptr)
        m_handlers.erase(in_pHandler->GetElementNameRO());
}

IPersistHandler* PersistHandlerRegistry::FindHandler(const ROString& in_elementName)
{
    auto found = m_handlers.find(in_elementName);
    return found == m_handlers.end() ? nullptr : found->second;
}
