#include "base/audio/DvWavFileWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/audio/ByteOrder.h"
#include "base/audio/WavStructs.h"
#include "base/fs/Path.h"
#include "base/fs/RecursiveFileOps.h"

namespace
{
// Scales, limits and truncates toward zero; NaN gives 0. The product is taken
// in double, exact for every float input.
std::int32_t ToInteger(float in_f, double in_dScale, double in_dLow, double in_dHigh)
{
    const double d = static_cast<double>(in_f) * in_dScale;
    if (!(d == d))
        return 0;
    return static_cast<std::int32_t>(std::clamp(d, in_dLow, in_dHigh));
}
} // namespace

DvWavFileWriter::DvWavFileWriter() = default;

DvWavFileWriter::~DvWavFileWriter()
{
    m_extensibleFormat.reset();
    m_compactFormat.reset();
    Close();
}

bool DvWavFileWriter::Open(const za::Path& in_path, bool in_bBigEndian)
{
    const CStdStr<wchar_t> parent = in_path.GetParent();
    if (!parent.empty())
        za::EnsureDirectoryExists(parent);
    if (in_path.IsEmpty())
        return false;
    if (m_file.Open(in_path, DvOpenMode_WriteOverwrite, 0) != DV_Success)
        return false;
    m_bBigEndian = in_bBigEndian;
    m_uChunksWritten = 0;
    m_uDataStart = 0;
    m_uDataBytesWritten = 0;

    std::uint8_t raw[12];
    za::bytes::StoreLE32(raw, in_bBigEndian ? DvChunkId::Rifx : DvChunkId::Riff);
    za::bytes::StoreLE32(raw + 4, 0);
    za::bytes::StoreLE32(raw + 8, DvChunkId::Wave);
    return m_file.WriteExact(raw, 12);
}

void DvWavFileWriter::SetFormat(const WAVEFORMATEXTENSIBLE& in_format)
{
    m_extensibleFormat = in_format;
}

void DvWavFileWriter::SetFormat(const WaveFormatExtensible& in_format)
{
    m_compactFormat = in_format;
}

void DvWavFileWriter::SetLoopPoints(std::uint32_t in_uStart, std::uint32_t in_uEnd)
{
    m_uLoopStart = in_uStart;
    m_uLoopEnd = in_uEnd;
}

void DvWavFileWriter::SetMarkers(const DvWaveMarkerList& in_markers)
{
    for (const DV_WAVE_MARKER& source : in_markers)
    {
        DV_WAVE_MARKER copy;
        copy.dwIdentifier = source.dwIdentifier;
        copy.dwPosition = source.dwPosition;
        if (source.pLabel && source.dwLabelSize != 0)
        {
            copy.pLabel = static_cast<char*>(std::malloc(source.dwLabelSize));
            if (copy.pLabel)
            {
                std::memcpy(copy.pLabel, source.pLabel, source.dwLabelSize);
                copy.dwLabelSize = source.dwLabelSize;
            }
        }
        m_markers.push_back(copy);
    }
}

const WaveFormatEx* DvWavFileWriter::GetFmtEx() const
{
    if (m_extensibleFormat)
        return &m_extensibleFormat->Format;
    if (m_compactFormat)
        return &m_compactFormat->Format;
    return nullptr;
}

std::uint32_t DvWavFileWriter::SampleWidth() const
{
    const WaveFormatEx* pFormat = GetFmtEx();
    if (!pFormat || pFormat->nChannels == 0)
        return 0;
    return pFormat->nBlockAlign / pFormat->nChannels;
}

bool DvWavFileWriter::WriteBytes(const void* in_pData, std::size_t in_uCount)
{
    if (in_uCount > 0xFFFFFFFFu)
        return false;
    return in_uCount == 0 || m_file.WriteExact(in_pData, static_cast<std::uint32_t>(in_uCount));
}

bool DvWavFileWriter::WriteRIFFHeader(std::uint32_t in_uId, std::uint32_t in_uSize)
{
    std::uint8_t raw[8];
    za::bytes::StoreLE32(raw, in_uId);
    za::bytes::Store32(raw + 4, in_uSize, m_bBigEndian);
    return m_file.WriteExact(raw, 8);
}

bool DvWavFileWriter::WriteChunks(std::uint32_t in_uOptionalChunks)
{
    // The stored format stays in host order: the big-endian form is made from
    // a copy, so a reused writer and the sample writers see the real values.
    std::uint8_t raw[40];
    std::uint32_t uSize = 0;
    if (m_extensibleFormat)
    {
        za::WaveFormatToBytes(*m_extensibleFormat, raw, m_bBigEndian);
        uSize = 40;
    }
    else if (m_compactFormat)
    {
        za::WaveFormatToBytes(*m_compactFormat, raw, m_bBigEndian);
        uSize = 24;
    }
    else
        return false;
    if (!WriteRIFFHeader(DvChunkId::Fmt, uSize) || !m_file.WriteExact(raw, uSize))
        return false;
    m_uChunksWritten |= DvChunkBit_Format;

    if (!WriteOptionalChunks(in_uOptionalChunks))
        return false;

    if (!WriteRIFFHeader(DvChunkId::Data, 0))
        return false;
    m_uChunksWritten |= DvChunkBit_Data;
    const std::int64_t iPos = m_file.SetFilePointer(0, za::FilePointerPosition_Current);
    if (iPos < 0)
        return false;
    m_uDataStart = static_cast<std::uint32_t>(iPos);
    return true;
}

bool DvWavFileWriter::WriteOptionalChunks(std::uint32_t in_uOptionalChunks)
{
    const bool bBig = m_bBigEndian;
    if (in_uOptionalChunks & DvChunkBit_Sampler)
    {
        const WaveFormatEx* pFormat = GetFmtEx();
        const std::uint32_t uRate = pFormat ? pFormat->nSamplesPerSec : 0;
        SAMPLER sampler{};
        // The published meaning of the field: one sample's duration in nanoseconds.
        sampler.dwSamplePeriod = uRate ? static_cast<std::uint32_t>(std::lround(1e9 / uRate)) : 0;
        sampler.cSampleLoops = 1;
        SAMPLER_LOOP loop{};
        loop.dwStart = m_uLoopStart;
        loop.dwEnd = m_uLoopEnd;
        std::uint8_t raw[60];
        za::SamplerToBytes(sampler, raw, bBig);
        za::LoopToBytes(loop, raw + 36, bBig);
        if (!WriteRIFFHeader(DvChunkId::Smpl, 60) || !m_file.WriteExact(raw, 60))
            return false;
    }

    if ((in_uOptionalChunks & DvChunkBit_Cue) && !m_markers.empty())
    {
        const std::uint64_t uSize = 4 + 24ull * m_markers.size();
        if (uSize > 0xFFFFFFFFull)
            return false;
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(uSize));
        za::bytes::Store32(raw.data(), static_cast<std::uint32_t>(m_markers.size()), bBig);
        for (std::size_t i = 0; i < m_markers.size(); ++i)
            za::CueToBytes(WAV_CUE{m_markers[i].dwIdentifier, m_markers[i].dwPosition, DvChunkId::Data, 0, 0, 0},
                           raw.data() + 4 + 24 * i, bBig);
        if (!WriteRIFFHeader(DvChunkId::Cue, static_cast<std::uint32_t>(uSize)) || !WriteBytes(raw.data(), raw.size()))
            return false;
    }

    if (in_uOptionalChunks & DvChunkBit_Labels)
    {
        std::vector<std::uint8_t> raw(4);
        za::bytes::StoreLE32(raw.data(), DvChunkId::Adtl);
        for (const DV_WAVE_MARKER& marker : m_markers)
        {
            const std::uint32_t uLabel = marker.dwLabelSize;
            if (uLabel == 0)
                continue;
            const std::size_t uAt = raw.size();
            raw.resize(uAt + 12 + uLabel + (uLabel & 1), 0);
            za::bytes::StoreLE32(&raw[uAt], DvChunkId::Labl);
            za::bytes::Store32(&raw[uAt + 4], uLabel + 4, bBig);
            za::bytes::Store32(&raw[uAt + 8], marker.dwIdentifier, bBig);
            std::memcpy(&raw[uAt + 12], marker.pLabel, uLabel);
        }
        if (raw.size() > 4)
        {
            if (raw.size() > 0xFFFFFFFFu || !WriteRIFFHeader(DvChunkId::List, static_cast<std::uint32_t>(raw.size())) ||
                !WriteBytes(raw.data(), raw.size()))
                return false;
        }
    }
    return true;
}

bool DvWavFileWriter::WriteInt16AsPCMData(std::uint32_t in_uFrames, const std::int16_t* in_pSamples)
{
    if (SampleWidth() != 2)
        return false;
    const WaveFormatEx& format = *GetFmtEx();
    const std::uint32_t uChannels = format.nChannels;
    const std::uint32_t uAlign = format.nBlockAlign;
    const std::size_t uBytes = static_cast<std::size_t>(in_uFrames) * uAlign;

    const void* pOut = in_pSamples;
    if (m_bBigEndian || uAlign != uChannels * 2)
    {
        // Byte-swapped, and padded to the block alignment, in a copy.
        m_convertBuffer.assign(uBytes, 0);
        for (std::size_t f = 0; f < in_uFrames; ++f)
            for (std::uint32_t c = 0; c < uChannels; ++c)
                za::bytes::Store16(&m_convertBuffer[f * uAlign + 2 * c],
                                   static_cast<std::uint16_t>(in_pSamples[f * uChannels + c]), m_bBigEndian);
        pOut = m_convertBuffer.data();
    }
    if (uBytes > 0xFFFFFFFFu)
        return false;
    std::uint32_t uWritten = 0;
    const bool bOk = m_file.Write(pOut, static_cast<std::uint32_t>(uBytes), uWritten, static_cast<std::uint32_t>(uBytes));
    m_uDataBytesWritten += uWritten;
    return bOk;
}

bool DvWavFileWriter::WriteReal32AsPCMData(std::uint32_t in_uFrames, const float* in_pSamples)
{
    const std::uint32_t uWidth = SampleWidth();
    if (uWidth < 2 || uWidth > 4)
        return false;
    const WaveFormatEx& format = *GetFmtEx();
    const std::uint32_t uChannels = format.nChannels;
    const std::uint32_t uAlign = format.nBlockAlign;
    const std::size_t uBytes = static_cast<std::size_t>(in_uFrames) * uAlign;
    if (uBytes > 0xFFFFFFFFu)
        return false;

    m_convertBuffer.assign(uBytes, 0);
    const bool bBig = m_bBigEndian;
    for (std::size_t f = 0; f < in_uFrames; ++f)
    {
        for (std::uint32_t c = 0; c < uChannels; ++c)
        {
            const float fSample = in_pSamples[f * uChannels + c];
            std::uint8_t* p = &m_convertBuffer[f * uAlign + uWidth * c];
            if (uWidth == 2)
            {
                const std::int32_t v = ToInteger(fSample, 32767.0, -32768.0, 32767.0);
                za::bytes::Store16(p, static_cast<std::uint16_t>(v), bBig);
            }
            else if (uWidth == 3)
            {
                const auto v = static_cast<std::uint32_t>(ToInteger(fSample, 8388607.0, -8388608.0, 8388607.0));
                const std::uint8_t b0 = static_cast<std::uint8_t>(v), b1 = static_cast<std::uint8_t>(v >> 8),
                                   b2 = static_cast<std::uint8_t>(v >> 16);
                p[0] = bBig ? b2 : b0;
                p[1] = b1;
                p[2] = bBig ? b0 : b2;
            }
            else
            {
                std::uint32_t u;
                std::memcpy(&u, &fSample, 4);
                za::bytes::Store32(p, u, bBig);
            }
        }
    }
    std::uint32_t uWritten = 0;
    const bool bOk = m_file.Write(m_convertBuffer.data(), static_cast<std::uint32_t>(uBytes), uWritten,
                                  static_cast<std::uint32_t>(uBytes));
    m_uDataBytesWritten += uWritten;
    return bOk;
}

void DvWavFileWriter::ReleaseMarkers()
{
    for (DV_WAVE_MARKER& marker : m_markers)
        std::free(marker.pLabel);
    m_markers.clear();
}

bool DvWavFileWriter::Close()
{
    bool bOk = true;
    if (m_file.IsOpen())
    {
        const std::uint64_t uSize = m_file.GetFileSize();
        std::uint8_t raw[4];
        za::bytes::Store32(raw, static_cast<std::uint32_t>(uSize - 8), m_bBigEndian);
        bOk = uSize != ~0ull && uSize >= 8 && m_file.SetFilePointer(4, za::FilePointerPosition_Begin) >= 0 &&
              m_file.WriteExact(raw, 4);
        if (m_uDataStart != 0)
        {
            za::bytes::Store32(raw, m_uDataBytesWritten, m_bBigEndian);
            bOk = m_file.SetFilePointer(static_cast<std::int64_t>(m_uDataStart) - 4, za::FilePointerPosition_Begin) >= 0 &&
                  m_file.WriteExact(raw, 4) && bOk;
        }
        m_uChunksWritten = 0;
        m_uDataStart = 0;
        m_uDataBytesWritten = 0;
        bOk = m_file.Close() == DV_Success && bOk;
    }
    m_uLoopStart = 0;
    m_uLoopEnd = 0;
    ReleaseMarkers();
    return bOk;
}
