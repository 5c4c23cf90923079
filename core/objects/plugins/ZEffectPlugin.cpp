#include "core/objects/plugins/ZEffectPlugin.h"

#include <vector>

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The type's own class id: the object type's properties until the plug-in's class is set.
const std::uint32_t& EffectTypeClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Effect)->ClassId();
    return s_classId;
}

// The properties an owner decides for its effect.
bool IsOwnerDecided(const ROString& in_name)
{
    static const ROString s_inclusion("Inclusion");
    static const ROString s_color("Color");
    static const ROString s_overrideColor("OverrideColor");
    return in_name == s_inclusion || in_name == s_color || in_name == s_overrideColor;
}
} // namespace

ZEffectPlugin::ZEffectPlugin(std::uint32_t in_creationFlags) : Base(&EffectTypeClassId(), in_creationFlags) {}

IZObject::ShortIdMode ZEffectPlugin::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(GetType(), GetCreationFlags()));
}

bool ZEffectPlugin::GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const
{
    const bool bDescribed = Base::GetPropertyFlags(in_name, out_flags);
    if (GetOwner() && IsOwnerDecided(in_name))
        out_flags |= 0x10u;
    return bDescribed;
}

bool ZEffectPlugin::CanRename() const
{
    return (GetCreationFlags() & IZObject::Creation_Embedded) == 0;
}

bool ZEffectPlugin::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!in_pTarget)
        return false;
    const CSmartPtr<IZObject> hold(this);
    Base::CopyPropertiesTo(in_pTarget);
    std::vector<ROString> names;
    GetPropertyNames(names);
    for (const ROString& name : names)
        if (!CopyValueTo(name, in_pTarget))
            return false;
    IPlugin* pTarget = in_pTarget->GetPlugin();
    IPluginBridge* pBridge = GetPluginBridge();
    if (pBridge && pTarget && pTarget->GetPluginBridge())
        return pBridge->CopyInto(pTarget->GetPluginBridge());
    return true;
}

bool ZEffectPlugin::CheckPluginOnLoad(std::uint32_t in_classId, const CStdStr<wchar_t>& in_pluginName)
{
    if (!TakePluginOnLoad(in_classId, in_pluginName, false, "EffectPluginNotInstalled"))
        return false;
    AnnounceCreated(*this);
    return true;
}

const ROString* ZEffectPlugin::GetCreatedEventName() const
{
    static const ROString s_name("EffectPluginCreated");
    return &s_name;
}
