#pragma once
// Chunk classes of RIFF/WAVE files. A chunk is constructed empty, Init finds it
// in an open file and remembers where its data lies (reading through a view of
// that file, which must stay open meanwhile), in-place updates rewrite it where
// it lies, WriteToFile emits it into another file at that file's position in
// little-endian or big-endian form, and Reset forgets the file again.
#include <cstdint>

#include "base/audio/WaveFormat.h"
#include "base/fs/File.h"

class IProgress;

class DvFormatChunkBase
{
public:
    // Result of every write and in-place update.
    enum ErrorCode : std::uint32_t
    {
        ErrorCode_Success = 0,
        ErrorCode_Failure = 1,  // not valid, a seek failed or a write was short
        ErrorCode_DiskFull = 2, // a write was short because the disk is full
    };

    DvFormatChunkBase();
    virtual ~DvFormatChunkBase();
    DvFormatChunkBase(const DvFormatChunkBase&) = delete;
    DvFormatChunkBase& operator=(const DvFormatChunkBase&) = delete;

    virtual bool IsValid() const;
    // Attaches a view of in_file and scans for the chunk: inside in_pParent (the
    // header chunk, whose byte order it takes over), or from the start of the
    // file when null. False when the chunk is not found before the end of the file.
    virtual bool Init(const za::File& in_file, const DvFormatChunkBase* in_pParent);
    // Header and data offset zero, file view released, not valid.
    virtual void Reset();
    // Bytes the chunk takes in a file: header, data and pad byte.
    virtual std::uint32_t GetFileChunkSize() const;
    virtual std::uint32_t GetDataOffset() const;
    // Reads up to in_uLength bytes at in_uOffset from the start of the chunk's
    // data; returns the bytes read (0 without a file or when the seek fails).
    virtual std::uint32_t ReadData(void* out_pBuffer, std::uint32_t in_uLength, std::uint32_t in_uOffset) const;
    virtual std::uint32_t GetChunkID() const = 0;
    // Writes the chunk at the destination's position (numbers big-endian with in_bBigEndian).
    virtual ErrorCode WriteToFile(const za::File& in_dest, bool in_bBigEndian) = 0;

    std::uint32_t GetChunkSize() const;

protected:
    // Accepts a candidate of the scan; by default when its identifier is GetChunkID().
    virtual bool IsValidChunk(const RIFFHEADER& in_header, std::uint32_t in_uDataOffset);
    // Identifier and size; false when not valid or the write is short.
    bool WriteChunkHeader(const za::File& in_dest, bool in_bBigEndian) const;
    // The file being read is big-endian.
    bool NeedSwapRead() const;
    // The result of a short write: disk full or plain failure.
    static ErrorCode ShortWriteError();
    // Writes in_uCount bytes; Success, or the short-write result.
    static ErrorCode WriteAll(const za::File& in_dest, const void* in_pData, std::uint32_t in_uCount);
    // Bytes in the file behind the given position (0 when none or unknown).
    std::uint64_t BytesLeftInFile(std::uint64_t in_uPosition) const;
    // Rewrites the chunk where it lies in its own file: seeks to its header,
    // writes it with WriteToFile, seeks back.
    ErrorCode RewriteInPlace(bool in_bBigEndian);

    RIFFHEADER m_header;
    std::uint32_t m_uDataOffset;
    za::File m_file; // a view of the file given to Init
    bool m_bValid;
    bool m_bSwap;
};

// The "RIFF" (or big-endian "RIFX") header chunk with its form type.
class DvRiffChunk : public DvFormatChunkBase
{
public:
    std::uint32_t GetChunkID() const override;
    // Scans from the start of the file (taking its byte order from the
    // identifier found) and reads the form type, which is not examined.
    bool Init(const za::File& in_file, const DvFormatChunkBase* in_pParent) override;
    // Always 12.
    std::uint32_t GetFileChunkSize() const override;
    // "RIFX" with a swapped size for big-endian output, "RIFF" otherwise, then
    // the form type.
    ErrorCode WriteToFile(const za::File& in_dest, bool in_bBigEndian) override;
    // Rewrites the header at the start of in_file with the file's size minus 8,
    // keeping the file's position.
    virtual ErrorCode UpdateRiffChunkSize(const za::File& in_file, bool in_bBigEndian);

    std::uint32_t GetFormType() const { return m_uFormType; }

private:
    std::uint32_t m_uFormType = 0;
};

// The "fmt " chunk, read into the system's 24-byte format record.
class DvFmtChunk : public DvFormatChunkBase
{
public:
    std::uint32_t GetChunkID() const override;
    // Finds the chunk and builds the format: PCM and float formats become
    // extensible with the default speaker mask; the channel configuration is
    // derived from the format. Refused (false): a chunk under 16 bytes, a
    // 24-byte extensible chunk whose configuration word disagrees with its
    // channel count, a format of 0 channels.
    bool Init(const za::File& in_file, const DvFormatChunkBase* in_pParent) override;
    // The 24-byte form.
    ErrorCode WriteToFile(const za::File& in_dest, bool in_bBigEndian) override;
    // The 16-byte PCM form (tag 1, first 16 bytes of the format).
    virtual ErrorCode WriteToFileNotExtensible(const za::File& in_dest, bool in_bBigEndian);
    // Replaces the format and rewrites the chunk where it lies. Failure (1) when
    // not valid or when the chunk in the file is not 24 bytes long (rewriting it
    // would overwrite what follows it).
    virtual ErrorCode UpdateFormatInfo(const WaveFormatExtensible& in_format, bool in_bBigEndian);

    const WaveFormatExtensible& GetFormat() const { return m_format; }
    WaveFormatExtensible& GetFormat() { return m_format; }
    // Copies the format out; false (target untouched) when not valid.
    bool GetFormatInfo(WaveFormatExtensible* out_pFormat) const;
    // Copies the format in; validity unchanged.
    void SetFormatInfo(const WaveFormatExtensible* in_pFormat);
    // The file declared more than two channels without a speaker mask and a
    // default mask was assumed.
    bool HasUnspecifiedChannelMask() const { return m_bUnspecifiedMask; }

private:
    ErrorCode WriteFormat(const za::File& in_dest, bool in_bBigEndian, bool in_bExtensible) const;

    WaveFormatExtensible m_format{};
    bool m_bUnspecifiedMask = false;
};

// The "data" chunk; the samples stay in the file.
class DvDataChunk : public DvFormatChunkBase
{
public:
    std::uint32_t GetChunkID() const override;
    // Copies the samples into the destination (see the overload with progress).
    ErrorCode WriteToFile(const za::File& in_dest, bool in_bBigEndian) override;
    // Identifier and size only: Success, or Failure when not valid or short.
    virtual ErrorCode WriteChunkHeaderToFile(const za::File& in_dest, bool in_bBigEndian);
    // Copies the header and samples in 16 KiB blocks, reporting the bytes
    // copied to in_pProgress (may be null). When the source ends early, the
    // destination chunk's size is rewritten to the bytes copied (still Success).
    virtual ErrorCode WriteToFile(const za::File& in_dest, bool in_bBigEndian, IProgress* in_pProgress);
    // Sets the size and rewrites the chunk's header where it lies in its own file.
    virtual ErrorCode UpdateChunkSize(std::uint32_t in_uNewSize, bool in_bBigEndian);

protected:
    // Sets the size and rewrites the header that precedes in_uDataOffset in in_file.
    ErrorCode _UpdateChunkSize(const za::File& in_file, std::uint32_t in_uDataOffset, std::uint32_t in_uNewSize,
                               bool in_bBigEndian);
};

// A "JUNK" chunk that pads so that the data of the next chunk starts on a
// multiple of the alignment.
class DvJunkChunk : public DvFormatChunkBase
{
public:
    DvJunkChunk();
    explicit DvJunkChunk(std::uint32_t in_uAlignment);

    std::uint32_t GetChunkID() const override;
    // Always valid afterwards (size 0); a "JUNK" chunk found sets the data offset.
    bool Init(const za::File& in_file, const DvFormatChunkBase* in_pParent) override;
    // Writes the padding needed at the destination's position; nothing (and
    // Success) when the next chunk's data would be aligned already.
    ErrorCode WriteToFile(const za::File& in_dest, bool in_bBigEndian) override;

protected:
    // Sets the pad size for a chunk written at in_iPosition; false when none is
    // needed (size 0). An alignment of 0 never pads.
    virtual bool ComputeJunkSize(std::int64_t in_iPosition);

private:
    std::uint32_t m_uAlignment;
};
