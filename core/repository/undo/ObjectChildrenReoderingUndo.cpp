#include "core/repository/undo/ObjectChildrenReoderingUndo.h"

#include <algorithm>

ObjectChildrenReoderingUndo::ObjectChildrenReoderingUndo(const IZObject* in_pObject,
                                                         const std::vector<GUID>& in_childGuids)
    : SimpleAttributeUndo<IZObject, std::vector<GUID>>(in_pObject, in_childGuids)
{
    const CStdStr<wchar_t> name = in_pObject ? in_pObject->GetName() : CStdStr<wchar_t>();
    m_name.Format(L"Reorder Children on %s", name.c_str());
}

bool ObjectChildrenReoderingUndo::Swap()
{
    CSmartPtr<IZObject> object = GetObjectW();
    if (!object)
        return false;
    std::vector<GUID> current;
    object->GetChildGuids(current);

    std::vector<CSmartPtr<IZObject>> held;
    std::vector<IZObject*> order;
    for (const GUID& guid : m_otherValue)
    {
        CSmartPtr<IZObject> child = FindUndoObject<IZObject>(guid);
        if (!child || child->GetParent() != object.Get() ||
            std::find(order.begin(), order.end(), child.Get()) != order.end())
            continue;
        order.push_back(child.Get());
        held.push_back(child);
    }
    for (IZObject* pChild : object->GetChildList())
        if (std::find(order.begin(), order.end(), pChild) == order.end())
            order.push_back(pChild);

    object->SetChildren(order, true);
    m_otherValue = std::move(current);
    return true;
}
