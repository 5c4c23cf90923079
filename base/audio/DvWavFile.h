#pragma once
// An existing WAV file with the chunks the system carries into the files it
// derives from it: header, format, data, cue points, labels, sampler loop, and
// an alignment chunk. Conversion plug-ins copy them, chunk by chunk, into
// their output in either byte order.
#include <cstdint>

#include "base/audio/DvFormatChunk.h"
#include "base/audio/DvMarkerChunks.h"
#include "base/fs/File.h"

namespace za
{
class Path;
}

class DvWavFile
{
public:
    DvWavFile();
    virtual ~DvWavFile();
    DvWavFile(const DvWavFile&) = delete;
    DvWavFile& operator=(const DvWavFile&) = delete;

    // Opens the file for reading and finds its header and format (with
    // in_bHeaderOnly, nothing more), then the data chunk (required) and the
    // optional chunks. False when the file cannot be opened or a required chunk
    // is missing; the file then stays open until Close or the next Open.
    virtual bool Open(const za::Path& in_path, bool in_bHeaderOnly);
    // Closes the file and resets every chunk.
    virtual void Close();

    DvDataChunk& GetDataChunk() { return m_dataChunk; }
    // The format chunk's format; false when there is none.
    bool GetFormat(WaveFormatExtensible* out_pFormat) const;
    void SetFormat(const WaveFormatExtensible* in_pFormat);
    // Bytes in front of the samples (the data offset); 0 without a data chunk.
    std::uint32_t GetFileHeaderSize() const;
    // Seconds of samples; 0 without a format, a block alignment or a sample rate.
    double GetFileDuration() const;

    // Each writes its chunk at the destination's position; true on success.
    bool WriteRiffChunk(const za::File& in_dest, bool in_bBigEndian);
    bool WriteFormatChunk(const za::File& in_dest, bool in_bBigEndian);
    bool WriteFormatChunkNotExtensible(const za::File& in_dest, bool in_bBigEndian);
    bool WriteDataChunk(const za::File& in_dest, bool in_bBigEndian);
    // True without writing anything when the file has no such chunk.
    bool WriteCueChunk(const za::File& in_dest, bool in_bBigEndian);
    bool WriteListChunk(const za::File& in_dest, bool in_bBigEndian);
    bool WriteSmplChunk(const za::File& in_dest, bool in_bBigEndian);
    bool WriteJunkChunk(const za::File& in_dest, bool in_bBigEndian);
    // Rewrites the header of in_file with its final size.
    bool UpdateRiffChunkSize(const za::File& in_file, bool in_bBigEndian);
    void SortCueChunk();

protected:
    za::File m_file;
    DvRiffChunk m_riffChunk;
    DvFmtChunk m_fmtChunk;
    DvDataChunk m_dataChunk;
    DvCueChunk m_cueChunk;
    DvListChunk m_listChunk;
    DvSmplChunk m_smplChunk;
    DvJunkChunk m_junkChunk{16};
};
