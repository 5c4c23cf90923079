#include "base/audio/DvFormatChunk.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/IProgress.h"
#include "base/audio/ByteOrder.h"

namespace
{
constexpr std::uint32_t kCopyBlockSize = 16384;
constexpr std::uint64_t kMaxFilePosition = 0xFFFFFFFFull;
} // namespace

// ---------------------------------------------------------------- DvFormatChunkBase

DvFormatChunkBase::DvFormatChunkBase() : m_header{0, 0}, m_uDataOffset(0), m_bValid(false), m_bSwap(false) {}

DvFormatChunkBase::~DvFormatChunkBase() = default;

bool DvFormatChunkBase::IsValid() const
{
    return m_bValid;
}

bool DvFormatChunkBase::Init(const za::File& in_file, const DvFormatChunkBase* in_pParent)
{
    m_bValid = false;
    m_file = za::File::CreateView(in_file);

    std::uint64_t uPos = 0;
    if (in_pParent)
    {
        uPos = static_cast<std::uint64_t>(in_pParent->m_uDataOffset) + 4;
        m_bSwap = in_pParent->m_header.fccChunk == DvChunkId::Rifx;
    }

    // Positions only grow, and one that no 32-bit size field can express ends
    // the scan, so a hostile size can neither loop the scan nor wrap it back.
    while (uPos <= kMaxFilePosition)
    {
        std::uint8_t raw[8];
        if (!m_file.IsOpen() || m_file.SetFilePointer(static_cast<std::int64_t>(uPos), za::FilePointerPosition_Begin) < 0 ||
            !m_file.ReadExact(raw, 8))
            return false;

        RIFFHEADER candidate;
        candidate.fccChunk = za::bytes::LoadLE32(raw);
        if (candidate.fccChunk == DvChunkId::Rifx)
            m_bSwap = true;
        candidate.dwDataSize = za::bytes::Load32(raw + 4, m_bSwap);

        const std::uint64_t uDataPos = uPos + 8;
        if (uDataPos <= kMaxFilePosition && IsValidChunk(candidate, static_cast<std::uint32_t>(uDataPos)))
        {
            m_header = candidate;
            m_uDataOffset = static_cast<std::uint32_t>(uDataPos);
            m_bValid = true;
        }

        std::uint64_t uNext = uDataPos + candidate.dwDataSize;
        if (candidate.dwDataSize & 1)
        {
            // Files that omit the pad byte are read correctly: only a zero byte
            // is taken for padding.
            if (m_file.SetFilePointer(static_cast<std::int64_t>(uNext), za::FilePointerPosition_Begin) < 0)
            {
                m_bValid = false;
                return false;
            }
            std::uint8_t pad = 1;
            std::uint32_t uRead = 0;
            if (m_file.Read(&pad, 1, uRead) && uRead == 1 && pad == 0)
                ++uNext;
        }

        if (m_bValid)
            return true;
        uPos = uNext;
    }
    return false;
}

void DvFormatChunkBase::Reset()
{
    m_header = {0, 0};
    m_uDataOffset = 0;
    m_file = za::File();
    m_bValid = false;
}

std::uint32_t DvFormatChunkBase::GetFileChunkSize() const
{
    return m_header.dwDataSize + (m_header.dwDataSize & 1) + 8;
}

std::uint32_t DvFormatChunkBase::GetDataOffset() const
{
    return m_uDataOffset;
}

std::uint32_t DvFormatChunkBase::ReadData(void* out_pBuffer, std::uint32_t in_uLength, std::uint32_t in_uOffset) const
{
    if (!m_file.IsOpen())
        return 0;
    const std::int64_t iPos = static_cast<std::int64_t>(m_uDataOffset) + in_uOffset;
    if (m_file.SetFilePointer(iPos, za::FilePointerPosition_Begin) < 0)
        return 0;
    std::uint32_t uRead = 0;
    m_file.Read(out_pBuffer, in_uLength, uRead);
    return uRead;
}

std::uint32_t DvFormatChunkBase::GetChunkSize() const
{
    return m_header.dwDataSize;
}

bool DvFormatChunkBase::IsValidChunk(const RIFFHEADER& in_header, std::uint32_t /*in_uDataOffset*/)
{
    return in_header.fccChunk == GetChunkID();
}

bool DvFormatChunkBase::WriteChunkHeader(const za::File& in_dest, bool in_bBigEndian) const
{
    if (!m_bValid)
        return false;
    std::uint8_t raw[8];
    za::bytes::StoreLE32(raw, m_header.fccChunk);
    za::bytes::Store32(raw + 4, m_header.dwDataSize, in_bBigEndian);
    return in_dest.WriteExact(raw, 8);
}

bool DvFormatChunkBase::NeedSwapRead() const
{
    return m_bSwap;
}

DvFormatChunkBase::ErrorCode DvFormatChunkBase::ShortWriteError()
{
    return za::File::GetLastError() == za::FileError_DiskFull ? ErrorCode_DiskFull : ErrorCode_Failure;
}

DvFormatChunkBase::ErrorCode DvFormatChunkBase::WriteAll(const za::File& in_dest, const void* in_pData,
                                                         std::uint32_t in_uCount)
{
    if (in_uCount == 0)
        return ErrorCode_Success;
    return in_dest.WriteExact(in_pData, in_uCount) ? ErrorCode_Success : ShortWriteError();
}

std::uint64_t DvFormatChunkBase::BytesLeftInFile(std::uint64_t in_uPosition) const
{
    const std::uint64_t uSize = m_file.GetFileSize();
    if (uSize == ~0ull || uSize <= in_uPosition)
        return 0;
    return uSize - in_uPosition;
}

DvFormatChunkBase::ErrorCode DvFormatChunkBase::RewriteInPlace(bool in_bBigEndian)
{
    const std::int64_t iSaved = m_file.SetFilePointer(0, za::FilePointerPosition_Current);
    if (iSaved < 0 ||
        m_file.SetFilePointer(static_cast<std::int64_t>(m_uDataOffset) - 8, za::FilePointerPosition_Begin) < 0)
        return ErrorCode_Failure;
    const ErrorCode eResult = WriteToFile(m_file, in_bBigEndian);
    if (m_file.SetFilePointer(iSaved, za::FilePointerPosition_Begin) < 0)
        return ErrorCode_Failure;
    return eResult;
}

// ---------------------------------------------------------------- DvRiffChunk

std::uint32_t DvRiffChunk::GetChunkID() const
{
    return m_bSwap ? DvChunkId::Rifx : DvChunkId::Riff;
}

bool DvRiffChunk::Init(const za::File& in_file, const DvFormatChunkBase* in_pParent)
{
    // The byte order is the file's own: a header object used on a big-endian
    // file before must still find the header of a little-endian one.
    m_bSwap = false;
    if (!DvFormatChunkBase::Init(in_file, in_pParent))
        return false;
    std::uint8_t raw[4] = {};
    ReadData(raw, 4, 0);
    m_uFormType = za::bytes::LoadLE32(raw);
    m_bValid = true;
    return true;
}

std::uint32_t DvRiffChunk::GetFileChunkSize() const
{
    return 12;
}

DvFormatChunkBase::ErrorCode DvRiffChunk::WriteToFile(const za::File& in_dest, bool in_bBigEndian)
{
    if (!m_bValid)
        return ErrorCode_Failure;
    // The identifier follows the byte order written, so the sizes behind it are
    // read the way they were written.
    m_header.fccChunk = in_bBigEndian ? DvChunkId::Rifx : DvChunkId::Riff;
    if (!WriteChunkHeader(in_dest, in_bBigEndian))
        return ErrorCode_Failure;
    std::uint8_t raw[4];
    za::bytes::StoreLE32(raw, m_uFormType);
    return WriteAll(in_dest, raw, 4);
}

DvFormatChunkBase::ErrorCode DvRiffChunk::UpdateRiffChunkSize(const za::File& in_file, bool in_bBigEndian)
{
    if (!m_bValid)
        return ErrorCode_Failure;
    const std::int64_t iSaved = in_file.SetFilePointer(0, za::FilePointerPosition_Current);
    const std::uint64_t uSize = in_file.GetFileSize();
    if (iSaved < 0 || uSize == ~0ull || in_file.SetFilePointer(0, za::FilePointerPosition_Begin) < 0)
        return ErrorCode_Failure;
    std::uint8_t raw[8];
    za::bytes::StoreLE32(raw, in_bBigEndian ? DvChunkId::Rifx : DvChunkId::Riff);
    za::bytes::Store32(raw + 4, static_cast<std::uint32_t>(uSize - 8), in_bBigEndian);
    if (!in_file.WriteExact(raw, 8))
        return ErrorCode_Failure;
    return in_file.SetFilePointer(iSaved, za::FilePointerPosition_Begin) < 0 ? ErrorCode_Failure : ErrorCode_Success;
}

// ---------------------------------------------------------------- DvFmtChunk

std::uint32_t DvFmtChunk::GetChunkID() const
{
    return DvChunkId::Fmt;
}

bool DvFmtChunk::Init(const za::File& in_file, const DvFormatChunkBase* in_pParent)
{
    if (!DvFormatChunkBase::Init(in_file, in_pParent))
        return false;
    m_bValid = false;
    if (m_header.dwDataSize < 16)
        return false;

    std::uint8_t raw[40] = {};
    const std::uint32_t uRead = ReadData(raw, std::min<std::uint32_t>(m_header.dwDataSize, 40), 0);

    za::FmtChunkContent content;
    if (!za::ParseFmtChunk(raw, uRead, m_bSwap, content))
        return false;

    if (!content.bCompact && content.record.Format.nChannels > 2 && content.uGivenMask == 0 &&
        content.format.channelConfig.Serialize() >= 0x1000)
        m_bUnspecifiedMask = true;
    m_format = content.format;
    m_bValid = true;
    return true;
}

DvFormatChunkBase::ErrorCode DvFmtChunk::WriteFormat(const za::File& in_dest, bool in_bBigEndian,
                                                     bool in_bExtensible) const
{
    if (!m_bValid)
        return ErrorCode_Failure;
    std::uint8_t raw[8 + 24];
    const std::uint32_t uSize = in_bExtensible ? 24 : 16;
    za::bytes::StoreLE32(raw, DvChunkId::Fmt);
    za::bytes::Store32(raw + 4, uSize, in_bBigEndian);
    WaveFormatExtensible format = m_format;
    if (!in_bExtensible)
        format.Format.wFormatTag = DvWaveFormatTag_Pcm;
    za::WaveFormatToBytes(format, raw + 8, in_bBigEndian);
    return WriteAll(in_dest, raw, 8 + uSize);
}

DvFormatChunkBase::ErrorCode DvFmtChunk::WriteToFile(const za::File& in_dest, bool in_bBigEndian)
{
    return WriteFormat(in_dest, in_bBigEndian, true);
}

DvFormatChunkBase::ErrorCode DvFmtChunk::WriteToFileNotExtensible(const za::File& in_dest, bool in_bBigEndian)
{
    return WriteFormat(in_dest, in_bBigEndian, false);
}

DvFormatChunkBase::ErrorCode DvFmtChunk::UpdateFormatInfo(const WaveFormatExtensible& in_format, bool in_bBigEndian)
{
    if (!m_bValid || m_header.dwDataSize != 24)
        return ErrorCode_Failure;
    m_format = in_format;
    const std::int64_t iSaved = m_file.SetFilePointer(0, za::FilePointerPosition_Current);
    m_file.SetFilePointer(static_cast<std::int64_t>(m_uDataOffset) - 8, za::FilePointerPosition_Begin);
    const ErrorCode eResult = WriteToFile(m_file, in_bBigEndian);
    if (iSaved >= 0)
        m_file.SetFilePointer(iSaved, za::FilePointerPosition_Begin);
    return eResult;
}

bool DvFmtChunk::GetFormatInfo(WaveFormatExtensible* out_pFormat) const
{
    if (!m_bValid || !out_pFormat)
        return false;
    *out_pFormat = m_format;
    return true;
}

void DvFmtChunk::SetFormatInfo(const WaveFormatExtensible* in_pFormat)
{
    if (in_pFormat)
        m_format = *in_pFormat;
}

// ---------------------------------------------------------------- DvDataChunk

std::uint32_t DvDataChunk::GetChunkID() const
{
    return DvChunkId::Data;
}

DvFormatChunkBase::ErrorCode DvDataChunk::WriteToFile(const za::File& in_dest, bool in_bBigEndian)
{
    return WriteToFile(in_dest, in_bBigEndian, nullptr);
}

DvFormatChunkBase::ErrorCode DvDataChunk::WriteChunkHeaderToFile(const za::File& in_dest, bool in_bBigEndian)
{
    return WriteChunkHeader(in_dest, in_bBigEndian) ? ErrorCode_Success : ErrorCode_Failure;
}

DvFormatChunkBase::ErrorCode DvDataChunk::WriteToFile(const za::File& in_dest, bool in_bBigEndian,
                                                      IProgress* in_pProgress)
{
    if (!m_bValid)
        return ErrorCode_Failure;
    const std::uint32_t uSize = m_header.dwDataSize;
    if (in_pProgress)
    {
        in_pProgress->SetRange(0, uSize);
        in_pProgress->NotifyProgress(0);
    }
    if (!WriteChunkHeader(in_dest, in_bBigEndian))
        return ErrorCode_Failure;
    const std::int64_t iHeaderEnd = in_dest.SetFilePointer(0, za::FilePointerPosition_Current);

    std::vector<std::uint8_t> block(kCopyBlockSize);
    std::uint32_t uCopied = 0;
    while (uCopied < uSize)
    {
        const std::uint32_t uWant = std::min(kCopyBlockSize, uSize - uCopied);
        const std::uint32_t uRead = ReadData(block.data(), uWant, uCopied);
        if (uRead == 0)
        {
            // The source ended early: the destination declares what it holds.
            if (iHeaderEnd < 0)
                return ErrorCode_Failure;
            return _UpdateChunkSize(in_dest, static_cast<std::uint32_t>(iHeaderEnd), uCopied, in_bBigEndian);
        }
        const ErrorCode eWrite = WriteAll(in_dest, block.data(), std::min(uRead, uWant));
        if (eWrite != ErrorCode_Success)
            return eWrite;
        uCopied += std::min(uRead, uWant);
        if (in_pProgress)
            in_pProgress->NotifyProgress(uCopied);
    }
    return ErrorCode_Success;
}

DvFormatChunkBase::ErrorCode DvDataChunk::UpdateChunkSize(std::uint32_t in_uNewSize, bool in_bBigEndian)
{
    return _UpdateChunkSize(m_file, m_uDataOffset, in_uNewSize, in_bBigEndian);
}

DvFormatChunkBase::ErrorCode DvDataChunk::_UpdateChunkSize(const za::File& in_file, std::uint32_t in_uDataOffset,
                                                           std::uint32_t in_uNewSize, bool in_bBigEndian)
{
    if (!m_bValid)
        return ErrorCode_Failure;
    m_header.dwDataSize = in_uNewSize;
    const std::int64_t iSaved = in_file.SetFilePointer(0, za::FilePointerPosition_Current);
    if (iSaved < 0 ||
        in_file.SetFilePointer(static_cast<std::int64_t>(in_uDataOffset) - 8, za::FilePointerPosition_Begin) < 0)
        return ErrorCode_Failure;
    if (!WriteChunkHeader(in_file, in_bBigEndian))
        return ErrorCode_Failure;
    return in_file.SetFilePointer(iSaved, za::FilePointerPosition_Begin) < 0 ? ErrorCode_Failure : ErrorCode_Success;
}

// ---------------------------------------------------------------- DvJunkChunk

DvJunkChunk::DvJunkChunk() : m_uAlignment(16) {}

DvJunkChunk::DvJunkChunk(std::uint32_t in_uAlignment) : m_uAlignment(in_uAlignment) {}

std::uint32_t DvJunkChunk::GetChunkID() const
{
    return DvChunkId::Junk;
}

bool DvJunkChunk::Init(const za::File& in_file, const DvFormatChunkBase* in_pParent)
{
    DvFormatChunkBase::Init(in_file, in_pParent);
    m_header.fccChunk = DvChunkId::Junk;
    m_header.dwDataSize = 0;
    m_bValid = true;
    return true;
}

bool DvJunkChunk::ComputeJunkSize(std::int64_t in_iPosition)
{
    m_header.dwDataSize = 0;
    const std::int64_t iAlign = m_uAlignment;
    if (iAlign == 0 || (in_iPosition + 8) % iAlign == 0)
        return false;
    const std::int64_t r = (in_iPosition + 16) % iAlign;
    m_header.dwDataSize = r == 0 ? 0 : static_cast<std::uint32_t>(iAlign - r);
    return true;
}

DvFormatChunkBase::ErrorCode DvJunkChunk::WriteToFile(const za::File& in_dest, bool in_bBigEndian)
{
    if (!m_bValid)
        return ErrorCode_Failure;
    const std::int64_t iPos = in_dest.SetFilePointer(0, za::FilePointerPosition_Current);
    if (iPos < 0)
        return ErrorCode_Failure;
    if (!ComputeJunkSize(iPos))
        return ErrorCode_Success;
    if (!WriteChunkHeader(in_dest, in_bBigEndian))
        return ErrorCode_Failure;
    const std::vector<std::uint8_t> zeros(m_header.dwDataSize, 0);
    if (!zeros.empty() && !in_dest.WriteExact(zeros.data(), static_cast<std::uint32_t>(zeros.size())))
        return ErrorCode_Failure;
    return ErrorCode_Success;
}
