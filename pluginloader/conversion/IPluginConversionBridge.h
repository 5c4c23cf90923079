#pragma once
// A conversion plug-in instance as the core sees it, whichever plug-in
// interface it was built against. Created for one use and deleted by the
// caller, which deletes the plug-in instance.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/conversion/ConversionContext.h"

class IPluginConversionBridge
{
public:
    enum Result : std::int32_t
    {
        Result_Success = 0,
        Result_Warnings = 1,
        Result_Failed = 2,
    };

    virtual ~IPluginConversionBridge() = default;

    // Converts the context's source into its destination file; the plug-in's
    // three result values are stored in the context.
    virtual std::int32_t ConvertFile(za::Plugin::ConversionContext& io_context) = 0;
    // A handle whose first field is the address of the converted data, or
    // false with nothing handed out. Release it with ReleaseConvertedData.
    virtual bool GetConvertedData(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                                  const CStdStr<wchar_t>& in_convertedPath, std::uint32_t in_uValue,
                                  void*& out_pHandle) = 0;
    virtual void ReleaseConvertedData(void* in_pHandle) = 0;
};
