#include "core/services/plugins/PluginRestrictionEnum.h"

#include "core/services/plugins/PluginXmlHelpers.h"

PluginRestrictionEnum* PluginRestrictionEnum::LoadFromXml(za::IXmlReader& io_reader)
{
    auto* pEnum = new PluginRestrictionEnum();
    const za::VariantType type = PluginXmlHelpers::ParseTypeName(PluginXmlHelpers::Attribute(io_reader, "Type"));
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string&) {
        CStdStr<wchar_t> displayName;
        displayName.AssignUtf8(PluginXmlHelpers::Attribute(io_reader, "DisplayName"));
        za::Variant value(PluginXmlHelpers::ReadElementText(io_reader).c_str());
        za::VariantChangeType(value, type);
        pEnum->AddValue(value, displayName);
    });
    return pEnum;
}
