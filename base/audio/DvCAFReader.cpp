#include "base/audio/DvCAFReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/audio/ByteOrder.h"
#include "base/audio/DvSimpleStream.h"
#include "base/system/FXMemAlloc.h"

namespace
{
constexpr std::uint32_t kCaff = za::bytes::FourCC('c', 'a', 'f', 'f');
constexpr std::uint32_t kDesc = za::bytes::FourCC('d', 'e', 's', 'c');
constexpr std::uint32_t kChan = za::bytes::FourCC('c', 'h', 'a', 'n');
constexpr std::uint32_t kUuid = za::bytes::FourCC('u', 'u', 'i', 'd');
constexpr std::uint32_t kData = za::bytes::FourCC('d', 'a', 't', 'a');
constexpr std::uint32_t kLpcm = za::bytes::FourCC('l', 'p', 'c', 'm');

// The system's mixing-matrix chunk, in file order.
constexpr std::uint8_t kMatrixUuid[16] = {0x1A, 0xD3, 0x18, 0xC3, 0x00, 0xE5, 0x55, 0x76,
                                          0xBE, 0x2D, 0x0D, 0xCA, 0x24, 0x60, 0xBC, 0x89};
} // namespace

DvCAFReader::DvCAFReader() : m_pAllocator(&zaFXMemAlloc::m_instance) {}

DvCAFReader::~DvCAFReader()
{
    if (m_pMatrix)
        m_pAllocator->Free(m_pMatrix);
}

DVRESULT DvCAFReader::HandleChunk(const std::uint8_t* /*in_pBody*/, std::int64_t /*in_iSize*/)
{
    return DV_Success;
}

DVRESULT DvCAFReader::Parse()
{
    if (!m_pStream)
        return DV_Fail;
    while (m_eState != State_Done)
    {
        const std::uint8_t* p = nullptr;
        std::uint32_t uRead = 0;
        switch (m_eState)
        {
        case State_FileHeader:
        {
            if (const DVRESULT r = m_pStream->Read(8, p, uRead); r != DV_AllDataRead)
                return r;
            if (za::bytes::LoadLE32(p) != kCaff || za::bytes::LoadBE16(p + 4) != 1)
                return DV_Fail;
            m_eState = State_ChunkHeader;
            break;
        }
        case State_ChunkHeader:
        {
            if (const DVRESULT r = m_pStream->Read(12, p, uRead); r != DV_AllDataRead)
                return r;
            const std::uint32_t uType = za::bytes::LoadLE32(p);
            const auto iSize = static_cast<std::int64_t>(za::bytes::LoadBE64(p + 4));
            const std::int64_t iPos = m_pStream->GetPosition();
            std::uint64_t uFileSize = 0;
            if (iPos < 0 || m_pStream->GetSize(uFileSize) != DV_Success)
                return DV_Fail;
            const std::uint64_t uLeft = uFileSize > static_cast<std::uint64_t>(iPos) ? uFileSize - iPos : 0;
            if (uType == kData)
            {
                // A size of -1 is a file still being written: the data runs to
                // its end. Any size is cut to the bytes the file holds.
                if (iSize != -1 && iSize < 4)
                    return DV_Fail;
                m_uDataOffset = static_cast<std::uint64_t>(iPos) + 4;
                const std::uint64_t uInFile = uLeft >= 4 ? uLeft - 4 : 0;
                m_uDataSize = iSize == -1 ? uInFile : std::min<std::uint64_t>(iSize - 4, uInFile);
                if (m_pStream->SetPosition(iPos + 4) != DV_Success)
                    return DV_Fail;
                m_eState = State_Done;
                break;
            }
            // A body is read whole: it must be in the file (and under 4 GiB).
            if (iSize < 0 || static_cast<std::uint64_t>(iSize) > uLeft || iSize > 0xFFFFFFFFll)
                return DV_Fail;
            m_uChunkType = uType;
            m_iChunkSize = iSize;
            m_eState = State_ChunkBody;
            break;
        }
        case State_ChunkBody:
        {
            const auto uSize = static_cast<std::uint32_t>(m_iChunkSize);
            if (const DVRESULT r = m_pStream->Read(uSize, p, uRead); r != DV_AllDataRead)
                return r;
            if (const DVRESULT r = InterpretChunk(p, uSize); r != DV_Success)
                return r;
            m_eState = State_ChunkHeader;
            break;
        }
        case State_Done:
            break;
        }
    }
    return DV_Success;
}

DVRESULT DvCAFReader::InterpretChunk(const std::uint8_t* in_pBody, std::uint32_t in_uSize)
{
    switch (m_uChunkType)
    {
    case kDesc:
    {
        if (in_uSize < 32)
            return DV_Fail;
        if (za::bytes::LoadLE32(in_pBody + 8) != kLpcm)
            return DV_Fail;
        const std::uint64_t uRateBits = za::bytes::LoadBE64(in_pBody);
        double dRate;
        std::memcpy(&dRate, &uRateBits, 8);
        m_uSampleRate = (dRate >= 0.0 && dRate < 4294967296.0) ? static_cast<std::uint32_t>(dRate) : 0;
        const std::uint32_t uFlags = za::bytes::LoadBE32(in_pBody + 12);
        m_uBytesPerFrame = za::bytes::LoadBE32(in_pBody + 16) & 0x3FF;
        const std::uint32_t uChannels = za::bytes::LoadBE32(in_pBody + 24);
        m_uBitsPerChannel = za::bytes::LoadBE32(in_pBody + 28) & 0x3F;
        m_bFloat = (uFlags & 1) != 0;
        m_bByteSwap = (uFlags & 2) == 0;
        const std::uint32_t uMask = GetDefaultChannelMask(uChannels);
        if (uMask != 0)
            m_channelConfig.SetStandard(uChannels, uMask);
        else
            m_channelConfig.SetAnonymous(uChannels);
        return DV_Success;
    }
    case kChan:
    {
        if (in_uSize < 8)
            return DV_Success;
        const std::uint32_t uBitmap = za::bytes::LoadBE32(in_pBody + 4);
        if (uBitmap == 0)
            return DV_Success;
        const std::uint32_t uMask = uBitmap & 0x3F73F;
        const std::uint32_t uChannels = m_channelConfig.NumChannels();
        if (static_cast<std::uint32_t>(std::popcount(uMask)) == uChannels)
            m_channelConfig.SetStandard(uChannels, uMask);
        return DV_Success;
    }
    case kUuid:
        if (in_uSize >= 16 && std::memcmp(in_pBody, kMatrixUuid, 16) == 0)
            return ReadMatrix(in_pBody, in_uSize);
        return DV_Success;
    default:
        return HandleChunk(in_pBody, in_uSize);
    }
}

DVRESULT DvCAFReader::ReadMatrix(const std::uint8_t* in_pBody, std::uint32_t in_uSize)
{
    if (in_uSize < 24 || m_pMatrix)
        return DV_InvalidFile;
    const std::uint32_t uOutputs = za::bytes::LoadBE32(in_pBody + 16);
    const std::uint32_t uInputs = za::bytes::LoadBE32(in_pBody + 20);
    // The outputs become the configuration's channel count (8 bits); the
    // elements must be in the chunk.
    const std::uint64_t uElements = static_cast<std::uint64_t>(uOutputs) * uInputs;
    if (uInputs != m_channelConfig.NumChannels() || uInputs == 0 || uOutputs == 0 || uOutputs > 0xFF ||
        24 + 4 * uElements > in_uSize)
        return DV_InvalidFile;
    m_pMatrix = static_cast<float*>(m_pAllocator->Allocate(static_cast<std::size_t>(uElements) * sizeof(float)));
    if (!m_pMatrix)
        return DV_InsufficientMemory;
    for (std::uint64_t i = 0; i < uElements; ++i)
    {
        const std::uint32_t u = za::bytes::LoadBE32(in_pBody + 24 + 4 * i);
        std::memcpy(m_pMatrix + i, &u, 4);
    }
    m_uMatrixOutputs = uOutputs;
    m_uMatrixInputs = uInputs;
    m_channelConfig.SetAmbisonic(uOutputs);
    return DV_Success;
}
