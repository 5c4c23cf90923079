#pragma once
// The user-interface side of an old-interface plug-in instance.
#include "pluginloader/bridges/IPluginGUIBridge.h"
#include "pluginloader/bridges/PluginDialogCache.h"

namespace DV::Zorrin
{
class IAudioPlugin;
}

class PluginGUIBridge : public IPluginGUIBridge
{
public:
    // The plug-in stays owned by its PluginBridge.
    explicit PluginGUIBridge(DV::Zorrin::IAudioPlugin& in_plugin) : m_plugin(in_plugin) {}

    DV::ModuleHandle GetResourceHandle() override;
    // A table, once given, is cached per kind; a dialog without a table is
    // asked for again on the next call.
    bool GetDialog(std::int32_t in_iKind, std::uint32_t& out_uDialogId, const PluginDialogEntry*& out_pTable) override;
    bool WindowProc(std::int32_t in_iKind, DV::WindowHandle in_hWindow, std::uint32_t in_uMessage,
                    std::uint64_t in_wParam, std::int64_t in_lParam, std::int64_t& out_lResult) override;
    bool Help(DV::WindowHandle in_hWindow, std::int32_t in_iKind, const CStdStr<wchar_t>& in_language) override;

private:
    DV::Zorrin::IAudioPlugin& m_plugin;
    PluginDialogCache m_cache;
};
