#include "core/services/plugins/PluginDefinitionReaders.h"

#include "core/services/plugins/PluginObjectBase.h"
#include "core/services/plugins/PluginObjectModelQueries.h"
#include "core/services/plugins/PluginXmlHelpers.h"

std::int32_t PluginDefinitionReaders::m_iPropDisplayIndex = 1000;

void PluginDefinitionReaders::FillProperties(PluginPropertyMap& io_table, za::IXmlReader& io_reader, bool in_bCustom,
                                             std::vector<CSmartPtr<PluginProperty>>* io_pRead,
                                             std::vector<CSmartPtr<PluginProperty>>* io_pNewEntries)
{
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string& in_name) {
        CSmartPtr<PluginProperty> pDefinition;
        pDefinition.Attach(new PluginProperty());
        pDefinition->LoadFromXml(io_reader, in_name == "Property" ? PluginPropertyType_Property : PluginPropertyType_Reference);
        if (in_bCustom)
            pDefinition->SetFlags(pDefinition->Flags() | PluginPropertyFlag_Custom);
        pDefinition->SetDisplayIndex(m_iPropDisplayIndex++);

        auto found = io_table.find(pDefinition->Name());
        if (found != io_table.end())
        {
            for (const auto& entry : found->second->Dependencies())
                pDefinition->InsertDependency(entry.second.Get());
            found->second = pDefinition;
        }
        else
        {
            if (io_pNewEntries)
                io_pNewEntries->push_back(pDefinition);
            io_table.emplace(pDefinition->Name(), pDefinition);
        }
        if (io_pRead)
            io_pRead->push_back(pDefinition);
    });
}

void PluginDefinitionReaders::FillDependencies(PluginDependencyMap& io_dependencies, za::IXmlReader& io_reader)
{
    PluginDependency::ReadDependencies(io_reader, io_dependencies);
}

void PluginDefinitionReaders::ExtractFromObjectBases(PluginPropertyMap& io_table, const PluginObjectBaseMap& in_bases,
                                                     za::IXmlReader& io_reader)
{
    const ROString name(PluginXmlHelpers::Attribute(io_reader, "Name"));
    io_reader.Skip();
    auto found = in_bases.find(name);
    if (found == in_bases.end() || !found->second)
        return;
    for (const auto& entry : found->second->Properties())
        io_table[entry.first] = entry.second;
}

void PluginDefinitionReaders::PrepareDisplayGroups(const std::vector<CSmartPtr<PluginProperty>>& in_definitions,
                                                   const std::string& in_group)
{
    if (in_group.empty())
        return;
    for (const CSmartPtr<PluginProperty>& pDefinition : in_definitions)
    {
        if (pDefinition->HasDisplayGroup())
            continue;
        pDefinition->SetDisplayGroup(in_group);
        PluginObjectModelQueries::RegisterPropertyGroup(in_group, pDefinition->Name());
    }
}
