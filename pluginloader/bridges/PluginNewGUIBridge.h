#pragma once
// The user-interface table (kind 10) of a container plug-in instance as the
// core's user-interface bridge.
#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/bridges/IPluginGUIBridge.h"
#include "pluginloader/bridges/PluginDialogCache.h"

class PluginNewGUIBridge : public IPluginGUIBridge
{
public:
    // The table and the instance (C-visible part) of the entry; the object is
    // destroyed with the plug-in instance, not by this bridge.
    PluginNewGUIBridge(const dv_zorrin_plugin_gui_v1* in_pTable, void* in_pInstance)
        : m_pTable(in_pTable), m_pObject(DvPluginObjectOf(in_pInstance))
    {
    }

    DV::ModuleHandle GetResourceHandle() override;
    // A table, once given, is cached per kind; a dialog without a table is
    // asked for again on the next call.
    bool GetDialog(std::int32_t in_iKind, std::uint32_t& out_uDialogId, const PluginDialogEntry*& out_pTable) override;
    bool WindowProc(std::int32_t in_iKind, DV::WindowHandle in_hWindow, std::uint32_t in_uMessage,
                    std::uint64_t in_wParam, std::int64_t in_lParam, std::int64_t& out_lResult) override;
    bool Help(DV::WindowHandle in_hWindow, std::int32_t in_iKind, const CStdStr<wchar_t>& in_language) override;

private:
    const dv_zorrin_plugin_gui_v1* m_pTable;
    void* m_pObject;
    PluginDialogCache m_cache;
};
