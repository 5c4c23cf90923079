#include "core/repository/undo/ObjectNameUndo.h"

#include "core/repository/helpers/ZObjectTypeNames.h"

ObjectNameUndo::ObjectNameUndo(const IZObject* in_pObject, const CStdStr<wchar_t>& in_previousName)
    : SimpleAttributeUndo<IZObject, CStdStr<wchar_t>>(in_pObject, in_previousName)
{
    const CStdStr<wchar_t> typeName =
        ZObjectHelpers::GetObjectTypeName(in_pObject ? in_pObject->GetType() : ZObjectType_None, false);
    m_name.Format(L"Rename %s", typeName.c_str());
}

bool ObjectNameUndo::Swap()
{
    CSmartPtr<IZObject> object = GetObjectW();
    if (!object)
        return false;
    const CStdStr<wchar_t> current = object->GetName();
    object->SetName(m_otherValue);
    // A class may refuse a name (its own rules) without saying so.
    if (!(object->GetName() == m_otherValue))
        return false;
    m_otherValue = current;
    return true;
}
