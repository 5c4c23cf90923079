#include "core/objects/controlsurface/ZControlSurfaceBinding.h"

#include <string>
#include <string_view>

#include "core/editing/controlsurface/HardwareControllerHelpers.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objects/controlsurface/ControlSurfaceNotifications.h"
#include "core/project/IProjectManager.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/constants/PropNames.h"
#include "core/services/constants/RefNames.h"

namespace
{
const std::uint32_t kControlSurfaceBindingClassId = 0x430010u;

GUID BindingCurrentPlatform()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
}
} // namespace

ZControlSurfaceBinding::ZControlSurfaceBinding(std::uint32_t in_creationFlags)
    : Base(&kControlSurfaceBindingClassId, in_creationFlags)
{
}

bool ZControlSurfaceBinding::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    // Copies: the caller may pass references into this object's own storage.
    const PropertyDescriptor desc = in_desc;
    const bool bPassMidiNote =
        in_value.m_vt == za::VT_BSTR && std::wstring_view(in_value.Text()) == L"PassMidiNote";
    bool bSet = false;
    {
        MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithFirstEventName());
        bSet = Base::SetValue(desc, in_value);
        // A replayed step brings the key back through its own event.
        if (bSet && !MixinUndo::IsBusy() && desc.name == PropNames::TargetName && bPassMidiNote)
            SetValue(PropertyDescriptor(desc.platform, PropNames::HardwareControllerKey), za::Variant(L""));
        ControlSurfaceNotify::FireBindingObjectModified(desc.name);
    }
    return bSet;
}

CStdStr<wchar_t> ZControlSurfaceBinding::GetInfoText() const
{
    const GUID platform = BindingCurrentPlatform();
    CStdStr<wchar_t> target;
    if (const IZObject* pGroup = GetParent())
    {
        const IZControlSurfaceBindingGroup::GroupType type = HardwareControllerHelpers::GetGroupType(pGroup);
        if (type == IZControlSurfaceBindingGroup::GroupType_CurrentSelection)
            target = L"Current Selection";
        else if (type != IZControlSurfaceBindingGroup::GroupType_Global)
        {
            za::Variant index;
            std::int32_t position = 0;
            if (GetValue(PropertyDescriptor(platform, PropNames::ObjectIndexInView), index) &&
                za::VariantChangeType(index, za::VT_I4))
                position = index.m_value.i4;
            target = L"Object in position : ";
            target += std::to_wstring(position).c_str();
        }
        else
        {
            CSmartPtr<IObjectReference> ref;
            GetReference(ref, PropertyDescriptor(platform, RefNames::TargetObject));
            if (ref)
                target = ref->GetTargetName();
        }
    }
    CStdStr<wchar_t> text = L"Target: ";
    text += target;
    text += L" | Property: ";
    text += ZObjectHelpers::GetValue<CStdStr<wchar_t>>(this, PropNames::TargetName, platform);
    text += L"  | Key: ";
    text += ZObjectHelpers::GetValue<CStdStr<wchar_t>>(this, PropNames::HardwareControllerKey, platform);
    return text;
}

void ZControlSurfaceBinding::OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                                                const GUID& in_newTarget)
{
    if (in_key.name == RefNames::TargetObject)
        ControlSurfaceNotify::FireBindingObjectModified(RefNames::TargetObject);
    Base::OnReferenceChanged(in_key, in_old, in_newTarget);
}
