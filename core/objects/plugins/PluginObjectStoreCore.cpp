#include "core/objects/plugins/PluginObjectStoreCore.h"

#include <algorithm>
#include <cstring>

#include "core/objectmodel/MixinUndo.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/objects/plugins/PluginInnerObjectUndo_AddRemoveObject.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"
#include "pluginloader/IPluginHostObjectStore.h"

namespace
{
IZObject* ObjectOf(IPluginHostPropertySet* in_pSet)
{
    return dynamic_cast<IZObject*>(in_pSet);
}

IPluginHostPropertySet* SetOf(IZObject* in_pObject)
{
    return dynamic_cast<IPluginHostPropertySet*>(in_pObject);
}

// Plug-ins hand the store arbitrary pointers: only a live inner object is ever stored.
bool IsLiveInnerObject(const IZObject* in_pObject)
{
    return in_pObject && in_pObject->GetType() == ZObjectType_PluginInnerObject && !in_pObject->IsDeleted();
}

void TellOwner(IZObject& io_self, IZObject* in_pObject, std::uint32_t in_uIndex, std::int32_t in_iOperation)
{
    if (auto* pOwner = dynamic_cast<IInnerObjectOwner*>(&io_self))
        pOwner->NotifyInnerObjectAddedRemoved(in_pObject, in_uIndex, in_iOperation);
}
} // namespace

bool PluginObjectStoreCore::NameOrder::operator()(const ROString& in_a, const ROString& in_b) const
{
    return std::strcmp(in_a.c_str(), in_b.c_str()) < 0;
}

PluginObjectStoreCore::~PluginObjectStoreCore()
{
    const Table table = std::move(m_table);
    m_table.clear();
    for (const auto& list : table)
        for (const CSmartPtr<IZObject>& object : list.second)
            object->SetOwner(nullptr);
}

bool PluginObjectStoreCore::Find(const IZObject* in_pObject, Table::iterator& out_list, std::size_t& out_index)
{
    for (auto it = m_table.begin(); it != m_table.end(); ++it)
    {
        const auto& objects = it->second;
        const auto found = std::find_if(objects.begin(), objects.end(),
                                        [&](const CSmartPtr<IZObject>& in_item) { return in_item.Get() == in_pObject; });
        if (found != objects.end())
        {
            out_list = it;
            out_index = static_cast<std::size_t>(found - objects.begin());
            return true;
        }
    }
    return false;
}

bool PluginObjectStoreCore::InsertObjectAt(const ROString& in_list, std::uint32_t in_uIndex,
                                           IPluginHostPropertySet* in_pObject)
{
    IZObject* pObject = ObjectOf(in_pObject);
    Table::iterator itList;
    std::size_t index = 0;
    // An object belongs to one list of one store; the store's own object is never its own item.
    if (!IsLiveInnerObject(pObject) || pObject == &m_self || pObject->GetOwner() || Find(pObject, itList, index))
        return false;
    const CSmartPtr<IZObject> hold(&m_self);
    auto& objects = m_table[in_list];
    std::uint32_t position = in_uIndex;
    if (in_uIndex < objects.size())
    {
        objects.insert(objects.begin() + in_uIndex, CSmartPtr<IZObject>(pObject));
    }
    else
    {
        objects.emplace_back(pObject);
        position = static_cast<std::uint32_t>(objects.size() - 1);
    }
    pObject->SetOwner(&m_self);
    m_self.MarkModified();
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(
            new PluginInnerObjectUndo_AddRemoveObject(&m_self, pObject->GetGuid(), position, in_list, false));
    TellOwner(m_self, pObject, position, IInnerObjectOwner::InnerObject_Added);
    return true;
}

bool PluginObjectStoreCore::RemoveObject(IPluginHostPropertySet* in_pObject)
{
    IZObject* pObject = ObjectOf(in_pObject);
    Table::iterator itList;
    std::size_t index = 0;
    if (!pObject || !Find(pObject, itList, index))
        return false;
    const CSmartPtr<IZObject> hold(&m_self);
    const CSmartPtr<IZObject> object(pObject);
    const ROString listName = itList->first;
    itList->second.erase(itList->second.begin() + static_cast<std::ptrdiff_t>(index));
    object->SetOwner(nullptr);
    m_self.MarkModified();
    const auto position = static_cast<std::uint32_t>(index);
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(
            new PluginInnerObjectUndo_AddRemoveObject(&m_self, object->GetGuid(), position, listName, true));
    TellOwner(m_self, object.Get(), position, IInnerObjectOwner::InnerObject_Removed);
    return true;
}

IPluginHostPropertySet* PluginObjectStoreCore::GetObject(const ROString& in_list, std::uint32_t in_uIndex) const
{
    const auto it = m_table.find(in_list);
    if (it == m_table.end() || in_uIndex >= it->second.size())
        return nullptr;
    return SetOf(it->second[in_uIndex].Get());
}

std::uint32_t PluginObjectStoreCore::CountObjects(const ROString& in_list) const
{
    const auto it = m_table.find(in_list);
    return it == m_table.end() ? 0 : static_cast<std::uint32_t>(it->second.size());
}

std::uint32_t PluginObjectStoreCore::GetOwnerClassId() const
{
    switch (m_self.GetType())
    {
    case ZObjectType_SourcePlugin:
    case ZObjectType_Effect:
    case ZObjectType_AudioDevice:
    {
        const auto* pPlugin = dynamic_cast<const IPlugin*>(&m_self);
        return pPlugin ? pPlugin->GetClassID() : 0xFFFFFFFFu;
    }
    case ZObjectType_PluginInnerObject:
        return m_self.GetClassId();
    default:
        return ZObjectHelpers::GetClassID(m_self.GetType());
    }
}

IPluginHostPropertySet* PluginObjectStoreCore::CreateObject(const ROString& in_typeName)
{
    const PluginMgr* pRegistry = PluginMgr::m_pInstance;
    const PluginInfo* pPlugin = pRegistry ? pRegistry->GetPluginInfo(GetOwnerClassId() & ~0xFu) : nullptr;
    if (!pPlugin)
        return nullptr;
    const auto itType = pPlugin->GetInnerPluginInfos().find(in_typeName);
    IDataManager* pRepository = IDataManager::Get();
    if (itType == pPlugin->GetInnerPluginInfos().end() || !itType->second || !pRepository)
        return nullptr;
    const CSmartPtr<IZObject> hold(&m_self);
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    CSmartPtr<IZObject> created;
    created.Attach(
        pRepository->CreateObject(ZObjectType_PluginInnerObject, 0, GUID{}, m_self.GetCreationFlags()));
    auto* pInner = dynamic_cast<IZPluginInnerObject*>(created.Get());
    if (!pInner)
    {
        // Without the inner-object class the plug-in gets nothing rather than an object it
        // cannot use.
        if (created)
            created->Delete();
        return nullptr;
    }
    // The registry's own form of the class id, so the object's declarations are found again.
    pInner->InitPlugin(itType->second->ClassID(), CStdStr<wchar_t>());
    // The repository's registration keeps the new object alive until the plug-in inserts it.
    return pInner;
}

bool PluginObjectStoreCore::DeleteObject(IPluginHostPropertySet* in_pObject)
{
    IZObject* pObject = ObjectOf(in_pObject);
    Table::iterator itList;
    std::size_t index = 0;
    // Only an object of this store: a plug-in never deletes the object that holds the store.
    if (!pObject || !Find(pObject, itList, index))
        return false;
    const CSmartPtr<IZObject> hold(&m_self);
    const CSmartPtr<IZObject> object(pObject);
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), new ComplexUndoWithLastEventName());
    RemoveObject(in_pObject);
    return object->Delete();
}

std::uint32_t PluginObjectStoreCore::ListNameAt(std::uint32_t in_uIndex, ROString& out_name) const
{
    if (in_uIndex >= m_table.size())
        return 0;
    auto it = m_table.begin();
    std::advance(it, in_uIndex);
    out_name = it->first;
    return static_cast<std::uint32_t>(std::strlen(out_name.c_str()));
}

void PluginObjectStoreCore::DeleteInnerObjects()
{
    const Table table = m_table;
    for (const auto& list : table)
        for (const CSmartPtr<IZObject>& object : list.second)
            DeleteObject(SetOf(object.Get()));
}

void PluginObjectStoreCore::CopyInnerObjectsTo(IZObject* in_pTarget) const
{
    auto* pTarget = dynamic_cast<IPluginHostObjectStore*>(in_pTarget);
    IDataManager* pRepository = IDataManager::Get();
    if (!pTarget || !pRepository || in_pTarget == &m_self)
        return;
    std::vector<IPluginHostPropertySet*> former;
    for (std::uint32_t list = 0, lists = pTarget->CountLists(); list < lists; ++list)
    {
        ROString name;
        pTarget->ListNameAt(list, name);
        for (std::uint32_t i = 0, count = pTarget->CountObjects(name); i < count; ++i)
            former.push_back(pTarget->GetObject(name, i));
    }
    for (IPluginHostPropertySet* pObject : former)
        pTarget->DeleteObject(pObject);
    const Table table = m_table;
    for (const auto& list : table)
        for (const CSmartPtr<IZObject>& object : list.second)
        {
            CSmartPtr<IZObject> copy;
            copy.Attach(pRepository->CopyObject(object.Get(), in_pTarget->GetCreationFlags(), true, GUID{}, 0, 0,
                                                false));
            if (!copy)
                continue;
            if (IPluginHostPropertySet* pSet = SetOf(copy.Get()))
                pTarget->InsertObjectAt(list.first, 0xFFFFFFFFu, pSet);
            else
                copy->Delete(); // no inner object a plug-in could use: not left in the repository
        }
}
