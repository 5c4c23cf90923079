#include "core/project/SoundBankDefaultSettings.h"

#include "base/fs/FileNameConstants.h"
#include "core/api/ZorrinConfig.h"
#include "core/project/SoundBankSettingsPersistence.h"

namespace SoundBankDefaultSettings
{
CStdStr<wchar_t> GetFactoryCmdLinesFolder() { return ZorrinConfig::GetDataDirectory(ZorrinConfig::FactoryCommandLines); }

void GetDefaultPlatformOutputDirectory(const CStdStr<wchar_t>& in_platformName, CStdStr<wchar_t>& out_folder)
{
    out_folder = L"GeneratedSoundBanks\\" + in_platformName + L"\\";
}

void DefaultPreGenerateCmdLine(const DV::ZorrinAuthoringAPI::DvGuid&, CStdStr<wchar_t>& out_description,
                               CStdStr<wchar_t>& out_commandLines)
{
    out_description.clear();
    out_commandLines.clear();
}

void DefaultPostGenerateCmdLine(const DV::ZorrinAuthoringAPI::DvGuid&, CStdStr<wchar_t>& out_description,
                                CStdStr<wchar_t>& out_commandLines)
{
    const CStdStr<wchar_t> path =
        GetFactoryCmdLinesFolder() + L"Copy Streamed Files." + DVFileExtensions::k_csCmdLineFile;
    za::XmlValidationErrorInfo error;
    // A failed read leaves both texts empty.
    SoundBankSettingsPersistence::LoadCmdLineFile(path.c_str(), out_description, out_commandLines, error);
}
} // namespace SoundBankDefaultSettings
