#include "core/repository/undo/MediaMixinUndo.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objectmodel/IPositionAware.h"

namespace
{
CSmartPtr<IZObject> Find(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}

GUID GuidOf(const CSmartPtr<IZObject>& in_object)
{
    return in_object ? in_object->GetGuid() : GUID{};
}

template <class I>
I* Aware(IZObject& in_owner)
{
    return dynamic_cast<I*>(&in_owner);
}
} // namespace

OwnedObjectSwapUndo::OwnedObjectSwapUndo(const IZObject* in_pOwner, const GUID& in_previous,
                                         const wchar_t* in_pszName)
    : SimpleAttributeUndo<IZObject, GUID>(in_pOwner, in_previous)
{
    m_name = StringHelp::Localize(in_pszName);
}

bool OwnedObjectSwapUndo::Swap()
{
    const CSmartPtr<IZObject> owner = GetObjectW();
    GUID current{};
    if (!owner || !GetCurrent(*owner, current))
        return false;
    const CSmartPtr<IZObject> kept = Find(m_otherValue);
    if (!SetCurrent(*owner, kept.Get()))
        return false;
    m_otherValue = current;
    return true;
}

ZObjectUndoUserDefinedPositioningUsage::ZObjectUndoUserDefinedPositioningUsage(const IZObject* in_pOwner,
                                                                               const GUID& in_previous)
    : OwnedObjectSwapUndo(in_pOwner, in_previous, L"Usage")
{
}

bool ZObjectUndoUserDefinedPositioningUsage::GetCurrent(IZObject& in_owner, GUID& out_current) const
{
    IPositionAware* pAware = in_owner.GetPositionAware();
    if (!pAware)
        return false;
    CSmartPtr<IZObject> position;
    pAware->GetPosition(position);
    out_current = GuidOf(position);
    return true;
}

bool ZObjectUndoUserDefinedPositioningUsage::SetCurrent(IZObject& io_owner, IZObject* in_pObject) const
{
    IPositionAware* pAware = io_owner.GetPositionAware();
    if (pAware)
        pAware->SetPosition(in_pObject);
    return pAware != nullptr;
}

ZPositioning_PannerUndo::ZPositioning_PannerUndo(const IZObject* in_pOwner, const GUID& in_previous)
    : OwnedObjectSwapUndo(in_pOwner, in_previous, L"Undo Set Panner")
{
}

bool ZPositioning_PannerUndo::GetCurrent(IZObject& in_owner, GUID& out_current) const
{
    IPositionAware* pAware = in_owner.GetPositionAware();
    if (!pAware)
        return false;
    CSmartPtr<IZObject> panner;
    pAware->GetPanner(panner);
    out_current = GuidOf(panner);
    return true;
}

bool ZPositioning_PannerUndo::SetCurrent(IZObject& io_owner, IZObject* in_pObject) const
{
    IPositionAware* pAware = io_owner.GetPositionAware();
    if (pAware)
        pAware->SetPanner(in_pObject);
    return pAware != nullptr;
}

MusicTransitionAwareUndo_TransitionRoot::MusicTransitionAwareUndo_TransitionRoot(const IZObject* in_pOwner,
                                                                                 const GUID& in_previous)
    : OwnedObjectSwapUndo(in_pOwner, in_previous, L"Set Transition Root")
{
}

bool MusicTransitionAwareUndo_TransitionRoot::GetCurrent(IZObject& in_owner, GUID& out_current) const
{
    auto* pAware = Aware<IMusicTransitionAware>(in_owner);
    if (!pAware)
        return false;
    CSmartPtr<IZObject> root;
    pAware->GetTransitionRoot(root);
    out_current = GuidOf(root);
    return true;
}

bool MusicTransitionAwareUndo_TransitionRoot::SetCurrent(IZObject& io_owner, IZObject* in_pObject) const
{
    auto* pAware = Aware<IMusicTransitionAware>(io_owner);
    if (pAware)
        pAware->SetTransitionRoot(in_pObject);
    return pAware != nullptr;
}
