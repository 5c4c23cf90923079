#include "core/services/plugins/PluginObjectBase.h"

#include "core/services/plugins/PluginXmlHelpers.h"

void PluginObjectBase::LoadFromXml(za::IXmlReader& io_reader, const PluginObjectBaseMap& in_bases)
{
    m_name = PluginXmlHelpers::Attribute(io_reader, "Name");
    m_displayGroup = PluginXmlHelpers::Attribute(io_reader, "DisplayGroup");
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string& in_name) {
        if (in_name == "ObjectBaseRef")
            PluginDefinitionReaders::ExtractFromObjectBases(m_properties, in_bases, io_reader);
        else if (in_name == "Dependencies")
            PluginDefinitionReaders::FillDependencies(m_dependencies, io_reader);
        else if (in_name == "Properties")
        {
            std::vector<CSmartPtr<PluginProperty>> read;
            std::vector<CSmartPtr<PluginProperty>> newEntries;
            PluginDefinitionReaders::FillProperties(m_properties, io_reader, false, &read, &newEntries);
            PluginDefinitionReaders::PrepareDisplayGroups(read, m_displayGroup);
            // Only the dependencies read so far: a later Dependencies element does not reach back.
            for (const CSmartPtr<PluginProperty>& pDefinition : newEntries)
                for (const auto& entry : m_dependencies)
                    pDefinition->InsertDependency(entry.second.Get());
        }
        else
            io_reader.Skip();
    });
}
