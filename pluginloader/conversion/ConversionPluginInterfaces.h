#pragma once
// Conversion plug-ins and media converters as both plug-in interfaces declare
// them: the old interface's objects (UTF-16 text, VARIANT values) and the
// container interface's objects and function tables (UTF-8 text, DvVariant
// values), with the record a container conversion receives.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/data/DvVariant.h"
#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/bridges/OldPluginPlatform.h"
#include "pluginloader/bridges/OldPluginUndo.h"
#include "pluginloader/conversion/ConversionContext.h"
#include "pluginloader/progress/PluginProgressInterfaces.h"

namespace za::Plugin
{
struct OpenedConvertedFile;
}

namespace DV::Zorrin
{
class IReadOnlyProperties
{
public:
    virtual bool GetValue(const char16_t* in_pszName, VARIANT& out_value) = 0;

protected:
    ~IReadOnlyProperties() = default;
};

class IReadWriteProperties : public IReadOnlyProperties
{
public:
    virtual bool SetValue(const char16_t* in_pszName, const VARIANT& in_value) = 0;

protected:
    ~IReadWriteProperties() = default;
};

class IWriteString
{
public:
    // A length of -1 reads up to the terminator.
    virtual void WriteString(const char16_t* in_pszText, std::int32_t in_iLength) = 0;

protected:
    ~IWriteString() = default;
};

class IConversionPlugin : public IPluginBase
{
public:
    class ISourceContext
    {
    public:
        virtual std::uint32_t GetAnalysisDataTypes() = 0;
        virtual bool IsDefault() = 0;
        virtual float GetLoudnessNormalizationGain() = 0;
        virtual float GetDownmixNormalizationGain() = 0;
        // Appends the points to out_points.
        virtual void GetAnalyzedEnvelope(std::uint32_t in_uResolution,
                                         std::vector<DvFileParser::EnvelopePoint>& out_points, float& out_fPeak) = 0;

    protected:
        ~ISourceContext() = default;
    };

    virtual bool AcceptsConversion(IReadOnlyProperties* in_pFirst, IReadOnlyProperties* in_pSecond) = 0;
    // out_pResults: the three result values (number, flag, number).
    virtual std::int32_t ConvertFile(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                                     const char16_t* in_pszSource, const char16_t* in_pszDestination,
                                     IProgress* in_pProgress, ISourceContext* in_pContext, IWriteString* in_pErrors,
                                     std::uint32_t* out_pResults, bool in_bNoDecode) = 0;
    virtual std::intptr_t EditCustomProperties(WindowHandle in_hWindow, const DvPluginGuid& in_platform,
                                               IReadWriteProperties* in_pProperties, void* in_pReserved) = 0;
    virtual bool GetConvertedData(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                                  const char16_t* in_pszPath, std::uint32_t& io_uValue, void*& out_pData,
                                  std::uint32_t& out_uSize) = 0;
    virtual void ReleaseConvertedData(void* in_pData) = 0;

protected:
    ~IConversionPlugin() = default;
};

// The media converter an audio plug-in may offer (owned by the plug-in).
class IPluginMediaConverter
{
public:
    virtual std::int32_t ConvertFile(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                                     const char16_t* in_pszSource, const char16_t* in_pszDestination,
                                     std::uint32_t in_uFirst, std::uint32_t in_uSecond, IProgress* in_pProgress,
                                     IWriteString* in_pErrors) = 0;
    virtual std::uint32_t GetConversionSettingsId(const DvPluginGuid& in_platform, std::uint32_t in_uValue) = 0;

protected:
    ~IPluginMediaConverter() = default;
};

namespace Plugin
{
class IReadOnlyProperties
{
public:
    virtual bool GetValue(const char* in_szName, DV::ZorrinAuthoringAPI::DvVariant& out_value) = 0;

protected:
    ~IReadOnlyProperties() = default;
};

class IReadWriteProperties : public IReadOnlyProperties
{
public:
    virtual bool SetValue(const char* in_szName, const DV::ZorrinAuthoringAPI::DvVariant& in_value) = 0;

protected:
    ~IReadWriteProperties() = default;
};

class IWriteString
{
public:
    // UTF-8; the length counts bytes (-1: up to the terminator).
    virtual void WriteString(const char* in_szText, std::int32_t in_iLength) = 0;

protected:
    ~IWriteString() = default;
};
} // namespace Plugin
} // namespace DV::Zorrin

// The record a container conversion receives for one call of its convert
// function. The fields up to m_pContext are the plug-in's to read; the three
// results are the plug-in's to change.
struct dv_zorrin_plugin_conversion_record
{
    const DvPluginGuid* m_pPlatform;
    const BasePlatformID* m_pBasePlatform;
    const char* m_szSourcePath;
    const char* m_szDestinationPath;
    DV::Zorrin::Plugin::IProgress* m_pProgress;
    DV::Zorrin::Plugin::IWriteString* m_pErrors;
    bool m_bNoDecode;
    DV::Zorrin::Plugin::IReadOnlyProperties* m_pFirstProperties;
    DV::Zorrin::Plugin::IReadWriteProperties* m_pSecondProperties;
    std::uint32_t m_uAnalysisDataTypes;
    bool m_bIsDefault;
    float m_fDownmixGain;
    std::int32_t m_iResultFirst;
    std::int32_t m_iResultSecond;
    std::int32_t m_iResultThird;
    za::Plugin::ConversionContext* m_pContext;
};
static_assert(offsetof(dv_zorrin_plugin_conversion_record, m_pProgress) == 0x20);
static_assert(offsetof(dv_zorrin_plugin_conversion_record, m_bNoDecode) == 0x30);
static_assert(offsetof(dv_zorrin_plugin_conversion_record, m_pFirstProperties) == 0x38);
static_assert(offsetof(dv_zorrin_plugin_conversion_record, m_pSecondProperties) == 0x40);
static_assert(offsetof(dv_zorrin_plugin_conversion_record, m_uAnalysisDataTypes) == 0x48);
static_assert(offsetof(dv_zorrin_plugin_conversion_record, m_bIsDefault) == 0x4C);
static_assert(offsetof(dv_zorrin_plugin_conversion_record, m_fDownmixGain) == 0x50);
static_assert(offsetof(dv_zorrin_plugin_conversion_record, m_iResultFirst) == 0x54);
static_assert(offsetof(dv_zorrin_plugin_conversion_record, m_iResultThird) == 0x5C);
static_assert(offsetof(dv_zorrin_plugin_conversion_record, m_pContext) == 0x60);

// Kind 3: a conversion plug-in, by its object address.
struct dv_zorrin_plugin_conversion_v1
{
    dv_zorrin_plugin_base_interface m_head;
    // 0 success, 1 success with warnings, 2 failure.
    std::int32_t (*ConvertFile)(void* in_pObject, dv_zorrin_plugin_conversion_record* io_pRecord);
    // A handle whose first field is the data's address.
    bool (*GetConvertedData)(void* in_pObject, const DvPluginGuid* in_pPlatform, const BasePlatformID* in_pBasePlatform,
                             const char* in_szPath, std::uint32_t in_uValue, void** out_ppHandle);
    void (*ReleaseConvertedData)(void* in_pObject, void* in_pHandle);
};
static_assert(sizeof(dv_zorrin_plugin_conversion_v1) == 8 + 3 * 8);

// Kind 9: the dialog of a conversion plug-in's custom properties.
struct dv_zorrin_plugin_conversion_gui_v1
{
    dv_zorrin_plugin_base_interface m_head;
    std::intptr_t (*EditCustomProperties)(void* in_pObject, void* in_hWindow, const DvPluginGuid* in_pPlatform,
                                          DV::Zorrin::Plugin::IReadWriteProperties* in_pProperties);
};
static_assert(sizeof(dv_zorrin_plugin_conversion_gui_v1) == 8 + 8);

// Kind 6: a plug-in's media converter.
struct dv_zorrin_plugin_media_converter_v1
{
    dv_zorrin_plugin_base_interface m_head;
    std::int32_t (*ConvertFile)(void* in_pObject, const DvPluginGuid* in_pPlatform, const BasePlatformID* in_pBasePlatform,
                                const char* in_szSource, const char* in_szDestination, std::uint32_t in_uFirst,
                                std::uint32_t in_uSecond, DV::Zorrin::Plugin::IProgress* in_pProgress,
                                DV::Zorrin::Plugin::IWriteString* in_pErrors);
    std::uint32_t (*GetConversionSettingsId)(void* in_pObject, const DvPluginGuid* in_pPlatform, std::uint32_t in_uValue);
};
static_assert(sizeof(dv_zorrin_plugin_media_converter_v1) == 8 + 2 * 8);

// Kind 12: the host's conversion helpers. File handles are C streams (FILE*).
struct dv_zorrin_plugin_host_conversion_helpers_v1
{
    dv_zorrin_plugin_base_interface m_head;
    std::uint32_t (*WriteFile)(std::FILE* in_pFile, const void* in_pData, std::uint32_t in_uSize,
                               DV::Zorrin::Plugin::IWriteString* in_pErrors);
    // The 8-byte chunk header as one value: identifier bytes, then size.
    std::uint32_t (*WriteChunkHeader)(std::FILE* in_pFile, std::uint64_t in_uHeader, bool in_bBigEndian);
    bool (*CopyFile)(std::FILE* in_pDestination, std::FILE* in_pSource);
    bool (*WriteAnalysisChunk)(std::FILE* in_pFile, const dv_zorrin_plugin_conversion_record* in_pRecord,
                               std::uint32_t in_uResolution, bool in_bBigEndian);
    // *out_ppFile is set on success only.
    bool (*OpenConvertedFile)(const DvPluginGuid* in_pUnused, const BasePlatformID* in_pBasePlatform,
                              const char* in_szPath, std::uint32_t in_uDurationMs,
                              za::Plugin::OpenedConvertedFile** out_ppFile);
    void (*CloseConvertedFile)(za::Plugin::OpenedConvertedFile* in_pFile);
    float (*LoudnessNormalizationGain)(const dv_zorrin_plugin_conversion_record* in_pRecord);
    // The points stay valid until the envelope of the same conversion is
    // asked for again or the conversion ends.
    void (*Envelope)(const dv_zorrin_plugin_conversion_record* in_pRecord, std::uint32_t in_uResolution,
                     const DvFileParser::EnvelopePoint** out_ppPoints, std::uint32_t* out_puCount, float* out_pfPeak);
};
static_assert(sizeof(dv_zorrin_plugin_host_conversion_helpers_v1) == 8 + 8 * 8);

struct dv_zorrin_plugin_host_conversion_helpers_instance_v1 : dv_zorrin_plugin_base_instance
{
};
