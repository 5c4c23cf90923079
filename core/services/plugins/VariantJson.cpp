#include "core/services/plugins/VariantJson.h"

namespace
{
DvJsonBase Scalar(const DvVariant& in_value)
{
    DvJsonBase json;
    json.SetKind(DvJsonBase::Variant);
    json.GetVariant() = in_value;
    return json;
}
} // namespace

DvJsonBase VariantJson::FromVariant(const za::Variant& in_value)
{
    const za::Variant::Value& v = in_value.m_value;
    switch (in_value.m_vt)
    {
    case za::VT_I1: return Scalar(DvVariant(v.i1));
    case za::VT_UI1: return Scalar(DvVariant(v.ui1));
    case za::VT_I2: return Scalar(DvVariant(v.i2));
    case za::VT_UI2: return Scalar(DvVariant(v.ui2));
    case za::VT_I4: return Scalar(DvVariant(v.i4));
    case za::VT_UI4: return Scalar(DvVariant(v.ui4));
    case za::VT_I8: return Scalar(DvVariant(v.i8));
    case za::VT_UI8: return Scalar(DvVariant(v.ui8));
    case za::VT_R4: return Scalar(DvVariant(v.r4));
    case za::VT_R8: return Scalar(DvVariant(v.r8));
    case za::VT_BOOL: return Scalar(DvVariant(v.boolVal != 0));
    case za::VT_BSTR: return Scalar(DvVariant(in_value.Text()));
    default: return DvJsonBase();
    }
}

DvJsonBase VariantJson::FromText(const wchar_t* in_szText)
{
    return Scalar(DvVariant(in_szText));
}

DvJsonBase VariantJson::FromUtf8(const char* in_szText)
{
    return Scalar(DvVariant(in_szText));
}
