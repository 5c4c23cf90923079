#pragma once
// The reader of source audio files in the WAV container: little-endian
// ("RIFF") and big-endian ("RIFX") WAV files, ambisonic ".amb" files and the
// system's converted-media files. One forward walk reads the format, locates
// the samples and collects the loop and the markers; samples are then served
// as 16-bit integers or floats from any frame, deciphered on the way when the
// data carries a cipher header and a decipher was given.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/audio/DvAudioFileReader.h"
#include "base/fs/File.h"

class DvWavFileReader : public DvAudioFileReader
{
public:
    DvWavFileReader();
    ~DvWavFileReader() override;
    DvWavFileReader(const DvWavFileReader&) = delete;
    DvWavFileReader& operator=(const DvWavFileReader&) = delete;

    // Opens the file and checks its 12-byte header ("RIFF" or "RIFX", then
    // "WAVE"); false otherwise. The file is left just behind the header.
    bool Open(const za::Path& in_path);

    // Walks the chunks from the file's position until every bit of
    // in_uRequiredChunks is found or the header chunk ends. True when the
    // format and data bits asked for were found; false at once when a chunk
    // the walk interprets is unreadable: among them a format of no channels,
    // or a 24-byte format whose configuration word counts other channels than
    // its channel count. The data never runs past the end of the file.
    bool ReadChunks(std::uint32_t in_uRequiredChunks) override;
    std::uint32_t GetChunksFound() const override;
    const WaveFormatExtensible& GetFormat() const override;
    std::uint16_t GetNumChannels() const;
    DvSourceChannelOrdering GetChannelOrdering() const override;
    // Durations, loop times and frame counts are 0 when the block alignment or
    // sample rate they divide by is 0.
    double GetDuration() const override;
    double GetLoopStart() const override;
    double GetLoopEnd() const override;
    std::uint32_t GetLoopStartFrame() const override;
    std::uint32_t GetLoopEndFrame() const override;
    std::uint32_t GetNumFrames() const override;
    std::uint64_t GetDataSize() const override;
    const DvWaveMarkerList& GetMarkers() const override;
    std::uint32_t GetNumMarkers() const;

    void SeekToAudioFrame(std::uint32_t in_uFrame) override;
    // Reads up to in_uFrames frames (fewer at the end of the data) as 16-bit
    // samples: 16-bit data as it is, 24-bit data's top 16 bits, 32-bit integers'
    // top 16 bits, floats limited to -1..1 times 32767. 0 for other widths.
    std::uint32_t ReadPCMDataAsInt16(std::uint32_t in_uFrames, std::int16_t* out_pSamples);
    // Reads up to in_uFrames frames as floats (see ConvertToFloat32); 0 for a
    // width the conversion does not handle, with the position unchanged.
    std::uint32_t ReadPCMDataAsFloat32(std::uint32_t in_uFrames, float* out_pSamples) override;
    // Reads raw (deciphered) data bytes at in_uPosition from the start of the
    // data. out_pData points into the reader's buffer, valid until the next read.
    void ReadDataFromFile(std::uint32_t in_uPosition, std::uint32_t in_uLength, const std::uint8_t*& out_pData,
                          std::uint32_t& out_uLength);

    // Closes the file and releases the markers; format, loop and flags stay.
    void Close();

    std::uint32_t GetCurrentDataPos() const { return m_uCurrentDataPos; }
    std::uint32_t GetDataOffset() const { return m_uDataOffset; }
    bool IsByteSwapped() const { return m_bByteSwapped; }
    bool IsEncrypted() const { return m_bEncrypted; }
    // The decipher is not owned; null reads the data as it is.
    void SetDataDecipher(IDataDecipher* in_pDecipher) { m_pDecipher = in_pDecipher; }

protected:
    // A chunk the walk does not know; the default leaves it (the walk moves on
    // to the next chunk) and returns true. Bits set in io_uExtraChunks are
    // added to the chunks found.
    virtual bool ReadOptionalChunk(const RIFFHEADER& in_header, std::uint32_t& io_uExtraChunks);

    // Recognises a cipher header at the start of the data.
    void SetupDecryption();
    // Deciphers the buffer block by block; without a decipher zero-fills it and
    // returns false.
    bool Decrypt(std::uint8_t* io_pBuffer, std::uint32_t in_uLength);

    za::File m_file;

private:
    bool HandleFormat(std::uint32_t in_uSize);
    bool HandleCue(std::uint32_t in_uSize);
    bool HandleLabels(std::uint32_t in_uSize);
    bool HandleSampler(std::uint32_t in_uSize);
    DV_WAVE_MARKER& FindOrAddMarker(std::uint32_t in_uId);
    // Reads up to in_uFrames whole frames at the current position and moves past
    // them; out_uWidth is the bytes of one sample. 0 at the end of the data or
    // for a sample width other than 2 to 4 bytes, with the position unchanged.
    std::uint32_t ReadFrames(std::uint32_t in_uFrames, const std::uint8_t*& out_pData, std::uint32_t& out_uWidth);
    std::uint64_t BytesLeftInFile() const;

    WaveFormatExtensible m_format{};
    DvSourceChannelOrdering m_eOrdering = DvSourceChannelOrdering_Standard;
    std::uint16_t m_uSampleType = 0; // 1: 32-bit samples are floats
    std::uint32_t m_uLoopStart = 0;
    std::uint32_t m_uLoopEnd = 0;
    DvWaveMarkerList m_markers;
    std::unordered_map<std::uint32_t, std::size_t> m_markerIndex;
    std::uint32_t m_uHeaderLimit = 0;
    std::uint32_t m_uChunksFound = 0;
    std::uint32_t m_uDataSize = 0;
    std::uint32_t m_uDataOffset = 0;
    std::uint32_t m_uCurrentDataPos = 0;
    bool m_bByteSwapped = false;
    bool m_bEncrypted = false;
    IDataDecipher* m_pDecipher = nullptr;
    std::vector<std::uint8_t> m_readBuffer;
};
