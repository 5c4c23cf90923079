// The log message definitions of the command, plug-in, skin and layout
// managers, then those of sound bank generation. One file, so that they
// register in this order.
#include "core/services/log/LogCentralMessageTables.h"

using LogCentralMessages::Definition;

namespace LogCentralMessages
{
const Definition CommandMgr_DuplicateShortcut(ROString("CommandMgr_DuplicateShortcut"), ILogCentral::Warning, L"Command Manager: found duplicate shortcut", ILogCentral::General, false);
const Definition CommandMgr_DuplicateCommandId(ROString("CommandMgr_DuplicateCommandId"), ILogCentral::Error, L"Command Manager: found duplicate ID", ILogCentral::General, false);
const Definition CommandMgr_InvalidShortcut(ROString("CommandMgr_InvalidShortcut"), ILogCentral::Error, L"Command Manager: invalid shortcut key", ILogCentral::General, false);
const Definition CommandMgr_CommandNotFound(ROString("CommandMgr_CommandNotFound"), ILogCentral::Error, L"Command Manager: command not found", ILogCentral::General, false);
const Definition CommandMgr_InvalidShortcutFile(ROString("CommandMgr_InvalidShortcutFile"), ILogCentral::Error, L"Command Manager: invalid shortcut file", ILogCentral::General, false);
const Definition CommandMgr_InvalidCustomCommands(ROString("CommandMgr_InvalidCustomCommands"), ILogCentral::Error, L"Command Manager: invalid command add-ons file", ILogCentral::General, false);
const Definition CommandMgr_IncompatibleVersion(ROString("CommandMgr_IncompatibleVersion"), ILogCentral::Error, L"Command Manager: incompatible command add-ons file version", ILogCentral::General, false);
const Definition CommandMgr_CustomCommandsExecutionFailed(ROString("CommandMgr_CustomCommandsExecutionFailed"), ILogCentral::Error, L"Command Manager: command execution failed", ILogCentral::General, false);
const Definition CommandMgr_SessionCommandLoaded(ROString("CommandMgr_SessionCommandLoaded"), ILogCentral::Message, L"Command Manager: command loaded (session)", ILogCentral::General, false);
const Definition CommandMgr_ProjectCommandLoaded(ROString("CommandMgr_ProjectCommandLoaded"), ILogCentral::Message, L"Command Manager: command loaded (project)", ILogCentral::General, false);
const Definition CommandMgr_CustomCommandsStdoutRedirect(ROString("CommandMgr_CustomCommandsStdoutRedirect"), ILogCentral::Message, L"Command Manager: stdout redirect", ILogCentral::General, false);
const Definition CommandMgr_CustomCommandsStderrRedirect(ROString("CommandMgr_CustomCommandsStderrRedirect"), ILogCentral::Error, L"Command Manager: stderr redirect", ILogCentral::General, false);
const Definition PluginMgr_InvalidZObjectsXml(ROString("PluginMgr_InvalidZObjectsXml"), ILogCentral::FatalError, L"Plug-in Manager: invalid ZObjects.xml", ILogCentral::General, false);
const Definition PluginMgr_InvalidCustomPropertiesXml(ROString("PluginMgr_InvalidCustomPropertiesXml"), ILogCentral::Error, L"Plug-in Manager: invalid Custom Property XML file", ILogCentral::General, false);
const Definition PluginMgr_InvalidPluginXml(ROString("PluginMgr_InvalidPluginXml"), ILogCentral::Error, L"Plug-in Manager: invalid plug-in XML", ILogCentral::General, false);
const Definition PluginMgr_InvalidPluginXmlContent(ROString("PluginMgr_InvalidPluginXmlContent"), ILogCentral::Error, L"Plug-in Manager: invalid plug-in XML content", ILogCentral::General, false);
const Definition PluginMgr_PluginFunctionNotFound(ROString("PluginMgr_PluginFunctionNotFound"), ILogCentral::Error, L"Plug-in Manager: missing plug-in entry point", ILogCentral::General, false);
const Definition PluginMgr_PluginDLLLoadFail(ROString("PluginMgr_PluginDLLLoadFail"), ILogCentral::Error, L"Plug-in Manager: plug-in DLL loading failed", ILogCentral::General, false);
const Definition PluginMgr_PluginDuplicateID(ROString("PluginMgr_PluginDuplicateID"), ILogCentral::Error, L"Plug-in Manager: conflict between company ID and plug-in ID", ILogCentral::General, false);
const Definition PluginMgr_PluginInvalidID(ROString("PluginMgr_PluginInvalidID"), ILogCentral::Error, L"Plug-in Manager: out-of-range plug-in ID [0,32767]", ILogCentral::General, false);
const Definition PluginMgr_PluginUnsupportedVersion(ROString("PluginMgr_PluginUnsupportedVersion"), ILogCentral::Error, L"Plug-in Manager: unsupported plug-in version", ILogCentral::General, false);
const Definition PluginMgr_PluginWontRegister(ROString("PluginMgr_PluginWontRegister"), ILogCentral::Error, L"Plug-in Manager: plug-in won't register (g_pDVPluginList not found)", ILogCentral::General, false);
const Definition PluginMgr_PluginNotRegistered(ROString("PluginMgr_PluginNotRegistered"), ILogCentral::Error, L"Plug-in Manager: unregistered plug-in (DV::PluginRegistration class not found)", ILogCentral::General, false);
const Definition PluginMgr_CustomPropertyLoaded(ROString("PluginMgr_CustomPropertyLoaded"), ILogCentral::Message, L"Plug-in Manager: property loaded", ILogCentral::General, false);
const Definition Skin_MissingColorDefinition(ROString("Skin_MissingColorDefinition"), ILogCentral::Warning, L"Skin Manager: missing color definition", ILogCentral::General, false);
const Definition Skin_InvalidColorValue(ROString("Skin_InvalidColorValue"), ILogCentral::Error, L"Skin Manager: invalid color value", ILogCentral::General, false);
const Definition Skin_UnknownBitmap(ROString("Skin_UnknownBitmap"), ILogCentral::Message, L"Skin Manager: unknown bitmap", ILogCentral::General, false);
const Definition Skin_InvalidBitmap(ROString("Skin_InvalidBitmap"), ILogCentral::Error, L"Skin Manager: invalid bitmap", ILogCentral::General, false);
const Definition LayoutMgr_InvalidLayoutFile(ROString("LayoutMgr_InvalidLayoutFile"), ILogCentral::Error, L"Layout Manager: invalid layout file", ILogCentral::General, false);
const Definition LayoutMgr_InvalidFactoryLayoutFile(ROString("LayoutMgr_InvalidFactoryLayoutFile"), ILogCentral::Error, L"Layout Manager: invalid factory layout file", ILogCentral::General, false);

const Definition Bank_MediaNotFound(ROString("MediaNotFound"), ILogCentral::Error, L"Media not found in any SoundBank", ILogCentral::NoChannel, false);
const Definition Bank_MediaDuplicated(ROString("MediaDuplicated"), ILogCentral::Warning, L"Media is duplicated in several SoundBanks", ILogCentral::NoChannel, false);
const Definition Bank_CustomStepExecNotFound(ROString("CustomStepExecNotFound"), ILogCentral::Error, L"Custom pre-generation or post-generation executable not found", ILogCentral::NoChannel, false);
const Definition Bank_UnloadedElementInEventAction(ROString("UnloadedElementInEventAction"), ILogCentral::Error, L"A SoundBank includes a reference to an event which references an unloaded element", ILogCentral::NoChannel, false);
const Definition Bank_UnloadedElementInSoundBank(ROString("UnloadedElementInSoundBank"), ILogCentral::Error, L"A SoundBank includes a reference to an unloaded object", ILogCentral::NoChannel, false);
const Definition Bank_InvalidEventAction(ROString("InvalidEventAction"), ILogCentral::Error, L"Event action is invalid", ILogCentral::NoChannel, false);
const Definition Bank_MissingElementInSoundBank(ROString("MissingElementInSoundBank"), ILogCentral::Error, L"A SoundBank includes a reference to a missing object", ILogCentral::NoChannel, false);
const Definition Bank_DependencyNotFound(ROString("DependencyNotFound"), ILogCentral::Warning, L"Dependency not found in any SoundBank", ILogCentral::NoChannel, false);
const Definition Bank_MissingOriginalFile(ROString("MissingOriginalFile"), ILogCentral::Error, L"Original source file not found", ILogCentral::NoChannel, false);
const Definition Bank_NoActiveSource(ROString("NoActiveSource"), ILogCentral::Error, L"No active source", ILogCentral::NoChannel, false);
const Definition Bank_WritingZorrinIDsFileFailed(ROString("WritingZorrinIDsFileFailed"), ILogCentral::FatalError, L"Can't write Zorrin_IDs.h file", ILogCentral::NoChannel, false);
const Definition Bank_WritingInfoFileFailed(ROString("WritingInfoFileFailed"), ILogCentral::FatalError, L"Can't write SoundBank Info file", ILogCentral::NoChannel, false);
const Definition Bank_WritingBankFileFailed(ROString("WritingBankFileFailed"), ILogCentral::FatalError, L"Can't write bank file", ILogCentral::NoChannel, false);
const Definition Bank_BankExceedingMaxMemory(ROString("BankExceedingMaxMemory"), ILogCentral::Warning, L"The SoundBank is exceeding the specified memory size", ILogCentral::NoChannel, false);
const Definition Bank_BankIsMissingFiles(ROString("BankIsMissingFiles"), ILogCentral::Error, L"The SoundBank is missing files", ILogCentral::NoChannel, false);
const Definition Bank_WritingDefinitionFileFailed(ROString("WritingDefinitionFileFailed"), ILogCentral::FatalError, L"Could not write SoundBank definition file for a SoundBank", ILogCentral::NoChannel, false);
const Definition Bank_DiskIsFull(ROString("DiskIsFull"), ILogCentral::FatalError, L"The disk is full", ILogCentral::NoChannel, false);
const Definition Bank_UnloadedElementInDialogueEvent(ROString("UnloadedElementInDialogueEvent"), ILogCentral::Error, L"A SoundBank includes a reference to a Dialogue Event which references an unloaded element", ILogCentral::NoChannel, false);
const Definition Bank_MissingElementInDialogueEvent(ROString("MissingElementInDialogueEvent"), ILogCentral::Error, L"A SoundBank includes a reference to a Dialogue Event which has at least one missing element", ILogCentral::NoChannel, false);
const Definition Bank_UnknownMacroInCommand(ROString("UnknownMacroInCommand"), ILogCentral::Warning, L"A pre or post-generation step command contains an unknown macro", ILogCentral::NoChannel, false);
const Definition Bank_InvalidMacroForGlobalCommand(ROString("InvalidMacroForGlobalCommand"), ILogCentral::Warning, L"A global pre or post-generation step command contains a macro that is valid only in a platform-specific context", ILogCentral::NoChannel, false);
const Definition Bank_InvalidExternalSourceList(ROString("InvalidExternalSourceList"), ILogCentral::Error, L"Unrecognized external source list format", ILogCentral::NoChannel, false);
const Definition Bank_MissingExternalSourceList(ROString("MissingExternalSourceList"), ILogCentral::Error, L"External source list file not found", ILogCentral::NoChannel, false);
const Definition Bank_MissingPlugin(ROString("MissingPlugin"), ILogCentral::Error, L"Missing Plug-in", ILogCentral::NoChannel, false);
const Definition Bank_SoundBankDefinitionIssues(ROString("SoundBankDefinitionIssues"), ILogCentral::Warning, L"Issues were found during the SoundBank Definition importation", ILogCentral::NoChannel, false);
const Definition Bank_XmaFileInMemoryDataSizeTooBig(ROString("XmaFileInMemoryDataSizeTooBig"), ILogCentral::Error, L"In-memory or prefetch XMA file cannot be larger than 8 MB", ILogCentral::NoChannel, false);
const Definition Bank_UnspecifiedChannelMaskInOriginal(ROString("UnspecifiedChannelMaskInOriginal"), ILogCentral::Warning, L"Unspecified channel mask in original WAV file. Channel assignment may not be correct. Using default assignment.", ILogCentral::NoChannel, false);
const Definition Bank_CustomStepExecFailure(ROString("CustomStepExecFailure"), ILogCentral::Warning, L"Custom pre-generation or post-generation executable returned non-zero", ILogCentral::NoChannel, false);
const Definition Bank_AudioSourceIntegrityIssue(ROString("AudioSourceIntegrityIssue"), ILogCentral::Warning, L"Audio Source integrity issue", ILogCentral::NoChannel, false);
const Definition Bank_ParamControlIntegrityIssue(ROString("ParamControlIntegrityIssue"), ILogCentral::Error, L"RTPC is missing (or cannot resolve) control parameter; the RTPC will be ignored.", ILogCentral::NoChannel, false);
const Definition Bank_PostPreSoundbankGenerationStepStdErr(ROString("PostPreSoundbankGenerationStepStdErr"), ILogCentral::Error, L"Pre or Post Soundbank Generation Step stderr message", ILogCentral::NoChannel, false);
const Definition Bank_PostPreSoundbankGenerationStepStdOut(ROString("PostPreSoundbankGenerationStepStdOut"), ILogCentral::Message, L"Pre or Post Soundbank Generation Step stdout message", ILogCentral::NoChannel, false);
const Definition Bank_UnsupportedFormat(ROString("UnsupportedFormat"), ILogCentral::Error, L"Unsupported format", ILogCentral::NoChannel, false);
const Definition Bank_OperationCancelled(ROString("OperationCancelled"), ILogCentral::Error, L"Operation cancelled", ILogCentral::NoChannel, false);
const Definition Bank_ConversionSettingsNotFound(ROString("ConversionSettingsNotFound"), ILogCentral::Warning, L"Conversion settings not found", ILogCentral::NoChannel, false);
const Definition Bank_NoSupportedAudioDevice(ROString("NoSupportedAudioDevice"), ILogCentral::Error, L"No supported audio device", ILogCentral::NoChannel, false);
const Definition Bank_CustomPropertyCastDataLoss(ROString("CustomPropertyCastDataLoss"), ILogCentral::Error, L"A custom property value surpasses the supported range", ILogCentral::NoChannel, false);
const Definition Bank_CustomPropertyCastPrecisionLoss(ROString("CustomPropertyCastPrecisionLoss"), ILogCentral::Warning, L"A custom property type cannot be exactly represented", ILogCentral::NoChannel, false);
const Definition Bank_WritingSoundBankInfoCacheFileFailed(ROString("WritingSoundBankInfoCacheFileFailed"), ILogCentral::Warning, L"Can't write SoundBank info cache file", ILogCentral::NoChannel, false);
const Definition Bank_PlatformLimitationViolation(ROString("PlatformLimitationViolation"), ILogCentral::FatalError, L"A platform limitation has been violated", ILogCentral::NoChannel, false);
} // namespace LogCentralMessages
