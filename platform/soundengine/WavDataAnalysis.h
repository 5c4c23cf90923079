#pragma once
// The common face of the analyses that the wave analysis engine keeps for one
// audio file. Callers ask the engine for an analysis by its type and cast it to
// the class of that type.
#include <cstdint>

class WavDataAnalysis
{
public:
    // Numbers of the analysis types; bit (1 << type) of the engine's mask asks
    // for the type, and the data file tags its sections with them.
    enum DataType : std::uint32_t
    {
        DataType_Peaks = 0, // WavPeakAnalysis
        DataType_Hdr = 2,   // WavHdrAnalysis
    };

    virtual ~WavDataAnalysis() = default;

    virtual DataType GetDataType() const = 0;
    // Forgets the data; the analysis then answers as one of a file without data.
    virtual void Clear() = 0;
};
