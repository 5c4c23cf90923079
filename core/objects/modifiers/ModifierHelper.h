#pragma once
// What property editors use to read and write randomizers. "Set" is an object, a
// multi-selection object or null; the descriptor names the target property and platform.
#include <cstdint>

#include "base/data/Variant.h"
#include "core/objectmodel/IPropertySet.h"

class IZModifier;

namespace ModifierHelper
{
// The property's modifier (not counted), made when asked to and missing; null for a null set,
// a property that is not declared randomizable (flag 0x40) or a set without modifiers.
IZModifier* GetModifier(IPropertySet* in_pSet, const PropertyDescriptor& in_desc, bool in_bIncludeDisabled,
                        bool in_bCreate);
// The named value of the property's enabled modifier (shared platform); empty when none.
void GetModifierValue(IPropertySet* in_pSet, const PropertyDescriptor& in_desc, const ROString& in_valueName,
                      za::Variant& out_value);
// Whether the property's randomizer is in use (bool); empty for a null set and for a
// multi-selection whose members differ.
void GetModifierUsed(IPropertySet* in_pSet, const PropertyDescriptor& in_desc, za::Variant& out_value);
// Writes one value of the property's modifier (made when missing) under the given state flags,
// as one undo step "Set Randomizer for <property>"; for a multi-selection, on every member.
void SetModifierValue(IPropertySet* in_pSet, const PropertyDescriptor& in_desc, const ROString& in_valueName,
                      const za::Variant& in_value, std::uint32_t in_stateFlags);
} // namespace ModifierHelper
