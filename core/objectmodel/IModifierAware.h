#pragma once
// The randomizers of an object: at most one modifier per property and platform (the null
// platform for the one shared by the linked platforms).
#include <cstdint>
#include <map>
#include <vector>

#include "core/objectmodel/IZModifier.h"

class IModifierAware
{
public:
    // The modifiers of one property: parallel lists of platforms and counted modifiers.
    struct ModifierEntry
    {
        std::vector<GUID> platforms;
        std::vector<CSmartPtr<IZModifier>> modifiers;
    };
    using ModifierTable = std::map<ROString, ModifierEntry, ROStringLess>;

    // The modifier in use for the property on that platform: the shared one where the property
    // is linked (not counted); without disabled ones a modifier whose "Enabled" is stored and
    // false counts as absent. Null when none.
    virtual IZModifier* GetModifier(const PropertyDescriptor& in_desc, bool in_bIncludeDisabled) const = 0;
    // The existing modifier, else a new one attached under the descriptor (the shared one for
    // the null platform or a linked platform); not counted; null when it cannot be made or the
    // object has no such property (no modifier is left behind then).
    virtual IZModifier* GetOrCreateModifier(const PropertyDescriptor& in_desc) = 0;
    // Reports a change of the property's modifier to the property sinks (reason 4 x (kind + 1)).
    virtual void NotifyModifierChanged(const PropertyDescriptor& in_desc, std::uint8_t in_kind) = 0;
    // Stores the modifier for the descriptor's platform, or with null removes the entry (the
    // object is marked modified even when there was none). False, changing nothing, when the
    // object has no such property. When an entry exists it is kept and the new modifier, unless
    // connected to some object, is taken out of the repository; the answer is then true.
    virtual bool AddModifier(const PropertyDescriptor& in_desc, IZModifier* in_pModifier, bool in_bNotify) = 0;
    // Replaces the content by a copy of the table; true when it is not empty.
    virtual bool GetModifiers(ModifierTable& out_table) const = 0;

protected:
    ~IModifierAware() = default;
};
