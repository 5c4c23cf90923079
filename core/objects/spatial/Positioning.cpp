#include "core/objects/spatial/Positioning.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IPositionAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/containers/node/PositionAwareCore.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/AutoComplexUndo.h"

namespace
{
bool GetPositioningObject(const GUID& in_object, GUID& out_guid, Positioning::BehaviorIfUsingDefaultObject in_behavior,
                          bool in_bPanner)
{
    out_guid = GUID{};
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return false;
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->GetObject(in_object));
    if (!object || object->IsTemporary())
        return false;
    IPositionAware* pAware = object->GetPositionAware();
    if (!pAware)
        return false;
    CSmartPtr<IZObject> current;
    if (in_bPanner)
        pAware->GetPanner(current);
    else
        pAware->GetPosition(current);
    if (current)
        out_guid = current->GetGuid();
    else if (in_behavior == Positioning::CreateCustom)
    {
        // A Position's creation is always its own named step, even with a single event.
        AutoComplexUndo group(in_bPanner ? nullptr : StringHelp::Localize(L"Create Positioning Data").c_str(),
                              !in_bPanner);
        if (!in_bPanner || object->IsUndoEnabled())
            group.Open(nullptr);
        const IZObject* pCreated = in_bPanner ? PositionAwareCore::GetOrCreatePanner(*object)
                                              : PositionAwareCore::GetOrCreatePosition(*object);
        if (pCreated)
            out_guid = pCreated->GetGuid();
    }
    else if (in_behavior == Positioning::ReturnDefault)
        out_guid = pRepository->GetOrCreateSingletonObjectID(in_bPanner ? ZObjectType_Panner : ZObjectType_Position);
    return !(out_guid == GUID{});
}
} // namespace

bool Positioning::GetPositionObject(const GUID& in_object, GUID& out_position, BehaviorIfUsingDefaultObject in_behavior)
{
    return GetPositioningObject(in_object, out_position, in_behavior, false);
}

bool Positioning::GetPannerObject(const GUID& in_object, GUID& out_panner, BehaviorIfUsingDefaultObject in_behavior)
{
    return GetPositioningObject(in_object, out_panner, in_behavior, true);
}
