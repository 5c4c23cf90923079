#include "persist/service/PersistableFactoryRegistry.h"

#include <string_view>

#include "base/strings/Utf8.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjectFactory.h"

bool PersistableFactoryRegistry::RegisterFactory(const CStdStr<wchar_t>& in_typeName, IPersistableFactory* in_pFactory)
{
    if (!m_factories.emplace(in_typeName, in_pFactory).second)
        return false;
    std::string utf8;
    if (za::Utf8OfWideForm(in_typeName, utf8))
        m_factoriesUtf8.emplace(std::move(utf8), in_pFactory);
    return true;
}

void PersistableFactoryRegistry::UnregisterFactory(const CStdStr<wchar_t>& in_typeName)
{
    m_factories.erase(in_typeName);
    std::string utf8;
    if (za::Utf8OfWideForm(in_typeName, utf8))
        m_factoriesUtf8.erase(utf8);
}

IPersistable* PersistableFactoryRegistry::CreatePersistable(const CStdStr<wchar_t>& in_typeName, std::uint32_t in_flags)
{
    auto found = m_factories.find(in_typeName);
    if (found == m_factories.end() || found->second == nullptr)
        return nullptr;
    return found->second->CreatePersistable(in_typeName, in_flags);
}

IPersistable* PersistableFactoryRegistry::CreatePersistableUtf8(const char* in_szTypeName, std::uint32_t in_flags)
{
    const std::string_view name(in_szTypeName ? in_szTypeName : "");
    const auto found = m_factoriesUtf8.find(name);
    // A miss may still be text that is no well-formed UTF-8, whose wide form replaces the
    // ill-formed bytes: the wide entries decide it.
    if (found == m_factoriesUtf8.end())
        return CreatePersistable(CStdStr<wchar_t>(za::Utf8ToWide(name)), in_flags);
    if (found->second == nullptr)
        return nullptr;
    return found->second->CreatePersistableUtf8(in_szTypeName ? in_szTypeName : "", in_flags);
}
