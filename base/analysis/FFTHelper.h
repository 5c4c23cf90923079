#pragma once
// The peak-hold spectrum of a whole audio file: the file is cut into blocks of
// N frames, each mixed to mono, windowed and transformed; every bin keeps the
// largest power seen, and the result is given in decibels normalised so that
// the loudest bin reads 0 dB. Used to estimate the bandwidth of a source.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/strings/StdStr.h"

class IProgress;

class FFTHelper
{
public:
    enum WindowFunction : std::uint32_t
    {
        Triangle = 0,
        Hamming = 1,
        Hann = 2,
    };

    // N frames per block; N must be even and at least 2, otherwise no
    // transform exists and GetSpectrum fails. A window value other than the
    // three named gives an all-zero window.
    FFTHelper(unsigned int in_uSize, WindowFunction in_eWindow);
    ~FFTHelper();
    FFTHelper(const FFTHelper&) = delete;
    FFTHelper& operator=(const FFTHelper&) = delete;

    // Analyses the whole file into io_spectrum (resized to N / 2 bins, callers
    // pass it empty; bin k stands for k x sample rate / N Hz) and gives its
    // sample rate. False when the file cannot be read as audio, when N is
    // unusable, or when the progress object cancels (the bins then hold linear
    // power). A silent file gives minus infinity in every bin.
    bool GetSpectrum(const CStdStr<wchar_t>& in_path, std::vector<float>& io_spectrum, unsigned int& out_uSampleRate,
                     IProgress* in_pProgress);

    // The frequency in Hz of the highest bin whose value is above the level
    // (equal does not count); 0 when none is, or for an empty spectrum.
    static float FindMaximumFrequency(const std::vector<float>& in_spectrum, unsigned int in_uSampleRate,
                                      double in_dLevel);

private:
    struct FFTState;

    std::uint32_t m_uSize;
    std::vector<float> m_window;
    std::unique_ptr<FFTState> m_pState;
};
