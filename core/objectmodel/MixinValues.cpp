#include "core/objectmodel/MixinValues.h"

bool MixinValues::ReadBool(const IPropertySet& in_object, const PropertyDescriptor& in_desc, bool& out_value)
{
    za::Variant value;
    if (!in_object.GetValue(in_desc, value) || !za::VariantChangeType(value, za::VT_BOOL))
        return false;
    out_value = value.m_value.boolVal != 0;
    return true;
}

bool MixinValues::ReadInt(const IPropertySet& in_object, const PropertyDescriptor& in_desc, std::int32_t& out_value)
{
    za::Variant value;
    if (!in_object.GetValue(in_desc, value) || !za::VariantChangeType(value, za::VT_I4))
        return false;
    out_value = value.m_value.i4;
    return true;
}

bool MixinValues::IsTrue(const za::Variant& in_value)
{
    za::Variant value = in_value;
    return za::VariantChangeType(value, za::VT_BOOL) && value.m_value.boolVal != 0;
}
