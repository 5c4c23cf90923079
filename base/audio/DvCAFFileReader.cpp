#include "base/audio/DvCAFFileReader.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/fs/NativePath.h"

DvCAFFileReader::DvCAFFileReader() = default;

// The parser (and its matrix) goes first, then the stream and its buffer.
DvCAFFileReader::~DvCAFFileReader() = default;

bool DvCAFFileReader::Open(const wchar_t* in_szPath)
{
    std::string native;
    if (!in_szPath || !za::NativePath::ToNative(in_szPath, native))
        return false;
    std::FILE* pFile = std::fopen(native.c_str(), "rb");
    if (!pFile)
        return false;
    m_stream.Attach(pFile);
    m_reader.SetStream(&m_stream);
    return true;
}

bool DvCAFFileReader::ReadChunks(std::uint32_t /*in_uRequiredChunks*/)
{
    if (!m_stream.IsOpen() || m_reader.Parse() != DV_Success)
        return false;
    const DvChannelConfig config = m_reader.GetChannelConfig();
    const std::uint32_t uChannels = config.NumChannels();
    const std::uint32_t uBits = m_reader.GetBitsPerChannel();
    const bool bMatrix = config.Type() == DvChannelConfigType_Ambisonic && m_reader.GetMatrix();

    m_format = WaveFormatExtensible{};
    m_format.Format.nChannels = static_cast<std::uint16_t>(uChannels);
    m_format.Format.wBitsPerSample = static_cast<std::uint16_t>(uBits);
    m_format.Format.nBlockAlign = static_cast<std::uint16_t>(m_reader.GetBytesPerFrame());
    m_format.Format.nSamplesPerSec = m_reader.GetSampleRate();
    m_format.Format.nAvgBytesPerSec = m_format.Format.nBlockAlign * m_format.Format.nSamplesPerSec;
    m_format.channelConfig = config;
    m_uFrameSize = bMatrix ? uBits * m_reader.GetMatrixInputs() / 8 : m_format.Format.nBlockAlign;

    // The samples of one frame must fit in it, or every read would run past
    // the frames read.
    const std::uint32_t uFrameChannels = bMatrix ? m_reader.GetMatrixInputs() : uChannels;
    return uChannels != 0 && m_uFrameSize != 0 && uFrameChannels * (uBits / 8) <= m_uFrameSize;
}

std::uint32_t DvCAFFileReader::GetChunksFound() const
{
    return DvChunkBit_Format | DvChunkBit_Data;
}

const WaveFormatExtensible& DvCAFFileReader::GetFormat() const
{
    return m_format;
}

DvSourceChannelOrdering DvCAFFileReader::GetChannelOrdering() const
{
    return DvSourceChannelOrdering_Standard;
}

double DvCAFFileReader::GetDuration() const
{
    if (m_uFrameSize == 0 || m_format.Format.nSamplesPerSec == 0)
        return 0.0;
    return static_cast<double>(m_reader.GetDataSize() / m_uFrameSize) / m_format.Format.nSamplesPerSec;
}

double DvCAFFileReader::GetLoopStart() const
{
    return 0.0;
}

double DvCAFFileReader::GetLoopEnd() const
{
    return 0.0;
}

std::uint64_t DvCAFFileReader::GetDataSize() const
{
    return m_reader.GetDataSize();
}

const DvWaveMarkerList& DvCAFFileReader::GetMarkers() const
{
    static const DvWaveMarkerList s_empty;
    return s_empty;
}

std::uint32_t DvCAFFileReader::GetLoopStartFrame() const
{
    return 0;
}

std::uint32_t DvCAFFileReader::GetLoopEndFrame() const
{
    return 0;
}

std::uint32_t DvCAFFileReader::GetNumFrames() const
{
    if (m_uFrameSize == 0)
        return 0;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(m_reader.GetDataSize() / m_uFrameSize, 0xFFFFFFFFull));
}

void DvCAFFileReader::SeekToAudioFrame(std::uint32_t in_uFrame)
{
    m_stream.SetPosition(static_cast<std::int64_t>(m_reader.GetDataOffset() +
                                                   static_cast<std::uint64_t>(in_uFrame) * m_uFrameSize));
}

std::uint32_t DvCAFFileReader::ReadPCMDataAsFloat32(std::uint32_t in_uFrames, float* out_pSamples)
{
    if (m_uFrameSize == 0 || m_format.Format.nChannels == 0)
        return 0;
    // Reads stop at the end of the data, not at the end of the file.
    const std::int64_t iPos = m_stream.GetPosition();
    const std::uint64_t uEnd = m_reader.GetDataOffset() + m_reader.GetDataSize();
    if (iPos < 0 || static_cast<std::uint64_t>(iPos) >= uEnd)
        return 0;
    const std::uint64_t uLeft = (uEnd - static_cast<std::uint64_t>(iPos)) / m_uFrameSize;
    const auto uFrames = static_cast<std::uint32_t>(
        std::min<std::uint64_t>({in_uFrames, uLeft, 0xFFFFFFFFull / m_uFrameSize}));
    if (uFrames == 0)
        return 0;

    const std::uint8_t* pData = nullptr;
    std::uint32_t uRead = 0;
    m_stream.Read(uFrames * m_uFrameSize, pData, uRead);
    const std::uint32_t uGot = uRead / m_uFrameSize;
    if (uGot == 0)
        return 0;

    const std::uint32_t uBits = m_reader.GetBitsPerChannel();
    const std::uint32_t uType = m_reader.IsFloat() ? 1 : 0;
    const bool bSwap = m_reader.NeedsByteSwap();
    const float* pMatrix = m_reader.GetMatrix();
    const bool bMatrix = pMatrix && m_format.channelConfig.Type() == DvChannelConfigType_Ambisonic;
    const std::uint32_t uInChannels = bMatrix ? m_reader.GetMatrixInputs() : m_format.Format.nChannels;
    float* pConverted = out_pSamples;
    if (bMatrix)
    {
        m_mixInput.resize(static_cast<std::size_t>(uGot) * uInChannels);
        pConverted = m_mixInput.data();
    }

    bool bOk = true;
    if (m_uFrameSize == uInChannels * (uBits / 8))
        bOk = ConvertToFloat32(pData, pConverted, uBits, uInChannels, uType, uGot, bSwap);
    else
        for (std::uint32_t f = 0; f < uGot && bOk; ++f)
            bOk = ConvertToFloat32(pData + static_cast<std::size_t>(f) * m_uFrameSize,
                                   pConverted + static_cast<std::size_t>(f) * uInChannels, uBits, uInChannels, uType,
                                   1, bSwap);
    if (!bOk)
        return 0;

    if (bMatrix)
    {
        const std::uint32_t uOut = m_reader.GetMatrixOutputs();
        const float* pIn = m_mixInput.data();
        float* pOut = out_pSamples;
        for (std::uint32_t f = 0; f < uGot; ++f, pIn += uInChannels, pOut += uOut)
            for (std::uint32_t i = 0; i < uOut; ++i)
            {
                float fSum = 0.0f;
                for (std::uint32_t j = 0; j < uInChannels; ++j)
                    fSum += pMatrix[i + static_cast<std::size_t>(j) * uOut] * pIn[j];
                pOut[i] = fSum;
            }
    }
    return uGot;
}
