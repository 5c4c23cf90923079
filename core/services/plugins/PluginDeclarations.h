#pragma once
// The plug-in registry's answers to the object kernel: the declarations of each class, read
// from its description. The registry installs them while its descriptions exist.
#include "core/objectmodel/PropertyDeclarations.h"

class PluginMgr;

class PluginDeclarations final : public IPropertyDeclarations
{
public:
    explicit PluginDeclarations(const PluginMgr& in_registry) : m_registry(in_registry) {}

    PluginProperty* GetPluginProperty(std::uint32_t in_classId, const ROString& in_name) const override;
    bool GetPropertyFlags(std::uint32_t in_classId, const ROString& in_name, std::uint32_t& out_flags) const override;
    void GetReferenceNames(std::uint32_t in_classId, std::vector<ROString>& io_names) const override;

private:
    const PluginMgr& m_registry;
};
