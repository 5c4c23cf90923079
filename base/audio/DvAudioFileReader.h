#pragma once
// The one abstract reader through which the system reads source audio files:
// format, channel ordering, duration, loop, markers, and interleaved float
// samples frame range by frame range. Readers come from Create (WAV files) or
// are built directly (CAF files) and are destroyed through this class.
#include <cstdint>
#include <vector>

#include "base/audio/WaveFormat.h"
#include "base/strings/StdStr.h"

class IDataDecipher;
namespace za
{
class Path;
}

// Chunk bits of ReadChunks and GetChunksFound (also the optional chunk bits of
// the WAV writer).
enum : std::uint32_t
{
    DvChunkBit_Format = 1,
    DvChunkBit_Data = 2,
    DvChunkBit_Sampler = 4,
    DvChunkBit_Cue = 8,
    DvChunkBit_Labels = 16,
};

// The order of a source's channels (also the labelling of channel
// configuration overrides).
enum DvSourceChannelOrdering : std::uint32_t
{
    DvSourceChannelOrdering_Standard = 0, // mask-bit order, or AmbiX for ambisonic channels
    DvSourceChannelOrdering_Film = 1,
    DvSourceChannelOrdering_FuMa = 2,     // Furse-Malham ambisonic order
};

// One marker of a file. The label buffer (C heap) belongs to the reader or
// writer holding the marker and is released by it with free().
struct DV_WAVE_MARKER
{
    std::uint32_t dwIdentifier = 0;  // cue point identifier
    std::uint32_t dwPosition = 0;    // sample frame
    std::uint32_t dwLabelSize = 0;   // bytes in pLabel; 0 without a label
    char* pLabel = nullptr;          // label text as stored in the file, or null
};

using DvWaveMarkerList = std::vector<DV_WAVE_MARKER>;

class DvAudioFileReader
{
public:
    virtual ~DvAudioFileReader() = default;

    // Reads the file's description; which chunk bits count is up to the reader.
    virtual bool ReadChunks(std::uint32_t in_uRequiredChunks) = 0;
    virtual std::uint32_t GetChunksFound() const = 0;
    virtual const WaveFormatExtensible& GetFormat() const = 0;
    virtual DvSourceChannelOrdering GetChannelOrdering() const = 0;
    // Seconds of sample data.
    virtual double GetDuration() const = 0;
    virtual double GetLoopStart() const = 0;
    virtual double GetLoopEnd() const = 0;
    // Bytes of sample data.
    virtual std::uint64_t GetDataSize() const = 0;
    virtual const DvWaveMarkerList& GetMarkers() const = 0;
    virtual std::uint32_t GetLoopStartFrame() const = 0;
    virtual std::uint32_t GetLoopEndFrame() const = 0;
    virtual std::uint32_t GetNumFrames() const = 0;
    // The next read starts at that frame.
    virtual void SeekToAudioFrame(std::uint32_t in_uFrame) = 0;
    // Reads up to in_uFrames interleaved frames as floats into out_pSamples
    // (room for in_uFrames times the channel count); returns the frames
    // delivered, fewer (or 0) at the end of the data.
    virtual std::uint32_t ReadPCMDataAsFloat32(std::uint32_t in_uFrames, float* out_pSamples) = 0;

    // Opens a WAV reader (".amb", ".wav", ".zem", ASCII letters in any case)
    // on the file; null for another extension or when the file is not a
    // RIFF/RIFX WAVE file. The caller owns the reader and calls ReadChunks next.
    static DvAudioFileReader* Create(const CStdStr<wchar_t>& in_path, IDataDecipher* in_pDecipher);
    static DvAudioFileReader* Create(const za::Path& in_path, IDataDecipher* in_pDecipher);

    // Converts in_uChannels times in_uFrames raw samples to floats, keeping
    // their interleaving: 16 bits divide by 32768; 24 bits (three bytes) by
    // 8388608; 32 bits are floats copied when in_uSampleType is 1, otherwise
    // integers divided by 2^31. in_bByteSwapped reverses each sample's bytes
    // first (big-endian input). Any other width writes nothing and returns
    // false; true otherwise, also for no samples.
    static bool ConvertToFloat32(const void* in_pInput, float* out_pOutput, std::uint32_t in_uBitsPerSample,
                                 std::uint32_t in_uChannels, std::uint32_t in_uSampleType, std::uint32_t in_uFrames,
                                 bool in_bByteSwapped);
};
