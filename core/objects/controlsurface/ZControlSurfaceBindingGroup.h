#pragma once
// A binding group (type 64): holds bindings and further groups; every value set on it is
// announced on "ControlSurface".
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/controlsurface/IZControlSurfaceBindingGroup.h"

class ZControlSurfaceBindingGroup final : public ZObjectBase<IZControlSurfaceBindingGroup, 0>
{
    using Base = ZObjectBase<IZControlSurfaceBindingGroup, 0>;

public:
    explicit ZControlSurfaceBindingGroup(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ControlSurfaceBindingGroup; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ControlSurfaceBindingGroup"; }

    // The generic set, then "BindingObjectModified" whatever its result.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // Any object but null, the group itself or one of its ancestors.
    bool CanAddChild(IZObject* in_pChild) const override;
};
