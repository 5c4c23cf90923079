#pragma once
// An old-interface object store over a host object store. The property sets it
// hands out are the one bridge of each inner object, owned by the inner
// object's host property set.
#include "pluginloader/bridges/OldPluginServices.h"

class IPluginHost;
class IPluginHostObjectStore;
class IPluginHostPropertySet;
class PluginPropertySetBridge;

class PluginObjectStoreBridge : public DV::Zorrin::IPluginObjectStore
{
public:
    PluginObjectStoreBridge(IPluginHost* in_pHost, IPluginHostObjectStore* in_pStore)
        : m_pHost(in_pHost), m_pStore(in_pStore)
    {
    }
    virtual ~PluginObjectStoreBridge() = default;
    PluginObjectStoreBridge(const PluginObjectStoreBridge&) = delete;
    PluginObjectStoreBridge& operator=(const PluginObjectStoreBridge&) = delete;

    // A property set that is not a bridge of this library reaches the host as
    // null. Without a host store every operation answers false, null or 0.
    bool InsertObjectAt(const char16_t* in_pszList, std::uint32_t in_uIndex,
                        DV::Zorrin::IPluginPropertySet* in_pObject) override;
    bool RemoveObject(DV::Zorrin::IPluginPropertySet* in_pObject) override;
    // The same bridge for the same inner object on every call; null when the
    // list has no object at the index.
    DV::Zorrin::IPluginPropertySet* GetObject(const char16_t* in_pszList, std::uint32_t in_uIndex) override;
    std::uint32_t CountObjects(const char16_t* in_pszList) override;
    DV::Zorrin::IPluginPropertySet* CreateObject(const char16_t* in_pszClassName) override;
    bool DeleteObject(DV::Zorrin::IPluginPropertySet* in_pObject) override;
    std::uint32_t CountLists() override;
    std::uint32_t ListNameAt(std::uint32_t in_uIndex, char16_t* out_pBuffer, std::uint32_t in_uSize) override;

private:
    PluginPropertySetBridge* BridgeFor(IPluginHostPropertySet* in_pObject);

    IPluginHost* m_pHost;
    IPluginHostObjectStore* m_pStore;
};
