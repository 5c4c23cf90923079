#include "core/objects/controlsurface/ZControlSurfaceBindingGroup.h"

#include "core/objects/controlsurface/ControlSurfaceNotifications.h"

namespace
{
const std::uint32_t kControlSurfaceBindingGroupClassId = 0x440010u;
} // namespace

ZControlSurfaceBindingGroup::ZControlSurfaceBindingGroup(std::uint32_t in_creationFlags)
    : Base(&kControlSurfaceBindingGroupClassId, in_creationFlags)
{
}

bool ZControlSurfaceBindingGroup::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bSet = Base::SetValue(in_desc, in_value);
    ControlSurfaceNotify::FireBindingObjectModified(in_desc.name);
    return bSet;
}

bool ZControlSurfaceBindingGroup::CanAddChild(IZObject* in_pChild) const
{
    if (!in_pChild || in_pChild == this)
        return false;
    for (const IZObject* pAncestor = GetParent(); pAncestor; pAncestor = pAncestor->GetParent())
        if (pAncestor == in_pChild)
            return false;
    return true;
}
