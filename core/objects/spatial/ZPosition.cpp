#include "core/objects/spatial/ZPosition.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/UndoHelpers.h"

namespace
{
const std::uint32_t& PositionClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Position)->ClassId();
    return s_classId;
}
} // namespace

ZPosition::ZPosition(std::uint32_t in_creationFlags)
    : Base(&PositionClassId(), in_creationFlags | IZObject::Creation_Embedded)
{
}

CStdStr<wchar_t> ZPosition::GetDynamicName() const
{
    const IZObject* pOwner = GetOwner();
    return pOwner ? pOwner->GetDynamicName() : CStdStr<wchar_t>();
}

bool ZPosition::AddPath(IZObject** out_ppPath)
{
    if (GetChildCount() >= IZPosition::MAX_PATH_COUNT)
        return false;
    IDataManager* pRepository = IDataManager::Get();
    AutoComplexUndo group;
    if (IsUndoEnabled())
        group.Open(nullptr);
    CSmartPtr<IZObject> path;
    if (pRepository)
        path.Attach(pRepository->CreateObject(ZObjectType_Path2D, 0, GUID{}, 0));
    const bool bAdded = path && AddChild(path.Get());
    if (bAdded)
    {
        CStdStr<wchar_t> name;
        if (const IZObject* pOwner = GetOwner())
        {
            name = pOwner->GetName() + L"_Path";
            ObjectName::MakeObjectNameValid(ZObjectType_Path2D, name, this, path.Get(), 0);
        }
        path->SetName(name);
        CStdStr<wchar_t> undoName;
        UndoHelpers::GetUndoName(path.Get(), UndoHelpers::Create, undoName);
        group.Close(undoName.c_str());
    }
    else
    {
        if (path)
            path->Delete();
        path.Reset();
        group.Cancel();
    }
    if (out_ppPath)
        *out_ppPath = path.Detach();
    return bAdded;
}

bool ZPosition::RemovePath(IZObject* in_pPath)
{
    if (!in_pPath)
        return false;
    const CSmartPtr<IZObject> hold(in_pPath);
    CStdStr<wchar_t> undoName;
    UndoHelpers::GetUndoName(in_pPath, UndoHelpers::Delete, undoName);
    AutoComplexUndo group(undoName.c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    const bool bRemoved = RemoveChild(in_pPath);
    if (bRemoved)
        in_pPath->Delete();
    return bRemoved;
}

bool ZPosition::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!in_pTarget)
        return false;
    Base::CopyPropertiesTo(in_pTarget);
    CopyValuesTo(in_pTarget);
    in_pTarget->DeleteAllChildren();
    if (IDataManager* pRepository = IDataManager::Get())
    {
        std::vector<CSmartPtr<IZObject>> paths;
        GetChildren(paths);
        for (const CSmartPtr<IZObject>& path : paths)
        {
            CSmartPtr<IZObject> copy;
            copy.Attach(pRepository->CopyObject(path.Get(), in_pTarget->GetCreationFlags(), true, GUID{}, 0, 0, false));
            if (copy)
                in_pTarget->AddChild(copy.Get());
        }
    }
    in_pTarget->MarkModified();
    return true;
}

void ZPosition::OnLoaded()
{
    ObjectName::GiveValidName(this, true, true);
    Base::OnLoaded();
}
