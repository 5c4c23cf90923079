#include "core/repository/undo/ObjectCommentUndo.h"

#include "core/repository/helpers/ZObjectTypeNames.h"

ObjectCommentUndo::ObjectCommentUndo(const IZObject* in_pObject, const CStdStr<wchar_t>& in_previousNotes)
    : SimpleAttributeUndo<IZObject, CStdStr<wchar_t>>(in_pObject, in_previousNotes)
{
    CStdStr<wchar_t> shown = in_pObject ? in_pObject->GetName() : CStdStr<wchar_t>();
    if (shown.empty())
        shown = ZObjectHelpers::GetObjectTypeName(in_pObject ? in_pObject->GetType() : ZObjectType_None, false);
    m_name.Format(L"Edit Notes on %s", shown.c_str());
}

bool ObjectCommentUndo::Swap()
{
    CSmartPtr<IZObject> object = GetObjectW();
    if (!object)
        return false;
    const CStdStr<wchar_t> current = object->GetNotes();
    object->SetNotes(m_otherValue);
    if (!(object->GetNotes() == m_otherValue))
        return false;
    m_otherValue = current;
    return true;
}
