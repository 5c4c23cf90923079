#pragma once
// What the sources ask of their conversion settings object (type 53): which conversion plug-in
// a platform uses, the hash of the settings that shape a converted file, and the notice that
// sources changed in a way that changes their converted files.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IManagedFile;
class IZObject;

namespace DV
{
class IWriteBytes;
}

// A source's own settings that change its converted file, beyond those of its conversion
// settings.
class IAdditionalConversionHashSettings
{
public:
    // Appends them for the platform, each as a tagged value.
    virtual void AppendConversionHashSettings(const GUID& in_platform, DV::IWriteBytes& io_writer) = 0;

protected:
    ~IAdditionalConversionHashSettings() = default;
};

class IZConversion
{
public:
    // The class id of the conversion plug-in the platform uses; 0xFFFFFFFF when none.
    virtual std::uint32_t GetConversionPluginId(const GUID& in_platform) const = 0;
    // The hash of the settings that shape the file's conversion on the platform, the source's
    // additional settings (may be null) included; false when it cannot be computed.
    virtual bool GetConversionHash(const IManagedFile& in_file, const GUID& in_platform,
                                   IAdditionalConversionHashSettings* in_pAdditional, std::uint32_t& out_hash) = 0;
    // The sources changed so that their converted files are out of date: announced as a change
    // of the named part (empty: "Sources") for the key's platform, and their media ids cleared.
    virtual void NotifySourcesModified(const PropertyDescriptor& in_key, const CStdStr<wchar_t>& in_name,
                                       const std::vector<IZObject*>& in_sources) = 0;

protected:
    ~IZConversion() = default;
};
