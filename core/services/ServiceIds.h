#pragma once

// The numeric ids under which the registry serves each service.
namespace ServiceId
{
constexpr unsigned DataManager = 100;
constexpr unsigned ProjectManager = 101;
constexpr unsigned ClipboardFormatMgr = 102;
constexpr unsigned NotifyMgr = 103;
constexpr unsigned UndoMgr = 104;
constexpr unsigned GlobalPropMgr = 105;
constexpr unsigned TransportMgr = 108;
constexpr unsigned ZALTransportManager = 109;
constexpr unsigned UiHost = 110;
constexpr unsigned EditingManager = 111;
constexpr unsigned NavigationMgr = 112;
constexpr unsigned LumbraMgr = 114;
constexpr unsigned AudioFilesManager = 115;
constexpr unsigned UIHandlerService = 116;
constexpr unsigned ClipboardMgr = 117;
constexpr unsigned CommCentral = 118;
constexpr unsigned ConsoleConnectionMgr = 119;
constexpr unsigned MonitoringHub = 120;
constexpr unsigned PluginMgr = 121;
constexpr unsigned UserPreferences = 122;
constexpr unsigned PersistService = 123;
constexpr unsigned EventManager = 124;
constexpr unsigned SwitchManager = 125;
constexpr unsigned RTPCManager = 126;
constexpr unsigned SoundBankManager = 127;
constexpr unsigned PresetManager = 130;
constexpr unsigned SearchIndex = 131;
constexpr unsigned ProjectLoadLogger = 133;
constexpr unsigned SourceControlMgr = 135;
constexpr unsigned DialogueEventManager = 136;
constexpr unsigned ValidationCache = 137;
constexpr unsigned LogCentral = 138;
constexpr unsigned ProfilerQueryRegistry = 139;
constexpr unsigned CommandMgr = 140;
constexpr unsigned OriginalsAnalyzer = 141;
constexpr unsigned ControlSurfaceHardwareMgr = 144;
constexpr unsigned ControlSurfaceMgr = 145;
constexpr unsigned DawLinkService = 146;
constexpr unsigned LumbraLock = 148;
constexpr unsigned HelpTextMgr = 149;
constexpr unsigned CustomCommands = 150;
constexpr unsigned ZaapiMgr = 151;
constexpr unsigned PropertyGroupService = 152;
constexpr unsigned Render3DHost = 153;
constexpr unsigned GuiHost = 154;
constexpr unsigned SoundBankInfoCache = 155;
} // namespace ServiceId
