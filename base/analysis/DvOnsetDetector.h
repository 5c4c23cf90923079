#pragma once
// Finds the onsets (attacks) of an audio file so that markers can be placed on
// them. SetSource does all the work: a spectral-flux detection function at 100
// values per second, its local peaks, and each peak's salience; GetMarkerTimes
// then picks the peaks whose salience lies in the upper part of the range that
// a sensitivity selects.
#include <cstdint>
#include <vector>

namespace za
{
class Path;
}

class DvOnsetDetector
{
public:
    DvOnsetDetector();
    virtual ~DvOnsetDetector();
    DvOnsetDetector(const DvOnsetDetector&) = delete;
    DvOnsetDetector& operator=(const DvOnsetDetector&) = delete;

    // Analyses the file and replaces the candidates. An empty path, a file
    // that cannot be read as audio or is too short for one analysis step
    // (hop + 2048 frames) leaves no candidates.
    void SetSource(const za::Path& in_path);

    // The times in seconds, ascending, of the candidates whose salience lies
    // within the top in_fSensitivity share of the salience range: 1 (or more)
    // gives every candidate, 0 none; a negative value none unless all
    // candidates are equally salient.
    void GetMarkerTimes(std::vector<double>& out_times, float in_fSensitivity) const;

    // The detection function of the last SetSource (100 values per second),
    // kept for inspection.
    std::uint32_t GetDetectionLength() const { return m_uLength; }

private:
    struct Candidate
    {
        float fSalience;
        double dTime; // seconds from the start of the file
    };
    struct AnalysisState;

    // Stage 1: the spectral-flux detection function.
    bool ComputeDetectionFunction(const za::Path& in_path, std::vector<float>& out_values);
    // Stage 2: indices of the local peaks, ascending.
    static std::vector<std::uint32_t> PickPeaks(const std::vector<float>& in_values);
    // Stage 3: salience and time of each peak, ascending by salience.
    void RatePeaks(const std::vector<float>& in_values, const std::vector<std::uint32_t>& in_peaks);

    std::uint32_t m_uChannels = 0;
    std::uint32_t m_uFrames = 0;
    std::uint32_t m_uSampleRate = 0;
    std::uint32_t m_uHop = 0;
    std::uint32_t m_uLength = 0;
    AnalysisState* m_pState = nullptr;
    std::vector<Candidate> m_candidates;
};
