#pragma once
// A control-surface binding (type 65). Binding it to "PassMidiNote" frees its hardware key in the
// same undo step; every change is announced on "ControlSurface".
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/controlsurface/IZControlSurfaceBinding.h"

class ZControlSurfaceBinding final : public ZObjectBase<IZControlSurfaceBinding, 0>
{
    using Base = ZObjectBase<IZControlSurfaceBinding, 0>;

public:
    explicit ZControlSurfaceBinding(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ControlSurfaceBinding; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ControlSurfaceBinding"; }

    // One undo step named after its first event: the generic set and, when "TargetName" becomes
    // "PassMidiNote" outside undo and redo, an empty "HardwareControllerKey" on the same key.
    // "BindingObjectModified" follows whatever the result.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    bool CanAddChild(IZObject*) const override { return false; }
    // "Target: {0} | Property: {1}  | Key: {2}" on the current platform; {0} is empty without a
    // parent.
    CStdStr<wchar_t> GetInfoText() const override;

    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_newTarget) override;
};
