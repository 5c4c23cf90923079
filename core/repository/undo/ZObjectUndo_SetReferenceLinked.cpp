#include "core/repository/undo/ZObjectUndo_SetReferenceLinked.h"

#include "base/strings/WideFormat.h"

ZObjectUndo_SetReferenceLinked::ZObjectUndo_SetReferenceLinked(const IZObject* in_pObject,
                                                               const PropertyDescriptor& in_key,
                                                               bool in_bPreviousLinked)
    : SimpleAttributeUndo<IZObject, bool>(in_pObject, in_bPreviousLinked), m_key(in_key)
{
    const CStdStr<wchar_t> shown = in_pObject ? in_pObject->GetDisplayName(in_key.name) : CStdStr<wchar_t>();
    m_name = za::FormatWide(L"Link/Unlink {0}", std::wstring(shown)).c_str();
}

bool ZObjectUndo_SetReferenceLinked::Swap()
{
    CSmartPtr<IZObject> object = GetObjectW();
    if (!object)
        return false;
    if (!object->SetReferenceLinked(m_key, m_otherValue, GUID{}, CStdStr<wchar_t>()))
        return false;
    m_otherValue = !m_otherValue;
    return true;
}
