#include "base/audio/DvWavFileReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/audio/ByteOrder.h"
#include "base/audio/IDataDecipher.h"
#include "base/fs/FileNameConstants.h"
#include "base/fs/Path.h"

namespace
{
bool EqualsNoCaseAscii(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b)
{
    if (in_a.size() != in_b.size())
        return false;
    auto lower = [](wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
    for (std::size_t i = 0; i < in_a.size(); ++i)
        if (lower(in_a[i]) != lower(in_b[i]))
            return false;
    return true;
}

std::int16_t FloatToInt16(float in_f)
{
    if (!(in_f == in_f))
        return 0;
    return static_cast<std::int16_t>(std::clamp(in_f, -1.0f, 1.0f) * 32767.0f);
}
} // namespace

// ---------------------------------------------------------------- factory

DvAudioFileReader* DvAudioFileReader::Create(const CStdStr<wchar_t>& in_path, IDataDecipher* in_pDecipher)
{
    return Create(za::Path(in_path), in_pDecipher);
}

DvAudioFileReader* DvAudioFileReader::Create(const za::Path& in_path, IDataDecipher* in_pDecipher)
{
    const CStdStr<wchar_t> extension = in_path.GetFileExtension();
    bool bKnown = false;
    for (const CStdStr<wchar_t>& candidate : za::AudioReaderExtensions())
        bKnown = bKnown || EqualsNoCaseAscii(extension, candidate);
    if (!bKnown)
        return nullptr;

    auto* pReader = new DvWavFileReader;
    pReader->SetDataDecipher(in_pDecipher);
    if (!pReader->Open(in_path))
    {
        delete pReader;
        return nullptr;
    }
    return pReader;
}

// ---------------------------------------------------------------- DvWavFileReader

DvWavFileReader::DvWavFileReader() = default;

DvWavFileReader::~DvWavFileReader()
{
    Close();
}

bool DvWavFileReader::Open(const za::Path& in_path)
{
    Close();
    m_uCurrentDataPos = 0;
    if (m_file.Open(in_path, DvOpenMode_Read, 0) != DV_Success)
        return false;
    std::uint8_t raw[12];
    if (!m_file.ReadExact(raw, 12))
        return false;
    const std::uint32_t uId = za::bytes::LoadLE32(raw);
    if (uId == DvChunkId::Riff)
        m_bByteSwapped = false;
    else if (uId == DvChunkId::Rifx)
        m_bByteSwapped = true;
    else
        return false;
    if (za::bytes::LoadLE32(raw + 8) != DvChunkId::Wave)
        return false;

    // In 64 bits: a header size with all bits set must not wrap to a tiny limit.
    std::uint64_t uLimit = static_cast<std::uint64_t>(za::bytes::Load32(raw + 4, m_bByteSwapped)) + 8;
    const std::uint64_t uFileSize = m_file.GetFileSize();
    if (uFileSize != ~0ull && uFileSize < uLimit)
        uLimit = uFileSize;
    m_uHeaderLimit = static_cast<std::uint32_t>(std::min<std::uint64_t>(uLimit, 0xFFFFFFFFull));
    return true;
}

bool DvWavFileReader::ReadChunks(std::uint32_t in_uRequiredChunks)
{
    const std::int64_t iStart = m_file.SetFilePointer(0, za::FilePointerPosition_Current);
    if (iStart < 0)
        return false;
    std::uint64_t uPos = static_cast<std::uint64_t>(iStart);
    bool bPreviousOdd = false;

    while (uPos <= m_uHeaderLimit)
    {
        std::uint8_t raw[8];
        if (m_file.SetFilePointer(static_cast<std::int64_t>(uPos), za::FilePointerPosition_Begin) < 0 ||
            !m_file.ReadExact(raw, 8))
            break;
        // The pad byte of an odd-sized chunk is not skipped in advance, so files
        // that omit it are read correctly; a zero where a header starts is it.
        if (bPreviousOdd && raw[0] == 0)
        {
            ++uPos;
            if (m_file.SetFilePointer(static_cast<std::int64_t>(uPos), za::FilePointerPosition_Begin) < 0 ||
                !m_file.ReadExact(raw, 8))
                break;
        }
        RIFFHEADER header;
        header.fccChunk = za::bytes::LoadLE32(raw);
        header.dwDataSize = za::bytes::Load32(raw + 4, m_bByteSwapped);

        switch (header.fccChunk)
        {
        case DvChunkId::Fmt:
            if (!HandleFormat(header.dwDataSize))
                return false;
            m_uChunksFound |= DvChunkBit_Format;
            break;
        case DvChunkId::Data:
        {
            const std::uint64_t uOffset = uPos + 8;
            m_uDataOffset = static_cast<std::uint32_t>(std::min<std::uint64_t>(uOffset, 0xFFFFFFFFull));
            m_uDataSize = header.dwDataSize;
            // A truncated or still-growing file is read up to its end.
            if (m_uHeaderLimit < uOffset + header.dwDataSize && m_uHeaderLimit >= uOffset)
                m_uDataSize = static_cast<std::uint32_t>(m_uHeaderLimit - uOffset);
            // Also when the header chunk ends before the data does start: the
            // data never claims more bytes than the file holds.
            const std::uint64_t uFileSize = m_file.GetFileSize();
            if (uFileSize != ~0ull && uOffset + m_uDataSize > uFileSize)
                m_uDataSize = static_cast<std::uint32_t>(uFileSize > uOffset ? uFileSize - uOffset : 0);
            m_uChunksFound |= DvChunkBit_Data;
            SetupDecryption();
            break;
        }
        case DvChunkId::Cue:
            if (!HandleCue(header.dwDataSize))
                return false;
            m_uChunksFound |= DvChunkBit_Cue;
            break;
        case DvChunkId::List:
            if (!HandleLabels(header.dwDataSize))
                return false;
            m_uChunksFound |= DvChunkBit_Labels;
            break;
        case DvChunkId::Smpl:
            if (!HandleSampler(header.dwDataSize))
                return false;
            m_uChunksFound |= DvChunkBit_Sampler;
            break;
        default:
        {
            std::uint32_t uExtra = 0;
            if (ReadOptionalChunk(header, uExtra))
                m_uChunksFound |= uExtra;
            break;
        }
        }

        uPos += 8 + static_cast<std::uint64_t>(header.dwDataSize);
        bPreviousOdd = (header.dwDataSize & 1) != 0;
        if ((m_uChunksFound & in_uRequiredChunks) == in_uRequiredChunks)
            break;
    }
    m_markerIndex.clear();
    const std::uint32_t uRequired = in_uRequiredChunks & (DvChunkBit_Format | DvChunkBit_Data);
    return (m_uChunksFound & uRequired) == uRequired;
}

bool DvWavFileReader::ReadOptionalChunk(const RIFFHEADER& /*in_header*/, std::uint32_t& /*io_uExtraChunks*/)
{
    return true;
}

std::uint64_t DvWavFileReader::BytesLeftInFile() const
{
    const std::uint64_t uSize = m_file.GetFileSize();
    const std::int64_t iPos = m_file.SetFilePointer(0, za::FilePointerPosition_Current);
    if (uSize == ~0ull || iPos < 0 || uSize <= static_cast<std::uint64_t>(iPos))
        return 0;
    return uSize - static_cast<std::uint64_t>(iPos);
}

bool DvWavFileReader::HandleFormat(std::uint32_t in_uSize)
{
    std::uint8_t raw[40] = {};
    const std::uint32_t uWant = std::min<std::uint32_t>(in_uSize, 40);
    if (!m_file.ReadExact(raw, uWant))
        return false;
    za::FmtChunkContent content;
    if (!za::ParseFmtChunk(raw, uWant, m_bByteSwapped, content))
        return false;
    m_format = content.format;
    if (content.bCompact)
    {
        m_uSampleType = m_format.Format.wBitsPerSample == 32 ? 1 : 0;
        return true;
    }
    m_uSampleType = content.record.SubFormat == DvWaveSubFormat::Pcm ? 0 : 1;
    const DvChannelConfig config = m_format.channelConfig;
    m_eOrdering = (config.Type() == DvChannelConfigType_Ambisonic && config.NumChannels() <= 16)
                      ? DvSourceChannelOrdering_FuMa
                      : DvSourceChannelOrdering_Standard;
    return true;
}

DV_WAVE_MARKER& DvWavFileReader::FindOrAddMarker(std::uint32_t in_uId)
{
    if (m_markerIndex.size() != m_markers.size())
    {
        m_markerIndex.clear();
        for (std::size_t i = 0; i < m_markers.size(); ++i)
            m_markerIndex.emplace(m_markers[i].dwIdentifier, i);
    }
    const auto [it, bNew] = m_markerIndex.emplace(in_uId, m_markers.size());
    if (bNew)
    {
        DV_WAVE_MARKER marker;
        marker.dwIdentifier = in_uId;
        m_markers.push_back(marker);
    }
    return m_markers[it->second];
}

bool DvWavFileReader::HandleCue(std::uint32_t in_uSize)
{
    std::uint8_t raw[24];
    if (!m_file.ReadExact(raw, 4))
        return false;
    const std::uint64_t uCount =
        std::min<std::uint64_t>(za::bytes::Load32(raw, m_bByteSwapped), in_uSize >= 4 ? (in_uSize - 4) / 24 : 0);
    // Records that are not in the file fail the chunk before anything is read.
    if (uCount * 24 > BytesLeftInFile())
        return false;
    for (std::uint64_t i = 0; i < uCount; ++i)
    {
        if (!m_file.ReadExact(raw, 24))
            return false;
        const std::uint32_t uId = za::bytes::Load32(raw, m_bByteSwapped);
        FindOrAddMarker(uId).dwPosition = za::bytes::Load32(raw + 4, m_bByteSwapped);
    }
    return true;
}

bool DvWavFileReader::HandleLabels(std::uint32_t in_uSize)
{
    std::uint8_t raw[8];
    if (!m_file.ReadExact(raw, 4))
        return false;
    if (za::bytes::LoadLE32(raw) != DvChunkId::Adtl)
        return true;

    std::uint64_t uConsumed = 4;
    while (uConsumed < in_uSize)
    {
        if (!m_file.ReadExact(raw, 8))
            return false;
        uConsumed += 8;
        const std::uint32_t uId = za::bytes::LoadLE32(raw);
        const std::uint32_t uSubSize = za::bytes::Load32(raw + 4, m_bByteSwapped);
        if (uId == DvChunkId::Labl)
        {
            // Too small for its cue identifier: the labels read so far stay.
            if (uSubSize < 4)
                return true;
            if (!m_file.ReadExact(raw, 4))
                return false;
            const std::uint32_t uCueId = za::bytes::Load32(raw, m_bByteSwapped);
            const std::uint32_t uLabelSize = uSubSize - 4;
            if (uLabelSize > BytesLeftInFile())
                return false;
            const std::size_t uAlloc = (static_cast<std::size_t>(uLabelSize) + 1) & ~std::size_t(1);
            char* pLabel = static_cast<char*>(std::calloc(uAlloc ? uAlloc : 1, 1));
            if (!pLabel)
                return false;
            if (uLabelSize && !m_file.ReadExact(pLabel, uLabelSize))
            {
                std::free(pLabel);
                return false;
            }
            DV_WAVE_MARKER& marker = FindOrAddMarker(uCueId);
            std::free(marker.pLabel);
            marker.pLabel = pLabel;
            marker.dwLabelSize = uLabelSize;
        }
        else if (m_file.SetFilePointer(uSubSize, za::FilePointerPosition_Current) < 0)
        {
            return false;
        }
        uConsumed += uSubSize;

        if (uSubSize & 1)
        {
            std::uint8_t pad = 0;
            std::uint32_t uRead = 0;
            if (!m_file.Read(&pad, 1, uRead) || uRead == 0)
                return true;
            if (pad == 0)
                ++uConsumed;
            else
                m_file.SetFilePointer(-1, za::FilePointerPosition_Current);
        }
    }
    return true;
}

bool DvWavFileReader::HandleSampler(std::uint32_t in_uSize)
{
    if (in_uSize < 60)
        return true;
    std::uint8_t raw[60];
    if (!m_file.ReadExact(raw, 60))
        return false;
    // The loop is read in the file's byte order like every other field.
    if (za::bytes::Load32(raw + 28, m_bByteSwapped) != 0)
    {
        m_uLoopStart = za::bytes::Load32(raw + 44, m_bByteSwapped);
        m_uLoopEnd = za::bytes::Load32(raw + 48, m_bByteSwapped);
    }
    return true;
}

void DvWavFileReader::SetupDecryption()
{
    const std::uint32_t uBoth = DvChunkBit_Format | DvChunkBit_Data;
    if (!m_pDecipher || (m_uChunksFound & uBoth) != uBoth)
        return;
    std::uint8_t header[16];
    if (m_file.SetFilePointer(m_uDataOffset, za::FilePointerPosition_Begin) < 0)
        return;
    if (m_uDataSize >= 16 && m_file.ReadExact(header, 16) && m_pDecipher->IsCipherHeader(header))
    {
        m_bEncrypted = true;
        m_uDataOffset += 16;
        m_uDataSize -= 16;
        return;
    }
    m_file.SetFilePointer(m_uDataOffset, za::FilePointerPosition_Begin);
}

bool DvWavFileReader::Decrypt(std::uint8_t* io_pBuffer, std::uint32_t in_uLength)
{
    if (!m_pDecipher)
    {
        std::memset(io_pBuffer, 0, in_uLength);
        return false;
    }
    const std::uint32_t uBlock = m_pDecipher->GetBlockSize();
    if (uBlock == 0)
        return false;
    std::vector<std::uint8_t> plain(uBlock);
    for (std::uint32_t uAt = 0; uAt + uBlock <= in_uLength; uAt += uBlock)
    {
        m_pDecipher->DecipherBlock(io_pBuffer + uAt, plain.data());
        std::memcpy(io_pBuffer + uAt, plain.data(), uBlock);
    }
    return true;
}

void DvWavFileReader::ReadDataFromFile(std::uint32_t in_uPosition, std::uint32_t in_uLength,
                                       const std::uint8_t*& out_pData, std::uint32_t& out_uLength)
{
    std::uint64_t uBlock = 1;
    if (m_bEncrypted && m_pDecipher && m_pDecipher->GetBlockSize() != 0)
        uBlock = m_pDecipher->GetBlockSize();
    const std::uint64_t d = in_uPosition % uBlock;
    const std::uint64_t uStart = in_uPosition - d;
    const std::uint64_t uEnd = (static_cast<std::uint64_t>(in_uPosition) + in_uLength + uBlock - 1) / uBlock * uBlock;
    const auto uSpan = static_cast<std::uint32_t>(std::min<std::uint64_t>(uEnd - uStart, 0xFFFFFFFFull));

    // Always positioned explicitly: the walk or another caller may have moved the file.
    std::uint32_t uRead = 0;
    if (m_file.SetFilePointer(static_cast<std::int64_t>(m_uDataOffset + uStart), za::FilePointerPosition_Begin) >= 0)
    {
        if (m_readBuffer.size() < uSpan)
            m_readBuffer.resize(uSpan);
        m_file.Read(m_readBuffer.data(), uSpan, uRead);
    }
    if (m_bEncrypted && uRead > 0)
        Decrypt(m_readBuffer.data(), static_cast<std::uint32_t>((uRead + uBlock - 1) / uBlock * uBlock));

    out_pData = m_readBuffer.data() + d;
    out_uLength = uRead > d ? std::min<std::uint32_t>(in_uLength, static_cast<std::uint32_t>(uRead - d)) : 0;
}

std::uint32_t DvWavFileReader::ReadFrames(std::uint32_t in_uFrames, const std::uint8_t*& out_pData,
                                          std::uint32_t& out_uWidth)
{
    const std::uint32_t uAlign = m_format.Format.nBlockAlign;
    const std::uint32_t uChannels = m_format.Format.nChannels;
    if (uAlign == 0 || uChannels == 0 || m_uCurrentDataPos >= m_uDataSize)
        return 0;
    const std::uint32_t uFrames = std::min(in_uFrames, (m_uDataSize - m_uCurrentDataPos) / uAlign);
    out_uWidth = uAlign / uChannels;
    if (uFrames == 0 || out_uWidth < 2 || out_uWidth > 4)
        return 0;

    std::uint32_t uRead = 0;
    ReadDataFromFile(m_uCurrentDataPos, uFrames * uAlign, out_pData, uRead);
    m_uCurrentDataPos += uRead;
    return uRead / uAlign;
}

std::uint32_t DvWavFileReader::ReadPCMDataAsInt16(std::uint32_t in_uFrames, std::int16_t* out_pSamples)
{
    const std::uint8_t* pData = nullptr;
    std::uint32_t uWidth = 0;
    const std::uint32_t uGot = ReadFrames(in_uFrames, pData, uWidth);
    const std::uint32_t uAlign = m_format.Format.nBlockAlign;
    const std::uint32_t uChannels = m_format.Format.nChannels;
    const bool bSwap = m_bByteSwapped;
    // Frame by frame: a block alignment wider than the samples (padding) never
    // makes the output run past uGot frames.
    for (std::uint32_t f = 0; f < uGot; ++f)
    {
        const std::uint8_t* pFrame = pData + static_cast<std::size_t>(f) * uAlign;
        std::int16_t* pOut = out_pSamples + static_cast<std::size_t>(f) * uChannels;
        for (std::uint32_t c = 0; c < uChannels; ++c)
        {
            const std::uint8_t* s = pFrame + c * uWidth;
            switch (uWidth)
            {
            case 2:
                pOut[c] = static_cast<std::int16_t>(za::bytes::Load16(s, bSwap));
                break;
            case 3:
                // The top 16 bits of the 24-bit sample, in the file's byte order.
                pOut[c] = static_cast<std::int16_t>(bSwap ? (s[0] << 8) | s[1] : (s[2] << 8) | s[1]);
                break;
            default:
            {
                const std::uint32_t u = za::bytes::Load32(s, bSwap);
                if (m_uSampleType == 1)
                {
                    float fValue;
                    std::memcpy(&fValue, &u, 4);
                    pOut[c] = FloatToInt16(fValue);
                }
                else
                {
                    // 32-bit integers keep their top 16 bits.
                    pOut[c] = static_cast<std::int16_t>(u >> 16);
                }
                break;
            }
            }
        }
    }
    return uGot;
}

std::uint32_t DvWavFileReader::ReadPCMDataAsFloat32(std::uint32_t in_uFrames, float* out_pSamples)
{
    const std::uint8_t* pData = nullptr;
    std::uint32_t uWidth = 0;
    const std::uint32_t uGot = ReadFrames(in_uFrames, pData, uWidth);
    if (uGot == 0)
        return 0;
    const std::uint32_t uAlign = m_format.Format.nBlockAlign;
    const std::uint32_t uChannels = m_format.Format.nChannels;
    if (uAlign == uChannels * uWidth)
    {
        ConvertToFloat32(pData, out_pSamples, uWidth * 8, uChannels, m_uSampleType, uGot, m_bByteSwapped);
    }
    else
    {
        for (std::uint32_t f = 0; f < uGot; ++f)
            ConvertToFloat32(pData + static_cast<std::size_t>(f) * uAlign,
                             out_pSamples + static_cast<std::size_t>(f) * uChannels, uWidth * 8, uChannels,
                             m_uSampleType, 1, m_bByteSwapped);
    }
    return uGot;
}

void DvWavFileReader::SeekToAudioFrame(std::uint32_t in_uFrame)
{
    const std::uint64_t uPos = static_cast<std::uint64_t>(in_uFrame) * m_format.Format.nBlockAlign;
    m_uCurrentDataPos = static_cast<std::uint32_t>(std::min<std::uint64_t>(uPos, 0xFFFFFFFFull));
    m_file.SetFilePointer(static_cast<std::int64_t>(m_uDataOffset) + m_uCurrentDataPos, za::FilePointerPosition_Begin);
}

void DvWavFileReader::Close()
{
    if (m_file.IsOpen())
        m_file.Close();
    m_uDataSize = 0;
    m_uDataOffset = 0;
    m_uChunksFound = 0;
    m_uCurrentDataPos = 0xFFFFFFFFu;
    for (DV_WAVE_MARKER& marker : m_markers)
        std::free(marker.pLabel);
    m_markers.clear();
    m_markerIndex.clear();
}

std::uint32_t DvWavFileReader::GetChunksFound() const
{
    return m_uChunksFound;
}

const WaveFormatExtensible& DvWavFileReader::GetFormat() const
{
    return m_format;
}

std::uint16_t DvWavFileReader::GetNumChannels() const
{
    return m_format.Format.nChannels;
}

DvSourceChannelOrdering DvWavFileReader::GetChannelOrdering() const
{
    return m_eOrdering;
}

double DvWavFileReader::GetDuration() const
{
    if (m_format.Format.nSamplesPerSec == 0)
        return 0.0;
    return static_cast<double>(GetNumFrames()) / m_format.Format.nSamplesPerSec;
}

double DvWavFileReader::GetLoopStart() const
{
    return m_format.Format.nSamplesPerSec ? static_cast<double>(m_uLoopStart) / m_format.Format.nSamplesPerSec : 0.0;
}

double DvWavFileReader::GetLoopEnd() const
{
    return m_format.Format.nSamplesPerSec ? static_cast<double>(m_uLoopEnd) / m_format.Format.nSamplesPerSec : 0.0;
}

std::uint32_t DvWavFileReader::GetLoopStartFrame() const
{
    return m_uLoopStart;
}

std::uint32_t DvWavFileReader::GetLoopEndFrame() const
{
    return m_uLoopEnd;
}

std::uint32_t DvWavFileReader::GetNumFrames() const
{
    return m_format.Format.nBlockAlign ? m_uDataSize / m_format.Format.nBlockAlign : 0;
}

std::uint64_t DvWavFileReader::GetDataSize() const
{
    return m_uDataSize;
}

const DvWaveMarkerList& DvWavFileReader::GetMarkers() const
{
    return m_markers;
}

std::uint32_t DvWavFileReader::GetNumMarkers() const
{
    return static_cast<std::uint32_t>(m_markers.size());
}
