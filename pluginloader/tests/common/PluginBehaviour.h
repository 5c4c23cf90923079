#pragma once
// What the two test plug-in modules do, identically, whichever interface they
// are built against. Both keep a private "Mode" text (initially "initial")
// and answer:
// - OnPropertyValueChanged: copy the changed property's value (same platform)
//   to "Echo" and its name to "LastChanged" (platform-independent).
// - OnInnerPropertyValueChanged: copy the inner object's value to "InnerEcho".
// - NotifyInnerObjectAddedRemoved: "InnerNotified" = index * 100 + operation.
// - OnMediaListChanged: "MediaCount", "MediaName" (source 0), "FolderCut" (the
//   original media folder read into an 8-unit/8-byte buffer) and its length.
// - OnPlatformSwitched: "Switched" = true for that platform.
// - Delete: "Deleted" = true. ResetToDefaults (old interface only): "Gain".
// - Load / Save: the "Mode" attribute of the current element / an element
//   "TestPlugin" with the "Mode" attribute. CopyInto copies "Mode".
// - WriteBankParameterBlock: Gain (int32), 1.5 (real32), "ü" (UTF-16), "n"
//   (UTF-8), true, the bytes "ab"; GetPluginData: the data id as int16.
// - DisplayNameForProp: "Gain" gives k_u16GainDisplayName; "Unterminated"
//   fills the whole buffer without a terminator; others write nothing, false.
// - ValueDisplayNamesForProp: "Mode" gives "Off,On".
// - GetDialog: kind 0 a table (1000 "Gain", 1001 "Mode"), kind 1 no table,
//   others false; "DialogRequests" counts the requests.
// - WindowProc: result message + 1, handled for k_uHandledMessage only.
// - Help: the language code into "HelpLanguage".
// - QueryFlag true; QuerySourceDurationRange 0.5 to 2.0.
// - PassData (command, argument, -, flag): see the commands below.
#include <cstdint>

namespace testplugin
{
inline constexpr std::uint16_t k_uCompanyId = 64;
inline constexpr std::uint16_t k_uPluginId = 7;
inline constexpr std::uint32_t k_uType = 3;

inline constexpr std::int32_t k_iDefaultGain = -3;
inline constexpr std::int32_t k_iDialogWithTable = 0;
inline constexpr std::int32_t k_iDialogWithoutTable = 1;
inline constexpr std::uint32_t k_uHandledMessage = 0x111;

// Creates an inner "Band" with "Freq" = argument, appends it to "Bands", and
// reports "SameObject" (two lookups give one object), "FoundCreated",
// "ListNameCut" / "ListNameLength" (list 0 into a 4-unit/4-byte buffer) and
// "ListCount".
inline constexpr std::uint64_t k_uAddBand = 1;
// Deletes the band at the index given as argument.
inline constexpr std::uint64_t k_uDeleteBand = 2;
// Opens a plain undo group, sets "Mode" to k_u16NewMode through its own undo
// event, closes the group as k_u16GroupName (flag: keep as group).
inline constexpr std::uint64_t k_uSetModeWithUndo = 3;
// Sets media source 1 to k_u16MediaPath.
inline constexpr std::uint64_t k_uSetMedia = 4;
// Asks the host: "CanRecordUndo", "HasParamControl" (of "Gain"), private data 7
// changed, "CurrentPlatform" / "NativePlatform" / "OwnId" (first GUID word),
// and an automation call to "dv.zorrin.test" with "{}".
inline constexpr std::uint64_t k_uAskHost = 5;

inline constexpr const char16_t* k_u16GainDisplayName = u"Gain (dB) \u2713";
inline constexpr const char* k_szGainDisplayName = "Gain (dB) \u2713";
inline constexpr const char16_t* k_u16NewMode = u"Stufe \u00fc";
inline constexpr const char* k_szNewMode = "Stufe \u00fc";
inline constexpr const char16_t* k_u16GroupName = u"Set Mode";
inline constexpr const char* k_szGroupName = "Set Mode";
inline constexpr const char16_t* k_u16EventName = u"Mode \u2713";
inline constexpr const char* k_szEventName = "Mode \u2713";
inline constexpr const char16_t* k_u16MediaPath = u"\u00dcber/take 2.wav";
inline constexpr const char* k_szMediaPath = "\u00dcber/take 2.wav";
} // namespace testplugin
