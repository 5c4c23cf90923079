#pragma once
// Writes a new WAV file from samples in memory, little-endian ("RIFF") or
// big-endian ("RIFX"), with a loop and markers. Use: Open, SetFormat (and
// SetLoopPoints, SetMarkers), WriteChunks, then the samples in file order,
// then Close, which fixes the sizes in the header. The formats stay set after
// Close, so one writer can write several files of the same format.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/audio/DvAudioFileReader.h"
#include "base/fs/File.h"

namespace za
{
class Path;
}

class DvWavFileWriter
{
public:
    DvWavFileWriter();
    virtual ~DvWavFileWriter();
    DvWavFileWriter(const DvWavFileWriter&) = delete;
    DvWavFileWriter& operator=(const DvWavFileWriter&) = delete;

    // Creates the file (and its folder), replacing an existing one, and writes
    // the 12-byte file header. False for an empty path or when the file cannot
    // be created or written.
    bool Open(const za::Path& in_path, bool in_bBigEndian);
    // The 40-byte format, written as a 40-byte "fmt " chunk; used in preference
    // to a compact format.
    void SetFormat(const WAVEFORMATEXTENSIBLE& in_format);
    // The system's 24-byte format, written as a 24-byte "fmt " chunk.
    void SetFormat(const WaveFormatExtensible& in_format);
    void SetLoopPoints(std::uint32_t in_uStart, std::uint32_t in_uEnd);
    // Appends copies of the markers, each with its own copy of the label bytes.
    void SetMarkers(const DvWaveMarkerList& in_markers);
    // Writes the format chunk, the optional chunks asked for (DvChunkBit_Sampler,
    // DvChunkBit_Cue, DvChunkBit_Labels) and the data chunk's header. False
    // without a format or when a write fails.
    bool WriteChunks(std::uint32_t in_uOptionalChunks);
    // Appends frames of 16-bit samples; false (nothing written) unless the
    // format's samples are 2 bytes wide, or when a write falls short.
    bool WriteInt16AsPCMData(std::uint32_t in_uFrames, const std::int16_t* in_pSamples);
    // Appends frames of float samples converted to the format's width: 16 and
    // 24 bits scale by 32767 and 8388607, limit and truncate toward zero; 32
    // bits are written as floats. False for other widths or a short write.
    bool WriteReal32AsPCMData(std::uint32_t in_uFrames, const float* in_pSamples);
    // Writes the final sizes into the header and closes the file; clears the
    // loop and the markers in any case. False when the sizes could not be
    // written or the file could not be closed; true when no file was open.
    bool Close();

protected:
    // Writes the sampler, cue and label chunks asked for; the cue chunk only
    // with markers, the label list only for markers with a label.
    virtual bool WriteOptionalChunks(std::uint32_t in_uOptionalChunks);
    // An 8-byte chunk header, the size in the file's byte order.
    bool WriteRIFFHeader(std::uint32_t in_uId, std::uint32_t in_uSize);
    // The leading fields of the format in use; null when none is set.
    const WaveFormatEx* GetFmtEx() const;

private:
    bool WriteBytes(const void* in_pData, std::size_t in_uCount);
    // Sample width in bytes of the format in use; 0 without a usable format.
    std::uint32_t SampleWidth() const;
    void ReleaseMarkers();

    za::File m_file;
    std::uint32_t m_uChunksWritten = 0;
    std::uint32_t m_uDataStart = 0;
    std::uint32_t m_uDataBytesWritten = 0;
    std::uint32_t m_uLoopStart = 0;
    std::uint32_t m_uLoopEnd = 0;
    bool m_bBigEndian = false;
    DvWaveMarkerList m_markers;
    std::optional<WAVEFORMATEXTENSIBLE> m_extensibleFormat;
    std::optional<WaveFormatExtensible> m_compactFormat;
    std::vector<std::uint8_t> m_convertBuffer;
};
