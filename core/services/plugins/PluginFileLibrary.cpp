#include "core/services/plugins/PluginFileLibrary.h"

#include "pluginloader/loader/PluginFile.h"

PluginFileLibrary::PluginFileLibrary(const CStdStr<wchar_t>& in_path, const PluginLibraryReporter& in_reporter)
    : m_pFile(std::make_unique<za::PluginFile>(in_path, in_reporter))
{
}

PluginFileLibrary::~PluginFileLibrary() = default;

std::shared_ptr<IPluginLibrary> PluginFileLibrary::Open(const CStdStr<wchar_t>& in_path,
                                                        const PluginLibraryReporter& in_reporter)
{
    return std::make_shared<PluginFileLibrary>(in_path, in_reporter);
}

bool PluginFileLibrary::IsValid() const { return m_pFile->IsValid(); }
bool PluginFileLibrary::HasSoundEngineRegistration() const { return m_pFile->HasSoundEngineRegistration(); }
const std::uint32_t* PluginFileLibrary::GetVersion() const { return m_pFile->GetVersion(); }

IPluginBridge* PluginFileLibrary::Instantiate(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet,
                                              std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId,
                                              bool in_bWithUserInterface)
{
    return m_pFile->Instantiate(in_host, in_propertySet, in_uCompanyId, in_uPluginId, in_bWithUserInterface);
}

IPluginConversionBridge* PluginFileLibrary::InstantiateConversion(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId)
{
    return m_pFile->InstantiateConversion(in_uCompanyId, in_uPluginId);
}

IPluginConversionGUIBridge* PluginFileLibrary::InstantiateConversionGUI(std::uint16_t in_uCompanyId,
                                                                        std::uint16_t in_uPluginId)
{
    return m_pFile->InstantiateConversionGUI(in_uCompanyId, in_uPluginId);
}

bool PluginFileLibrary::GetSinkPluginDevices(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId,
                                             std::vector<za::Plugin::OutputDeviceDescriptor>& io_devices)
{
    return m_pFile->GetSinkPluginDevices(in_uCompanyId, in_uPluginId, io_devices);
}
