#include "pluginloader/bridges/PluginDialogCache.h"

bool PluginDialogCache::Find(std::int32_t in_iKind, std::uint32_t& out_uDialogId,
                             const PluginDialogEntry*& out_pTable) const
{
    auto it = m_dialogs.find(in_iKind);
    if (it == m_dialogs.end())
        return false;
    out_uDialogId = it->second.m_uDialogId;
    out_pTable = it->second.m_entries.data();
    return true;
}

const PluginDialogEntry* PluginDialogCache::Store(std::int32_t in_iKind, std::uint32_t in_uDialogId,
                                                  std::vector<PluginDialogEntry>&& in_entries)
{
    Dialog& dialog = m_dialogs[in_iKind];
    dialog.m_uDialogId = in_uDialogId;
    dialog.m_entries = std::move(in_entries);
    dialog.m_entries.push_back(PluginDialogEntry{});
    return dialog.m_entries.data();
}
