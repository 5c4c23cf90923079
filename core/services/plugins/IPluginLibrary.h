#pragma once
// One opened plug-in library as the descriptions use it. The plug-in module loader's file object
// stands behind it in the programs; tests put doubles in its place.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"

class IPluginBridge;
class IPluginConversionBridge;
class IPluginConversionGUIBridge;
class IPluginHost;
class IPluginHostPropertySet;

namespace za::Plugin
{
struct OutputDeviceDescriptor;
}

class IPluginLibrary
{
public:
    virtual ~IPluginLibrary() = default;

    // Whether the library was loaded, recognised and accepted.
    virtual bool IsValid() const = 0;
    virtual bool HasSoundEngineRegistration() const = 0;
    // Major, minor, sub-minor and build of the library's interface version.
    virtual const std::uint32_t* GetVersion() const = 0;
    // New instances owned by the caller; null when the library makes none.
    virtual IPluginBridge* Instantiate(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet,
                                       std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId,
                                       bool in_bWithUserInterface) = 0;
    virtual IPluginConversionBridge* InstantiateConversion(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId) = 0;
    virtual IPluginConversionGUIBridge* InstantiateConversionGUI(std::uint16_t in_uCompanyId,
                                                                 std::uint16_t in_uPluginId) = 0;
    // Appends the sink plug-in's devices; false when it has none.
    virtual bool GetSinkPluginDevices(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId,
                                      std::vector<za::Plugin::OutputDeviceDescriptor>& io_devices) = 0;
};

// Receives (message id, detail) for each failure while a library opens.
using PluginLibraryReporter = std::function<void(const ROString&, const CStdStr<wchar_t>&)>;
// Opens the library at an absolute path; never null (a library that failed reports !IsValid()).
using PluginLibraryOpener =
    std::function<std::shared_ptr<IPluginLibrary>(const CStdStr<wchar_t>&, const PluginLibraryReporter&)>;
