#include "core/repository/helpers/ZObjectSetQueries.h"

#include "core/repository/IDataManager.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"

namespace
{
template <class Guids>
void AppendObjects(const Guids& in_guids, std::vector<IZObject*>& io_objects)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    for (const GUID& guid : in_guids)
    {
        CSmartPtr<IZObject> object;
        object.Attach(pRepository->GetObject(guid));
        // Borrowed: the repository keeps a registered object alive.
        if (object)
            io_objects.push_back(object.Get());
    }
}
} // namespace

bool ZObjectHelpers::Any(const std::vector<IZObject*>& in_objects, const ObjectPredicate& in_predicate)
{
    for (IZObject* pObject : in_objects)
        if (in_predicate(pObject))
            return true;
    return false;
}

bool ZObjectHelpers::All(const std::vector<IZObject*>& in_objects, const ObjectPredicate& in_predicate)
{
    if (in_objects.empty())
        return false;
    for (IZObject* pObject : in_objects)
        if (!in_predicate(pObject))
            return false;
    return true;
}

bool ZObjectHelpers::AnyDescendant(IZObject* in_pObject, const ObjectPredicate& in_predicate, bool in_bIncludeSelf)
{
    if (!in_pObject)
        return false;
    if (in_bIncludeSelf && in_predicate(in_pObject))
        return true;
    std::vector<CSmartPtr<IZObject>> children;
    in_pObject->GetChildren(children);
    for (const CSmartPtr<IZObject>& child : children)
        if (AnyDescendant(child.Get(), in_predicate, true))
            return true;
    return false;
}

bool ZObjectHelpers::AnyAncestor(IZObject* in_pObject, const ObjectPredicate& in_predicate, bool in_bIncludeSelf)
{
    if (!in_pObject)
        return false;
    if (in_bIncludeSelf && in_predicate(in_pObject))
        return true;
    for (IZObject* pAncestor = in_pObject->GetParent(); pAncestor; pAncestor = pAncestor->GetParent())
        if (in_predicate(pAncestor))
            return true;
    return false;
}

void ZObjectHelpers::ForAll(const std::vector<IZObject*>& in_objects, const ObjectAction& in_action)
{
    AutoComplexUndo group;
    group.Open(new ComplexUndoWithLastEventName());
    for (IZObject* pObject : in_objects)
        in_action(pObject);
}

void DataManagerHelpers::GetObjectList(const std::vector<GUID>& in_guids, std::vector<IZObject*>& out_objects)
{
    out_objects.clear();
    AppendObjects(in_guids, out_objects);
}

void DataManagerHelpers::GetObjectList(const std::set<GUID, GUIDLess>& in_guids, std::vector<IZObject*>& out_objects)
{
    out_objects.clear();
    AppendObjects(in_guids, out_objects);
}

void DataManagerHelpers::GetSmartObjectList(const std::vector<GUID>& in_guids,
                                            std::vector<CSmartPtr<IZObject>>& io_objects)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    for (const GUID& guid : in_guids)
    {
        CSmartPtr<IZObject> object;
        object.Attach(pRepository->GetObject(guid));
        if (object)
            io_objects.push_back(object);
    }
}
