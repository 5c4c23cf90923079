#pragma once
#include <map>
#include <string>

#include "base/strings/Utf8NameMap.h"
#include "core/services/IPersistService.h"

class PersistableFactoryRegistry : public IPersistableFactoryRegistry
{
public:
    bool RegisterFactory(const CStdStr<wchar_t>& in_typeName, IPersistableFactory* in_pFactory) override;
    void UnregisterFactory(const CStdStr<wchar_t>& in_typeName) override;
    IPersistable* CreatePersistable(const CStdStr<wchar_t>& in_typeName, std::uint32_t in_flags) override;
    IPersistable* CreatePersistableUtf8(const char* in_szTypeName, std::uint32_t in_flags) override;

private:
    // Ordered by UTF-16 code units, case-sensitive.
    std::map<std::wstring, IPersistableFactory*> m_factories;
    // The same entries by the UTF-8 form of their names, for the names that are valid UTF-16.
    za::Utf8NameMap<IPersistableFactory*> m_factoriesUtf8;
};
