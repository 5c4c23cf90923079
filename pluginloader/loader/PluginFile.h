#pragma once
// One opened plug-in library, of either plug-in interface. It loads the
// library by path, recognises its interface, checks the interface version,
// takes over the runtime registrations the library made with the sound engine
// while loading, and creates plug-in instances and conversion plug-ins.
// Failures go to the caller's error reporter; nothing is thrown.
//
// Opening is not reentrant across files (the legacy registration hand-over
// slot is process-wide): callers open and destroy files under one lock.
// Instantiation and queries may run on any thread afterwards. Every bridge
// made through a file must be destroyed before the file, whose library holds
// their code.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "pluginloader/PluginContainerInterface.h"

class IPluginBridge;
class IPluginConversionBridge;
class IPluginConversionGUIBridge;
class IPluginHost;
class IPluginHostPropertySet;

namespace za
{
namespace Plugin
{
// One output device of a sink plug-in.
struct OutputDeviceDescriptor
{
    CStdStr<wchar_t> m_displayName;
    std::uint32_t m_uId = 0;
};
class RegistrationList;
} // namespace Plugin

class PluginFile
{
public:
    // Receives (message id, text) for every failure, on the constructing thread.
    using ErrorReporter = std::function<void(const ROString&, const CStdStr<wchar_t>&)>;

    // Message ids of the reports.
    static const ROString& MessageFunctionNotFound();
    static const ROString& MessageLoadFail();
    static const ROString& MessageUnsupportedVersion();

    // Opens the library at the path (absolute, or relative to the program's
    // folder). A library that cannot be loaded, is not recognised or is
    // refused leaves the file without data. The reporter must not be empty.
    PluginFile(const CStdStr<wchar_t>& in_path, ErrorReporter in_reporter);
    // Reads a container linked into the program; no library is loaded.
    PluginFile(dv_zorrin_plugin_container* in_pContainer, ErrorReporter in_reporter);
    // Removes the library's engine registrations, then unloads it.
    ~PluginFile();
    PluginFile(const PluginFile&) = delete;
    PluginFile& operator=(const PluginFile&) = delete;

    // Whether the file has data: a recognised, accepted library.
    bool IsValid() const { return m_pData != nullptr; }
    // Plug-ins without, respectively with, user interface; false without data.
    bool HasCLI() const;
    bool HasGUI() const;
    // Whether a runtime part was registered with the sound engine.
    bool HasSoundEngineRegistration() const;

    // The interface version read from the library: major, minor, sub-minor, build.
    const std::uint32_t* GetVersion() const { return m_version; }

    // A new plug-in instance as a bridge owned by the caller; null without
    // data, without a matching plug-in, or when the plug-in creates nothing.
    IPluginBridge* Instantiate(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet, std::uint16_t in_uCompanyId,
                               std::uint16_t in_uPluginId, bool in_bWithUserInterface);
    IPluginConversionBridge* InstantiateConversion(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId);
    IPluginConversionGUIBridge* InstantiateConversionGUI(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId);
    // Appends the sink plug-in's output devices (the list is not cleared);
    // false without data, without such a plug-in or without devices.
    bool GetSinkPluginDevices(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId,
                              std::vector<Plugin::OutputDeviceDescriptor>& io_devices);

    class BaseData;
    class LegacyData;
    class NewData;

private:
    void ReadLegacy(void* in_hLibrary, std::unique_ptr<Plugin::RegistrationList>& io_captured);
    void ReadContainer(dv_zorrin_plugin_container& in_container);
    bool CheckVersion();

    std::unique_ptr<BaseData> m_pData;
    void* m_hLibrary = nullptr;
    std::recursive_mutex m_lock;
    std::uint32_t m_version[4] = {0, 0, 0, 0};
    ErrorReporter m_reporter;
};
} // namespace za
