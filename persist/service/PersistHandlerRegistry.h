#pragma once
#include <map>

#include "persist/service/IPersistHandlerRegistry.h"

class PersistHandlerRegistry : public IPersistHandlerRegistry
{
public:
    void RegisterHandler(IPersistHandler* in_pHandler) override;
    void UnregisterHandler(IPersistHandler* in_pHandler) override;
    IPersistHandler* FindHandler(const ROString& in_elementName) override;

    // Forgets every entry; the handlers are not touched.
    void Clear() { m_handlers.clear(); }
    bool IsEmpty() const { return m_handlers.empty(); }

private:
    // Interned names compare by identity: an exact, case-sensitive match.
    std::map<ROString, IPersistHandler*, ROStringLess> m_handlers;
};
