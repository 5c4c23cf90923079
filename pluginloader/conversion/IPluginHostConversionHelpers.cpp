#include "pluginloader/conversion/IPluginHostConversionHelpers.h"

#include <cstring>
#include <memory>
#include <new>

#include "base/audio/ByteOrder.h"
#include "base/audio/WavByteSwapHelpers.h"
#include "base/fs/MemoryMappedFile.h"
#include "base/strings/DisplayText.h"
#include "base/strings/GuidText.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

namespace
{
constexpr std::uint32_t k_uCopyBlock = 32768;

// The core's error texts passed on to a container plug-in's sink in UTF-8.
class PluginSinkWriter : public IWriteString
{
public:
    explicit PluginSinkWriter(DV::Zorrin::Plugin::IWriteString& in_sink) : m_sink(in_sink) {}
    void WriteString(const wchar_t* in_pBegin, const wchar_t* in_pEnd) override
    {
        CStdStr<wchar_t> text(in_pBegin, static_cast<std::size_t>(in_pEnd - in_pBegin));
        std::unique_ptr<char[]> utf8 = PluginTextHelpers::Utf16ToUtf8(text);
        m_sink.WriteString(utf8.get(), static_cast<std::int32_t>(std::strlen(utf8.get())));
    }

private:
    DV::Zorrin::Plugin::IWriteString& m_sink;
};

bool WriteField32(const za::File& in_file, std::uint32_t in_uValue, bool in_bBigEndian)
{
    std::uint8_t bytes[4];
    za::bytes::Store32(bytes, in_uValue, in_bBigEndian);
    return in_file.WriteExact(bytes, 4);
}

std::uint32_t BitsOf(float in_fValue)
{
    std::uint32_t uBits;
    std::memcpy(&uBits, &in_fValue, 4);
    return uBits;
}

bool IdIs(const std::uint8_t* in_p, const char* in_szId)
{
    return std::memcmp(in_p, in_szId, 4) == 0;
}

za::Plugin::ConversionContext& ContextOf(const dv_zorrin_plugin_conversion_record* in_pRecord)
{
    return *in_pRecord->m_pContext;
}

// ---- the table functions -----------------------------------------------------

std::uint32_t TableWriteFile(std::FILE* in_pFile, const void* in_pData, std::uint32_t in_uSize,
                             DV::Zorrin::Plugin::IWriteString* in_pErrors)
{
    za::File view = za::File::CreateView(in_pFile);
    if (in_pErrors == nullptr)
        return IPluginHostConversionHelpers::WriteFile(view, in_pData, in_uSize, nullptr);
    PluginSinkWriter sink(*in_pErrors);
    return IPluginHostConversionHelpers::WriteFile(view, in_pData, in_uSize, &sink);
}

std::uint32_t TableWriteChunkHeader(std::FILE* in_pFile, std::uint64_t in_uHeader, bool in_bBigEndian)
{
    RIFFHEADER header;
    std::memcpy(&header, &in_uHeader, sizeof(header));
    return IPluginHostConversionHelpers::WriteChunkHeader(za::File::CreateView(in_pFile), header, in_bBigEndian);
}

bool TableCopyFile(std::FILE* in_pDestination, std::FILE* in_pSource)
{
    return IPluginHostConversionHelpers::CopyFileW(za::File::CreateView(in_pDestination),
                                                   za::File::CreateView(in_pSource));
}

bool TableWriteAnalysisChunk(std::FILE* in_pFile, const dv_zorrin_plugin_conversion_record* in_pRecord,
                             std::uint32_t in_uResolution, bool in_bBigEndian)
{
    return IPluginHostConversionHelpers::WriteAnalysisChunk(za::File::CreateView(in_pFile), ContextOf(in_pRecord),
                                                            in_uResolution, in_bBigEndian);
}

bool TableOpenConvertedFile(const DvPluginGuid* in_pUnused, const BasePlatformID* in_pBasePlatform,
                            const char* in_szPath, std::uint32_t in_uDurationMs,
                            za::Plugin::OpenedConvertedFile** out_ppFile)
{
    za::Plugin::OpenedConvertedFile* pFile = nullptr;
    if (!IPluginHostConversionHelpers::OpenConvertedFile(in_pUnused ? *in_pUnused : DvPluginGuid{},
                                                         in_pBasePlatform ? *in_pBasePlatform : BasePlatformID{},
                                                         in_szPath, in_uDurationMs, pFile))
        return false;
    *out_ppFile = pFile;
    return true;
}

void TableCloseConvertedFile(za::Plugin::OpenedConvertedFile* in_pFile)
{
    IPluginHostConversionHelpers::CloseConvertedFile(in_pFile);
}

float TableLoudnessGain(const dv_zorrin_plugin_conversion_record* in_pRecord)
{
    return IPluginHostConversionHelpers::CalculateLoudnessNormalizationGain(ContextOf(in_pRecord));
}

void TableEnvelope(const dv_zorrin_plugin_conversion_record* in_pRecord, std::uint32_t in_uResolution,
                   const DvFileParser::EnvelopePoint** out_ppPoints, std::uint32_t* out_puCount, float* out_pfPeak)
{
    // The plug-in reads the context's own cache, without a copy.
    za::Plugin::ConversionContext& context = ContextOf(in_pRecord);
    if (in_uResolution != context.m_uEnvelopeResolution)
    {
        context.m_pSourceContext->GetAnalyzedEnvelope(in_uResolution, context.m_envelope, context.m_fEnvelopePeak);
        context.m_uEnvelopeResolution = in_uResolution;
    }
    *out_ppPoints = context.m_envelope.data();
    *out_puCount = static_cast<std::uint32_t>(context.m_envelope.size());
    *out_pfPeak = context.m_fEnvelopePeak;
}
} // namespace

std::uint32_t IPluginHostConversionHelpers::WriteFile(const za::File& in_file, const void* in_pData,
                                                      std::uint32_t in_uSize, IWriteString* in_pErrors)
{
    std::uint32_t uWritten = 0;
    const bool bWrote = in_file.Write(in_pData, in_uSize, uWritten);
    // A short write is a failure too: a full disk takes only part of the
    // bytes. Without a stream nothing was written, so the thread's last file
    // error belongs to some earlier call and is not consulted.
    if ((!bWrote || uWritten != in_uSize) && in_pErrors != nullptr)
    {
        const bool bDiskFull = bWrote && za::File::GetLastError() == za::FileError_DiskFull;
        const CStdStr<wchar_t> message = StringHelp::Localize(
            bDiskFull ? L"Disk full error." : L"An Error occurred while reading or writing a file.");
        in_pErrors->WriteString(message.c_str(), message.c_str() + message.size());
    }
    return uWritten;
}

std::uint32_t IPluginHostConversionHelpers::WriteChunkHeader(const za::File& in_file, RIFFHEADER in_header,
                                                             bool in_bBigEndian)
{
    if (in_bBigEndian)
        WavByteSwapHelpers::Convert(in_header);
    std::uint32_t uWritten = 0;
    in_file.Write(&in_header, sizeof(in_header), uWritten);
    return uWritten;
}

bool IPluginHostConversionHelpers::CopyFileW(const za::File& in_destination, const za::File& in_source)
{
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[k_uCopyBlock]);
    if (!buffer)
        return false;
    for (;;)
    {
        std::uint32_t uRead = 0;
        if (!in_source.Read(buffer.get(), k_uCopyBlock, uRead))
            return false;
        if (uRead == 0)
            return true;
        if (!in_destination.WriteExact(buffer.get(), uRead))
            return false;
    }
}

bool IPluginHostConversionHelpers::WriteAnalysisChunk(const za::File& in_file, za::Plugin::ConversionContext& io_context,
                                                      std::uint32_t in_uResolution, bool in_bBigEndian)
{
    const SourceContext& source = *io_context.m_pSourceContext;
    if (source.IsDefault())
        return true;
    const float fLoudness = CalculateLoudnessNormalizationGain(io_context);
    const float fDownmix = source.GetDownmixNormalizationGain();
    std::vector<DvFileParser::EnvelopePoint> points;
    float fPeak = 0.0f;
    CalculateEnvelope(io_context, in_uResolution, points, fPeak);
    const std::uint32_t uCount = static_cast<std::uint32_t>(points.size());

    std::uint8_t header[8] = {'d', 'v', 'd', ' '};
    za::bytes::Store32(header + 4, 16 + 6 * uCount, in_bBigEndian);
    std::uint32_t uWritten = 0;
    if (!in_file.Write(header, 8, uWritten) || uWritten != 8)
        return false;
    if (!WriteField32(in_file, BitsOf(fLoudness), in_bBigEndian) || !WriteField32(in_file, BitsOf(fDownmix), in_bBigEndian) ||
        !WriteField32(in_file, uCount, in_bBigEndian) || !WriteField32(in_file, BitsOf(fPeak), in_bBigEndian))
        return false;
    if (uCount == 0)
        return true;
    std::vector<std::uint8_t> bytes(6 * static_cast<std::size_t>(uCount));
    for (std::uint32_t i = 0; i < uCount; ++i)
    {
        za::bytes::Store32(&bytes[6 * i], points[i].uPosition, in_bBigEndian);
        za::bytes::Store16(&bytes[6 * i + 4], points[i].uAttenuation, in_bBigEndian);
    }
    return in_file.WriteExact(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

bool IPluginHostConversionHelpers::IsBigEndian(const BasePlatformID& in_basePlatform)
{
    static const BasePlatformID s_bigEndian[] = {
        StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>("{E0C09284-6F61-43DC-9C9D-D8047E47AB3B}")),
        StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>("{D85DACB3-8FDB-4ABA-8C8A-1F46AFB35366}")),
        StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>("{7CB75869-58AD-4458-948A-1935CCB4AC66}")),
        StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>("{FF757AE1-FCE5-420D-9E8A-32139D436F74}")),
    };
    for (const BasePlatformID& id : s_bigEndian)
    {
        if (id == in_basePlatform)
            return true;
    }
    return false;
}

bool IPluginHostConversionHelpers::OpenConvertedFile(const DvPluginGuid& /*in_unused*/, const BasePlatformID& in_basePlatform,
                                                     const char* in_szPath, std::uint32_t in_uDurationMs,
                                                     za::Plugin::OpenedConvertedFile*& out_pFile)
{
    const bool bBig = IsBigEndian(in_basePlatform);
    auto pMapping = std::make_unique<za::MemoryMappedFile>();
    const auto* pData = static_cast<const std::uint8_t*>(
        pMapping->Map(za::Path(PluginTextHelpers::DecodeUtf8Standard(in_szPath)), DvOpenMode_Read, 0, 0));
    if (pData == nullptr)
        return false;
    const std::uint64_t uFileSize = pMapping->GetFileSize();
    if (uFileSize > 0xFFFFFFFFull)
        return false;

    std::uint32_t uSize = static_cast<std::uint32_t>(uFileSize);
    std::uint32_t uDuration = in_uDurationMs;
    if (in_uDurationMs != k_uWholeFile)
    {
        // The format chunk comes first, after the 12-byte file header.
        if (uFileSize < 20 || !IdIs(pData + 12, "fmt "))
            return false;
        const std::uint64_t uFormatSize = za::bytes::Load32(pData + 16, bBig);
        if (uFormatSize < 16 || 20 + uFormatSize > uFileSize)
            return false;
        const std::uint32_t uBytesPerSecond = za::bytes::Load32(pData + 28, bBig);
        const std::uint32_t uBlockAlign = za::bytes::Load16(pData + 32, bBig);
        if (uBytesPerSecond == 0 || uBlockAlign == 0)
            return false;

        // Chunks of odd size are followed by a pad byte.
        std::uint64_t uPos = 20 + uFormatSize + (uFormatSize & 1);
        std::uint64_t uStart = 0;
        std::uint64_t uEnd = 0;
        for (;;)
        {
            if (uPos + 8 > uFileSize)
                return false;
            const std::uint64_t uChunkSize = za::bytes::Load32(pData + uPos + 4, bBig);
            if (uPos + 8 + uChunkSize > uFileSize)
                return false;
            if (IdIs(pData + uPos, "data"))
            {
                uStart = uPos + 8;
                uEnd = uStart + uChunkSize;
                break;
            }
            uPos += 8 + uChunkSize + (uChunkSize & 1);
        }

        const double dBytes = in_uDurationMs * static_cast<double>(uBytesPerSecond) / 1000.0;
        std::uint64_t uBytes = dBytes >= static_cast<double>(uEnd - uStart) ? uEnd - uStart
                                                                            : static_cast<std::uint32_t>(dBytes);
        uBytes = (uBytes + uBlockAlign - 1) / uBlockAlign * uBlockAlign;
        if (uStart + uBytes < uEnd)
        {
            uSize = static_cast<std::uint32_t>(uStart + uBytes);
            uDuration = static_cast<std::uint32_t>(static_cast<double>(uBytes) / uBytesPerSecond * 1000.0);
        }
        else
        {
            uSize = static_cast<std::uint32_t>(uEnd);
            uDuration = k_uWholeFile;
        }
    }
    out_pFile = new za::Plugin::OpenedConvertedFile{pData, uSize, uDuration, pMapping.release()};
    return true;
}

void IPluginHostConversionHelpers::CloseConvertedFile(za::Plugin::OpenedConvertedFile* in_pFile)
{
    if (in_pFile == nullptr)
        return;
    delete in_pFile->m_pMapping;
    delete in_pFile;
}

float IPluginHostConversionHelpers::CalculateLoudnessNormalizationGain(za::Plugin::ConversionContext& io_context)
{
    if (!io_context.m_bLoudnessGainGiven)
        io_context.m_fLoudnessGain = io_context.m_pSourceContext->GetLoudnessNormalizationGain();
    return io_context.m_fLoudnessGain;
}

void IPluginHostConversionHelpers::CalculateEnvelope(za::Plugin::ConversionContext& io_context,
                                                     std::uint32_t in_uResolution,
                                                     std::vector<DvFileParser::EnvelopePoint>& out_points, float& out_fPeak)
{
    if (in_uResolution != io_context.m_uEnvelopeResolution)
    {
        io_context.m_pSourceContext->GetAnalyzedEnvelope(in_uResolution, io_context.m_envelope,
                                                         io_context.m_fEnvelopePeak);
        io_context.m_uEnvelopeResolution = in_uResolution;
    }
    out_points = io_context.m_envelope;
    out_fPeak = io_context.m_fEnvelopePeak;
}

const dv_zorrin_plugin_host_conversion_helpers_v1* IPluginHostConversionHelpers::GetInterface()
{
    static const dv_zorrin_plugin_host_conversion_helpers_v1 s_table = {
        {DvPluginKind_ConversionHelpers, 1},
        &TableWriteFile,
        &TableWriteChunkHeader,
        &TableCopyFile,
        &TableWriteAnalysisChunk,
        &TableOpenConvertedFile,
        &TableCloseConvertedFile,
        &TableLoudnessGain,
        &TableEnvelope,
    };
    return &s_table;
}

const dv_zorrin_plugin_host_conversion_helpers_v1* IPluginHostConversionHelpers::GetCInterface(std::uint32_t in_uVersion)
{
    return in_uVersion == 1 ? GetInterface() : nullptr;
}
