#include "base/analysis/FFTHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <kissfft/kiss_fftr.h>

#include "base/IProgress.h"
#include "base/analysis/WindowFunctions.h"
#include "base/audio/DvAudioFileReader.h"

namespace
{
constexpr float kFloorDb = 96.3f;
constexpr float kPi = 3.14159265358979f;

// Destroys the reader on every path out of GetSpectrum.
struct ReaderHolder
{
    DvAudioFileReader* pReader;
    ~ReaderHolder() { delete pReader; }
};
} // namespace

struct FFTHelper::FFTState
{
    kiss_fftr_cfg pConfig = nullptr;
    std::vector<float> input;
    std::vector<kiss_fft_cpx> output;

    ~FFTState() { kiss_fftr_free(pConfig); }
};

FFTHelper::FFTHelper(unsigned int in_uSize, WindowFunction in_eWindow)
    : m_uSize(in_uSize), m_window(in_uSize, 0.0f), m_pState(std::make_unique<FFTState>())
{
    // kissfft refuses odd sizes itself (and says so); sizes below 2 have no transform.
    if (m_uSize >= 2 && m_uSize <= static_cast<unsigned int>(std::numeric_limits<int>::max()))
        m_pState->pConfig = kiss_fftr_alloc(static_cast<int>(m_uSize), 0, nullptr, nullptr);
    m_pState->input.assign(m_uSize, 0.0f);
    m_pState->output.assign(m_uSize, kiss_fft_cpx{0.0f, 0.0f});

    const float fStep = za::analysis::WindowStep(m_uSize);
    switch (in_eWindow)
    {
    case Triangle:
        if (m_uSize >= 2)
        {
            const std::uint32_t uHalf = m_uSize / 2;
            for (std::uint32_t i = 0; i < uHalf; ++i)
            {
                const float fRamp = static_cast<float>(i) / static_cast<float>(uHalf);
                m_window[i] = fRamp;
                m_window[uHalf + i] = 1.0f - fRamp;
            }
        }
        break;
    case Hamming:
        for (std::uint32_t i = 0; i < m_uSize; ++i)
            m_window[i] = za::analysis::HammingValue(i, fStep);
        break;
    case Hann:
        for (std::uint32_t i = 0; i < m_uSize; ++i)
            m_window[i] = za::analysis::HannValue(i, fStep);
        break;
    default:
        break;
    }
}

FFTHelper::~FFTHelper() = default;

bool FFTHelper::GetSpectrum(const CStdStr<wchar_t>& in_path, std::vector<float>& io_spectrum,
                            unsigned int& out_uSampleRate, IProgress* in_pProgress)
{
    if (!m_pState->pConfig)
        return false;
    ReaderHolder holder{DvAudioFileReader::Create(in_path, nullptr)};
    DvAudioFileReader* pReader = holder.pReader;
    if (!pReader || !pReader->ReadChunks(DvChunkBit_Format | DvChunkBit_Data))
        return false;

    pReader->SeekToAudioFrame(0);
    const std::uint32_t uFrames = pReader->GetNumFrames();
    const WaveFormatExtensible& format = pReader->GetFormat();
    const std::uint32_t uChannels = format.Format.nChannels;
    out_uSampleRate = format.Format.nSamplesPerSec;
    if (uChannels == 0)
        return false;

    const std::uint32_t uSize = m_uSize;
    const std::uint32_t uBins = uSize / 2;
    const float fGain = 1.0f / std::sqrt(static_cast<float>(uChannels));
    io_spectrum.resize(uBins, 0.0f);

    // The real transform's output, unpacked as a packed real FFT would, weighs
    // bin i by (1 + sin(pi i / N)) / 2 and doubles the first bin.
    std::vector<float> weights(uBins, 0.0f);
    for (std::uint32_t i = 1; i < uBins; ++i)
        weights[i] = (1.0f + std::sin(kPi * static_cast<float>(i) / static_cast<float>(uSize))) * 0.5f;

    std::vector<float> power(uSize, 0.0f);
    std::vector<float> samples(static_cast<std::size_t>(uChannels) * uSize, 0.0f);
    float* pInput = m_pState->input.data();
    kiss_fft_cpx* pOutput = m_pState->output.data();
    if (in_pProgress)
        in_pProgress->SetRange(0, uFrames);

    std::uint64_t uCounter = 0;
    for (;;)
    {
        const std::uint32_t uRead = std::min(pReader->ReadPCMDataAsFloat32(uSize, samples.data()), uSize);
        for (std::uint32_t j = 0; j < uRead; ++j)
        {
            const float* pFrame = samples.data() + static_cast<std::size_t>(j) * uChannels;
            float fSum = 0.0f;
            for (std::uint32_t c = 0; c < uChannels; ++c)
                fSum += fGain * pFrame[c];
            pInput[j] = fSum * m_window[j];
        }
        std::fill(pInput + uRead, pInput + uSize, 0.0f);

        kiss_fftr(m_pState->pConfig, pInput, pOutput);

        if (uBins > 0)
            power[0] = 2.0f * pOutput[0].r * pOutput[0].r;
        for (std::uint32_t i = 1; i < uBins; ++i)
            power[i] = (pOutput[i].r * pOutput[i].r + pOutput[i].i * pOutput[i].i) * weights[i];
        for (std::uint32_t k = 0; k < uBins; ++k)
        {
            if (power[k] > io_spectrum[k])
                io_spectrum[k] = power[k];
        }

        uCounter += uSize;
        if (in_pProgress)
        {
            in_pProgress->NotifyProgress(static_cast<std::uint32_t>(std::min<std::uint64_t>(uCounter, 0xFFFFFFFFu)));
            if (in_pProgress->IsCancelled())
                return false;
        }
        if (uCounter > uFrames)
            break;
    }

    float fHighest = -kFloorDb;
    for (std::uint32_t k = 0; k < uBins; ++k)
    {
        io_spectrum[k] = 10.0f * std::log10(io_spectrum[k] / static_cast<float>(uSize));
        fHighest = std::max(fHighest, io_spectrum[k]);
    }
    // Stretch so that the loudest bin reads 0 dB while -96.3 dB stays put.
    const float fStretch = kFloorDb / (fHighest + kFloorDb);
    for (std::uint32_t k = 0; k < uBins; ++k)
        io_spectrum[k] = (io_spectrum[k] + kFloorDb) * fStretch - kFloorDb;
    return true;
}

float FFTHelper::FindMaximumFrequency(const std::vector<float>& in_spectrum, unsigned int in_uSampleRate,
                                      double in_dLevel)
{
    const std::size_t uBins = in_spectrum.size();
    for (std::size_t i = uBins; i-- > 0;)
    {
        if (static_cast<double>(in_spectrum[i]) > in_dLevel)
        {
            const std::uint32_t uProduct = static_cast<std::uint32_t>(i) * in_uSampleRate;
            return static_cast<float>(uProduct) / static_cast<float>(2 * uBins);
        }
    }
    return 0.0f;
}
