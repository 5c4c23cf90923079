#include "core/audiofiles/AudioSourcePeaks.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/soundengine/WavAnalysisEngine.h"

namespace
{
struct PeaksReaderDeleter
{
    void operator()(DvAudioFileReader* in_pReader) const { delete in_pReader; }
};
using PeaksReaderPtr = std::unique_ptr<DvAudioFileReader, PeaksReaderDeleter>;

PeaksReaderPtr OpenPeaksReader(const CStdStr<wchar_t>& in_path, IDataDecipher* in_pDecipher)
{
    PeaksReaderPtr pReader(DvAudioFileReader::Create(in_path, in_pDecipher));
    if (pReader && !pReader->ReadChunks(DvChunkBit_Format | DvChunkBit_Data))
        pReader.reset();
    return pReader;
}
} // namespace

AudioSourcePeaks::AudioSourcePeaks(WavAnalysisEngine* in_pEngine) : m_pEngine(in_pEngine)
{
    ++s_iInstanceCount;
}

AudioSourcePeaks::AudioSourcePeaks(const AudioSourcePeaks& in_other)
    : m_pEngine(in_other.m_pEngine), m_uFrames(in_other.m_uFrames), m_uChannels(in_other.m_uChannels),
      m_channelConfig(in_other.m_channelConfig), m_channelOrdering(in_other.m_channelOrdering),
      m_path(in_other.m_path), m_pDecipher(in_other.m_pDecipher), m_uCacheStart(in_other.m_uCacheStart),
      m_uCacheSize(in_other.m_uCacheSize)
{
    ++s_iInstanceCount;
}

AudioSourcePeaks::~AudioSourcePeaks()
{
    Clear();
    if (--s_iInstanceCount == 0)
        s_sharedBuffer.clear();
}

void AudioSourcePeaks::SetDataDecipher(IDataDecipher* in_pDecipher)
{
    m_pDecipher = in_pDecipher;
    if (m_pEngine)
        m_pEngine->SetDataDecipher(in_pDecipher);
}

void AudioSourcePeaks::SetSource(const CStdStr<wchar_t>& in_path, std::uint64_t in_uConfigOverride,
                                 bool in_bAnalyseIfMissing)
{
    m_path = in_path;
    m_uFrames = 0;
    m_uChannels = 0;
    m_channelConfig = DvChannelConfig();
    m_channelOrdering = DvSourceChannelOrdering_Standard;

    PeaksReaderPtr pReader = OpenPeaksReader(in_path, m_pDecipher);
    if (!pReader)
        return;

    const DvChannelConfig fileConfig = pReader->GetFormat().channelConfig;
    const DvChannelConfig overrideConfig(static_cast<std::uint32_t>(in_uConfigOverride));
    if (in_uConfigOverride == 0 || overrideConfig.NumChannels() != fileConfig.NumChannels())
    {
        m_channelConfig = fileConfig;
        m_channelOrdering = pReader->GetChannelOrdering();
    }
    else
    {
        m_channelConfig = overrideConfig;
        m_channelOrdering = static_cast<DvSourceChannelOrdering>(in_uConfigOverride >> 32);
    }

    if (m_channelConfig.NumChannels() != 0 && m_pEngine)
    {
        m_pEngine->SetSource(in_path, in_bAnalyseIfMissing);
        if (m_pEngine->Load(m_channelConfig.NumChannels()))
        {
            m_uFrames = m_pEngine->GetFrameCount();
            m_uChannels = m_pEngine->GetChannelCount();
        }
    }
}

void AudioSourcePeaks::GetPeaks(std::uint32_t in_uFirst, std::uint32_t in_uEnd, float* io_pMax, float* io_pMin)
{
    if (m_pEngine)
    {
        auto* pPeaks = static_cast<WavPeakAnalysis*>(m_pEngine->GetDataAnalysis(WavDataAnalysis::DataType_Peaks));
        if (pPeaks && pPeaks->GetPeaks(in_uFirst, in_uEnd, io_pMax, io_pMin))
            return;
    }
    if (in_uFirst >= in_uEnd || m_uCacheSize == 0 || s_sharedBuffer.empty() || m_uChannels == 0)
        return;

    // The cache may have been read by another provider since: only what lies within both this
    // provider's range and the buffer is read.
    const auto iCacheFloats = static_cast<std::int64_t>(
        std::min<std::uint64_t>(m_uCacheSize, s_sharedBuffer.size()) / sizeof(float));
    const auto* pCache = reinterpret_cast<const float*>(s_sharedBuffer.data());

    std::int64_t iPosition = in_uFirst;
    if (in_uFirst < m_uCacheStart)
        iPosition += m_uFrames;
    std::int64_t iRead = static_cast<std::int64_t>(m_uChannels) * (iPosition - m_uCacheStart);

    for (std::uint32_t f = in_uFirst; f < in_uEnd; ++f)
    {
        for (std::uint32_t c = 0; c < m_uChannels; ++c)
        {
            if (iRead < 0 || iRead >= iCacheFloats)
                continue;
            const float fSample = pCache[iRead];
            io_pMax[c] = std::max(io_pMax[c], fSample);
            io_pMin[c] = std::min(io_pMin[c], fSample);
            if (++iRead == iCacheFloats)
                iRead = 0;
        }
    }
}

void AudioSourcePeaks::PrepareFileCache(std::int64_t in_iStart, std::int64_t in_iEnd, std::uint32_t in_uResolution)
{
    if (in_uResolution > k_uMaxCachedResolution)
        return;
    // No frames: nothing to cache, and no frame count to bring the start into.
    if (m_uFrames == 0 || m_uChannels == 0 || in_iEnd <= in_iStart)
        return;

    const std::uint64_t uFrames = std::min<std::uint64_t>(m_uFrames, static_cast<std::uint64_t>(in_iEnd - in_iStart));
    const std::uint64_t uSize = uFrames * m_uChannels * sizeof(float);
    if (s_sharedBuffer.size() < uSize)
        s_sharedBuffer.resize(uSize, 0);

    const std::int64_t iFrames = m_uFrames;
    std::int64_t iStart = in_iStart;
    if (iStart < 0)
        iStart = iFrames - (-iStart % iFrames);
    else if (iStart >= iFrames)
        iStart %= iFrames;
    if (iStart == iFrames) // a start that is a whole multiple back from the end
        iStart = 0;

    m_uCacheStart = static_cast<std::uint32_t>(iStart);
    // A file that cannot be read caches nothing rather than what the buffer held before.
    m_uCacheSize = ReadFromFile(m_uCacheStart, static_cast<std::uint32_t>(uFrames)) ? uSize : 0;
}

bool AudioSourcePeaks::ReadFromFile(std::uint32_t in_uStart, std::uint32_t in_uFrames)
{
    PeaksReaderPtr pReader = OpenPeaksReader(m_path, m_pDecipher);
    if (!pReader)
        return false;
    const std::uint32_t uChannels = pReader->GetFormat().Format.nChannels;
    // A file that changed since SetSource would overrun the buffer.
    if (uChannels != m_uChannels)
        return false;
    auto* pOut = reinterpret_cast<float*>(s_sharedBuffer.data());
    pReader->SeekToAudioFrame(in_uStart);
    std::uint32_t uRead = pReader->ReadPCMDataAsFloat32(in_uFrames, pOut);
    if (uRead < in_uFrames)
    {
        pReader->SeekToAudioFrame(0);
        uRead += pReader->ReadPCMDataAsFloat32(in_uFrames - uRead, pOut + static_cast<std::size_t>(uRead) * uChannels);
    }
    return true;
}

void AudioSourcePeaks::FlushFileCache()
{
    m_uCacheStart = 0;
    m_uCacheSize = 0;
}

void AudioSourcePeaks::Clear()
{
    if (m_pEngine)
    {
        if (WavDataAnalysis* pPeaks = m_pEngine->GetDataAnalysis(WavDataAnalysis::DataType_Peaks))
            pPeaks->Clear();
    }
    m_uFrames = 0;
    m_uChannels = 0;
    m_path.clear();
}
