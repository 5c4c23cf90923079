#include "platform/soundengine/WavAnalysisEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/audio/DvAudioFileReader.h"
#include "base/fs/FileNameConstants.h"
#include "base/fs/Path.h"
#include "platform/soundengine/WavAnalysisDataFile.h"

namespace
{
constexpr std::uint32_t k_uReadFrames = 4096;

struct ReaderHolder
{
    DvAudioFileReader* pReader;
    ~ReaderHolder() { delete pReader; }
};
} // namespace

WavAnalysisEngine::WavAnalysisEngine(std::uint32_t in_uTypeMask) : m_uTypeMask(in_uTypeMask) {}

WavAnalysisEngine::~WavAnalysisEngine() = default;

void WavAnalysisEngine::SetSource(const CStdStr<wchar_t>& in_path, bool in_bAnalyseIfMissing)
{
    Unload();
    m_source = in_path;
    m_bAnalyseIfMissing = in_bAnalyseIfMissing;
}

void WavAnalysisEngine::Unload()
{
    m_bLoaded = false;
    m_uChannels = 0;
    m_uFrames = 0;
    m_uSampleRate = 0;
    m_pPeaks.reset();
    m_pHdr.reset();
}

bool WavAnalysisEngine::Load(std::uint32_t in_uChannels)
{
    Unload();
    if (m_source.empty())
        return false;
    if (LoadFromDataFile(in_uChannels))
        return true;
    if (m_bAnalyseIfMissing && Compute() && (in_uChannels == 0 || in_uChannels == m_uChannels))
        return true;
    Unload();
    return false;
}

bool WavAnalysisEngine::LoadFromDataFile(std::uint32_t in_uChannels)
{
    wavanalysis::DataFile data;
    if (!wavanalysis::ReadDataFile(za::Path(BuildDataFileName(m_source)), data) || !data.Describes(za::Path(m_source)) ||
        data.uChannels == 0 || (in_uChannels != 0 && in_uChannels != data.uChannels))
        return false;

    if (const wavanalysis::Section* pSection = Wants(WavDataAnalysis::DataType_Peaks)
                                                   ? data.Find(WavDataAnalysis::DataType_Peaks)
                                                   : nullptr)
    {
        auto pPeaks = std::make_unique<WavPeakAnalysis>();
        if (pPeaks->Deserialize(pSection->bytes.data(), pSection->bytes.size(), data.uChannels, data.uFrames))
            m_pPeaks = std::move(pPeaks);
    }
    if (const wavanalysis::Section* pSection =
            Wants(WavDataAnalysis::DataType_Hdr) ? data.Find(WavDataAnalysis::DataType_Hdr) : nullptr)
    {
        auto pHdr = std::make_unique<WavHdrAnalysis>();
        if (pHdr->Deserialize(pSection->bytes.data(), pSection->bytes.size(), data.uFrames))
            m_pHdr = std::move(pHdr);
    }
    if (!m_pPeaks && !m_pHdr)
        return false;
    m_uChannels = data.uChannels;
    m_uFrames = data.uFrames;
    m_uSampleRate = data.uSampleRate;
    m_bLoaded = true;
    return true;
}

bool WavAnalysisEngine::Compute()
{
    Unload();
    const bool bPeaks = Wants(WavDataAnalysis::DataType_Peaks);
    bool bHdr = Wants(WavDataAnalysis::DataType_Hdr);
    if (!bPeaks && !bHdr)
        return false;

    ReaderHolder holder{DvAudioFileReader::Create(m_source, m_pDecipher)};
    DvAudioFileReader* pReader = holder.pReader;
    if (!pReader || !pReader->ReadChunks(DvChunkBit_Format | DvChunkBit_Data))
        return false;
    const std::uint32_t uChannels = pReader->GetFormat().Format.nChannels;
    const std::uint32_t uFrames = pReader->GetNumFrames();
    const std::uint32_t uRate = pReader->GetFormat().Format.nSamplesPerSec;
    if (uChannels == 0)
        return false;
    // Without a sample rate an envelope has no time axis.
    bHdr = bHdr && uRate != 0;
    if (!bPeaks && !bHdr)
        return false;

    const std::uint64_t uBlocks = (static_cast<std::uint64_t>(uFrames) + WavPeakAnalysis::k_uBlockFrames - 1) /
                                  WavPeakAnalysis::k_uBlockFrames;
    std::vector<float> blocks;
    if (bPeaks)
        blocks.resize(static_cast<std::size_t>(uBlocks * uChannels * 2));
    const std::uint32_t uWindow = WavHdrAnalysis::WindowLengthFor(uRate);
    std::vector<float> rms;
    if (bHdr)
        rms.reserve(static_cast<std::size_t>((static_cast<std::uint64_t>(uFrames) + uWindow - 1) / uWindow));
    double dWindowSum = 0.0;
    std::uint32_t uWindowFrames = 0;
    auto closeWindow = [&] {
        rms.push_back(static_cast<float>(std::sqrt(dWindowSum / (static_cast<double>(uWindowFrames) * uChannels))));
        dWindowSum = 0.0;
        uWindowFrames = 0;
    };

    pReader->SeekToAudioFrame(0);
    std::vector<float> samples(static_cast<std::size_t>(k_uReadFrames) * uChannels);
    std::uint32_t uFrame = 0;
    while (uFrame < uFrames)
    {
        const std::uint32_t uWant = std::min(k_uReadFrames, uFrames - uFrame);
        const std::uint32_t uGot = std::min(pReader->ReadPCMDataAsFloat32(uWant, samples.data()), uWant);
        // A file that delivers fewer frames than it declares is not analysed:
        // data for frames that cannot be read would describe nothing.
        if (uGot == 0)
            return false;
        for (std::uint32_t i = 0; i < uGot; ++i, ++uFrame)
        {
            const float* pFrame = samples.data() + static_cast<std::size_t>(i) * uChannels;
            if (bPeaks)
            {
                float* pBlock = blocks.data() + static_cast<std::size_t>(uFrame / WavPeakAnalysis::k_uBlockFrames) *
                                                    uChannels * 2;
                const bool bFirst = uFrame % WavPeakAnalysis::k_uBlockFrames == 0;
                for (std::uint32_t c = 0; c < uChannels; ++c)
                {
                    const float fSample = pFrame[c];
                    if (bFirst || fSample > pBlock[2 * c])
                        pBlock[2 * c] = fSample;
                    if (bFirst || fSample < pBlock[2 * c + 1])
                        pBlock[2 * c + 1] = fSample;
                }
            }
            if (bHdr)
            {
                for (std::uint32_t c = 0; c < uChannels; ++c)
                    dWindowSum += static_cast<double>(pFrame[c]) * pFrame[c];
                if (++uWindowFrames == uWindow)
                    closeWindow();
            }
        }
    }
    if (bHdr && uWindowFrames > 0)
        closeWindow();

    if (bPeaks)
    {
        m_pPeaks = std::make_unique<WavPeakAnalysis>();
        if (!m_pPeaks->SetBlocks(uChannels, uFrames, std::move(blocks)))
            return false;
    }
    if (bHdr)
    {
        m_pHdr = std::make_unique<WavHdrAnalysis>();
        if (!m_pHdr->SetRawEnvelope(uWindow, uFrames, std::move(rms)))
            return false;
    }
    m_uChannels = uChannels;
    m_uFrames = uFrames;
    m_uSampleRate = uRate;
    m_bLoaded = true;
    return true;
}

WavDataAnalysis* WavAnalysisEngine::GetDataAnalysis(DataType in_eType)
{
    if (!m_bLoaded)
        return nullptr;
    switch (in_eType)
    {
    case WavDataAnalysis::DataType_Peaks: return m_pPeaks.get();
    case WavDataAnalysis::DataType_Hdr: return m_pHdr.get();
    }
    return nullptr;
}

bool WavAnalysisEngine::ForceGenerateData()
{
    Unload();
    if (m_source.empty())
        return false;
    const za::Path source(m_source);
    const std::int64_t iTime = source.GetLastWriteTime();
    const std::uint64_t uSize = source.GetFileSize();
    if (iTime == -1 || !Compute())
    {
        Unload();
        return false;
    }
    // Data read from a file that changed meanwhile may mix both versions.
    if (source.GetLastWriteTime() != iTime || source.GetFileSize() != uSize)
    {
        Unload();
        return false;
    }

    wavanalysis::DataFile data;
    data.uSourceSize = uSize;
    data.iSourceTime = iTime;
    data.uChannels = m_uChannels;
    data.uFrames = m_uFrames;
    data.uSampleRate = m_uSampleRate;
    if (m_pPeaks)
    {
        data.sections.push_back({WavDataAnalysis::DataType_Peaks, {}});
        m_pPeaks->Serialize(data.sections.back().bytes);
    }
    if (m_pHdr)
    {
        data.sections.push_back({WavDataAnalysis::DataType_Hdr, {}});
        m_pHdr->Serialize(data.sections.back().bytes);
    }

    // An engine asked for fewer types must not throw away what another one
    // stored for the same file.
    const za::Path dataPath(BuildDataFileName(m_source));
    wavanalysis::DataFile previous;
    if (wavanalysis::ReadDataFile(dataPath, previous) && previous.uSourceSize == uSize && previous.iSourceTime == iTime &&
        previous.uChannels == data.uChannels && previous.uFrames == data.uFrames &&
        previous.uSampleRate == data.uSampleRate)
    {
        for (wavanalysis::Section& section : previous.sections)
        {
            if (!data.Find(section.uType))
                data.sections.push_back(std::move(section));
        }
    }
    return wavanalysis::WriteDataFile(dataPath, data, source);
}

CStdStr<wchar_t> WavAnalysisEngine::BuildDataFileName(const CStdStr<wchar_t>& in_originalPath)
{
    if (in_originalPath.empty())
        return CStdStr<wchar_t>();
    return in_originalPath + DVFileExtensions::DottedExt(DVFileExtensions::k_csWavAnalysisData);
}
