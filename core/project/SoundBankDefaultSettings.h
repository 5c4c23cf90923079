#pragma once
// The bank generation settings a new or incomplete project receives.
#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"

namespace SoundBankDefaultSettings
{
// "Factory Command Lines" in the installation's data folder, with a trailing separator.
CStdStr<wchar_t> GetFactoryCmdLinesFolder();
// "GeneratedSoundBanks\<platform>\", relative to the project folder.
void GetDefaultPlatformOutputDirectory(const CStdStr<wchar_t>& in_platformName, CStdStr<wchar_t>& out_folder);
// No step: both texts empty.
void DefaultPreGenerateCmdLine(const DV::ZorrinAuthoringAPI::DvGuid& in_platform, CStdStr<wchar_t>& out_description,
                               CStdStr<wchar_t>& out_commandLines);
// The factory step "Copy Streamed Files"; both texts empty when its file cannot be read.
void DefaultPostGenerateCmdLine(const DV::ZorrinAuthoringAPI::DvGuid& in_platform, CStdStr<wchar_t>& out_description,
                                CStdStr<wchar_t>& out_commandLines);
} // namespace SoundBankDefaultSettings
