#include "core/services/plugins/PluginDeclarations.h"

#include "core/services/plugins/PluginMgr.h"

PluginProperty* PluginDeclarations::GetPluginProperty(std::uint32_t in_classId, const ROString& in_name) const
{
    const PluginInfo* pInfo = m_registry.GetPluginInfo(in_classId);
    if (!pInfo)
        return nullptr;
    const auto it = pInfo->PropertiesAndReferences().find(in_name);
    return it == pInfo->PropertiesAndReferences().end() ? nullptr : it->second.Get();
}

bool PluginDeclarations::GetPropertyFlags(std::uint32_t in_classId, const ROString& in_name,
                                          std::uint32_t& out_flags) const
{
    const PluginProperty* pDeclaration = GetPluginProperty(in_classId, in_name);
    if (!pDeclaration)
        return false;
    out_flags = pDeclaration->Flags();
    return true;
}

void PluginDeclarations::GetReferenceNames(std::uint32_t in_classId, std::vector<ROString>& io_names) const
{
    if (const PluginInfo* pInfo = m_registry.GetPluginInfo(in_classId))
        for (const auto& entry : pInfo->References())
            io_names.push_back(entry.first);
}
