#pragma once
// Uncompressed CAF files through the audio reader interface. When the file
// carries the system's mixing matrix, its channels are mixed on the fly into
// the matrix's ambisonic outputs. Built and opened directly (the reader
// factory creates WAV readers only).
#include <cstdint>
#include <vector>

#include "base/audio/DvAudioFileReader.h"
#include "base/audio/DvCAFReader.h"
#include "base/audio/DvSimpleStream.h"

class DvCAFFileReader : public DvAudioFileReader
{
public:
    DvCAFFileReader();
    ~DvCAFFileReader() override;

    // Opens the file (a path in the system's form) for binary reading; false
    // when it cannot be opened.
    bool Open(const wchar_t* in_szPath);

    // Parses up to the samples and fills the format; false for a file that is
    // not an uncompressed CAF file or whose description cannot be read (no
    // channels, no frame size, frames too small for their samples).
    bool ReadChunks(std::uint32_t in_uRequiredChunks) override;
    // Always format and data.
    std::uint32_t GetChunksFound() const override;
    // Format tag and extra size stay 0.
    const WaveFormatExtensible& GetFormat() const override;
    DvSourceChannelOrdering GetChannelOrdering() const override;
    double GetDuration() const override;
    double GetLoopStart() const override;
    double GetLoopEnd() const override;
    // Bytes of sample data.
    std::uint64_t GetDataSize() const override;
    // An empty list shared by all CAF readers.
    const DvWaveMarkerList& GetMarkers() const override;
    std::uint32_t GetLoopStartFrame() const override;
    std::uint32_t GetLoopEndFrame() const override;
    std::uint32_t GetNumFrames() const override;
    void SeekToAudioFrame(std::uint32_t in_uFrame) override;
    // Reads up to in_uFrames frames (fewer at the end of the data), mixed
    // through the matrix when there is one; 0 for a sample width the float
    // conversion does not handle.
    std::uint32_t ReadPCMDataAsFloat32(std::uint32_t in_uFrames, float* out_pSamples) override;

private:
    DvSimpleStreamStdio m_stream;
    DvCAFReader m_reader;
    WaveFormatExtensible m_format{};
    std::uint32_t m_uFrameSize = 0;
    std::vector<float> m_mixInput;
};
