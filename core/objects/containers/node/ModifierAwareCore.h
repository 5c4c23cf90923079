#pragma once
// The state and algorithms of the modifier layer, compiled once. ZModifierAware forwards to it
// with the object itself.
#include "base/data/FunctionRef.h"
#include "core/objectmodel/IModifierAware.h"

class ModifierAwareCore
{
public:
    using Table = IModifierAware::ModifierTable;

    const Table& GetTable() const { return m_table; }
    // The modifier stored under exactly the descriptor's platform; null when none, or when it is
    // disabled and not asked for.
    IZModifier* Get(const PropertyDescriptor& in_desc, bool in_bIncludeDisabled) const;
    // The modifier in use for the descriptor: the shared one where the property is linked.
    IZModifier* Find(const IZObject& in_self, const PropertyDescriptor& in_desc, bool in_bIncludeDisabled) const;
    // False for a property the object lacks. A modifier turned away because the descriptor
    // already has one is unregistered unless connected elsewhere, and the answer is true.
    bool Add(IZObject& io_self, const PropertyDescriptor& in_desc, IZModifier* in_pModifier, bool in_bNotify);
    // Null, with nothing left in the project, for a property the object lacks.
    IZModifier* GetOrCreate(IZObject& io_self, const PropertyDescriptor& in_desc, bool in_bNotify);
    // Links or unlinks the property (through in_setLinked, the layer below) and keeps the
    // modifiers in step: a linked platform uses the shared modifier, an unlinked one its own.
    bool SetLinked(IZObject& io_self, const PropertyDescriptor& in_desc, bool in_bLinked,
                   FunctionRef<bool()> in_setLinked);
    // Copies of the enabled modifiers on the target (none when it takes no modifiers).
    void CopyTo(IZObject* in_pTarget) const;

    // Detaches every modifier of the object and deletes it.
    static void DeleteAll(IZObject& io_object, bool in_bNotify);

private:
    Table m_table;
};
