#include "pluginloader/IPluginHostObjectStore.h"

#include <algorithm>
#include <cstring>

#include "pluginloader/IPluginHostPropertySet.h"

namespace
{
IPluginHostObjectStore* StoreOf(void* in_pObject)
{
    return static_cast<IPluginHostObjectStore*>(DvPluginCppObject(in_pObject));
}

IPluginHostPropertySet* PropertySetOf(void* in_pObject)
{
    return static_cast<IPluginHostPropertySet*>(DvPluginCppObject(in_pObject));
}

void* AddressOf(IPluginHostPropertySet* in_pSet)
{
    return static_cast<dv_zorrin_plugin_cpp_base_instance*>(in_pSet);
}

bool InsertObjectAt(void* in_pStore, const char* in_szList, std::uint32_t in_uIndex, void* in_pPropertySet)
{
    return StoreOf(in_pStore)->InsertObjectAt(ROString(in_szList), in_uIndex, PropertySetOf(in_pPropertySet));
}

bool RemoveObject(void* in_pStore, void* in_pPropertySet)
{
    return StoreOf(in_pStore)->RemoveObject(PropertySetOf(in_pPropertySet));
}

void* GetObject(void* in_pStore, const char* in_szList, std::uint32_t in_uIndex)
{
    return AddressOf(StoreOf(in_pStore)->GetObject(ROString(in_szList), in_uIndex));
}

std::uint32_t CountObjects(void* in_pStore, const char* in_szList)
{
    return StoreOf(in_pStore)->CountObjects(ROString(in_szList));
}

void* CreateObject(void* in_pStore, const char* in_szClassName)
{
    return AddressOf(StoreOf(in_pStore)->CreateObject(ROString(in_szClassName)));
}

bool DeleteObject(void* in_pStore, void* in_pPropertySet)
{
    return StoreOf(in_pStore)->DeleteObject(PropertySetOf(in_pPropertySet));
}

std::uint32_t CountLists(void* in_pStore)
{
    return StoreOf(in_pStore)->CountLists();
}

std::uint32_t ListNameAt(void* in_pStore, std::uint32_t in_uIndex, char* out_pBuffer, std::uint32_t in_uSize)
{
    ROString name;
    const std::uint32_t result = StoreOf(in_pStore)->ListNameAt(in_uIndex, name);
    if (out_pBuffer != nullptr && in_uSize > 0)
    {
        const std::size_t length = std::strlen(name.c_str());
        const std::size_t kept = std::min<std::size_t>(length, in_uSize - 1);
        std::memcpy(out_pBuffer, name.c_str(), kept);
        out_pBuffer[kept] = 0;
    }
    return result;
}

const dv_zorrin_plugin_host_object_store_v1 s_storeTable = {
    {DvPluginKind_ObjectStore, 1}, &InsertObjectAt, &RemoveObject, &GetObject,  &CountObjects,
    &CreateObject,                 &DeleteObject,   &CountLists,   &ListNameAt};
} // namespace

const dv_zorrin_plugin_host_object_store_v1* IPluginHostObjectStore::GetInterface()
{
    return &s_storeTable;
}

const dv_zorrin_plugin_host_object_store_v1* IPluginHostObjectStore::GetCInterface(std::uint32_t in_uVersion)
{
    return in_uVersion == 1 ? &s_storeTable : nullptr;
}
