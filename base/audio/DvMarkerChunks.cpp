#include "base/audio/DvMarkerChunks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/audio/ByteOrder.h"
#include "base/strings/GuidText.h"

namespace
{
constexpr std::uint64_t kInvalidScaled = ~0ull;

// in_dValue rounded half away from zero as an unsigned frame; a negative,
// non-finite or too large value counts as larger than any frame.
std::uint64_t ScaleFrame(std::uint32_t in_uFrame, double in_dRatio)
{
    const double d = std::round(static_cast<double>(in_uFrame) * in_dRatio);
    if (!(d >= 0.0) || d >= 4294967296.0)
        return kInvalidScaled;
    return static_cast<std::uint64_t>(d);
}
} // namespace

// ---------------------------------------------------------------- DvCueChunk

std::uint32_t DvCueChunk::GetChunkID() const
{
    return DvChunkId::Cue;
}

bool DvCueChunk::Init(const za::File& in_file, const DvFormatChunkBase* in_pParent)
{
    m_cues.clear();
    m_uHighestId = 0;
    if (!DvFormatChunkBase::Init(in_file, in_pParent))
        return false;

    std::uint8_t raw[24];
    std::uint32_t uCount = 0;
    if (ReadData(raw, 4, 0) == 4)
        uCount = za::bytes::Load32(raw, m_bSwap);

    // A lying count reserves and reads no more than the chunk and the file hold.
    const std::uint64_t uChunkRoom = m_header.dwDataSize >= 4 ? (m_header.dwDataSize - 4) / 24 : 0;
    const std::uint64_t uFileRoom = BytesLeftInFile(static_cast<std::uint64_t>(m_uDataOffset) + 4) / 24;
    const auto uRecords = static_cast<std::uint32_t>(std::min<std::uint64_t>({uCount, uChunkRoom, uFileRoom}));
    m_cues.reserve(uRecords);
    for (std::uint32_t i = 0; i < uRecords; ++i)
    {
        if (ReadData(raw, 24, 4 + 24 * i) != 24)
            break;
        WAV_CUE cue;
        za::CueFromBytes(raw, cue, m_bSwap);
        m_uHighestId = std::max(m_uHighestId, cue.dwIdentifier);
        cue.dwChunkStart = 0;
        cue.dwBlockStart = 0;
        m_cues.push_back(cue);
    }

    m_bValid = !m_cues.empty();
    // The size written back is what the list holds, so a copy stays consistent
    // even when the file's chunk was longer or shorter than its count.
    m_header.dwDataSize = m_bValid ? static_cast<std::uint32_t>(4 + 24 * m_cues.size()) : 0;
    return m_bValid;
}

void DvCueChunk::Reset()
{
    DvFormatChunkBase::Reset();
    m_cues.clear();
    m_uHighestId = 0;
}

DvFormatChunkBase::ErrorCode DvCueChunk::WriteToFile(const za::File& in_dest, bool in_bBigEndian)
{
    if (!m_bValid)
        return ErrorCode_Failure;
    if (!WriteChunkHeader(in_dest, in_bBigEndian))
        return ErrorCode_Failure;
    std::vector<std::uint8_t> raw(4 + 24 * m_cues.size());
    za::bytes::Store32(raw.data(), static_cast<std::uint32_t>(m_cues.size()), in_bBigEndian);
    for (std::size_t i = 0; i < m_cues.size(); ++i)
        za::CueToBytes(m_cues[i], raw.data() + 4 + 24 * i, in_bBigEndian);
    return WriteAll(in_dest, raw.data(), static_cast<std::uint32_t>(raw.size()));
}

void DvCueChunk::AdjustCuesPosition(std::uint32_t in_uOffset, std::uint32_t in_uGranularity, std::uint32_t in_uMax)
{
    for (WAV_CUE& cue : m_cues)
    {
        std::uint32_t p = cue.dwPosition + in_uOffset;
        if (in_uGranularity != 0)
        {
            const std::uint32_t r = p % in_uGranularity;
            if (r != 0)
            {
                p = r <= in_uGranularity / 2 ? p - r : p - r + in_uGranularity;
                if (static_cast<std::int32_t>(p) > static_cast<std::int32_t>(in_uMax))
                    p = in_uMax;
            }
        }
        cue.dwPosition = p;
        cue.dwSampleOffset = p;
    }
}

void DvCueChunk::GetCuesVector(std::vector<WAV_CUE>& out_cues) const
{
    out_cues = m_cues;
}

std::uint32_t DvCueChunk::AddCue(std::uint32_t in_uPosition)
{
    if (!m_bValid)
    {
        m_header.fccChunk = DvChunkId::Cue;
        m_header.dwDataSize = 4;
        m_bValid = true;
    }
    const std::uint32_t uId = ++m_uHighestId;
    m_cues.push_back(WAV_CUE{uId, in_uPosition, DvChunkId::Data, 0, 0, in_uPosition});
    m_header.dwDataSize += 24;
    return uId;
}

DvFormatChunkBase::ErrorCode DvCueChunk::UpdateCueInfo(double in_dRatio, std::uint32_t in_uFrameCount,
                                                       bool in_bBigEndian)
{
    if (!m_bValid)
        return ErrorCode_Failure;
    for (WAV_CUE& cue : m_cues)
    {
        const std::uint64_t p = ScaleFrame(cue.dwPosition, in_dRatio);
        const std::uint32_t uNew = p >= in_uFrameCount ? in_uFrameCount - 1 : static_cast<std::uint32_t>(p);
        cue.dwPosition = uNew;
        cue.dwSampleOffset = uNew;
    }
    return RewriteInPlace(in_bBigEndian);
}

void DvCueChunk::SortCues()
{
    std::stable_sort(m_cues.begin(), m_cues.end(),
                     [](const WAV_CUE& a, const WAV_CUE& b) { return a.dwPosition < b.dwPosition; });
}

void DvCueChunk::TrimCues(std::uint32_t in_uStart, std::uint32_t in_uLength,
                          std::function<void(std::uint32_t)> in_onRemoved)
{
    for (auto it = m_cues.begin(); it != m_cues.end();)
    {
        if (it->dwPosition < in_uStart || it->dwPosition - in_uStart > in_uLength)
        {
            const std::uint32_t uId = it->dwIdentifier;
            it = m_cues.erase(it);
            m_header.dwDataSize -= 24;
            in_onRemoved(uId);
        }
        else
        {
            it->dwPosition -= in_uStart;
            ++it;
        }
    }
}

// ---------------------------------------------------------------- DvListChunk

DvListChunk::~DvListChunk() = default;

std::uint32_t DvListChunk::GetChunkID() const
{
    return DvChunkId::List;
}

bool DvListChunk::IsValidChunk(const RIFFHEADER& in_header, std::uint32_t in_uDataOffset)
{
    if (in_header.fccChunk != DvChunkId::List)
        return false;
    std::uint8_t raw[4];
    if (m_file.SetFilePointer(in_uDataOffset, za::FilePointerPosition_Begin) < 0 || !m_file.ReadExact(raw, 4))
        return false;
    return za::bytes::LoadLE32(raw) == DvChunkId::Adtl;
}

std::uint32_t DvListChunk::LabelFileSize(const Label& in_label)
{
    const auto uText = static_cast<std::uint32_t>(in_label.text.size());
    return 12 + uText + (uText & 1);
}

bool DvListChunk::Init(const za::File& in_file, const DvFormatChunkBase* in_pParent)
{
    m_labels.clear();
    if (!DvFormatChunkBase::Init(in_file, in_pParent))
        return false;

    const std::uint64_t uChunkSize = m_header.dwDataSize;
    std::uint64_t uOffset = 4;
    while (uOffset < uChunkSize)
    {
        std::uint8_t raw[12];
        if (uOffset + 8 > 0xFFFFFFFFull || ReadData(raw, 8, static_cast<std::uint32_t>(uOffset)) != 8)
            break;
        const std::uint32_t uId = za::bytes::LoadLE32(raw);
        const std::uint32_t uSubSize = za::bytes::Load32(raw + 4, m_bSwap);
        if (uId != DvChunkId::Labl)
        {
            uOffset += 8 + static_cast<std::uint64_t>(uSubSize) + (uSubSize & 1);
            continue;
        }
        // A label sub-chunk too small for its cue identifier ends the walk.
        if (uSubSize < 4 || ReadData(raw + 8, 4, static_cast<std::uint32_t>(uOffset + 8)) != 4)
            break;

        Label label;
        label.uCueId = za::bytes::Load32(raw + 8, m_bSwap);
        // The text is no longer than what the list and the file still hold.
        const std::uint64_t uTextPos = uOffset + 12;
        const std::uint64_t uRoom = std::min(uChunkSize > uTextPos ? uChunkSize - uTextPos : 0,
                                             BytesLeftInFile(m_uDataOffset + uTextPos));
        const auto uWant = static_cast<std::uint32_t>(std::min<std::uint64_t>(uSubSize - 4, uRoom));
        label.text.resize(uWant);
        const std::uint32_t uRead =
            uWant ? ReadData(label.text.data(), uWant, static_cast<std::uint32_t>(uTextPos)) : 0;
        label.text.resize(uRead);
        uOffset = uTextPos + uRead + (uRead & 1);
        m_labels.push_back(std::move(label));
    }

    m_bValid = !m_labels.empty();
    std::uint32_t uSize = 0;
    if (m_bValid)
    {
        uSize = 4;
        for (const Label& label : m_labels)
            uSize += LabelFileSize(label);
    }
    m_header.dwDataSize = uSize;
    return m_bValid;
}

void DvListChunk::Reset()
{
    DvFormatChunkBase::Reset();
    m_labels.clear();
}

DvFormatChunkBase::ErrorCode DvListChunk::WriteToFile(const za::File& in_dest, bool in_bBigEndian)
{
    if (!m_bValid)
        return ErrorCode_Failure;
    if (!WriteChunkHeader(in_dest, in_bBigEndian))
        return ErrorCode_Failure;
    std::vector<std::uint8_t> raw(4);
    za::bytes::StoreLE32(raw.data(), DvChunkId::Adtl);
    for (const Label& label : m_labels)
    {
        const auto uText = static_cast<std::uint32_t>(label.text.size());
        const std::size_t uAt = raw.size();
        raw.resize(uAt + 12 + uText + (uText & 1), 0);
        za::bytes::StoreLE32(&raw[uAt], DvChunkId::Labl);
        za::bytes::Store32(&raw[uAt + 4], uText + 4, in_bBigEndian);
        za::bytes::Store32(&raw[uAt + 8], label.uCueId, in_bBigEndian);
        if (uText)
            std::memcpy(&raw[uAt + 12], label.text.data(), uText);
    }
    return WriteAll(in_dest, raw.data(), static_cast<std::uint32_t>(raw.size()));
}

DvFormatChunkBase::ErrorCode DvListChunk::AddLabel(std::uint32_t in_uCueId, CStdStr<wchar_t> in_text)
{
    const int iLength = static_cast<int>(in_text.size());
    Label label;
    label.uCueId = in_uCueId;
    label.text.assign(static_cast<std::size_t>(iLength) + 1, '\0');
    const int iWritten = StringHelp::WCharToAnsi(in_text.c_str(), iLength, label.text.data(), iLength + 1);
    label.text[static_cast<std::size_t>(std::clamp(iWritten, 0, iLength))] = '\0';

    if (!m_bValid)
    {
        m_header.fccChunk = DvChunkId::List;
        m_header.dwDataSize = 4;
        m_bValid = true;
    }
    m_header.dwDataSize += LabelFileSize(label);
    m_labels.push_back(std::move(label));
    return ErrorCode_Success;
}

DvFormatChunkBase::ErrorCode DvListChunk::RemoveLabel(std::uint32_t in_uCueId)
{
    bool bRemoved = false;
    for (auto it = m_labels.begin(); it != m_labels.end();)
    {
        if (it->uCueId == in_uCueId)
        {
            m_header.dwDataSize -= LabelFileSize(*it);
            it = m_labels.erase(it);
            bRemoved = true;
        }
        else
            ++it;
    }
    return bRemoved ? ErrorCode_Success : ErrorCode_Failure;
}

// ---------------------------------------------------------------- DvSmplChunk

std::uint32_t DvSmplChunk::GetChunkID() const
{
    return DvChunkId::Smpl;
}

bool DvSmplChunk::Init(const za::File& in_file, const DvFormatChunkBase* in_pParent)
{
    m_sampler = {};
    m_loop = {};
    if (!DvFormatChunkBase::Init(in_file, in_pParent))
        return false;
    m_bValid = false;

    std::uint8_t raw[36] = {};
    if (ReadData(raw, 36, 0) != 36)
        return false;
    za::SamplerFromBytes(raw, m_sampler, m_bSwap);
    if (m_sampler.cSampleLoops == 0)
        return false;
    if (ReadData(raw, 24, 36) != 24)
    {
        m_sampler = {};
        return false;
    }
    za::LoopFromBytes(raw, m_loop, m_bSwap);
    m_sampler.cSampleLoops = 1;
    m_sampler.cbSamplerData = 0;
    m_header.dwDataSize = 60;
    m_bValid = true;
    return true;
}

void DvSmplChunk::Reset()
{
    DvFormatChunkBase::Reset();
    m_sampler = {};
    m_loop = {};
}

bool DvSmplChunk::WriteSampleInfo(const za::File& in_dest) const
{
    std::uint8_t raw[36];
    za::SamplerToBytes(m_sampler, raw, false);
    return in_dest.WriteExact(raw, 36);
}

bool DvSmplChunk::WriteSampleInfoSwapped(const za::File& in_dest) const
{
    std::uint8_t raw[36];
    za::SamplerToBytes(m_sampler, raw, true);
    return in_dest.WriteExact(raw, 36);
}

bool DvSmplChunk::WriteLoopInfo(const za::File& in_dest) const
{
    std::uint8_t raw[24];
    za::LoopToBytes(m_loop, raw, false);
    return in_dest.WriteExact(raw, 24);
}

bool DvSmplChunk::WriteLoopInfoSwapped(const za::File& in_dest) const
{
    std::uint8_t raw[24];
    za::LoopToBytes(m_loop, raw, true);
    return in_dest.WriteExact(raw, 24);
}

DvFormatChunkBase::ErrorCode DvSmplChunk::WriteToFile(const za::File& in_dest, bool in_bBigEndian)
{
    if (!m_bValid || !WriteChunkHeader(in_dest, in_bBigEndian))
        return ErrorCode_Failure;
    const bool bOk = in_bBigEndian ? WriteSampleInfoSwapped(in_dest) && WriteLoopInfoSwapped(in_dest)
                                   : WriteSampleInfo(in_dest) && WriteLoopInfo(in_dest);
    return bOk ? ErrorCode_Success : ErrorCode_Failure;
}

bool DvSmplChunk::GetLoopPosition(std::uint32_t& out_uStart, std::uint32_t& out_uEnd) const
{
    out_uStart = m_loop.dwStart;
    out_uEnd = m_loop.dwEnd;
    return m_bValid;
}

void DvSmplChunk::SetLoopPosition(std::uint32_t in_uStart, std::uint32_t in_uEnd)
{
    if (!m_bValid)
        return;
    m_loop.dwStart = in_uStart;
    m_loop.dwEnd = in_uEnd;
}

void DvSmplChunk::GetSamplerInfo(SAMPLER& out_sampler) const
{
    out_sampler = m_sampler;
}

void DvSmplChunk::GetLoopInfo(SAMPLER_LOOP& out_loop) const
{
    out_loop = m_loop;
}

DvFormatChunkBase::ErrorCode DvSmplChunk::UpdateLoopInfo(double in_dRatio, std::uint32_t in_uFrameCount,
                                                         bool in_bBigEndian)
{
    if (!m_bValid)
        return ErrorCode_Failure;
    if (m_sampler.cSampleLoops != 0)
    {
        const std::uint64_t s = ScaleFrame(m_loop.dwStart, in_dRatio);
        const std::uint64_t e = ScaleFrame(m_loop.dwEnd, in_dRatio);
        m_loop.dwEnd = e < in_uFrameCount ? static_cast<std::uint32_t>(e) : in_uFrameCount - 1;
        m_loop.dwStart = s <= m_loop.dwEnd ? static_cast<std::uint32_t>(s) : 0;
    }
    return RewriteInPlace(in_bBigEndian);
}

void DvSmplChunk::ForceInitLoop(const za::File& in_file, const DvFormatChunkBase* in_pParent, std::uint32_t in_uStart,
                                std::uint32_t in_uEnd)
{
    if (Init(in_file, in_pParent))
        return;
    m_sampler.cSampleLoops = 1;
    m_sampler.cbSamplerData = 0;
    m_header.fccChunk = DvChunkId::Smpl;
    m_header.dwDataSize = 60;
    m_loop.dwStart = in_uStart;
    m_loop.dwEnd = in_uEnd;
    m_bValid = true;
}
