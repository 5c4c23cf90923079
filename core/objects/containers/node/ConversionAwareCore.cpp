#include "core/objects/containers/node/ConversionAwareCore.h"

#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/MixinValues.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/RoutingAnswers.h"
#include "core/objectmodel/ZObjectReferenceHelpers.h"
#include "core/repository/undo/ComplexUndoEvent.h"

namespace
{
struct ConversionNames
{
    ROString overrideConversion{"OverrideConversion"};
    ROString conversion{"Conversion"};
    ROString defaultConversion{"DefaultConversion"};
};

const ConversionNames& CN()
{
    static const ConversionNames s_names;
    return s_names;
}

GUID ConversionPlatform()
{
    return KernelSeam<IProjectRouting>::Get().GetCurrentPlatform();
}

// The default conversion's reference: the user project settings' when they override it on the
// current platform, else the project's; null when the chosen one names no existing settings.
CSmartPtr<IObjectReference> DefaultConversionReference()
{
    const IProjectObjects& project = KernelSeam<IProjectObjects>::Get();
    IZObject* pSettings = project.GetUserProjectSettings();
    bool bOverrides = false;
    if (!pSettings ||
        !MixinValues::ReadBool(*pSettings, PropertyDescriptor(ConversionPlatform(), CN().overrideConversion),
                               bOverrides) ||
        !bOverrides)
        pSettings = project.GetProject();
    CSmartPtr<IObjectReference> ref;
    if (pSettings)
        pSettings->GetReference(ref, PropertyDescriptor(GUID{}, CN().defaultConversion));
    if (ref && ref->GetTargetGuid() == GUID{})
        ref.Reset();
    return ref;
}
} // namespace

bool ConversionAwareCore::SetValue(IZObject& io_self, const PropertyDescriptor& in_desc, const za::Variant&,
                                   FunctionRef<bool()> in_setBelow)
{
    MixinUndo::ScopedValueSet scope(io_self, &MixinUndo::NewGroup<ComplexUndoWithFirstEventName>);
    const bool bResult = in_setBelow();
    if (bResult && !IsObjectLoading(io_self) && in_desc.name == CN().overrideConversion)
    {
        ConversionNotify::FireOverrideConversionChanged(&io_self);
        MediaIdInvalidation::InvalidateObjectsMediaIDs({&io_self});
    }
    return bResult;
}

void ConversionAwareCore::GetConversion(const IZObject& in_self, CSmartPtr<IZObject>& out_conversion)
{
    out_conversion.Reset();
    CSmartPtr<IObjectReference> ref;
    in_self.GetReference(ref, PropertyDescriptor(GUID{}, CN().conversion));
    if (ref)
        ref->GetTarget(out_conversion);
}

void ConversionAwareCore::SetConversion(IZObject& io_self, const GUID& in_conversion, const CStdStr<wchar_t>& in_name)
{
    io_self.SetReference(PropertyDescriptor(GUID{}, CN().conversion), in_conversion, in_name);
}

void ConversionAwareCore::OnReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_new)
{
    if (!(in_key.name == CN().conversion) || IsObjectLoading(io_self) ||
        (io_self.GetStateFlags() & IPropertySet::State_NotificationsOff) != 0)
        return;
    ConversionNotify::FireConversionUsageChanged(&io_self, in_new);
    MediaIdInvalidation::InvalidateObjectsMediaIDs({&io_self});
}

bool ConversionAwareCore::ApplyDefaultConversion(IZObject& io_self)
{
    const CSmartPtr<IObjectReference> ref = DefaultConversionReference();
    if (!ref)
        return false;
    SetConversion(io_self, ref->GetTargetGuid(), ref->GetTargetName());
    return true;
}

bool ConversionAwareCore::IsConversionReference(const IObjectReference* in_pRef)
{
    return in_pRef && in_pRef->GetPropertyName() == CN().conversion;
}

bool ConversionAwareCore::ResetDeletedConversion(IZObject& io_self, IObjectReference* in_pRef)
{
    if (!IsConversionReference(in_pRef))
        return false;
    const CSmartPtr<IObjectReference> hold(in_pRef);
    const PropertyDescriptor key(in_pRef->GetPlatformGuid(), CN().conversion);
    const CSmartPtr<IObjectReference> fallback = DefaultConversionReference();
    // The default being the deleted settings themselves leaves nothing to fall back on.
    if (fallback && !(fallback->GetTargetGuid() == in_pRef->GetTargetGuid()))
        io_self.SetReference(key, fallback->GetTargetGuid(), fallback->GetTargetName());
    else
        io_self.SetReference(key, GUID{}, CStdStr<wchar_t>());
    return true;
}

void ConversionAwareCore::CopyOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther)
{
    if (!in_pOther || !(in_overrideName.empty() || in_overrideName == CN().overrideConversion))
        return;
    IZObject* pSource = io_self.GetSourceOfOverride(PropertyDescriptor(ConversionPlatform(), CN().overrideConversion));
    if (!pSource || pSource == &io_self)
        return;
    ZObjectHelpers::ClearReferences(in_pOther, CN().conversion);
    ZObjectHelpers::CopyReferencesInto(pSource, in_pOther, CN().conversion);
}

void ConversionAwareCore::CopyProperties(IZObject& io_self, IZObject* in_pTarget)
{
    if (!in_pTarget)
        return;
    ZObjectHelpers::ClearReferences(in_pTarget, CN().conversion);
    ZObjectHelpers::CopyReferencesInto(&io_self, in_pTarget, CN().conversion);
}

bool ConversionAwareCore::IsReferenceInEffect(IZObject& io_self, IObjectReference* in_pRef, bool& out_bHandled)
{
    out_bHandled = IsConversionReference(in_pRef);
    return out_bHandled &&
           io_self.IsSourceOfOverride(PropertyDescriptor(ConversionPlatform(), CN().overrideConversion));
}
