#include "pluginloader/conversion/PluginConversionBridge.h"

#include <cstdlib>

#include "pluginloader/bridges/PluginTextHelpers.h"
#include "pluginloader/conversion/IPluginHostConversionHelpers.h"
#include "pluginloader/conversion/PluginPaths.h"
#include "pluginloader/conversion/PropertyBridges.h"
#include "pluginloader/progress/ProgressBridges.h"

namespace
{
// What the core hands out for converted data of an old plug-in.
struct ConvertedData
{
    void* m_pData;
    std::uint32_t m_uSize;
    std::uint32_t m_uValue;
    void* m_pReserved;
};
static_assert(sizeof(ConvertedData) == 24);

void ResetResults(za::Plugin::ConversionContext& io_context)
{
    io_context.m_iResultFirst = 0;
    io_context.m_bResultSecond = false;
    io_context.m_iResultThird = -1;
}
} // namespace

namespace za::Plugin
{
std::uint32_t ConversionContextBridge::GetAnalysisDataTypes()
{
    return m_context.m_pSourceContext->GetAnalysisDataTypes();
}

bool ConversionContextBridge::IsDefault()
{
    return m_context.m_pSourceContext->IsDefault();
}

float ConversionContextBridge::GetLoudnessNormalizationGain()
{
    return IPluginHostConversionHelpers::CalculateLoudnessNormalizationGain(m_context);
}

float ConversionContextBridge::GetDownmixNormalizationGain()
{
    return m_context.m_pSourceContext->GetDownmixNormalizationGain();
}

void ConversionContextBridge::GetAnalyzedEnvelope(std::uint32_t in_uResolution,
                                                  std::vector<DvFileParser::EnvelopePoint>& out_points, float& out_fPeak)
{
    std::vector<DvFileParser::EnvelopePoint> points;
    IPluginHostConversionHelpers::CalculateEnvelope(m_context, in_uResolution, points, out_fPeak);
    out_points.insert(out_points.end(), points.begin(), points.end());
}
} // namespace za::Plugin

PluginConversionBridge::~PluginConversionBridge()
{
    m_pPlugin->Destroy();
}

std::int32_t PluginConversionBridge::ConvertFile(za::Plugin::ConversionContext& io_context)
{
    za::Plugin::ConversionContextBridge source(io_context);
    // The plug-in reads both views; the second is the read-write one.
    ReadOnlyPropertiesBridge second(*io_context.m_pSecondProperties);
    ReadOnlyPropertiesBridge first(*io_context.m_pFirstProperties);
    std::uint32_t results[3] = {0, 0, 0xFFFFFFFFu};
    if (!m_pPlugin->AcceptsConversion(&second, &first))
        return Result_Failed;

    ProgressBridge progress(io_context.m_pProgress);
    WriteStringBridge errors(io_context.m_pErrorSink);
    const za::Path sourcePath = io_context.m_sourceFile.IsEmpty() ? io_context.m_pSourceContext->GetSourceFilePath()
                                                                  : io_context.m_sourceFile;
    const std::u16string sourceText = PluginPaths::ToPluginUtf16(sourcePath.GetFullPath());
    const std::u16string destinationText =
        PluginPaths::ToPluginUtf16(io_context.m_destinationFile.GetFullPath());
    const std::int32_t iResult = m_pPlugin->ConvertFile(
        io_context.m_pSourceContext->GetPlatformID(), io_context.m_pSourceContext->GetBasePlatformID(),
        sourceText.c_str(), destinationText.c_str(), &progress, &source, &errors, results, io_context.m_bNoDecode);
    if (iResult == Result_Failed)
    {
        ResetResults(io_context);
    }
    else
    {
        io_context.m_iResultFirst = static_cast<std::int32_t>(results[0]);
        io_context.m_bResultSecond = results[1] != 0;
        io_context.m_iResultThird = static_cast<std::int32_t>(results[2]);
    }
    return iResult;
}

bool PluginConversionBridge::GetConvertedData(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                                              const CStdStr<wchar_t>& in_convertedPath, std::uint32_t in_uValue,
                                              void*& out_pHandle)
{
    auto* pData = static_cast<ConvertedData*>(std::calloc(1, sizeof(ConvertedData)));
    if (pData == nullptr)
        return false;
    pData->m_uValue = in_uValue;
    const std::u16string path = PluginPaths::ToPluginUtf16(in_convertedPath);
    if (!m_pPlugin->GetConvertedData(in_platform, in_basePlatform, path.c_str(), pData->m_uValue, pData->m_pData,
                                     pData->m_uSize))
    {
        std::free(pData);
        return false;
    }
    out_pHandle = pData;
    return true;
}

void PluginConversionBridge::ReleaseConvertedData(void* in_pHandle)
{
    if (in_pHandle == nullptr)
        return;
    auto* pData = static_cast<ConvertedData*>(in_pHandle);
    m_pPlugin->ReleaseConvertedData(pData->m_pData);
    std::free(pData);
}

PluginConversionGUIBridge::~PluginConversionGUIBridge()
{
    m_pPlugin->Destroy();
}

std::intptr_t PluginConversionGUIBridge::EditCustomProperties(DV::WindowHandle in_hWindow, const DvPluginGuid& in_platform,
                                                              IReadWriteProperties& io_settings)
{
    ReadWritePropertiesBridge properties(io_settings);
    return m_pPlugin->EditCustomProperties(in_hWindow, in_platform, &properties, nullptr);
}
