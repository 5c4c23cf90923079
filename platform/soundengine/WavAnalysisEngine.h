#pragma once
// Wave analysis of one audio file: computes the peak and HDR analyses of the
// file, stores them in an analysis data file beside it, and loads them again
// for waveform views and HDR envelopes. One engine serves one thread.
#include <cstdint>
#include <memory>

#include "base/strings/StdStr.h"
#include "platform/soundengine/WavDataAnalysis.h"
#include "platform/soundengine/WavHdrAnalysis.h"
#include "platform/soundengine/WavPeakAnalysis.h"

class IDataDecipher;

class WavAnalysisEngine
{
public:
    using DataType = WavDataAnalysis::DataType;

    // Bit (1 << type) for each analysis type; bits of types that this engine
    // does not compute are accepted and ignored.
    enum DataTypeMask : std::uint32_t
    {
        DataTypeMask_Peaks = 1u << WavDataAnalysis::DataType_Peaks,
        DataTypeMask_Hdr = 1u << WavDataAnalysis::DataType_Hdr,
        DataTypeMask_All = 0xFFFFFFFFu,
    };

    // in_uTypeMask: the analyses that Load and ForceGenerateData deal with.
    explicit WavAnalysisEngine(std::uint32_t in_uTypeMask);
    ~WavAnalysisEngine();
    WavAnalysisEngine(const WavAnalysisEngine&) = delete;
    WavAnalysisEngine& operator=(const WavAnalysisEngine&) = delete;

    std::uint32_t GetDataTypeMask() const { return m_uTypeMask; }

    // Used to read enciphered samples of the source (null for none); not owned.
    void SetDataDecipher(IDataDecipher* in_pDecipher) { m_pDecipher = in_pDecipher; }

    // The file to analyse; forgets what was loaded. With in_bAnalyseIfMissing,
    // Load computes the analyses in memory when the file has no current data
    // file (nothing is stored); callers pass false for originals, whose data
    // the originals analyzer stores.
    void SetSource(const CStdStr<wchar_t>& in_path, bool in_bAnalyseIfMissing);

    // Loads the analyses of the mask from the source's data file. The data
    // counts only when it was computed from the file as it is now (same size
    // and last-write time) and holds at least one analysis of the mask. With
    // in_uChannels other than 0, data for another channel count does not
    // count. Returns IsLoaded(); without data every count is 0 and every
    // analysis null.
    bool Load(std::uint32_t in_uChannels);

    bool IsLoaded() const { return m_bLoaded; }
    std::uint32_t GetChannelCount() const { return m_uChannels; }
    std::uint32_t GetFrameCount() const { return m_uFrames; }
    std::uint32_t GetSampleRate() const { return m_uSampleRate; }

    // The loaded analysis of that type, or null (not loaded, not in the mask,
    // or not in the data). Cast to the type's class (WavPeakAnalysis for
    // peaks, WavHdrAnalysis for HDR).
    WavDataAnalysis* GetDataAnalysis(DataType in_eType);

    // Computes the analyses of the mask from the source's samples, keeps them
    // loaded, and stores them in the source's data file (written atomically,
    // with the source's last-write time; analyses of other types that a
    // current data file holds are kept). False, leaving any previous data
    // file as it was, when the source cannot be read, changes while it is
    // read, the mask holds no type computed here, or the file cannot be
    // written; the analyses stay loaded in the last case.
    bool ForceGenerateData();

    // The data file of an audio file: its path with ".dvd" appended (so
    // "a.wav" and "a.amb" keep their own data). Empty for an empty path.
    static CStdStr<wchar_t> BuildDataFileName(const CStdStr<wchar_t>& in_originalPath);

private:
    void Unload();
    bool Wants(DataType in_eType) const { return (m_uTypeMask & (1u << in_eType)) != 0; }
    bool LoadFromDataFile(std::uint32_t in_uChannels);
    // Reads the source and fills the analyses of the mask; false when it
    // cannot be read.
    bool Compute();

    std::uint32_t m_uTypeMask;
    IDataDecipher* m_pDecipher = nullptr;
    CStdStr<wchar_t> m_source;
    bool m_bAnalyseIfMissing = false;

    bool m_bLoaded = false;
    std::uint32_t m_uChannels = 0;
    std::uint32_t m_uFrames = 0;
    std::uint32_t m_uSampleRate = 0;
    std::unique_ptr<WavPeakAnalysis> m_pPeaks;
    std::unique_ptr<WavHdrAnalysis> m_pHdr;
};
