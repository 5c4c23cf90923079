#include "core/repository/undo/ZObjectUndo_SetReference.h"

#include "base/strings/WideFormat.h"
#include "core/objectmodel/IObjectReference.h"

ZObjectUndo_SetReference::ZObjectUndo_SetReference(const IZObject* in_pObject, const PropertyDescriptor& in_key,
                                                   const IZObject::ReferenceData& in_old)
    : TypedObjectUndo<IZObject>(in_pObject), m_key(in_key), m_value(in_old)
{
    const CStdStr<wchar_t> shown = in_pObject ? in_pObject->GetDisplayName(in_key.name) : CStdStr<wchar_t>();
    m_name = za::FormatWide(L"Set {0}", std::wstring(shown)).c_str();
}

bool ZObjectUndo_SetReference::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = m_name;
    return true;
}

bool ZObjectUndo_SetReference::Swap()
{
    CSmartPtr<IZObject> object = GetObjectW();
    if (!object)
        return false;
    IZObject::ReferenceData current;
    CSmartPtr<IObjectReference> reference;
    object->GetReference(reference, m_key);
    if (reference)
    {
        current.target = reference->GetTargetGuid();
        current.targetName = reference->GetTargetName();
        current.targetWorkUnit = reference->GetTargetWorkUnitGuid();
        current.pluginName = reference->GetPluginName();
        current.pluginClassId = reference->GetPluginClassId();
    }
    if (!object->SetReference(m_key, m_value.target, m_value.targetName, m_value.targetWorkUnit, m_value.pluginName,
                              m_value.pluginClassId, true))
        return false;
    m_value = current;
    return true;
}
