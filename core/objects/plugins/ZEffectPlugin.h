#pragma once
// The effect plug-in object (object type 17, "Effect"): one effect placed on a bus or an audio
// object (then owned by it, creation flag 2) or a shared effect definition. The plug-in layer
// gives it its plug-in instance, store and host interfaces; this class adds the effect's
// identity, its property flags, its property copy and its load check.
#include <cstdint>

#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/IZEffectPlugin.h"
#include "core/objects/plugins/ZPlugin.h"

class ZEffectPlugin final : public ZPlugin<ZObjectBase<IZEffectPlugin, 1>>
{
    using Base = ZPlugin<ZObjectBase<IZEffectPlugin, 1>>;

public:
    // Built with the object type's class id: no plug-in and no plug-in defaults until one is set.
    explicit ZEffectPlugin(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Effect; }
    // By name in its type when shared, generated when owned.
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"Effect"; }

    // The flags of the property's description; false (flags untouched) without one. An owned
    // effect adds 0x10 to "Inclusion", "Color" and "OverrideColor", described or not.
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override;
    // False for an owned effect.
    bool CanRename() const override;
    // Color, controls, states and inner objects as every plug-in object; then every property of
    // the plug-in class and the plug-in's own data when both objects have an instance. False at
    // the first value or plug-in data refused (the steps before stay done).
    bool CopyPropertiesTo(IZObject* in_pTarget) override;
    // False, nothing changed, when the class id is set already. Takes the class id and name and
    // creates the instance: true and "EffectPluginCreated" posted when made; false otherwise,
    // with "EffectPluginNotInstalled" logged while loading.
    bool CheckPluginOnLoad(std::uint32_t in_classId, const CStdStr<wchar_t>& in_pluginName) override;

protected:
    const ROString* GetCreatedEventName() const override;
};
