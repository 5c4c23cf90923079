#pragma once
// The dialog descriptions a user-interface bridge has handed out, per dialog
// kind, kept as long as the bridge so the core may hold on to a table.
#include <cstdint>
#include <map>
#include <vector>

#include "pluginloader/bridges/IPluginGUIBridge.h"

class PluginDialogCache
{
public:
    // The cached dialog of the kind, or false.
    bool Find(std::int32_t in_iKind, std::uint32_t& out_uDialogId, const PluginDialogEntry*& out_pTable) const;
    // Caches the dialog, its table ended by an entry of id 0 and an empty name,
    // and returns the cached table.
    const PluginDialogEntry* Store(std::int32_t in_iKind, std::uint32_t in_uDialogId,
                                   std::vector<PluginDialogEntry>&& in_entries);

private:
    struct Dialog
    {
        std::uint32_t m_uDialogId = 0;
        std::vector<PluginDialogEntry> m_entries;
    };
    std::map<std::int32_t, Dialog> m_dialogs;
};
