#include "core/objects/containers/node/PositionAwareCore.h"

#include <array>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/BusNotifications.h"
#include "core/objectmodel/IEffectAware.h"
#include "core/objectmodel/IPositionAware.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinLoadLog.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/MixinValues.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/RoutingAnswers.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objectmodel/ZObjectReferenceHelpers.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/MediaMixinUndo.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
struct PositionNames
{
    ROString overridePositioning{"OverridePositioning"};
    ROString position3D{"3DPosition"};
    ROString listenerRelative{"ListenerRelativeRouting"};
    ROString speakerPanning{"SpeakerPanning"};
    ROString attenuation{"Attenuation"};
    ROString enableDiffraction{"EnableDiffraction"};
    std::array<ROString, 9> positioningGroup{
        ROString("ListenerRelativeRouting"), ROString("3DPosition"), ROString("HoldEmitterPositionOrientation"),
        ROString("SpeakerPanning"), ROString("3DSpatialization"), ROString("CenterPercentage"),
        ROString("HoldListenerOrientation"), ROString("SpeakerPanning3DSpatializationMix"),
        ROString("EnableAttenuation")};
};

const PositionNames& PN()
{
    static const PositionNames s_names;
    return s_names;
}

constexpr std::uint32_t kQuiet = IPropertySet::State_UndoOff;

// The source of override of the flag on the current platform, when it is another object.
IZObject* OtherPositionSource(IZObject& io_self, const ROString& in_override)
{
    IZObject* pSource =
        io_self.GetSourceOfOverride(PropertyDescriptor(PositionAwareCore::CurrentPlatform(), in_override));
    return pSource == &io_self ? nullptr : pSource;
}

bool PositionApplies(const ROString& in_requested, const ROString& in_override, const IZObject* in_pOther)
{
    return in_pOther && (in_requested.empty() || in_requested == in_override) &&
           in_pOther->IsPropertyDeclared(in_override);
}

bool GuardedInEffect(IZObject& io_self, const ROString& in_override, bool in_bNeedsDeclaration, bool& out_bHandled)
{
    out_bHandled = !in_bNeedsDeclaration || io_self.IsPropertyDeclared(in_override);
    return out_bHandled &&
           io_self.IsSourceOfOverride(PropertyDescriptor(PositionAwareCore::CurrentPlatform(), in_override));
}

CSmartPtr<IZObject> PositionOf(IZObject& in_object)
{
    CSmartPtr<IZObject> position;
    if (IPositionAware* pAware = in_object.GetPositionAware())
        pAware->GetPosition(position);
    return position;
}

CSmartPtr<IZObject> PannerOf(IZObject& in_object)
{
    CSmartPtr<IZObject> panner;
    if (IPositionAware* pAware = in_object.GetPositionAware())
        pAware->GetPanner(panner);
    return panner;
}

IZObject* DuplicatePositioned(IZObject* in_pSource, const IZObject& in_target)
{
    IDataManager* pRepository = IDataManager::Get();
    return pRepository && in_pSource
               ? pRepository->CopyObject(in_pSource, in_target.GetCreationFlags(), true, GUID{}, 0, 0, false)
               : nullptr;
}

// Copies the whole positioning of the source (the nine settings, the Position object, the
// attenuation, the Panner and the diffraction flag) into the target.
void CopyPositioning(IZObject& in_source, IZObject& io_target)
{
    IPositionAware* pTarget = io_target.GetPositionAware();
    if (!pTarget)
        return;
    for (const ROString& name : PN().positioningGroup)
        in_source.CopyValueTo(name, &io_target);
    PositionAwareCore::DeletePosition(io_target);
    ZObjectHelpers::ClearReferences(&io_target, PN().attenuation);
    pTarget->SetPanner(nullptr);
    PositionAwareCore::CopyPositionTo(PositionOf(in_source).Get(), &io_target);
    ZObjectHelpers::CopyReferencesInto(&in_source, &io_target, PN().attenuation);
    PositionAwareCore::CopyPannerTo(PannerOf(in_source).Get(), &io_target);
    in_source.CopyValueTo(PN().enableDiffraction, &io_target);
}
} // namespace

GUID PositionAwareCore::CurrentPlatform()
{
    return KernelSeam<IProjectRouting>::Get().GetCurrentPlatform();
}

bool PositionAwareCore::HasPositioningAutomation(const IZObject& in_self, const GUID& in_platform)
{
    std::int32_t type = 0;
    return MixinValues::ReadInt(in_self, PropertyDescriptor(in_platform, PN().position3D), type) &&
           (type == 1 || type == 2);
}

bool PositionAwareCore::SetValue(IZObject& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_value,
                                 FunctionRef<bool()> in_setBelow)
{
    (void)in_value;
    MixinUndo::ScopedValueSet scope(io_self, &MixinUndo::NewGroup<ComplexUndoWithFirstEventName>);
    const bool bResult = in_setBelow();
    if (!bResult || IsObjectLoading(io_self))
        return bResult;
    const ROString* pNotification = nullptr;
    if (in_desc.name == PN().position3D)
        pNotification = &PositioningNotify::rosPositioningTypeChanged;
    else if (in_desc.name == PN().overridePositioning)
        pNotification = &PositioningNotify::rosOverridePositioningChanged;
    else if (in_desc.name == PN().listenerRelative)
        pNotification = &PositioningNotify::rosEnablePositioningChanged;
    else if (in_desc.name == PN().speakerPanning)
        pNotification = &PositioningNotify::rosEnablePannerChanged;
    if (!pNotification)
        return bResult;
    PositioningNotify::FirePositioningChanged(*pNotification, &io_self);
    if (!io_self.IsUndoEnabled() || io_self.IsTemporary())
        return bResult;
    const GUID platform = CurrentPlatform();
    const PropertyDescriptor overrideKey(platform, PN().overridePositioning);
    bool bOverrides = false;
    const bool bHoldsPositioning = !io_self.AncestorHasValue(overrideKey) ||
                                   !MixinValues::ReadBool(io_self, overrideKey, bOverrides) || bOverrides;
    if (!bHoldsPositioning)
        return bResult;
    std::int32_t panning = 0;
    if (MixinValues::ReadInt(io_self, PropertyDescriptor(platform, PN().speakerPanning), panning) && panning >= 1 &&
        !PannerOf(io_self))
        GetOrCreatePanner(io_self);
    if (HasPositioningAutomation(io_self, platform))
        GetOrCreatePosition(io_self);
    return bResult;
}

namespace
{
// The repository's object of the GUID when it is of the type; null otherwise.
CSmartPtr<IZObject> FindInnerObject(const GUID& in_guid, ZObjectType in_type)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    if (object && object->GetType() != in_type)
        object.Reset();
    return object;
}
} // namespace

CSmartPtr<IZObject> PositionAwareCore::FindPosition(const GUID& in_guid)
{
    return FindInnerObject(in_guid, ZObjectType_Position);
}

CSmartPtr<IZObject> PositionAwareCore::FindPanner(const GUID& in_guid)
{
    return FindInnerObject(in_guid, ZObjectType_Panner);
}

void PositionAwareCore::SetPosition(IZObject& io_self, CSmartPtr<IZObject>& io_slot, IZObject* in_pPosition)
{
    if (in_pPosition && in_pPosition->GetType() != ZObjectType_Position)
        in_pPosition = nullptr;
    if (io_slot.Get() == in_pPosition)
        return;
    const CSmartPtr<IZObject> hold(&io_self);
    const CSmartPtr<IZObject> previous = io_slot;
    io_slot = in_pPosition;
    io_self.MarkModified();
    if (previous)
    {
        if (previous->GetOwner() == &io_self)
            previous->SetOwner(nullptr);
        PositioningNotify::FireUsageChanged(previous.Get(), io_self.GetGuid(), GUID{});
    }
    if (in_pPosition)
    {
        in_pPosition->SetOwner(&io_self);
        PositioningNotify::FireUsageChanged(in_pPosition, GUID{}, io_self.GetGuid());
    }
    if (io_self.IsUndoEnabled())
        MixinUndo::Record(
            new ZObjectUndoUserDefinedPositioningUsage(&io_self, previous ? previous->GetGuid() : GUID{}));
}

void PositionAwareCore::SetPanner(IZObject& io_self, CSmartPtr<IZObject>& io_slot, IZObject* in_pPanner)
{
    if (in_pPanner && in_pPanner->GetType() != ZObjectType_Panner)
        in_pPanner = nullptr;
    if (io_slot.Get() == in_pPanner)
        return;
    const CSmartPtr<IZObject> hold(&io_self);
    // The swap and the deletion of the replaced Panner are one step.
    MixinUndo::ScopedGroup group(io_self.IsUndoEnabled(), &MixinUndo::NewGroup<ComplexUndoWithFirstEventName>);
    const CSmartPtr<IZObject> previous = io_slot;
    io_slot = in_pPanner;
    io_self.MarkModified();
    if (io_self.IsUndoEnabled())
        MixinUndo::Record(new ZPositioning_PannerUndo(&io_self, previous ? previous->GetGuid() : GUID{}));
    if (previous)
    {
        if (previous->GetOwner() == &io_self)
            previous->SetOwner(nullptr);
        PositioningNotify::FireUsageChanged(previous.Get(), io_self.GetGuid(), GUID{});
        // A replaced Panner is nobody's; while undo replays a step, the step brings it back.
        if (!MixinUndo::IsBusy())
            previous->Delete();
    }
    if (in_pPanner)
    {
        in_pPanner->SetOwner(&io_self);
        PositioningNotify::FireUsageChanged(in_pPanner, GUID{}, io_self.GetGuid());
    }
}

namespace
{
IZObject* GetOrCreate(IZObject& io_self, ZObjectType in_type, bool in_bPanner)
{
    IPositionAware* pAware = io_self.GetPositionAware();
    if (!pAware)
        return nullptr;
    CSmartPtr<IZObject> current = in_bPanner ? PannerOf(io_self) : PositionOf(io_self);
    if (current)
        return current.Get();
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return nullptr;
    current.Attach(pRepository->CreateObject(in_type, 0, GUID{}, io_self.GetCreationFlags()));
    if (!current)
        return nullptr;
    if (in_bPanner)
        pAware->SetPanner(current.Get());
    else
        pAware->SetPosition(current.Get());
    // The owner holds it now (or refused it, and then it is gone with the last reference).
    return in_bPanner ? PannerOf(io_self).Get() : PositionOf(io_self).Get();
}
} // namespace

IZObject* PositionAwareCore::GetOrCreatePosition(IZObject& io_self)
{
    return GetOrCreate(io_self, ZObjectType_Position, false);
}

IZObject* PositionAwareCore::GetOrCreatePanner(IZObject& io_self)
{
    return GetOrCreate(io_self, ZObjectType_Panner, true);
}

void PositionAwareCore::CopyPositionTo(IZObject* in_pPosition, IZObject* in_pTarget)
{
    IPositionAware* pTarget = in_pTarget ? in_pTarget->GetPositionAware() : nullptr;
    if (!pTarget || !in_pPosition)
        return;
    CSmartPtr<IZObject> copy;
    copy.Attach(DuplicatePositioned(in_pPosition, *in_pTarget));
    if (copy)
        pTarget->SetPosition(copy.Get());
}

void PositionAwareCore::CopyPannerTo(IZObject* in_pPanner, IZObject* in_pTarget)
{
    IPositionAware* pTarget = in_pTarget ? in_pTarget->GetPositionAware() : nullptr;
    if (!pTarget)
        return;
    CSmartPtr<IZObject> copy;
    copy.Attach(DuplicatePositioned(in_pPanner, *in_pTarget));
    pTarget->SetPanner(copy.Get());
}

void PositionAwareCore::DeletePosition(IZObject& io_self)
{
    IPositionAware* pAware = io_self.GetPositionAware();
    const CSmartPtr<IZObject> position = PositionOf(io_self);
    if (!pAware || !position)
        return;
    pAware->SetPosition(nullptr);
    position->Delete();
}

void PositionAwareCore::RepairAfterLoad(IZObject& io_self)
{
    const GUID platform = CurrentPlatform();
    if (!PositionOf(io_self) && HasPositioningAutomation(io_self, platform))
    {
        MixinLoadLog::LogObjectRepaired("MissingPositioning", &io_self);
        io_self.PushStateFlags(kQuiet);
        GetOrCreatePosition(io_self);
        io_self.PopStateFlags(kQuiet);
    }
    const PropertyDescriptor panningKey(platform, PN().speakerPanning);
    std::int32_t panning = 0;
    if (!PannerOf(io_self) && MixinValues::ReadInt(io_self, panningKey, panning) && panning > 0)
    {
        za::Variant zero;
        io_self.GetValue(panningKey, zero);
        const za::VariantType type = zero.m_vt;
        zero = za::Variant(std::int32_t(0));
        za::VariantChangeType(zero, type);
        io_self.PushStateFlags(kQuiet);
        io_self.SetValue(panningKey, zero);
        io_self.PopStateFlags(kQuiet);
        MixinLoadLog::LogObjectRepaired("PannerStateInconsistent", &io_self);
    }
}

void PositionAwareCore::OnReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_old,
                                           const GUID& in_new)
{
    if (!(in_key.name == PN().attenuation))
        return;
    if (!(in_old == GUID{}))
        PositioningNotify::FireAttenuationUsageChanged(&io_self, false, in_key, in_old);
    if (!(in_new == GUID{}))
        PositioningNotify::FireAttenuationUsageChanged(&io_self, true, in_key, in_new);
}

void PositionAwareCore::CopyOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther)
{
    if (!PositionApplies(in_overrideName, PN().overridePositioning, in_pOther))
        return;
    if (IZObject* pSource = OtherPositionSource(io_self, PN().overridePositioning))
        CopyPositioning(*pSource, *in_pOther);
}

void PositionAwareCore::CopyProperties(IZObject& io_self, IZObject* in_pTarget)
{
    if (in_pTarget)
        CopyPositioning(io_self, *in_pTarget);
}

bool PositionAwareCore::IsReferenceInEffect(IZObject& io_self, IObjectReference* in_pRef, bool& out_bHandled)
{
    out_bHandled = false;
    if (!in_pRef || !(in_pRef->GetPropertyName() == PN().attenuation))
        return false;
    return GuardedInEffect(io_self, PN().overridePositioning, true, out_bHandled);
}
