#include "pluginloader/bridges/PluginValueHelpers.h"

#include "base/strings/Utf8.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

using DV::ZorrinAuthoringAPI::DvVariant;

namespace PluginValueHelpers
{
bool ToVariant(const za::Variant& in_value, DV::VARIANT& out_value)
{
    DV::VariantInit(&out_value);
    switch (in_value.m_vt)
    {
    case za::VT_I2:
    case za::VT_I4:
    case za::VT_R4:
    case za::VT_R8:
    case za::VT_UI1:
    case za::VT_UI2:
    case za::VT_UI4:
    case za::VT_I8:
    case za::VT_UI8:
        out_value.vt = in_value.m_vt;
        out_value.ullVal = in_value.m_value.bits;
        return true;
    case za::VT_I1:
        out_value.vt = DV::VT_I4;
        out_value.lVal = in_value.m_value.i1;
        return true;
    case za::VT_BOOL:
        out_value.vt = DV::VT_BOOL;
        out_value.boolVal = in_value.m_value.boolVal ? -1 : 0;
        return true;
    case za::VT_BSTR:
    {
        const std::u16string text = PluginTextHelpers::ToUtf16(CStdStr<wchar_t>(in_value.Text()));
        DV::BSTR bstr = DV::SysAllocString(text.c_str());
        if (bstr == nullptr)
            return false;
        out_value.vt = DV::VT_BSTR;
        out_value.bstrVal = bstr;
        return true;
    }
    default:
        return true;
    }
}

za::Variant FromVariant(const DV::VARIANT& in_value)
{
    za::Variant value;
    switch (in_value.vt)
    {
    case DV::VT_I2: value.SetInt16(in_value.iVal); break;
    case DV::VT_R8: value.SetDouble(in_value.dblVal); break;
    case DV::VT_I1: value.SetInt8(in_value.cVal); break;
    case DV::VT_UI1: value.SetUInt8(in_value.bVal); break;
    case DV::VT_UI2: value.SetUInt16(in_value.uiVal); break;
    case DV::VT_I8: value.SetInt64(in_value.llVal); break;
    case DV::VT_UI8: value.SetUInt64(in_value.ullVal); break;
    case DV::VT_I4:
    case DV::VT_INT: value.SetInt32(in_value.lVal); break;
    case DV::VT_UI4:
    case DV::VT_UINT: value.SetUInt32(in_value.ulVal); break;
    case DV::VT_R4: value.SetFloat(in_value.fltVal); break;
    case DV::VT_BSTR: value.AssignString(PluginTextHelpers::FromUtf16(in_value.bstrVal).c_str()); break;
    case DV::VT_BOOL: value.SetBool(in_value.boolVal != 0); break;
    default: break;
    }
    return value;
}

void ToDvVariant(const za::Variant& in_value, DvVariant& out_value)
{
    switch (in_value.m_vt)
    {
    case za::VT_UI1: out_value = DvVariant(in_value.m_value.ui1); break;
    case za::VT_UI2: out_value = DvVariant(in_value.m_value.ui2); break;
    case za::VT_UI4: out_value = DvVariant(in_value.m_value.ui4); break;
    case za::VT_UI8: out_value = DvVariant(in_value.m_value.ui8); break;
    case za::VT_I1: out_value = DvVariant(in_value.m_value.i1); break;
    case za::VT_I2: out_value = DvVariant(in_value.m_value.i2); break;
    case za::VT_I4: out_value = DvVariant(in_value.m_value.i4); break;
    case za::VT_I8: out_value = DvVariant(in_value.m_value.i8); break;
    case za::VT_R4: out_value = DvVariant(in_value.m_value.r4); break;
    case za::VT_R8: out_value = DvVariant(in_value.m_value.r8); break;
    case za::VT_BOOL: out_value = DvVariant(in_value.m_value.boolVal != 0); break;
    case za::VT_BSTR: out_value.SetString(za::WideToUtf8(in_value.Text()).c_str()); break;
    default: out_value.Clear(); break;
    }
}

za::Variant FromDvVariant(const DvVariant& in_value)
{
    za::Variant value;
    switch (in_value.GetType())
    {
    case DvVariant::TypeUint8: value.SetUInt8(in_value.GetUint8()); break;
    case DvVariant::TypeUint16: value.SetUInt16(in_value.GetUint16()); break;
    case DvVariant::TypeUint32: value.SetUInt32(in_value.GetUint32()); break;
    case DvVariant::TypeUint64: value.SetUInt64(in_value.GetUint64()); break;
    case DvVariant::TypeInt8: value.SetInt8(in_value.GetInt8()); break;
    case DvVariant::TypeInt16: value.SetInt16(in_value.GetInt16()); break;
    case DvVariant::TypeInt32: value.SetInt32(in_value.GetInt32()); break;
    case DvVariant::TypeInt64: value.SetInt64(in_value.GetInt64()); break;
    case DvVariant::TypeReal32: value.SetFloat(in_value.GetReal32()); break;
    case DvVariant::TypeReal64: value.SetDouble(in_value.GetReal64()); break;
    case DvVariant::TypeBool: value.SetBool(in_value.GetBool()); break;
    case DvVariant::TypeString: value.AssignString(PluginTextHelpers::DecodeUtf8Standard(in_value.GetString()).c_str()); break;
    case DvVariant::TypeWString:
        value.AssignString(in_value.GetWString() ? in_value.GetWString()->c_str() : L"");
        break;
    default: break;
    }
    return value;
}
} // namespace PluginValueHelpers
