#pragma once
// The inner objects of a plug-in object, kept in named lists; implemented by
// the core's plug-in objects.
#include <cstdint>

#include "base/strings/ROString.h"
#include "pluginloader/PluginContainerInterface.h"

class IPluginHostPropertySet;

class IPluginHostObjectStore : public dv_zorrin_plugin_cpp_base_instance
{
public:
    virtual bool InsertObjectAt(const ROString& in_list, std::uint32_t in_uIndex, IPluginHostPropertySet* in_pObject) = 0;
    virtual bool RemoveObject(IPluginHostPropertySet* in_pObject) = 0;
    // Null when the list has no object at the index.
    virtual IPluginHostPropertySet* GetObject(const ROString& in_list, std::uint32_t in_uIndex) = 0;
    virtual std::uint32_t CountObjects(const ROString& in_list) = 0;
    // A new inner object of the class, not yet in a list.
    virtual IPluginHostPropertySet* CreateObject(const ROString& in_className) = 0;
    virtual bool DeleteObject(IPluginHostPropertySet* in_pObject) = 0;
    virtual std::uint32_t CountLists() = 0;
    // The list's name and its length in bytes.
    virtual std::uint32_t ListNameAt(std::uint32_t in_uIndex, ROString& out_name) = 0;

    // The table for container plug-ins (kind 14); null for any version but 1.
    static const dv_zorrin_plugin_host_object_store_v1* GetInterface();
    static const dv_zorrin_plugin_host_object_store_v1* GetCInterface(std::uint32_t in_uVersion);
};
