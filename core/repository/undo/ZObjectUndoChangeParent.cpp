#include "core/repository/undo/ZObjectUndoChangeParent.h"

#include "core/repository/undo/UndoHelpers.h"

ZObjectUndoChangeParent::ZObjectUndoChangeParent(const IZObject* in_pObject, const GUID& in_otherParent,
                                                 const CStdStr<wchar_t>& in_name)
    : SimpleAttributeUndo<IZObject, GUID>(in_pObject, in_otherParent)
{
    if (!in_name.empty())
        m_name = in_name;
    else
        UndoHelpers::GetUndoName(in_pObject, UndoHelpers::Move, m_name);
}

bool ZObjectUndoChangeParent::Swap()
{
    CSmartPtr<IZObject> object = GetObjectW();
    if (!object)
        return false;
    CSmartPtr<IZObject> otherParent;
    if (!(m_otherValue == GUID{}))
        if (IDataManager* pRepository = IDataManager::Get())
            otherParent.Attach(pRepository->GetObject(m_otherValue));

    IZObject* pCurrentParent = object->GetParent();
    const GUID currentParent = pCurrentParent ? pCurrentParent->GetGuid() : GUID{};
    bool bResult = true;
    if (otherParent)
        bResult = otherParent->AddChild(object.Get());
    else if (pCurrentParent)
        bResult = pCurrentParent->RemoveChild(object.Get());
    if (bResult)
        m_otherValue = currentParent;
    return bResult;
}
