#pragma once
// Parsing of Standard MIDI Files (format 0 or 1) held in memory, and the merge
// of all their tracks into the system's "zmid" stream: a 6-byte header
// (division big-endian u16, tempo little-endian float) followed by the channel
// events of every track in time order, delta-timed in ticks of one constant
// tempo, with running status. Every read is bounded by the data present, so a
// malformed file only ever yields a failure.
#include <cstdint>
#include <utility>
#include <vector>

// One track chunk being walked event by event (also used over the merged stream).
struct DvMidiTrackCursor
{
    std::uint8_t uIndex = 0;                 // the track's position in the file
    const std::uint8_t* pStart = nullptr;    // event data; null for an empty or foreign chunk
    const std::uint8_t* pEnd = nullptr;
    const std::uint8_t* pPosition = nullptr; // the current event's bytes; null once finished
    std::uint32_t uPending = 0;              // ticks until the current event (see NextTrack); all ones when finished or broken
    std::uint8_t window[6] = {};             // the current event from its status byte, zero past the track end
    std::uint8_t uRunningStatus = 0;         // last channel status of the track; 0 after meta and system-exclusive

    bool HasData() const { return pStart != nullptr; }
    void Finish();
};

class DvMidiParseAt
{
public:
    // Bits of GetFlags.
    enum : std::uint32_t
    {
        Flag_WellFormed = 0x1,   // the declared chunks fill the data exactly
        Flag_HeaderParsed = 0x2,
        Flag_StreamBuilt = 0x4,
    };
    static constexpr std::uint32_t kFinished = 0xFFFFFFFFu;
    static constexpr float kDefaultTempo = 120.0f;

    DvMidiParseAt() = default;
    virtual ~DvMidiParseAt();
    DvMidiParseAt(const DvMidiParseAt&) = delete;
    DvMidiParseAt& operator=(const DvMidiParseAt&) = delete;

    // Gives the parser a whole file in memory (not owned; it must outlive its
    // use) and forgets the track cursors' data. Null or 0 bytes: no input.
    void SetInput(const std::uint8_t* in_pData, std::uint32_t in_uLength);
    // Forgets the input and clears the well-formed and header bits; a stream
    // built earlier is kept.
    void ForgetInput();
    void ClearFlags(std::uint32_t in_uBits) { m_uFlags &= ~in_uBits; }
    std::uint32_t GetFlags() const { return m_uFlags; }

    // Checks the header and walks the declared chunks. Does nothing without
    // input or when the header bit is set already. Sets the header bit, and the
    // well-formed bit only when the chunks end exactly at the end of the data.
    void ParseHeader();
    // Puts every track at its first event; false when a first delta time is
    // invalid or leaves no event byte.
    bool Rewind();
    // The track whose event comes next (smallest pending; the lowest track
    // wins ties), or null when every track is finished. Its pending count is
    // then the ticks since the last event consumed; the counts of the other
    // tracks are brought up to date only when they are chosen.
    DvMidiTrackCursor* NextTrack();
    // Bytes of the event in a window, counted from the status byte; 0 when
    // the event is invalid (a data byte without status, a system message other
    // than 0xF0, 0xF7 and 0xFF, a control number of 0x80 or more, a bad length).
    static std::uint32_t EventSize(const std::uint8_t* in_window);
    // Moves the cursor past its current event to the next one. A finished
    // cursor succeeds unchanged; any failure finishes the cursor and is false.
    static bool Advance(DvMidiTrackCursor& io_cursor);
    // Consumes the chosen track's pending ticks from every live track.
    void Step(DvMidiTrackCursor& io_chosen);

    // Copies the merged stream (building it first when needed) into the
    // buffer; io_uCapacity is the room on entry and the stream's length on
    // success. False without room, for a malformed file or a failed merge.
    bool WriteStream(std::uint8_t* out_pBuffer, std::uint32_t& io_uCapacity);
    // Builds the merged stream into the parser's own buffer (input length x 2
    // + 1024 bytes); on failure no stream is kept.
    bool BuildStream();

    // Puts the stream cursor on the first event of the merged stream.
    void RewindStream();
    DvMidiTrackCursor& GetStreamCursor() { return m_streamCursor; }

    std::uint32_t GetFormat() const { return m_uFormat; }
    std::uint32_t GetTrackCount() const { return m_uTrackCount; }
    std::uint32_t GetDivision() const { return m_uDivision; }
    float GetTempo() const { return m_fTempo; }
    std::uint32_t GetEventCount() const { return m_uEventCount; }
    std::uint64_t GetLengthInTicks() const { return m_uLengthInTicks; }
    const std::uint8_t* GetStream() const { return m_pStream; }
    std::uint32_t GetStreamLength() const { return m_uStreamLength; }
    const DvMidiTrackCursor* GetTracks() const { return m_pTracks; }
    std::uint32_t GetTrackCursorCount() const { return m_uCursorCount; }

    // Reads a variable-length quantity (1 to 4 bytes, never past in_pEnd);
    // false when it is cut short or its fourth byte still continues.
    static bool ReadVarLen(const std::uint8_t* in_p, const std::uint8_t* in_pEnd, std::uint32_t& out_uValue,
                           std::uint32_t& out_uBytes);

private:
    // Reads the delta time at the cursor's position into its pending count
    // and fills the window from the event after it.
    static bool ReadDeltaAndWindow(DvMidiTrackCursor& io_cursor);
    static void FillWindow(DvMidiTrackCursor& io_cursor);
    // The merge itself, into a buffer of the given capacity.
    bool MergeInto(std::uint8_t* out_pBuffer, std::uint32_t& io_uCapacity);
    void FreeTracks();
    void FreeStream();

    const std::uint8_t* m_pInput = nullptr;
    std::uint32_t m_uInputLength = 0;
    std::uint8_t* m_pStream = nullptr;
    std::uint32_t m_uStreamLength = 0;
    std::uint32_t m_uEventCount = 0;
    DvMidiTrackCursor m_streamCursor;
    std::uint64_t m_uLengthInTicks = 0;
    float m_fTempo = kDefaultTempo;
    std::uint32_t m_uFormat = 0;
    std::uint32_t m_uTrackCount = 0;
    std::uint32_t m_uDivision = 0;
    DvMidiTrackCursor* m_pTracks = nullptr;
    // The live tracks by the absolute tick of their next event, then by
    // index (a min-heap), so that choosing the next event does not scan every
    // track: files may declare tens of thousands.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_queue;
    std::uint64_t m_uClock = 0;                // absolute tick of the last event consumed
    DvMidiTrackCursor* m_pChosen = nullptr;    // returned by NextTrack, queued again on the next call
    std::uint32_t m_uFlags = 0;
    std::uint32_t m_uCursorCount = 0; // cursors allocated (the declared count once the header passed)
};
