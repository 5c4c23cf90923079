#pragma once
// The chunks that carry markers and loops from a source WAV file into the files
// derived from it: cue points ("cue "), their labels ("LIST" of type "adtl")
// and the sampler loop ("smpl"). They read a big-endian ("RIFX") file's
// contents big-endian and write either byte order on request. A cue or label
// chunk that is not valid becomes valid by adding to it, so it can be built in
// memory and written into a new file; its size follows every change.
#include <cstdint>
#include <functional>
#include <vector>

#include "base/audio/DvFormatChunk.h"
#include "base/audio/WavStructs.h"
#include "base/strings/StdStr.h"

class DvCueChunk : public DvFormatChunkBase
{
public:
    std::uint32_t GetChunkID() const override;
    // Finds the chunk and reads its cue points (no more than the chunk and the
    // file can hold, whatever count it declares). Valid when at least one was read.
    bool Init(const za::File& in_file, const DvFormatChunkBase* in_pParent) override;
    void Reset() override;
    ErrorCode WriteToFile(const za::File& in_dest, bool in_bBigEndian) override;

    // Shifts every cue by in_uOffset and snaps it to the nearest multiple of
    // in_uGranularity (a remainder of exactly half rounds down); a position
    // rounded up is limited to in_uMax. A granularity of 0 only shifts.
    virtual void AdjustCuesPosition(std::uint32_t in_uOffset, std::uint32_t in_uGranularity, std::uint32_t in_uMax);
    // Replaces the list's content by a copy of the cue points.
    virtual void GetCuesVector(std::vector<WAV_CUE>& out_cues) const;
    // Appends a cue at the frame; returns its identifier (highest so far plus 1).
    virtual std::uint32_t AddCue(std::uint32_t in_uPosition);
    // Scales every position by in_dRatio (rounded half away from zero, limited
    // to in_uFrameCount - 1) and rewrites the chunk where it lies.
    virtual ErrorCode UpdateCueInfo(double in_dRatio, std::uint32_t in_uFrameCount, bool in_bBigEndian);

    // Stable sort by position.
    void SortCues();
    // Removes the cues before in_uStart or more than in_uLength behind it,
    // calling in_onRemoved with each removed identifier (an empty callable
    // throws std::bad_function_call when a cue is removed), and rebases the others.
    void TrimCues(std::uint32_t in_uStart, std::uint32_t in_uLength, std::function<void(std::uint32_t)> in_onRemoved);

private:
    std::uint32_t m_uHighestId = 0;
    std::vector<WAV_CUE> m_cues;
};

class DvListChunk : public DvFormatChunkBase
{
public:
    ~DvListChunk() override;

    std::uint32_t GetChunkID() const override;
    // Finds the "adtl" list and reads its "labl" sub-chunks. Valid when at
    // least one label was read.
    bool Init(const za::File& in_file, const DvFormatChunkBase* in_pParent) override;
    void Reset() override;
    ErrorCode WriteToFile(const za::File& in_dest, bool in_bBigEndian) override;
    // Appends a label: the text in the ANSI code page with a terminating zero
    // (length + 1 bytes; a text that does not fit becomes empty). Returns Success.
    virtual ErrorCode AddLabel(std::uint32_t in_uCueId, CStdStr<wchar_t> in_text);

    // Removes every label of the cue: Success when one was removed, Failure when none.
    ErrorCode RemoveLabel(std::uint32_t in_uCueId);

protected:
    // A "LIST" chunk whose data starts with "adtl".
    bool IsValidChunk(const RIFFHEADER& in_header, std::uint32_t in_uDataOffset) override;

private:
    struct Label
    {
        std::uint32_t uCueId;
        std::vector<char> text; // the bytes as stored, its size the text size
    };
    static std::uint32_t LabelFileSize(const Label& in_label);

    std::vector<Label> m_labels;
};

class DvSmplChunk : public DvFormatChunkBase
{
public:
    std::uint32_t GetChunkID() const override;
    // Finds the chunk and reads the sampler record and its first loop. A
    // sampler chunk without loops stays not valid.
    bool Init(const za::File& in_file, const DvFormatChunkBase* in_pParent) override;
    void Reset() override;
    // Header, sampler record, loop record: Success, or Failure on any failure.
    ErrorCode WriteToFile(const za::File& in_dest, bool in_bBigEndian) override;

    // The loop's frames; returns the valid flag.
    bool GetLoopPosition(std::uint32_t& out_uStart, std::uint32_t& out_uEnd) const;
    // Sets the loop's frames when valid.
    void SetLoopPosition(std::uint32_t in_uStart, std::uint32_t in_uEnd);
    void GetSamplerInfo(SAMPLER& out_sampler) const;
    void GetLoopInfo(SAMPLER_LOOP& out_loop) const;
    // Scales the loop by in_dRatio (end limited to in_uFrameCount - 1, a start
    // beyond the end becomes 0) and rewrites the chunk where it lies.
    ErrorCode UpdateLoopInfo(double in_dRatio, std::uint32_t in_uFrameCount, bool in_bBigEndian);
    // Init; when the file has no loop, a valid 60-byte chunk with this loop.
    void ForceInitLoop(const za::File& in_file, const DvFormatChunkBase* in_pParent, std::uint32_t in_uStart,
                       std::uint32_t in_uEnd);

protected:
    bool WriteSampleInfo(const za::File& in_dest) const;
    bool WriteSampleInfoSwapped(const za::File& in_dest) const;
    bool WriteLoopInfo(const za::File& in_dest) const;
    bool WriteLoopInfoSwapped(const za::File& in_dest) const;

private:
    SAMPLER m_sampler{};
    SAMPLER_LOOP m_loop{};
};
