#pragma once
// The object store layer: named lists of plug-in inner objects that a plug-in creates, orders
// and removes through the host object store. Stands on the class built so far (T).
#include <cstdint>

#include "core/objects/plugins/PluginObjectStoreCore.h"
#include "pluginloader/IPluginHostObjectStore.h"

template <class T>
class ZPluginObjectStore : public T, public IPluginHostObjectStore
{
public:
    ZPluginObjectStore(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags), m_store(*this)
    {
    }

    bool InsertObjectAt(const ROString& in_list, std::uint32_t in_uIndex, IPluginHostPropertySet* in_pObject) override
    {
        return m_store.InsertObjectAt(in_list, in_uIndex, in_pObject);
    }
    bool RemoveObject(IPluginHostPropertySet* in_pObject) override { return m_store.RemoveObject(in_pObject); }
    IPluginHostPropertySet* GetObject(const ROString& in_list, std::uint32_t in_uIndex) override
    {
        return m_store.GetObject(in_list, in_uIndex);
    }
    std::uint32_t CountObjects(const ROString& in_list) override { return m_store.CountObjects(in_list); }
    IPluginHostPropertySet* CreateObject(const ROString& in_typeName) override
    {
        return m_store.CreateObject(in_typeName);
    }
    bool DeleteObject(IPluginHostPropertySet* in_pObject) override { return m_store.DeleteObject(in_pObject); }
    std::uint32_t CountLists() override { return m_store.CountLists(); }
    std::uint32_t ListNameAt(std::uint32_t in_uIndex, ROString& out_name) override
    {
        return m_store.ListNameAt(in_uIndex, out_name);
    }

    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        DeleteInnerObjects();
        return T::Delete();
    }
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!T::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        CopyInnerObjectsTo(in_pTarget);
        return true;
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        T::CopyPropertiesTo(in_pTarget);
        CopyInnerObjectsTo(in_pTarget);
        return true;
    }

    void DeleteInnerObjects() { m_store.DeleteInnerObjects(); }
    void CopyInnerObjectsTo(IZObject* in_pTarget) const { m_store.CopyInnerObjectsTo(in_pTarget); }

private:
    PluginObjectStoreCore m_store;
};
