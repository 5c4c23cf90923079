#include "base/analysis/DvOnsetDetector.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

#include <kissfft/kiss_fftr.h>

#include "base/analysis/WindowFunctions.h"
#include "base/audio/DvAudioFileReader.h"
#include "base/fs/Path.h"

namespace
{
constexpr std::uint32_t kFrameSize = 2048;
constexpr std::uint32_t kHalfFrame = kFrameSize / 2;
constexpr std::uint32_t kBins = kFrameSize / 2 + 1;
constexpr std::uint32_t kBlockLimit = 32768;
constexpr std::uint32_t kBufferFrames = kBlockLimit + kFrameSize; // 34816
// Spare elements after each analysis buffer, so that loops may run four floats at a time.
constexpr std::uint32_t kSpare = 16;

// The envelope's factors: 0.9 and the single-precision result of 1 - 0.9
// (not the float nearest to 0.1).
const float kEnvelopeDecay = std::bit_cast<float>(0x3F666666u);
const float kEnvelopeRise = std::bit_cast<float>(0x3DCCCCD0u);

// Truncates toward zero into an unsigned count; values out of range (and not
// a number, from a file holding such samples) are held at the ends.
std::uint32_t TruncateToCount(float in_fValue)
{
    if (!(in_fValue > 0.0f))
        return 0;
    if (in_fValue >= 4294967296.0f)
        return 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(in_fValue);
}

struct ReaderDeleter
{
    void operator()(DvAudioFileReader* in_pReader) const { delete in_pReader; }
};
} // namespace

// The transform and its buffers, alive only during SetSource.
struct DvOnsetDetector::AnalysisState
{
    const std::uint32_t uSize = kFrameSize;
    const std::uint32_t uBins = kBins;
    float fScale = 0.0f;
    kiss_fftr_cfg pConfig = nullptr;
    std::vector<float> window = std::vector<float>(kFrameSize + kSpare, 0.0f);
    std::vector<float> frame = std::vector<float>(kFrameSize + kSpare, 0.0f);
    std::vector<kiss_fft_cpx> spectrum = std::vector<kiss_fft_cpx>(kBins + kSpare, kiss_fft_cpx{0.0f, 0.0f});
    std::vector<float> current = std::vector<float>(kBins + kSpare, 0.0f);
    std::vector<float> previous = std::vector<float>(kBins + kSpare, 0.0f);

    AnalysisState()
    {
        pConfig = kiss_fftr_alloc(static_cast<int>(kFrameSize), 0, nullptr, nullptr);
        const float fStep = za::analysis::WindowStep(kFrameSize);
        float fSum = 0.0f;
        for (std::uint32_t i = 0; i < kFrameSize; ++i)
        {
            window[i] = za::analysis::HammingValue(i, fStep);
            fSum += window[i];
        }
        fScale = 1.0f / fSum;
    }
    ~AnalysisState() { kiss_fftr_free(pConfig); }

    // Power spectrum of the 2048 frames of interleaved samples from in_pSamples.
    void Analyse(const float* in_pSamples, std::uint32_t in_uChannels, float* out_pPower)
    {
        if (in_uChannels == 1)
        {
            for (std::uint32_t i = 0; i < kFrameSize; ++i)
                frame[i] = in_pSamples[i] * window[i];
        }
        else
        {
            const float fShare = 1.0f / static_cast<float>(in_uChannels);
            for (std::uint32_t i = 0; i < kFrameSize; ++i)
            {
                const float* pFrame = in_pSamples + static_cast<std::size_t>(i) * in_uChannels;
                float fSum = 0.0f;
                for (std::uint32_t c = 0; c < in_uChannels; ++c)
                    fSum += pFrame[c];
                frame[i] = fSum * fShare * window[i];
            }
        }
        kiss_fftr(pConfig, frame.data(), spectrum.data());
        for (std::uint32_t k = 0; k < kBins; ++k)
            out_pPower[k] = (spectrum[k].r * spectrum[k].r + spectrum[k].i * spectrum[k].i) * fScale;
    }

    // Spectral flux: the summed rise of power from the previous frame.
    float Flux() const
    {
        float fSum = 0.0f;
        for (std::uint32_t k = 0; k < kBins; ++k)
        {
            const float fRise = current[k] - previous[k];
            fSum += (fRise + std::fabs(fRise)) * 0.5f;
        }
        return fSum;
    }
};

DvOnsetDetector::DvOnsetDetector() = default;

DvOnsetDetector::~DvOnsetDetector()
{
    delete m_pState;
}

void DvOnsetDetector::SetSource(const za::Path& in_path)
{
    // A new source replaces whatever an earlier one found, even when it yields nothing.
    m_candidates.clear();
    std::vector<float> values;
    ComputeDetectionFunction(in_path, values);
    m_uLength = static_cast<std::uint32_t>(values.size());
    if (values.empty())
        return;
    RatePeaks(values, PickPeaks(values));
}

bool DvOnsetDetector::ComputeDetectionFunction(const za::Path& in_path, std::vector<float>& out_values)
{
    if (in_path.IsEmpty())
        return false;
    std::unique_ptr<DvAudioFileReader, ReaderDeleter> pReader(DvAudioFileReader::Create(in_path, nullptr));
    if (!pReader || !pReader->ReadChunks(DvChunkBit_Format | DvChunkBit_Data))
        return false;

    const WaveFormatExtensible& format = pReader->GetFormat();
    m_uFrames = pReader->GetNumFrames();
    m_uChannels = format.channelConfig.NumChannels();
    m_uSampleRate = format.Format.nSamplesPerSec;
    m_uHop = m_uSampleRate / 100;
    // The reader delivers frames of the format's channel count: the two must
    // agree. A hop of 0 (under 100 Hz) would never advance, and one above the
    // block size leaves no room in the buffer.
    if (m_uChannels == 0 || m_uChannels != format.Format.nChannels || m_uHop == 0 || m_uHop > kBlockLimit)
        return false;
    if (m_uFrames < std::uint64_t(m_uHop) + kFrameSize)
        return false;

    const std::uint32_t uChannels = m_uChannels;
    const std::uint32_t uHop = m_uHop;
    delete m_pState;
    m_pState = new AnalysisState();
    // The state lives only for this analysis, whichever way it ends.
    struct StateRelease
    {
        DvOnsetDetector* pOwner;
        ~StateRelease()
        {
            delete pOwner->m_pState;
            pOwner->m_pState = nullptr;
        }
    } release{this};
    AnalysisState& state = *m_pState;
    if (!state.pConfig)
        return false;

    out_values.reserve(m_uFrames / uHop);
    const std::uint32_t uBlock = (kBlockLimit / uHop) * uHop;
    const std::uint64_t uLimit = m_uFrames - kHalfFrame;
    std::vector<float> buffer(static_cast<std::size_t>(kBufferFrames) * uChannels, 0.0f);
    auto at = [&buffer, uChannels](std::uint32_t in_uFrame) {
        return buffer.data() + static_cast<std::size_t>(in_uFrame) * uChannels;
    };

    // Reference frame centred on audio frame 0, behind 1024 frames of silence.
    pReader->SeekToAudioFrame(0);
    if (pReader->ReadPCMDataAsFloat32(kHalfFrame, at(kHalfFrame)) == 0)
        return false;
    state.Analyse(at(0), uChannels, state.previous.data());

    // The first frames again, placed so that the first slide brings the frame
    // centred on audio frame hop to the buffer's start.
    std::fill(buffer.begin(), buffer.end(), 0.0f);
    pReader->SeekToAudioFrame(0);
    if (pReader->ReadPCMDataAsFloat32(uHop + kHalfFrame, at(kBufferFrames - kHalfFrame - uHop)) == 0)
        return false;
    std::uint64_t uPosition = uHop + kHalfFrame;

    bool bFirst = true;
    std::uint32_t uRead = 0;
    while (uPosition < uLimit)
    {
        // Keep the 2048 frames just before the block about to be read.
        if (bFirst)
            std::memmove(at(0), at(kBlockLimit), sizeof(float) * kFrameSize * uChannels);
        else
            std::memmove(at(0), at(uRead), sizeof(float) * (kBufferFrames - uRead) * uChannels);
        bFirst = false;

        uRead = std::min(pReader->ReadPCMDataAsFloat32(uBlock, at(kFrameSize)), uBlock);
        if (uRead == 0)
            break;
        for (std::uint32_t uOffset = 0; uOffset < uRead; uOffset += uHop)
        {
            state.Analyse(at(uOffset), uChannels, state.current.data());
            out_values.push_back(state.Flux());
            std::swap(state.current, state.previous);
        }
        uPosition += uRead;
    }
    return true;
}

std::vector<std::uint32_t> DvOnsetDetector::PickPeaks(const std::vector<float>& in_values)
{
    std::vector<std::uint32_t> peaks;
    const std::size_t uLength = in_values.size();
    if (uLength == 0)
        return peaks;
    const float* f = in_values.data();

    // A decaying envelope: a candidate must reach the envelope left by its predecessors.
    std::vector<std::uint32_t> envelope(uLength);
    envelope[0] = TruncateToCount(f[0]);
    for (std::size_t i = 1; i < uLength; ++i)
    {
        const float fDecayed = kEnvelopeDecay * static_cast<float>(envelope[i - 1]) + kEnvelopeRise * f[i];
        envelope[i] = TruncateToCount(std::max(f[i], fDecayed));
    }

    // The mean over [j - 9, j + 2], always divided by 12.
    float fMean = uLength > 1 ? (f[0] + f[1]) / 12.0f : f[0] / 12.0f;
    for (std::size_t j = 0; j < uLength; ++j)
    {
        if (j >= 10)
            fMean -= f[j - 10] / 12.0f;
        if (j + 2 < uLength)
            fMean += f[j + 2] / 12.0f;

        const float fValue = f[j];
        if (fValue < fMean || fValue < 1.0f || (j > 0 && fValue < static_cast<float>(envelope[j - 1])))
            continue;
        const std::size_t uFrom = j >= 9 ? j - 9 : 0;
        const std::size_t uTo = std::min(uLength, j + 3);
        const float fLargest = *std::max_element(f + uFrom, f + uTo);
        if (fValue == fLargest)
            peaks.push_back(static_cast<std::uint32_t>(j));
    }
    return peaks;
}

void DvOnsetDetector::RatePeaks(const std::vector<float>& in_values, const std::vector<std::uint32_t>& in_peaks)
{
    const std::int64_t iLength = static_cast<std::int64_t>(in_values.size());
    const std::int64_t iReach =
        static_cast<std::int64_t>(std::ceil(static_cast<float>(m_uSampleRate) / static_cast<float>(m_uHop)));
    const float* f = in_values.data();

    m_candidates.reserve(in_peaks.size());
    for (std::uint32_t uPeak : in_peaks)
    {
        const std::int64_t p = uPeak;
        const float fValue = f[p];
        const std::int64_t iLow = std::max<std::int64_t>(0, p - iReach);
        const std::int64_t iHigh = std::min<std::int64_t>(iLength, p + iReach);

        // The lowest values reached on each side before the function rises above the peak.
        float fLeftMin = fValue;
        for (std::int64_t k = p; k >= iLow; --k)
        {
            if (f[k] > fValue)
                break;
            fLeftMin = std::min(fLeftMin, f[k]);
        }
        float fRightMin = fValue;
        for (std::int64_t k = p; k < iHigh; ++k)
        {
            if (f[k] > fValue)
                break;
            fRightMin = std::min(fRightMin, f[k]);
        }

        float fSalience;
        if (fValue == fLeftMin)
            fSalience = fValue - fRightMin;
        else if (fValue == fRightMin)
            fSalience = fValue - fLeftMin;
        else
            fSalience = fValue - std::max(fLeftMin, fRightMin);
        const double dTime = static_cast<double>(uPeak) * m_uHop / m_uSampleRate;
        m_candidates.push_back({fSalience, dTime});
    }
    std::stable_sort(m_candidates.begin(), m_candidates.end(),
                     [](const Candidate& in_a, const Candidate& in_b) { return in_a.fSalience < in_b.fSalience; });
}

void DvOnsetDetector::GetMarkerTimes(std::vector<double>& out_times, float in_fSensitivity) const
{
    out_times.clear();
    if (in_fSensitivity == 0.0f || m_candidates.empty())
        return;
    const float fLowest = m_candidates.front().fSalience;
    const float fHighest = m_candidates.back().fSalience;
    const float fThreshold = (fHighest - fLowest) * (1.0f - in_fSensitivity);
    for (auto it = m_candidates.rbegin(); it != m_candidates.rend(); ++it)
    {
        if (it->fSalience - fLowest < fThreshold)
            break;
        out_times.push_back(it->dTime);
    }
    std::sort(out_times.begin(), out_times.end());
}
