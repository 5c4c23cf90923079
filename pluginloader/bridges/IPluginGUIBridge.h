#pragma once
// The user-interface side of a plug-in instance, whichever interface the
// plug-in was built against.
#include <cstdint>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "pluginloader/bridges/OldPluginPlatform.h"

// One control of a plug-in dialog and the property it shows; a table ends
// with an entry of id 0 and an empty name.
struct PluginDialogEntry
{
    std::uint32_t m_uControlId = 0;
    ROString m_propertyName;
};

class IPluginGUIBridge
{
public:
    virtual ~IPluginGUIBridge() = default;
    // The module that holds the plug-in's dialog resources.
    virtual DV::ModuleHandle GetResourceHandle() = 0;
    // The dialog of a kind: its resource id and its control table (null when
    // the plug-in gave none). A table stays valid while the bridge lives.
    // False when the plug-in has no dialog of that kind.
    virtual bool GetDialog(std::int32_t in_iKind, std::uint32_t& out_uDialogId, const PluginDialogEntry*& out_pTable) = 0;
    // True when the plug-in handled the message.
    virtual bool WindowProc(std::int32_t in_iKind, DV::WindowHandle in_hWindow, std::uint32_t in_uMessage,
                            std::uint64_t in_wParam, std::int64_t in_lParam, std::int64_t& out_lResult) = 0;
    // False when the plug-in has no help of its own.
    virtual bool Help(DV::WindowHandle in_hWindow, std::int32_t in_iKind, const CStdStr<wchar_t>& in_language) = 0;
};
