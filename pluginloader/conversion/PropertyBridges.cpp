#include "pluginloader/conversion/PropertyBridges.h"

#include "pluginloader/bridges/PluginTextHelpers.h"
#include "pluginloader/bridges/PluginValueHelpers.h"

using DV::ZorrinAuthoringAPI::DvVariant;

bool ReadOnlyPropertiesBridge::GetValue(const char16_t* in_pszName, DV::VARIANT& out_value)
{
    za::Variant value;
    if (!m_properties.GetValue(PluginTextHelpers::NameFromUtf16(in_pszName), value))
        return false;
    return PluginValueHelpers::ToVariant(value, out_value);
}

bool ReadWritePropertiesBridge::GetValue(const char16_t* in_pszName, DV::VARIANT& out_value)
{
    za::Variant value;
    if (!m_properties.GetValue(PluginTextHelpers::NameFromUtf16(in_pszName), value))
    {
        DV::VariantInit(&out_value);
        return false;
    }
    return PluginValueHelpers::ToVariant(value, out_value);
}

bool ReadWritePropertiesBridge::SetValue(const char16_t* in_pszName, const DV::VARIANT& in_value)
{
    return m_properties.SetValue(PluginTextHelpers::NameFromUtf16(in_pszName), PluginValueHelpers::FromVariant(in_value));
}

namespace
{
bool GetNew(::IReadOnlyProperties& in_properties, const char* in_szName, DvVariant& out_value)
{
    za::Variant value;
    if (!in_properties.GetValue(ROString(in_szName), value))
    {
        out_value = DvVariant();
        return false;
    }
    PluginValueHelpers::ToDvVariant(value, out_value);
    return true;
}
} // namespace

bool ReadOnlyPropertiesNewBridge::GetValue(const char* in_szName, DvVariant& out_value)
{
    return GetNew(m_properties, in_szName, out_value);
}

bool ReadWritePropertiesNewBridge::GetValue(const char* in_szName, DvVariant& out_value)
{
    return GetNew(m_properties, in_szName, out_value);
}

bool ReadWritePropertiesNewBridge::SetValue(const char* in_szName, const DvVariant& in_value)
{
    return m_properties.SetValue(ROString(in_szName), PluginValueHelpers::FromDvVariant(in_value));
}

void WriteStringBridge::WriteString(const char16_t* in_pszText, std::int32_t in_iLength)
{
    if (m_pSink == nullptr || in_pszText == nullptr)
        return;
    const CStdStr<wchar_t> text = in_iLength < 0 ? PluginTextHelpers::FromUtf16(in_pszText)
                                                 : PluginTextHelpers::FromUtf16(in_pszText, static_cast<std::size_t>(in_iLength));
    m_pSink->WriteString(text.c_str(), text.c_str() + text.size());
}

void WriteStringNewBridge::WriteString(const char* in_szText, std::int32_t in_iLength)
{
    if (m_pSink == nullptr)
        return;
    CStdStr<wchar_t> text = PluginTextHelpers::DecodeUtf8Standard(in_szText);
    if (in_iLength >= 0 && text.size() > static_cast<std::size_t>(in_iLength))
        text.resize(static_cast<std::size_t>(in_iLength));
    m_pSink->WriteString(text.c_str(), text.c_str() + text.size());
}
