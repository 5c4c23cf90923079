#include "base/audio/DvMidiParseAt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <list>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
constexpr std::uint32_t kHeaderSize = 14;
constexpr std::uint32_t kChunkHeaderSize = 8;
constexpr std::uint32_t kStreamHeaderSize = 6;
// Room kept free before writing one event (a 4-byte delta time and at most
// three event bytes fit with margin).
constexpr std::uint32_t kEventRoom = 10;
constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr std::uint8_t kMetaSetTempo = 0x51;
constexpr std::uint8_t kControlSustain = 64;
constexpr std::uint8_t kControlAllSoundOff = 120;
constexpr std::uint8_t kControlAllNotesOff = 123;

std::uint32_t Be32(const std::uint8_t* in_p)
{
    return (std::uint32_t(in_p[0]) << 24) | (std::uint32_t(in_p[1]) << 16) | (std::uint32_t(in_p[2]) << 8) | in_p[3];
}

std::uint32_t Be16(const std::uint8_t* in_p)
{
    return (std::uint32_t(in_p[0]) << 8) | in_p[1];
}

bool IsChannelStatus(std::uint8_t in_uStatus)
{
    return in_uStatus >= 0x80 && in_uStatus <= 0xEF;
}

// Notes still sounding, oldest first, with an index per (channel, note) so a
// Note Off finds the oldest matching entry without a scan. Index entries are
// made on first use: most files touch few of the 4096 keys.
class SoundingNotes
{
public:
    struct Entry
    {
        std::uint8_t uNote;
        std::uint8_t uChannel;
    };

    void Add(std::uint8_t in_uNote, std::uint8_t in_uChannel)
    {
        m_order.push_back({in_uNote, in_uChannel});
        m_index[Key(in_uNote, in_uChannel)].push_back(std::prev(m_order.end()));
    }
    void RemoveOldest(std::uint8_t in_uNote, std::uint8_t in_uChannel)
    {
        const auto it = m_index.find(Key(in_uNote, in_uChannel));
        if (it == m_index.end() || it->second.empty())
            return;
        m_order.erase(it->second.front());
        it->second.pop_front();
    }
    void RemoveChannel(std::uint8_t in_uChannel)
    {
        for (auto it = m_index.begin(); it != m_index.end(); ++it)
        {
            if ((it->first >> 8) != (in_uChannel & 0x0Fu))
                continue;
            for (auto entry : it->second)
                m_order.erase(entry);
            it->second.clear();
        }
    }
    const std::list<Entry>& InOrder() const { return m_order; }

private:
    static std::uint32_t Key(std::uint8_t in_uNote, std::uint8_t in_uChannel)
    {
        return (std::uint32_t(in_uChannel & 0x0F) << 8) | in_uNote;
    }

    std::list<Entry> m_order;
    std::unordered_map<std::uint32_t, std::deque<std::list<Entry>::iterator>> m_index;
};

// Appends bytes to the stream being written; the caller checks the room first.
struct StreamWriter
{
    std::uint8_t* pOut;
    std::uint8_t* pLimit;

    std::uint32_t Room() const { return static_cast<std::uint32_t>(pLimit - pOut); }
    void Put(std::uint8_t in_uByte) { *pOut++ = in_uByte; }
    // A variable-length quantity of the low 28 bits: 1 to 4 bytes, 0 as one 0x00.
    void PutVarLen(std::uint32_t in_uValue)
    {
        in_uValue &= 0x0FFFFFFFu;
        std::uint8_t bytes[4];
        int iCount = 0;
        do
        {
            bytes[iCount++] = static_cast<std::uint8_t>(in_uValue & 0x7F);
            in_uValue >>= 7;
        } while (in_uValue != 0);
        while (iCount > 1)
            Put(static_cast<std::uint8_t>(bytes[--iCount] | 0x80));
        Put(bytes[0]);
    }
};
} // namespace

void DvMidiTrackCursor::Finish()
{
    pPosition = nullptr;
    std::memset(window, 0, sizeof(window));
    uRunningStatus = 0;
    uPending = DvMidiParseAt::kFinished;
}

DvMidiParseAt::~DvMidiParseAt()
{
    FreeStream();
    FreeTracks();
}

void DvMidiParseAt::FreeTracks()
{
    m_queue.clear();
    m_pChosen = nullptr;
    delete[] m_pTracks;
    m_pTracks = nullptr;
    m_uCursorCount = 0;
}

void DvMidiParseAt::FreeStream()
{
    std::free(m_pStream);
    m_pStream = nullptr;
    m_uStreamLength = 0;
    m_streamCursor = DvMidiTrackCursor();
}

void DvMidiParseAt::SetInput(const std::uint8_t* in_pData, std::uint32_t in_uLength)
{
    ForgetInput();
    if (in_pData && in_uLength)
    {
        m_pInput = in_pData;
        m_uInputLength = in_uLength;
    }
}

void DvMidiParseAt::ForgetInput()
{
    // The cursors point into the input, so they go with it.
    FreeTracks();
    m_pInput = nullptr;
    m_uInputLength = 0;
    m_uFlags &= ~(Flag_WellFormed | Flag_HeaderParsed);
}

bool DvMidiParseAt::ReadVarLen(const std::uint8_t* in_p, const std::uint8_t* in_pEnd, std::uint32_t& out_uValue,
                               std::uint32_t& out_uBytes)
{
    std::uint32_t uValue = 0;
    for (std::uint32_t i = 0; i < 4; ++i)
    {
        if (in_p + i >= in_pEnd)
            return false;
        const std::uint8_t uByte = in_p[i];
        uValue = (uValue << 7) | (uByte & 0x7F);
        if ((uByte & 0x80) == 0)
        {
            out_uValue = uValue;
            out_uBytes = i + 1;
            return true;
        }
    }
    return false;
}

void DvMidiParseAt::ParseHeader()
{
    if (!m_pInput || (m_uFlags & Flag_HeaderParsed))
        return;
    m_uFlags |= Flag_HeaderParsed;
    m_uFlags &= ~Flag_WellFormed;
    FreeTracks();
    m_uFormat = m_uTrackCount = m_uDivision = 0;

    const std::uint8_t* p = m_pInput;
    if (m_uInputLength < kHeaderSize || std::memcmp(p, "MThd", 4) != 0 || Be32(p + 4) != 6)
        return;
    m_uFormat = Be16(p + 8);
    if (m_uFormat > 1)
        return;
    m_uTrackCount = Be16(p + 10);
    if (m_uTrackCount == 0 || (m_uFormat == 0 && m_uTrackCount != 1))
        return;
    m_uDivision = Be16(p + 12);
    if (m_uDivision >= 0x8000) // time-code divisions
        return;

    // Each chunk takes at least its 8-byte header: a header declaring more
    // chunks than the data can hold is refused before allocating for them.
    const std::uint32_t uAfterHeader = m_uInputLength - kHeaderSize;
    if (std::uint64_t(m_uTrackCount) * kChunkHeaderSize > uAfterHeader)
        return;
    m_pTracks = new (std::nothrow) DvMidiTrackCursor[m_uTrackCount];
    if (!m_pTracks)
        return;
    m_uCursorCount = m_uTrackCount;
    for (std::uint32_t i = 0; i < m_uCursorCount; ++i)
        m_pTracks[i].uIndex = static_cast<std::uint8_t>(i);

    std::uint32_t uOffset = kHeaderSize;
    for (std::uint32_t i = 0; i < m_uCursorCount; ++i)
    {
        if (m_uInputLength - uOffset < kChunkHeaderSize)
            return;
        const std::uint8_t* pChunk = m_pInput + uOffset;
        const std::uint32_t uLength = Be32(pChunk + 4);
        if (uLength > m_uInputLength - uOffset - kChunkHeaderSize)
            return;
        if (uLength != 0 && std::memcmp(pChunk, "MTrk", 4) == 0)
        {
            m_pTracks[i].pStart = pChunk + kChunkHeaderSize;
            m_pTracks[i].pEnd = m_pTracks[i].pStart + uLength;
        }
        uOffset += kChunkHeaderSize + uLength;
    }
    if (uOffset == m_uInputLength)
        m_uFlags |= Flag_WellFormed;
}

void DvMidiParseAt::FillWindow(DvMidiTrackCursor& io_cursor)
{
    std::memset(io_cursor.window, 0, sizeof(io_cursor.window));
    const std::uint8_t* p = io_cursor.pPosition;
    const std::size_t uAvailable = static_cast<std::size_t>(io_cursor.pEnd - p);
    if (*p < 0x80 && io_cursor.uRunningStatus != 0)
    {
        io_cursor.window[0] = io_cursor.uRunningStatus;
        std::memcpy(io_cursor.window + 1, p, std::min<std::size_t>(5, uAvailable));
    }
    else
    {
        std::memcpy(io_cursor.window, p, std::min<std::size_t>(6, uAvailable));
    }
}

bool DvMidiParseAt::ReadDeltaAndWindow(DvMidiTrackCursor& io_cursor)
{
    std::uint32_t uDelta = 0;
    std::uint32_t uBytes = 0;
    if (!ReadVarLen(io_cursor.pPosition, io_cursor.pEnd, uDelta, uBytes))
        return false;
    io_cursor.pPosition += uBytes;
    if (io_cursor.pPosition >= io_cursor.pEnd) // a delta time with no event after it
        return false;
    io_cursor.uPending = uDelta;
    FillWindow(io_cursor);
    return true;
}

namespace
{
// Orders the queue as a min-heap: earliest tick first, then the lowest track.
constexpr auto kLater = [](const std::pair<std::uint64_t, std::uint32_t>& in_a,
                           const std::pair<std::uint64_t, std::uint32_t>& in_b) { return in_a > in_b; };
} // namespace

bool DvMidiParseAt::Rewind()
{
    bool bOk = true;
    m_queue.clear();
    m_uClock = 0;
    m_pChosen = nullptr;
    for (std::uint32_t i = 0; i < m_uCursorCount; ++i)
    {
        DvMidiTrackCursor& cursor = m_pTracks[i];
        if (!cursor.HasData())
        {
            cursor.Finish();
            continue;
        }
        cursor.pPosition = cursor.pStart;
        cursor.uRunningStatus = 0;
        if (!ReadDeltaAndWindow(cursor))
        {
            cursor.Finish();
            bOk = false;
            continue;
        }
        m_queue.emplace_back(cursor.uPending, i);
    }
    std::make_heap(m_queue.begin(), m_queue.end(), kLater);
    return bOk;
}

DvMidiTrackCursor* DvMidiParseAt::NextTrack()
{
    // The track chosen last has been stepped and advanced since: its pending
    // count now runs from the clock.
    if (m_pChosen)
    {
        if (m_pChosen->pPosition && m_pChosen->uPending != kFinished)
        {
            m_queue.emplace_back(m_uClock + m_pChosen->uPending,
                                 static_cast<std::uint32_t>(m_pChosen - m_pTracks));
            std::push_heap(m_queue.begin(), m_queue.end(), kLater);
        }
        m_pChosen = nullptr;
    }
    if (m_queue.empty())
        return nullptr;
    std::pop_heap(m_queue.begin(), m_queue.end(), kLater);
    const auto [uTick, uIndex] = m_queue.back();
    m_queue.pop_back();
    DvMidiTrackCursor& cursor = m_pTracks[uIndex];
    cursor.uPending = static_cast<std::uint32_t>(uTick - m_uClock);
    m_pChosen = &cursor;
    return &cursor;
}

std::uint32_t DvMidiParseAt::EventSize(const std::uint8_t* in_window)
{
    const std::uint8_t uStatus = in_window[0];
    if (uStatus >= 0xC0 && uStatus <= 0xDF)
        return 2;
    if (uStatus >= 0xB0 && uStatus <= 0xBF)
        return in_window[1] >= 0x80 ? 0 : 3;
    if ((uStatus >= 0x80 && uStatus <= 0xAF) || (uStatus >= 0xE0 && uStatus <= 0xEF))
        return 3;

    // Length-prefixed events: the quantity lies within the 6-byte window.
    std::uint32_t uLead = 0;
    if (uStatus == 0xF0 || uStatus == 0xF7)
        uLead = 1;
    else if (uStatus == kMeta)
        uLead = 2;
    else
        return 0;
    std::uint32_t uLength = 0;
    std::uint32_t uBytes = 0;
    if (!ReadVarLen(in_window + uLead, in_window + 6, uLength, uBytes))
        return 0;
    return uLead + uBytes + uLength;
}

bool DvMidiParseAt::Advance(DvMidiTrackCursor& io_cursor)
{
    if (!io_cursor.pPosition)
        return true;
    std::uint32_t uSize = EventSize(io_cursor.window);
    if (uSize == 0)
    {
        io_cursor.Finish();
        return false;
    }
    const std::uint8_t uStatus = io_cursor.window[0];
    if (IsChannelStatus(uStatus) && *io_cursor.pPosition < 0x80) // status left out by running status
        --uSize;
    if (uSize > static_cast<std::size_t>(io_cursor.pEnd - io_cursor.pPosition))
    {
        io_cursor.Finish();
        return false;
    }
    io_cursor.pPosition += uSize;
    io_cursor.uRunningStatus = IsChannelStatus(uStatus) ? uStatus : 0;
    if (io_cursor.pPosition == io_cursor.pEnd)
    {
        io_cursor.Finish();
        return true;
    }
    if (!ReadDeltaAndWindow(io_cursor))
    {
        io_cursor.Finish();
        return false;
    }
    return true;
}

void DvMidiParseAt::Step(DvMidiTrackCursor& io_chosen)
{
    // Every other live track is that much closer to its event: the clock
    // moves instead of each of their counts.
    m_uClock += io_chosen.uPending;
    io_chosen.uPending = 0;
}

bool DvMidiParseAt::MergeInto(std::uint8_t* out_pBuffer, std::uint32_t& io_uCapacity)
{
    if (!out_pBuffer || io_uCapacity == 0)
        return false;
    ParseHeader();
    if (!(m_uFlags & Flag_WellFormed))
        return false;

    // The merged events never need much more room than the track data they
    // come from; callers give twice the input plus 1024 bytes.
    const std::uint8_t* pFirst = nullptr;
    const std::uint8_t* pLast = nullptr;
    for (std::uint32_t i = 0; i < m_uCursorCount; ++i)
    {
        if (!m_pTracks[i].HasData())
            continue;
        if (!pFirst)
            pFirst = m_pTracks[i].pStart;
        pLast = m_pTracks[i].pEnd;
    }
    const std::uint64_t uSpan = pFirst ? static_cast<std::uint64_t>(pLast - pFirst) : 0;
    if (io_uCapacity < std::max<std::uint64_t>(uSpan + 2, kStreamHeaderSize + kEventRoom))
        return false;

    StreamWriter out{out_pBuffer, out_pBuffer + io_uCapacity};
    const std::uint32_t uDivision = m_uDivision;
    out.Put(static_cast<std::uint8_t>(uDivision >> 8));
    out.Put(static_cast<std::uint8_t>(uDivision));
    m_fTempo = kDefaultTempo;
    auto putTempo = [out_pBuffer](float in_fTempo) {
        std::uint32_t uBits = 0;
        std::memcpy(&uBits, &in_fTempo, 4);
        for (int i = 0; i < 4; ++i)
            out_pBuffer[2 + i] = static_cast<std::uint8_t>(uBits >> (8 * i));
    };
    putTempo(m_fTempo);
    out.pOut += 4;
    if (!Rewind())
        return false;

    SoundingNotes notes;
    m_uLengthInTicks = 0;
    m_uEventCount = 0;
    std::uint64_t uCarried = 0;
    float fScale = 1.0f;
    std::uint16_t uSustain = 0;
    std::uint8_t uLastStatus = 0;

    while (DvMidiTrackCursor* pCursor = NextTrack())
    {
        const std::uint8_t* window = pCursor->window;
        const std::uint8_t uStatus = window[0];
        const float fTicks = static_cast<float>(pCursor->uPending) * fScale;
        const std::uint64_t uOut = static_cast<std::uint64_t>(std::floor(static_cast<double>(fTicks) + 0.5)) + uCarried;
        const bool bChannel = IsChannelStatus(uStatus);
        const bool bEndOfTrack = uStatus == kMeta && window[1] == kMetaEndOfTrack;
        if (bChannel || bEndOfTrack)
        {
            if (out.Room() < kEventRoom)
                return false;
            out.PutVarLen(static_cast<std::uint32_t>(uOut));
            if (bChannel)
            {
                const std::uint32_t uSize = EventSize(window);
                if (uSize == 0)
                    return false;
                // A first data byte of 0x80 or more (which files may carry)
                // would be read back as a status byte: the status stays then.
                if (uStatus != uLastStatus || window[1] >= 0x80)
                    out.Put(uStatus);
                for (std::uint32_t i = 1; i < uSize; ++i)
                    out.Put(window[i]);
                uLastStatus = uStatus;

                const std::uint8_t uKind = uStatus & 0xF0;
                const std::uint8_t uChannel = uStatus & 0x0F;
                if (uKind == 0x90 && window[2] > 0)
                    notes.Add(window[1], uChannel);
                else if (uKind == 0x80 || uKind == 0x90)
                    notes.RemoveOldest(window[1], uChannel);
                else if (uKind == 0xB0 && (window[1] == kControlAllSoundOff || window[1] == kControlAllNotesOff))
                    notes.RemoveChannel(uChannel);
            }
            else
            {
                // Always the plain three bytes: the data of an End of Track is
                // meaningless and a longer one would not fit the window.
                out.Put(kMeta);
                out.Put(kMetaEndOfTrack);
                out.Put(0);
                uLastStatus = 0;
            }
            Step(*pCursor);
            m_uLengthInTicks += uOut;
            ++m_uEventCount;
            uCarried = 0;
        }
        else
        {
            // Dropped events hand their time on to the next event written.
            Step(*pCursor);
            uCarried = uOut;
        }

        if (uStatus == kMeta && window[1] == kMetaSetTempo)
        {
            const std::uint32_t uMicroseconds =
                (std::uint32_t(window[3]) << 16) | (std::uint32_t(window[4]) << 8) | window[5];
            // A tempo of 0 would be infinite and collapse every later time: ignored.
            if (uMicroseconds != 0)
            {
                const float fBpm = 60000000.0f / static_cast<float>(uMicroseconds);
                if (m_uLengthInTicks == 0)
                {
                    m_fTempo = fBpm;
                    putTempo(m_fTempo);
                }
                else
                {
                    fScale = m_fTempo / fBpm;
                }
            }
        }
        else if ((uStatus & 0xF0) == 0xB0 && window[1] == kControlSustain)
        {
            const std::uint16_t uBit = static_cast<std::uint16_t>(1u << (uStatus & 0x0F));
            if (window[2] >= 64)
                uSustain |= uBit;
            else
                uSustain &= static_cast<std::uint16_t>(~uBit);
        }

        if (!Advance(*pCursor))
            return false;
    }

    // Close what the file left open: pedals first, then notes, oldest first.
    for (std::uint32_t uChannel = 0; uChannel < 16; ++uChannel)
    {
        if (!(uSustain & (1u << uChannel)))
            continue;
        if (out.Room() < 4)
            return false;
        out.Put(0);
        out.Put(static_cast<std::uint8_t>(0xB0 + uChannel));
        out.Put(kControlSustain);
        out.Put(0);
        ++m_uEventCount;
    }
    int iPreviousChannel = -1;
    for (const SoundingNotes::Entry& entry : notes.InOrder())
    {
        if (out.Room() < kEventRoom)
            return false;
        out.Put(0);
        if (entry.uChannel != iPreviousChannel || entry.uNote >= 0x80)
            out.Put(static_cast<std::uint8_t>(0x80 + entry.uChannel));
        out.Put(entry.uNote);
        out.Put(0);
        ++m_uEventCount;
        iPreviousChannel = entry.uChannel;
    }

    // A stream whose events all lie at tick 0 still gets a length: delta 16
    // and the two bytes of an End of Track, counted as one tick.
    if (m_uLengthInTicks == 0)
    {
        if (out.Room() < kEventRoom)
            return false;
        out.Put(0x10);
        out.Put(kMeta);
        out.Put(kMetaEndOfTrack);
        m_uLengthInTicks = 1;
    }

    io_uCapacity = static_cast<std::uint32_t>(out.pOut - out_pBuffer);
    return true;
}

bool DvMidiParseAt::BuildStream()
{
    FreeStream();
    const std::uint64_t uCapacity = std::uint64_t(m_uInputLength) * 2 + 1024;
    if (uCapacity > 0xFFFFFFFFu)
        return false;
    auto* pBuffer = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(uCapacity)));
    if (!pBuffer)
        return false;
    std::uint32_t uLength = static_cast<std::uint32_t>(uCapacity);
    if (!MergeInto(pBuffer, uLength))
    {
        std::free(pBuffer);
        return false;
    }
    m_pStream = pBuffer;
    m_uStreamLength = uLength;
    m_uFlags |= Flag_StreamBuilt;
    m_streamCursor.pStart = pBuffer + kStreamHeaderSize;
    m_streamCursor.pEnd = pBuffer + uLength;
    m_streamCursor.pPosition = nullptr;
    m_streamCursor.uRunningStatus = 0;
    return true;
}

bool DvMidiParseAt::WriteStream(std::uint8_t* out_pBuffer, std::uint32_t& io_uCapacity)
{
    if (!out_pBuffer || io_uCapacity == 0)
        return false;
    // The stream is always built into the parser's own buffer, so it outlives
    // the caller's buffer and later calls reuse it.
    if (!(m_uFlags & Flag_StreamBuilt) && !BuildStream())
        return false;
    if (io_uCapacity < m_uStreamLength)
        return false;
    std::memcpy(out_pBuffer, m_pStream, m_uStreamLength);
    io_uCapacity = m_uStreamLength;
    return true;
}

void DvMidiParseAt::RewindStream()
{
    DvMidiTrackCursor& cursor = m_streamCursor;
    cursor.uRunningStatus = 0;
    if (!m_pStream || cursor.pStart >= cursor.pEnd)
    {
        cursor.Finish();
        return;
    }
    cursor.pPosition = cursor.pStart;
    if (!ReadDeltaAndWindow(cursor))
        cursor.Finish();
}
