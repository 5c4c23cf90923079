#pragma once
// Reading an object's values as plain numbers, for the layers' decisions. Each answers false
// (out unchanged) when the value cannot be read or converted.
#include <cstdint>

#include "core/objectmodel/IPropertySet.h"

namespace MixinValues
{
bool ReadBool(const IPropertySet& in_object, const PropertyDescriptor& in_desc, bool& out_value);
bool ReadInt(const IPropertySet& in_object, const PropertyDescriptor& in_desc, std::int32_t& out_value);
// Whether the value is a boolean true (a value that cannot be read is false).
bool IsTrue(const za::Variant& in_value);
} // namespace MixinValues
