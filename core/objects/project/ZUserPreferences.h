#pragma once
// The user preferences object (type 67): a bag of named values that no type declares, never
// recorded for undo, plus plug-in inner objects. The user-preference service keeps the user's
// object (stored) and a session object (never stored); UserPreferenceValues says how the
// service's sections and keys address them.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/ZPluginObjectStore.h"

class IZUserPreferences : public IZObject
{
};

class ZUserPreferences final : public ZPluginObjectStore<ZObjectBase<IZUserPreferences, 1>>
{
    using Base = ZPluginObjectStore<ZObjectBase<IZUserPreferences, 1>>;

public:
    explicit ZUserPreferences(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_UserPreferences; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"UserPreferences"; }
    // True with flags 0 for every name: every stored value counts as a visible property.
    bool GetPropertyFlags(const ROString&, std::uint32_t& out_flags) const override
    {
        out_flags = 0;
        return true;
    }
    // Preferences are never undone.
    bool IsUndoEnabled() const override { return false; }
};
