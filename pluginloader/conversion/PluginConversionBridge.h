#pragma once
// Old-interface conversion plug-ins as the core's conversion and conversion
// user-interface bridges. Both own the plug-in object (destroyed with them).
#include "pluginloader/conversion/ConversionPluginInterfaces.h"
#include "pluginloader/conversion/IPluginConversionBridge.h"
#include "pluginloader/conversion/IPluginConversionGUIBridge.h"

namespace za::Plugin
{
// The conversion's source as an old conversion plug-in reads it.
class ConversionContextBridge : public DV::Zorrin::IConversionPlugin::ISourceContext
{
public:
    explicit ConversionContextBridge(ConversionContext& io_context) : m_context(io_context) {}

    std::uint32_t GetAnalysisDataTypes() override;
    bool IsDefault() override;
    // The given gain, else the source's (then kept in the context).
    float GetLoudnessNormalizationGain() override;
    float GetDownmixNormalizationGain() override;
    // Appends the points to out_points.
    void GetAnalyzedEnvelope(std::uint32_t in_uResolution, std::vector<DvFileParser::EnvelopePoint>& out_points,
                             float& out_fPeak) override;

private:
    ConversionContext& m_context;
};
} // namespace za::Plugin

class PluginConversionBridge : public IPluginConversionBridge
{
public:
    explicit PluginConversionBridge(DV::Zorrin::IConversionPlugin& in_plugin) : m_pPlugin(&in_plugin) {}
    ~PluginConversionBridge() override;
    PluginConversionBridge(const PluginConversionBridge&) = delete;
    PluginConversionBridge& operator=(const PluginConversionBridge&) = delete;

    // 2 without converting when the plug-in does not accept the settings. On
    // failure the context's results are reset to 0, false, -1.
    std::int32_t ConvertFile(za::Plugin::ConversionContext& io_context) override;
    bool GetConvertedData(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                          const CStdStr<wchar_t>& in_convertedPath, std::uint32_t in_uValue, void*& out_pHandle) override;
    void ReleaseConvertedData(void* in_pHandle) override;

private:
    DV::Zorrin::IConversionPlugin* m_pPlugin;
};

class PluginConversionGUIBridge : public IPluginConversionGUIBridge
{
public:
    explicit PluginConversionGUIBridge(DV::Zorrin::IConversionPlugin& in_plugin) : m_pPlugin(&in_plugin) {}
    ~PluginConversionGUIBridge() override;
    PluginConversionGUIBridge(const PluginConversionGUIBridge&) = delete;
    PluginConversionGUIBridge& operator=(const PluginConversionGUIBridge&) = delete;

    std::intptr_t EditCustomProperties(DV::WindowHandle in_hWindow, const DvPluginGuid& in_platform,
                                       IReadWriteProperties& io_settings) override;

private:
    DV::Zorrin::IConversionPlugin* m_pPlugin;
};
