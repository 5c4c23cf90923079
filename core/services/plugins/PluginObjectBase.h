#pragma once
// A named group of definitions and dependencies that the object-type document shares between
// type descriptions: a description or a later base pulls it in with ObjectBaseRef.
#include <string>

#include "core/objectmodel/RefCountBase.h"
#include "core/services/plugins/PluginDefinitionReaders.h"

class PluginObjectBase : public RefCount
{
public:
    PluginObjectBase() = default;

    // Stands on an ObjectBase element and consumes it. Children in document order:
    // ObjectBaseRef shares the definitions of a base of in_bases (unknown names add nothing);
    // Dependencies adds to the base's dependencies; Properties reads definitions (a redefinition
    // replaces the earlier one and keeps its dependencies), gives those without a group the
    // base's group, and gives the base's dependencies read so far to the names new to the base.
    // Other children are skipped. Never fails.
    void LoadFromXml(za::IXmlReader& io_reader, const PluginObjectBaseMap& in_bases);

    const std::string& Name() const { return m_name; }
    const std::string& DisplayGroup() const { return m_displayGroup; }
    const PluginPropertyMap& Properties() const { return m_properties; }
    const PluginDependencyMap& Dependencies() const { return m_dependencies; }

protected:
    ~PluginObjectBase() override = default;

private:
    std::string m_name;
    std::string m_displayGroup;
    PluginPropertyMap m_properties;
    PluginDependencyMap m_dependencies;
};
