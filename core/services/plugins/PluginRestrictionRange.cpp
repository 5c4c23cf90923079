#include "core/services/plugins/PluginRestrictionRange.h"

#include "core/services/plugins/PluginXmlHelpers.h"

PluginRestrictionRange* PluginRestrictionRange::LoadFromXml(za::IXmlReader& io_reader)
{
    const za::VariantType type = PluginXmlHelpers::ParseTypeName(PluginXmlHelpers::Attribute(io_reader, "Type"));
    CStdStr<wchar_t> texts[2];
    int iChild = 0;
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string&) {
        if (iChild < 2)
            texts[iChild++] = PluginXmlHelpers::ReadElementText(io_reader);
        else
            io_reader.Skip();
    });
    za::Variant min(texts[0].c_str());
    za::Variant max(texts[1].c_str());
    za::VariantChangeType(min, type);
    za::VariantChangeType(max, type);
    return new PluginRestrictionRange(min, max);
}
