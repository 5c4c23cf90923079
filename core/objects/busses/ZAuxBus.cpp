#include "core/objects/busses/ZAuxBus.h"

#include <array>

#include "core/objectmodel/BusNotifications.h"
#include "core/objectmodel/ZObjectReferenceHelpers.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "AuxBus" in the object definitions.
const std::uint32_t kAuxBusClassId = 0x3D0010u;

struct AuxBusNames
{
    std::array<ROString, 4> userSends{ROString("UserAuxSend0"), ROString("UserAuxSend1"), ROString("UserAuxSend2"),
                                      ROString("UserAuxSend3")};
    std::array<ROString, 4> effect{ROString("Effect0"), ROString("Effect1"), ROString("Effect2"), ROString("Effect3")};
    std::array<ROString, 4> bypass{ROString("BypassEffect0"), ROString("BypassEffect1"), ROString("BypassEffect2"),
                                   ROString("BypassEffect3")};
    std::array<ROString, 4> render{ROString("RenderEffect0"), ROString("RenderEffect1"), ROString("RenderEffect2"),
                                   ROString("RenderEffect3")};
    ROString bypassAll{"BypassEffect"};
};

const AuxBusNames& AN()
{
    static const AuxBusNames s_names;
    return s_names;
}

bool IsEffectItem(const ROString& in_name)
{
    if (in_name == AN().bypassAll)
        return true;
    for (int slot = 0; slot < 4; ++slot)
        if (in_name == AN().effect[slot] || in_name == AN().bypass[slot] || in_name == AN().render[slot])
            return true;
    return false;
}
} // namespace

ZAuxBus::ZAuxBus(std::uint32_t in_creationFlags) : Base(&kAuxBusClassId, in_creationFlags) {}

bool ZAuxBus::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!Base::CopyPropertiesTo(in_pTarget))
        return false;
    if (!in_pTarget)
        return true;
    // A target of another type gets no effect slots nor their bypass and render values: those
    // belong to the target's own effect rack.
    const bool bSameType = in_pTarget->GetType() == ZObjectType_AuxBus;
    std::vector<ROString> names;
    GetPropertyNames(names);
    for (const ROString& name : names)
        if (bSameType || !IsEffectItem(name))
            CopyValueTo(name, in_pTarget);
    if (bSameType)
    {
        ZObjectHelpers::ClearReferences(in_pTarget, ROString());
        ZObjectHelpers::CopyReferencesInto(this, in_pTarget, ROString());
        return true;
    }
    std::vector<ROString> refNames;
    for (const auto& entry : GetReferences())
    {
        bool bSeen = IsEffectItem(entry.first.name);
        for (const ROString& seen : refNames)
            bSeen = bSeen || seen == entry.first.name;
        if (!bSeen)
            refNames.push_back(entry.first.name);
    }
    for (const ROString& name : refNames)
    {
        ZObjectHelpers::ClearReferences(in_pTarget, name);
        ZObjectHelpers::CopyReferencesInto(this, in_pTarget, name);
    }
    return true;
}

void ZAuxBus::OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                                 const GUID& in_new)
{
    const CSmartPtr<IZObject> hold(this);
    for (const ROString& send : AN().userSends)
        if (in_key.name == send)
            BusNotify::FireBusNotification(this, BusNotify::rosIsMixingChanged);
    Base::OnReferenceChanged(in_key, in_old, in_new);
}
