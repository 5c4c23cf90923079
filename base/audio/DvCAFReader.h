#pragma once
// The chunk parser of Core Audio Format files (big-endian container, linear
// PCM or float samples): the description, the channel bitmap and the system's
// own mixing-matrix chunk, up to the start of the sample data.
#include <cstdint>

#include "base/DvResult.h"
#include "base/audio/DvChannelConfig.h"

class IDvSimpleStream;
namespace DV
{
class IDvPluginMemAlloc;
}

class DvCAFReader
{
public:
    DvCAFReader();
    // Releases the matrix through the allocator.
    virtual ~DvCAFReader();
    DvCAFReader(const DvCAFReader&) = delete;
    DvCAFReader& operator=(const DvCAFReader&) = delete;

    // Called with the body of every chunk the parser does not interpret; any
    // result other than DV_Success ends the parse with that result.
    virtual DVRESULT HandleChunk(const std::uint8_t* in_pBody, std::int64_t in_iSize);

    // The stream to parse (not owned).
    void SetStream(IDvSimpleStream* in_pStream) { m_pStream = in_pStream; }

    // Parses until the sample data: DV_Success with the stream at the first
    // sample. Otherwise the stream's result of a short read (DV_Fail), DV_Fail
    // for a file that is not a version-1 CAF file, whose samples are not linear
    // PCM or whose chunk sizes do not fit the file, DV_InvalidFile for a
    // mixing matrix that does not fit the channel count, its chunk or is
    // repeated, DV_InsufficientMemory when the matrix cannot be allocated.
    DVRESULT Parse();

    std::uint32_t GetSampleRate() const { return m_uSampleRate; }
    DvChannelConfig GetChannelConfig() const { return m_channelConfig; }
    std::uint32_t GetBitsPerChannel() const { return m_uBitsPerChannel; }
    // Bytes per packet of the description: the frame size of the samples.
    std::uint32_t GetBytesPerFrame() const { return m_uBytesPerFrame; }
    bool IsFloat() const { return m_bFloat; }
    // Samples are big-endian (the description did not mark them little-endian).
    bool NeedsByteSwap() const { return m_bByteSwap; }
    std::uint64_t GetDataOffset() const { return m_uDataOffset; }
    std::uint64_t GetDataSize() const { return m_uDataSize; }
    // The mixing matrix (element i + j * outputs weighs input j into output i), or null.
    const float* GetMatrix() const { return m_pMatrix; }
    std::uint32_t GetMatrixOutputs() const { return m_uMatrixOutputs; }
    std::uint32_t GetMatrixInputs() const { return m_uMatrixInputs; }

private:
    enum State
    {
        State_FileHeader = 0,
        State_ChunkHeader = 1,
        State_ChunkBody = 2,
        State_Done = 4,
    };

    DVRESULT InterpretChunk(const std::uint8_t* in_pBody, std::uint32_t in_uSize);
    DVRESULT ReadMatrix(const std::uint8_t* in_pBody, std::uint32_t in_uSize);

    std::uint32_t m_uChunkType = 0;
    std::int64_t m_iChunkSize = 0;
    DV::IDvPluginMemAlloc* m_pAllocator;
    IDvSimpleStream* m_pStream = nullptr;
    std::uint32_t m_uMatrixOutputs = 0;
    std::uint32_t m_uMatrixInputs = 0;
    float* m_pMatrix = nullptr;
    State m_eState = State_FileHeader;
    std::uint32_t m_uSampleRate = 0;
    DvChannelConfig m_channelConfig;
    std::uint32_t m_uBitsPerChannel : 6 = 0;
    std::uint32_t m_uBytesPerFrame : 10 = 0;
    bool m_bFloat = false;
    std::uint64_t m_uDataOffset = 0;
    std::uint64_t m_uDataSize = 0;
    bool m_bByteSwap = true;
};
