#pragma once
#include <map>

#include "base/strings/Utf8NameMap.h"
#include "persist/service/IPersistHandlerRegistry.h"

class PersistHandlerRegistry : public IPersistHandlerRegistry
{
public:
    PersistHandlerRegistry();
    void RegisterHandler(IPersistHandler* in_pHandler) override;
    void UnregisterHandler(IPersistHandler* in_pHandler) override;
    IPersistHandler* FindHandler(const ROString& in_elementName) override;
    IPersistHandler* FindHandlerUtf8(const char* in_szUtf8Name) override;

    // Forgets every entry; the handlers are not touched.
    void Clear();
    bool IsEmpty() const { return m_handlers.empty(); }

private:
    // Interned names compare by identity: an exact, case-sensitive match.
    std::map<ROString, IPersistHandler*, ROStringLess> m_handlers;
    // The same entries keyed by their text, for look-ups of names that are not interned. Equal
    // texts are one interned name, so the two maps hold the same keys.
    za::Utf8NameMap<IPersistHandler*> m_handlersByText;
};
