#include "pluginloader/conversion/PluginNewConversionBridge.h"

#include <memory>
#include <optional>

#include "pluginloader/bridges/PluginTextHelpers.h"
#include "pluginloader/conversion/PluginPaths.h"
#include "pluginloader/conversion/PropertyBridges.h"
#include "pluginloader/progress/ProgressBridges.h"

PluginNewConversionBridge::~PluginNewConversionBridge()
{
    if (m_pInfo != nullptr && m_pInfo->m_pfnDelete != nullptr)
        m_pInfo->m_pfnDelete(m_pEntries);
}

std::int32_t PluginNewConversionBridge::ConvertFile(za::Plugin::ConversionContext& io_context)
{
    const SourceContext& source = *io_context.m_pSourceContext;
    const za::Path sourcePath = io_context.m_sourceFile.IsEmpty() ? source.GetSourceFilePath() : io_context.m_sourceFile;
    std::unique_ptr<char[]> sourceText = PluginPaths::ToPluginUtf8(sourcePath.GetFullPath());
    std::unique_ptr<char[]> destinationText = PluginPaths::ToPluginUtf8(io_context.m_destinationFile.GetFullPath());

    std::unique_ptr<ProgressNewBridge> pProgress;
    if (io_context.m_pProgress != nullptr)
        pProgress = std::make_unique<ProgressNewBridge>(*io_context.m_pProgress);
    std::unique_ptr<WriteStringNewBridge> pErrors;
    if (io_context.m_pErrorSink != nullptr)
        pErrors = std::make_unique<WriteStringNewBridge>(io_context.m_pErrorSink);
    std::optional<ReadOnlyPropertiesNewBridge> first;
    if (io_context.m_pFirstProperties != nullptr)
        first.emplace(*io_context.m_pFirstProperties);
    std::optional<ReadWritePropertiesNewBridge> second;
    if (io_context.m_pSecondProperties != nullptr)
        second.emplace(*io_context.m_pSecondProperties);

    dv_zorrin_plugin_conversion_record record{};
    record.m_pPlatform = &source.GetPlatformID();
    record.m_pBasePlatform = &source.GetBasePlatformID();
    record.m_szSourcePath = sourceText.get();
    record.m_szDestinationPath = destinationText.get();
    record.m_pProgress = pProgress.get();
    record.m_pErrors = pErrors.get();
    record.m_bNoDecode = io_context.m_bNoDecode;
    record.m_pFirstProperties = first ? &*first : nullptr;
    record.m_pSecondProperties = second ? &*second : nullptr;
    record.m_uAnalysisDataTypes = source.GetAnalysisDataTypes();
    record.m_bIsDefault = source.IsDefault();
    record.m_fDownmixGain = source.GetDownmixNormalizationGain();
    record.m_iResultFirst = io_context.m_iResultFirst;
    record.m_iResultSecond = io_context.m_bResultSecond ? 1 : 0;
    record.m_iResultThird = io_context.m_iResultThird;
    record.m_pContext = &io_context;

    const std::int32_t iResult = m_pTable->ConvertFile(m_pObject, &record);
    io_context.m_iResultFirst = record.m_iResultFirst;
    io_context.m_bResultSecond = record.m_iResultSecond != 0;
    io_context.m_iResultThird = record.m_iResultThird;
    return iResult;
}

bool PluginNewConversionBridge::GetConvertedData(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                                                 const CStdStr<wchar_t>& in_convertedPath, std::uint32_t in_uValue,
                                                 void*& out_pHandle)
{
    std::unique_ptr<char[]> path = PluginPaths::ToPluginUtf8(in_convertedPath);
    void* pHandle = nullptr;
    if (!m_pTable->GetConvertedData(m_pObject, &in_platform, &in_basePlatform, path.get(), in_uValue, &pHandle))
        return false;
    out_pHandle = pHandle;
    return true;
}

void PluginNewConversionBridge::ReleaseConvertedData(void* in_pHandle)
{
    m_pTable->ReleaseConvertedData(m_pObject, in_pHandle);
}

PluginNewConversionGUIBridge::~PluginNewConversionGUIBridge()
{
    if (m_pInfo != nullptr && m_pInfo->m_pfnDelete != nullptr)
        m_pInfo->m_pfnDelete(m_pEntries);
}

std::intptr_t PluginNewConversionGUIBridge::EditCustomProperties(DV::WindowHandle in_hWindow,
                                                                 const DvPluginGuid& in_platform,
                                                                 IReadWriteProperties& io_settings)
{
    ReadWritePropertiesNewBridge properties(io_settings);
    return m_pTable->EditCustomProperties(m_pObject, in_hWindow, &in_platform, &properties);
}
