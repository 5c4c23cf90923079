#pragma once
// The media converter of a plug-in instance, as the engine effect that the
// effect renderer runs receives it.
#include <cstdint>

#include "base/IProgress.h"
#include "base/strings/StdStr.h"
#include "pluginloader/PluginContainerInterface.h"

class IWriteString;

class IPluginMediaConverterBridge
{
public:
    virtual ~IPluginMediaConverterBridge() = default;

    // Converts one media file; progress and error sink may be null. The two
    // values and the result are the plug-in's.
    virtual std::int32_t ConvertFile(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                                     const CStdStr<wchar_t>& in_source, const CStdStr<wchar_t>& in_destination,
                                     std::uint32_t in_uFirst, std::uint32_t in_uSecond, IProgress* in_pProgress,
                                     IWriteString* in_pErrors) = 0;
    virtual std::uint32_t GetConversionSettingsId(const DvPluginGuid& in_platform, std::uint32_t in_uValue) = 0;
};
