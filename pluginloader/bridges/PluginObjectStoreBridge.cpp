#include "pluginloader/bridges/PluginObjectStoreBridge.h"

#include "pluginloader/IPluginHostObjectStore.h"
#include "pluginloader/IPluginHostPropertySet.h"
#include "pluginloader/bridges/PluginPropertySetBridge.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

namespace
{
IPluginHostPropertySet* HostSetOf(DV::Zorrin::IPluginPropertySet* in_pObject)
{
    auto* pBridge = dynamic_cast<PluginPropertySetBridge*>(in_pObject);
    return pBridge != nullptr ? pBridge->GetHostPropertySet() : nullptr;
}
} // namespace

PluginPropertySetBridge* PluginObjectStoreBridge::BridgeFor(IPluginHostPropertySet* in_pObject)
{
    if (in_pObject == nullptr)
        return nullptr;
    if (PluginPropertySetBridge* pExisting = in_pObject->GetBridge())
        return pExisting;
    auto* pBridge = new PluginPropertySetBridge(m_pHost, in_pObject);
    in_pObject->HookBridge(pBridge, true);
    return pBridge;
}

bool PluginObjectStoreBridge::InsertObjectAt(const char16_t* in_pszList, std::uint32_t in_uIndex,
                                             DV::Zorrin::IPluginPropertySet* in_pObject)
{
    return m_pStore != nullptr &&
           m_pStore->InsertObjectAt(PluginTextHelpers::NameFromUtf16(in_pszList), in_uIndex, HostSetOf(in_pObject));
}

bool PluginObjectStoreBridge::RemoveObject(DV::Zorrin::IPluginPropertySet* in_pObject)
{
    return m_pStore != nullptr && m_pStore->RemoveObject(HostSetOf(in_pObject));
}

DV::Zorrin::IPluginPropertySet* PluginObjectStoreBridge::GetObject(const char16_t* in_pszList, std::uint32_t in_uIndex)
{
    if (m_pStore == nullptr)
        return nullptr;
    return BridgeFor(m_pStore->GetObject(PluginTextHelpers::NameFromUtf16(in_pszList), in_uIndex));
}

std::uint32_t PluginObjectStoreBridge::CountObjects(const char16_t* in_pszList)
{
    return m_pStore != nullptr ? m_pStore->CountObjects(PluginTextHelpers::NameFromUtf16(in_pszList)) : 0;
}

DV::Zorrin::IPluginPropertySet* PluginObjectStoreBridge::CreateObject(const char16_t* in_pszClassName)
{
    if (m_pStore == nullptr)
        return nullptr;
    return BridgeFor(m_pStore->CreateObject(PluginTextHelpers::NameFromUtf16(in_pszClassName)));
}

bool PluginObjectStoreBridge::DeleteObject(DV::Zorrin::IPluginPropertySet* in_pObject)
{
    return m_pStore != nullptr && m_pStore->DeleteObject(HostSetOf(in_pObject));
}

std::uint32_t PluginObjectStoreBridge::CountLists()
{
    return m_pStore != nullptr ? m_pStore->CountLists() : 0;
}

std::uint32_t PluginObjectStoreBridge::ListNameAt(std::uint32_t in_uIndex, char16_t* out_pBuffer, std::uint32_t in_uSize)
{
    if (m_pStore == nullptr)
        return 0;
    ROString name;
    const std::uint32_t result = m_pStore->ListNameAt(in_uIndex, name);
    PluginTextHelpers::Utf8ToUtf16(name.c_str(), SIZE_MAX, out_pBuffer, in_uSize);
    return result;
}
