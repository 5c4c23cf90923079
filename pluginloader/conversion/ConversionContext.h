#pragma once
// What the audio import pipeline hands to conversion plug-ins and their
// helpers: the conversion of one source for one platform, the source it
// reads, and the core's property views and error text sink.
#include <cstdint>
#include <vector>

#include "base/IProgress.h"
#include "base/data/Variant.h"
#include "base/fs/Path.h"
#include "base/strings/ROString.h"
#include "pluginloader/PluginContainerInterface.h"

namespace DvFileParser
{
#pragma pack(push, 1)
// One point of an analysed envelope: 6 bytes, no padding.
struct EnvelopePoint
{
    std::uint32_t uPosition;
    std::uint16_t uAttenuation;
};
#pragma pack(pop)
static_assert(sizeof(EnvelopePoint) == 6);
} // namespace DvFileParser

// Named property values, as the core hands them to a conversion.
class IReadOnlyProperties
{
public:
    // False (out_value untouched) when there is no such property.
    virtual bool GetValue(const ROString& in_name, za::Variant& out_value) = 0;

protected:
    ~IReadOnlyProperties() = default;
};

class IReadWriteProperties : public IReadOnlyProperties
{
public:
    virtual bool SetValue(const ROString& in_name, const za::Variant& in_value) = 0;
    virtual ~IReadWriteProperties() = default;
};

// The core's text sink for error messages.
class IWriteString
{
public:
    // The text is the range [in_pBegin, in_pEnd) of UTF-16 units.
    virtual void WriteString(const wchar_t* in_pBegin, const wchar_t* in_pEnd) = 0;

protected:
    ~IWriteString() = default;
};

// The source of one conversion, implemented by the audio import pipeline.
class SourceContext
{
public:
    // No analysis data types requested and a downmix gain of exactly 1.
    virtual bool IsDefault() const = 0;
    virtual float GetDownmixNormalizationGain() const = 0;
    virtual float GetLoudnessNormalizationGain() const = 0;
    // The envelope analysed at that resolution; out_points is replaced.
    virtual void GetAnalyzedEnvelope(std::uint32_t in_uResolution, std::vector<DvFileParser::EnvelopePoint>& out_points,
                                     float& out_fPeak) const = 0;
    virtual std::uint32_t GetAnalysisDataTypes() const = 0;
    virtual za::Path GetSourceFilePath() const = 0;
    virtual const DvPluginGuid& GetPlatformID() const = 0;
    virtual const BasePlatformID& GetBasePlatformID() const = 0;

protected:
    ~SourceContext() = default;
};

namespace za::Plugin
{
// The conversion of one source for one platform, owned by the pipeline and
// used by one thread at a time.
struct ConversionContext
{
    // No envelope cached yet.
    static constexpr std::uint32_t k_uNoEnvelope = 0xFFFFFFFFu;

    SourceContext* m_pSourceContext = nullptr;

    bool m_bLoudnessGainGiven = false;
    float m_fLoudnessGain = 1.0f;

    std::uint32_t m_uEnvelopeResolution = k_uNoEnvelope;
    std::vector<DvFileParser::EnvelopePoint> m_envelope;
    float m_fEnvelopePeak = 0.0f;

    // The plug-in's three result values: a number, a flag, a number.
    std::int32_t m_iResultFirst = 0;
    bool m_bResultSecond = false;
    std::int32_t m_iResultThird = -1;

    // An intermediate source file, when the pipeline made one; empty: the
    // source context's file.
    za::Path m_sourceFile;
    za::Path m_destinationFile;
    IProgress* m_pProgress = nullptr;
    IWriteString* m_pErrorSink = nullptr;
    bool m_bNoDecode = false;
    IReadOnlyProperties* m_pFirstProperties = nullptr;
    IReadWriteProperties* m_pSecondProperties = nullptr;
};
} // namespace za::Plugin
