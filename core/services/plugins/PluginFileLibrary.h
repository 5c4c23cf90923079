#pragma once
// The plug-in module loader's library file behind the descriptions' library interface.
#include <memory>

#include "core/services/plugins/IPluginLibrary.h"

namespace za
{
class PluginFile;
}

class PluginFileLibrary : public IPluginLibrary
{
public:
    // Opens the library at the absolute path; failures go to the reporter.
    PluginFileLibrary(const CStdStr<wchar_t>& in_path, const PluginLibraryReporter& in_reporter);
    ~PluginFileLibrary() override;

    // The registry's default opener.
    static std::shared_ptr<IPluginLibrary> Open(const CStdStr<wchar_t>& in_path, const PluginLibraryReporter& in_reporter);

    bool IsValid() const override;
    bool HasSoundEngineRegistration() const override;
    const std::uint32_t* GetVersion() const override;
    IPluginBridge* Instantiate(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet, std::uint16_t in_uCompanyId,
                               std::uint16_t in_uPluginId, bool in_bWithUserInterface) override;
    IPluginConversionBridge* InstantiateConversion(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId) override;
    IPluginConversionGUIBridge* InstantiateConversionGUI(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId) override;
    bool GetSinkPluginDevices(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId,
                              std::vector<za::Plugin::OutputDeviceDescriptor>& io_devices) override;

private:
    std::unique_ptr<za::PluginFile> m_pFile;
};
