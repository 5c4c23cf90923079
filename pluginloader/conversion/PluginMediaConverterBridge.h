#pragma once
// A plug-in's media converter, of either plug-in interface, as the core's
// media-converter bridge. Neither owns the converter: it lives as long as its
// plug-in instance.
#include <cstdint>

#include "base/IProgress.h"
#include "base/strings/StdStr.h"
#include "pluginloader/bridges/IPluginMediaConverterBridge.h"
#include "pluginloader/conversion/ConversionPluginInterfaces.h"

class PluginMediaConverterBridge : public IPluginMediaConverterBridge
{
public:
    explicit PluginMediaConverterBridge(DV::Zorrin::IPluginMediaConverter& in_converter) : m_converter(in_converter) {}

    // Progress and error bridges are made only for a given progress and sink.
    std::int32_t ConvertFile(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                             const CStdStr<wchar_t>& in_source, const CStdStr<wchar_t>& in_destination,
                             std::uint32_t in_uFirst, std::uint32_t in_uSecond, IProgress* in_pProgress,
                             IWriteString* in_pErrors) override;
    std::uint32_t GetConversionSettingsId(const DvPluginGuid& in_platform, std::uint32_t in_uValue) override;

private:
    DV::Zorrin::IPluginMediaConverter& m_converter;
};

class PluginNewMediaConverterBridge : public IPluginMediaConverterBridge
{
public:
    // The kind-6 entry's table and instance (C-visible part).
    PluginNewMediaConverterBridge(const dv_zorrin_plugin_media_converter_v1* in_pTable, void* in_pInstance)
        : m_pTable(in_pTable), m_pObject(DvPluginObjectOf(in_pInstance))
    {
    }

    std::int32_t ConvertFile(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                             const CStdStr<wchar_t>& in_source, const CStdStr<wchar_t>& in_destination,
                             std::uint32_t in_uFirst, std::uint32_t in_uSecond, IProgress* in_pProgress,
                             IWriteString* in_pErrors) override;
    std::uint32_t GetConversionSettingsId(const DvPluginGuid& in_platform, std::uint32_t in_uValue) override;

private:
    const dv_zorrin_plugin_media_converter_v1* m_pTable;
    void* m_pObject;
};
