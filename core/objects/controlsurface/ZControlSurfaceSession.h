#pragma once
// The control-surface session (type 63). A new session comes with the groups "Global",
// "Current Selection" and "View Groups" and one binding passing MIDI notes to the selection.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/controlsurface/IZControlSurfaceSession.h"

class ZControlSurfaceSession final : public ZObjectBase<IZControlSurfaceSession, 0>
{
    using Base = ZObjectBase<IZControlSurfaceSession, 0>;

public:
    explicit ZControlSurfaceSession(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ControlSurfaceSession; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ControlSurfaceSession"; }

    // Creates the default groups and binding (with the session's creation flags, so a temporary
    // session gets temporary content), then the generic defaults. Without a repository only the
    // generic defaults apply.
    void InitNewObject() override;
    // Any object except a group whose "GroupType" is 1; never null, the session or an ancestor.
    bool CanAddChild(IZObject* in_pChild) const override;
};
