#include "persist/service/PersistableFactoryRegistry.h"

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjectFactory.h"

bool PersistableFactoryRegistry::RegisterFactory(const CStdStr<wchar_t>& in_typeName, IPersistableFactory* in_pFactory)
{
    return m_factories.emplace(in_typeName, in_pFactory).second;
}

void PersistableFactoryRegistry::UnregisterFactory(const CStdStr<wchar_t>& in_typeName)
{
    m_factories.erase(in_typeName);
}

IPersistable* PersistableFactoryRegistry::CreatePersistable(const CStdStr<wchar_t>& in_typeName, std::uint32_t in_flags)
{
    auto found = m_factories.find(in_typeName);
    if (found == m_factories.end() || found->second == nullptr)
        return nullptr;
    return found->second->CreatePersistable(in_typeName, in_flags);
}
