#pragma once
// The readers that turn the containers of description documents (Properties, Dependencies,
// ObjectBaseRef) into shared definitions. Type descriptions, object bases and the custom-property
// document all read through them, so display indexes grow in reading order across all of them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/data/IXmlReader.h"
#include "base/strings/ROString.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/services/plugins/PluginDependency.h"
#include "core/services/plugins/PluginProperty.h"

class PluginObjectBase;

// Definitions by name; a later definition of a name replaces the earlier one.
using PluginPropertyMap = std::map<ROString, CSmartPtr<PluginProperty>, ROStringLess>;
// Object bases by name, as the registry keeps them.
using PluginObjectBaseMap = std::map<ROString, CSmartPtr<PluginObjectBase>, ROStringLess>;

class PluginDefinitionReaders
{
public:
    // The display index the next definition read takes; 1000 at start, never reset.
    static std::int32_t m_iPropDisplayIndex;

    // Stands on a Properties container and consumes it. Each Property child becomes a value
    // definition, every other child a reference definition; with in_bCustom each gets the custom
    // flag. Each takes the next display index. A definition whose name the table holds already
    // first receives the old one's dependencies, then replaces it; a new name is added to
    // io_pNewEntries when given. Every definition read is appended to io_pRead when given.
    static void FillProperties(PluginPropertyMap& io_table, za::IXmlReader& io_reader, bool in_bCustom,
                               std::vector<CSmartPtr<PluginProperty>>* io_pRead = nullptr,
                               std::vector<CSmartPtr<PluginProperty>>* io_pNewEntries = nullptr);

    // Stands on a Dependencies container and consumes it (see PluginDependency::ReadDependencies).
    static void FillDependencies(PluginDependencyMap& io_dependencies, za::IXmlReader& io_reader);

    // Stands on an ObjectBaseRef element and consumes it: every definition of the base its Name
    // attribute names is put in the table (shared, replacing one of the same name). An unknown
    // name adds nothing.
    static void ExtractFromObjectBases(PluginPropertyMap& io_table, const PluginObjectBaseMap& in_bases,
                                       za::IXmlReader& io_reader);

    // Gives a non-empty group to each definition of the list that has none, and registers the
    // name under it with the property group service.
    static void PrepareDisplayGroups(const std::vector<CSmartPtr<PluginProperty>>& in_definitions,
                                     const std::string& in_group);
};
