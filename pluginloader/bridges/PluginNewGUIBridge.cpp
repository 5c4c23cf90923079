#include "pluginloader/bridges/PluginNewGUIBridge.h"

#include <memory>

#include "pluginloader/bridges/PluginTextHelpers.h"

DV::ModuleHandle PluginNewGUIBridge::GetResourceHandle()
{
    return m_pTable->GetResourceHandle(m_pObject);
}

bool PluginNewGUIBridge::GetDialog(std::int32_t in_iKind, std::uint32_t& out_uDialogId,
                                   const PluginDialogEntry*& out_pTable)
{
    if (m_cache.Find(in_iKind, out_uDialogId, out_pTable))
        return true;
    std::uint32_t uDialogId = 0;
    const dv_zorrin_plugin_dialog_entry* pTable = nullptr;
    if (!m_pTable->GetDialog(m_pObject, in_iKind, &uDialogId, &pTable))
        return false;
    out_uDialogId = uDialogId;
    if (pTable == nullptr)
    {
        out_pTable = nullptr;
        return true;
    }
    std::vector<PluginDialogEntry> entries;
    std::size_t count = 0;
    while (pTable[count].m_uControlId != 0 && pTable[count].m_szPropertyName != nullptr)
        ++count;
    entries.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back({pTable[i].m_uControlId, ROString(pTable[i].m_szPropertyName)});
    out_pTable = m_cache.Store(in_iKind, uDialogId, std::move(entries));
    return true;
}

bool PluginNewGUIBridge::WindowProc(std::int32_t in_iKind, DV::WindowHandle in_hWindow, std::uint32_t in_uMessage,
                                    std::uint64_t in_wParam, std::int64_t in_lParam, std::int64_t& out_lResult)
{
    return m_pTable->WindowProc(m_pObject, in_iKind, in_hWindow, in_uMessage, in_wParam, in_lParam, &out_lResult);
}

bool PluginNewGUIBridge::Help(DV::WindowHandle in_hWindow, std::int32_t in_iKind, const CStdStr<wchar_t>& in_language)
{
    std::unique_ptr<char[]> language = PluginTextHelpers::Utf16ToUtf8(in_language);
    return m_pTable->Help(m_pObject, in_hWindow, in_iKind, language.get());
}
