#include "pluginloader/conversion/PluginMediaConverterBridge.h"

#include <memory>

#include "pluginloader/bridges/PluginTextHelpers.h"
#include "pluginloader/conversion/PluginPaths.h"
#include "pluginloader/conversion/PropertyBridges.h"
#include "pluginloader/progress/ProgressBridges.h"

std::int32_t PluginMediaConverterBridge::ConvertFile(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                                                     const CStdStr<wchar_t>& in_source,
                                                     const CStdStr<wchar_t>& in_destination, std::uint32_t in_uFirst,
                                                     std::uint32_t in_uSecond, IProgress* in_pProgress,
                                                     IWriteString* in_pErrors)
{
    std::unique_ptr<ProgressBridge> pProgress;
    if (in_pProgress != nullptr)
        pProgress = std::make_unique<ProgressBridge>(in_pProgress);
    std::unique_ptr<WriteStringBridge> pErrors;
    if (in_pErrors != nullptr)
        pErrors = std::make_unique<WriteStringBridge>(in_pErrors);
    const std::u16string source = PluginPaths::ToPluginUtf16(in_source);
    const std::u16string destination = PluginPaths::ToPluginUtf16(in_destination);
    return m_converter.ConvertFile(in_platform, in_basePlatform, source.c_str(), destination.c_str(), in_uFirst,
                                   in_uSecond, pProgress.get(), pErrors.get());
}

std::uint32_t PluginMediaConverterBridge::GetConversionSettingsId(const DvPluginGuid& in_platform, std::uint32_t in_uValue)
{
    return m_converter.GetConversionSettingsId(in_platform, in_uValue);
}

std::int32_t PluginNewMediaConverterBridge::ConvertFile(const DvPluginGuid& in_platform,
                                                        const BasePlatformID& in_basePlatform,
                                                        const CStdStr<wchar_t>& in_source,
                                                        const CStdStr<wchar_t>& in_destination, std::uint32_t in_uFirst,
                                                        std::uint32_t in_uSecond, IProgress* in_pProgress,
                                                        IWriteString* in_pErrors)
{
    std::unique_ptr<ProgressNewBridge> pProgress;
    if (in_pProgress != nullptr)
        pProgress = std::make_unique<ProgressNewBridge>(*in_pProgress);
    std::unique_ptr<WriteStringNewBridge> pErrors;
    if (in_pErrors != nullptr)
        pErrors = std::make_unique<WriteStringNewBridge>(in_pErrors);
    std::unique_ptr<char[]> source = PluginPaths::ToPluginUtf8(in_source);
    std::unique_ptr<char[]> destination = PluginPaths::ToPluginUtf8(in_destination);
    return m_pTable->ConvertFile(m_pObject, &in_platform, &in_basePlatform, source.get(), destination.get(), in_uFirst,
                                 in_uSecond, pProgress.get(), pErrors.get());
}

std::uint32_t PluginNewMediaConverterBridge::GetConversionSettingsId(const DvPluginGuid& in_platform, std::uint32_t in_uValue)
{
    return m_pTable->GetConversionSettingsId(m_pObject, &in_platform, in_uValue);
}
