#include "core/objects/plugins/PluginInnerObjectUndo_AddRemoveObject.h"

#include "base/strings/DisplayText.h"
#include "pluginloader/IPluginHostObjectStore.h"
#include "pluginloader/IPluginHostPropertySet.h"

namespace
{
CSmartPtr<IZObject> Lookup(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get())
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}
} // namespace

PluginInnerObjectUndo_AddRemoveObject::PluginInnerObjectUndo_AddRemoveObject(const IZObject* in_pOwner,
                                                                             const GUID& in_innerObject,
                                                                             std::uint32_t in_uIndex,
                                                                             const ROString& in_listName,
                                                                             bool in_bIsRemoval)
    : TypedObjectUndo<IZObject>(in_pOwner), m_innerObject(in_innerObject), m_uIndex(in_uIndex),
      m_listName(in_listName), m_bIsRemoval(in_bIsRemoval), 
      m_name(StringHelp::Localize(in_bIsRemoval ? L"Remove Object" : L"Add Object"))
{
}

bool PluginInnerObjectUndo_AddRemoveObject::Undo()
{
    return m_bIsRemoval ? PutBack() : TakeOut();
}

bool PluginInnerObjectUndo_AddRemoveObject::Redo()
{
    return m_bIsRemoval ? TakeOut() : PutBack();
}

bool PluginInnerObjectUndo_AddRemoveObject::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = m_name;
    return true;
}

bool PluginInnerObjectUndo_AddRemoveObject::PutBack()
{
    CSmartPtr<IZObject> owner = Lookup(m_objectId);
    auto* pStore = dynamic_cast<IPluginHostObjectStore*>(owner.Get());
    if (!pStore)
        return false;
    CSmartPtr<IZObject> inner = Lookup(m_innerObject);
    pStore->InsertObjectAt(m_listName, m_uIndex, dynamic_cast<IPluginHostPropertySet*>(inner.Get()));
    return true;
}

bool PluginInnerObjectUndo_AddRemoveObject::TakeOut()
{
    CSmartPtr<IZObject> owner = Lookup(m_objectId);
    auto* pStore = dynamic_cast<IPluginHostObjectStore*>(owner.Get());
    if (!pStore)
        return false;
    CSmartPtr<IZObject> inner = Lookup(m_innerObject);
    pStore->RemoveObject(dynamic_cast<IPluginHostPropertySet*>(inner.Get()));
    return true;
}
