#include "base/audio/DvMidiFile.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "common/TempDir.h"
#include "common/TestFiles.h"

namespace fs = std::filesystem;

using zatest::ReadAll;

namespace
{
using Bytes = std::vector<std::uint8_t>;

void PutBe32(Bytes& io_bytes, std::uint32_t in_uValue)
{
    for (int i = 3; i >= 0; --i)
        io_bytes.push_back(static_cast<std::uint8_t>(in_uValue >> (8 * i)));
}

Bytes Chunk(const char* in_szId, const Bytes& in_data)
{
    Bytes out(in_szId, in_szId + 4);
    PutBe32(out, static_cast<std::uint32_t>(in_data.size()));
    out.insert(out.end(), in_data.begin(), in_data.end());
    return out;
}

// A whole file: header (length 6) and one "MTrk" chunk per track.
Bytes Smf(std::uint16_t in_uFormat, std::uint16_t in_uDivision, std::initializer_list<Bytes> in_tracks,
          int in_iDeclaredTracks = -1)
{
    const std::uint16_t uTracks =
        static_cast<std::uint16_t>(in_iDeclaredTracks >= 0 ? in_iDeclaredTracks : static_cast<int>(in_tracks.size()));
    Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6,
              static_cast<std::uint8_t>(in_uFormat >> 8), static_cast<std::uint8_t>(in_uFormat),
              static_cast<std::uint8_t>(uTracks >> 8), static_cast<std::uint8_t>(uTracks),
              static_cast<std::uint8_t>(in_uDivision >> 8), static_cast<std::uint8_t>(in_uDivision)};
    for (const Bytes& track : in_tracks)
    {
        const Bytes chunk = Chunk("MTrk", track);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

Bytes Cat(std::initializer_list<Bytes> in_parts)
{
    Bytes out;
    for (const Bytes& part : in_parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

const Bytes kEndOfTrack{0x00, 0xFF, 0x2F, 0x00};
const Bytes kTempo120{0x00, 0x00, 0xF0, 0x42}; // 120.0f, little-endian

Bytes ReadBytes(const std::string& in_path)
{
    const std::string text = ReadAll(in_path);
    return Bytes(text.begin(), text.end());
}

za::Path MidiPath(const std::string& in_native)
{
    return za::Path(za::NativePath::FromNative(in_native));
}

class MidiFileTest : public ::testing::Test
{
protected:
    std::string Write(const Bytes& in_bytes, const std::string& in_name = "in.mid")
    {
        const std::string path = m_dir.Sub(in_name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(in_bytes.data()),
                                                   static_cast<std::streamsize>(in_bytes.size()));
        return path;
    }

    // Validates the bytes with a fresh object; returns the result.
    DVRESULT Validate(const Bytes& in_bytes, DvMidiFile& io_file)
    {
        EXPECT_EQ(io_file.Open(MidiPath(Write(in_bytes))), DV_Success);
        return io_file.Validate();
    }

    // The merged stream as Convert writes it; empty when Convert fails.
    Bytes Convert(const Bytes& in_bytes)
    {
        DvMidiFile file;
        EXPECT_EQ(file.Open(MidiPath(Write(in_bytes))), DV_Success);
        const std::string target = m_dir.Sub("out.zmid");
        fs::remove(target);
        if (file.Convert(MidiPath(target)) != DV_Success)
            return {};
        return ReadBytes(target);
    }

    zatest::TempDir m_dir;
};

// The stream's 6-byte header: division big-endian, then the tempo float.
Bytes StreamHeader(std::uint16_t in_uDivision, const Bytes& in_tempo = kTempo120)
{
    Bytes out{static_cast<std::uint8_t>(in_uDivision >> 8), static_cast<std::uint8_t>(in_uDivision)};
    out.insert(out.end(), in_tempo.begin(), in_tempo.end());
    return out;
}
} // namespace

TEST(MidiParse, EventSizesFromTheStatusByte)
{
    struct Case
    {
        Bytes window;
        std::uint32_t uSize;
    };
    const Case cases[] = {
        {{0x90, 0x3C, 0x64}, 3},
        {{0x80, 0x3C, 0x00}, 3},
        {{0xAF, 0x3C, 0x00}, 3},
        {{0xE0, 0x00, 0x40}, 3},
        {{0xC5, 0x01}, 2},
        {{0xD0, 0x01}, 2},
        {{0xB0, 0x40, 0x7F}, 3},
        {{0xB0, 0x80, 0x00}, 0},                   // control number is not a data byte
        {{0xF0, 0x03, 0x7E, 0x00, 0xF7}, 5},
        {{0xF7, 0x81, 0x00}, 1 + 2 + 128},
        {{0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}, 6},
        {{0xFF, 0x2F, 0x00}, 3},
        {{0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0x7F}, 2 + 4 + 0x0FFFFFFF},
        {{0xFF, 0x01, 0x80, 0x80, 0x80, 0x80}, 0}, // a fifth length byte would be needed
        {{0x3C, 0x64}, 0},                         // data byte without status
        {{0xF1}, 0}, {{0xF6}, 0}, {{0xF8}, 0}, {{0xFE}, 0},
    };
    for (const Case& c : cases)
    {
        std::uint8_t window[6] = {};
        std::copy(c.window.begin(), c.window.end(), window);
        EXPECT_EQ(DvMidiParseAt::EventSize(window), c.uSize) << "status " << int(window[0]);
    }
}

TEST_F(MidiFileTest, HeaderAndChunkLayoutDecideValidity)
{
    const Bytes track = Cat({{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00}, kEndOfTrack});
    Bytes badMagic = Smf(0, 96, {track});
    badMagic[3] = 'x';
    Bytes longHeader = Smf(0, 96, {track});
    longHeader[7] = 7;
    Bytes overLongChunk = Smf(0, 96, {track});
    overLongChunk[21] += 1;
    Bytes trailingByte = Smf(0, 96, {track});
    trailingByte.push_back(0);
    const Bytes foreignChunk = Cat({Smf(1, 96, {track}, 2), Chunk("XFIH", {1, 2, 3})});

    struct Case
    {
        const char* szName;
        Bytes bytes;
        DVRESULT result;
        unsigned long uError;
    };
    const Case cases[] = {
        {"format 0", Smf(0, 96, {track}), DV_Success, 0},
        {"format 1 with one track", Smf(1, 96, {track}), DV_Success, 0},
        {"format 1 with an empty and a foreign chunk", Cat({Smf(1, 96, {{}, track}, 3), Chunk("XFIH", {1, 2})}),
         DV_Success, 0},
        {"foreign chunk counted as a track", foreignChunk, DV_Success, 0},
        {"format 0 with two tracks", Smf(0, 96, {track, track}), DV_InvalidFile, 2},
        {"format 2", Smf(2, 96, {track}), DV_InvalidFile, 2},
        {"no tracks", Smf(1, 96, {}), DV_InvalidFile, 2},
        {"time-code division", Smf(0, 0xE728, {track}), DV_InvalidFile, 2},
        {"division 0", Smf(0, 0, {track}), DV_InvalidFile, 4},
        {"not a MIDI file", badMagic, DV_InvalidFile, 2},
        {"header length 7", longHeader, DV_InvalidFile, 2},
        {"chunk longer than the file", overLongChunk, DV_InvalidFile, 2},
        {"one byte after the last chunk", trailingByte, DV_InvalidFile, 2},
        {"fewer chunks than declared", Smf(1, 96, {track}, 2), DV_InvalidFile, 2},
        {"65535 tracks declared in a tiny file", Smf(1, 96, {track}, 0xFFFF), DV_InvalidFile, 2},
        {"empty file", {}, DV_InvalidFile, 2},
        {"header only, cut short", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0}, DV_InvalidFile, 2},
    };
    for (const Case& c : cases)
    {
        DvMidiFile file;
        EXPECT_EQ(Validate(c.bytes, file), c.result) << c.szName;
        EXPECT_EQ(file.GetLastError(), c.uError) << c.szName;
        EXPECT_EQ(file.IsValidateOk(), c.result == DV_Success) << c.szName;
    }
}

TEST_F(MidiFileTest, MalformedEventsAreInvalid)
{
    struct Case
    {
        const char* szName;
        Bytes events;
    };
    const Case cases[] = {
        {"data byte without running status", Cat({{0x00, 0x3C, 0x64}, kEndOfTrack})},
        {"running status after a meta event",
         Cat({{0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x00, 0x10, 0x3C, 0x00}, kEndOfTrack})},
        {"system message 0xF1", Cat({{0x00, 0xF1, 0x00}, kEndOfTrack})},
        {"system message 0xF8", Cat({{0x00, 0xF8}, kEndOfTrack})},
        {"control number above 127", Cat({{0x00, 0xB0, 0x80, 0x00}, kEndOfTrack})},
        {"delta time of five bytes", Cat({{0x80, 0x80, 0x80, 0x80, 0x00, 0x90, 0x3C, 0x64}, kEndOfTrack})},
        {"delta time at the track end", {0x00, 0x90, 0x3C, 0x64, 0x10}},
        {"delta time cut by the track end", {0x00, 0x90, 0x3C, 0x64, 0x81}},
        {"event cut by the track end", {0x00, 0x90, 0x3C}},
        {"meta length past the track end", {0x00, 0xFF, 0x01, 0x7F, 0x41}},
        {"system-exclusive length past the track end", {0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F, 0x00}},
    };
    for (const Case& c : cases)
    {
        DvMidiFile file;
        EXPECT_EQ(Validate(Smf(0, 96, {c.events}), file), DV_InvalidFile) << c.szName;
        EXPECT_EQ(file.GetLastError(), 2u) << c.szName;
        DvMidiInfo info;
        EXPECT_FALSE(file.GetMidiInfo(info)) << c.szName;
        EXPECT_TRUE(Convert(Smf(0, 96, {c.events})).empty()) << c.szName;
    }
}

TEST_F(MidiFileTest, EveryTruncationOfAFileIsRefused)
{
    const Bytes full = Smf(1, 480,
                           {Cat({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x3C, 0x00},
                                 kEndOfTrack}),
                            Cat({{0x00, 0xF0, 0x03, 0x7E, 0x01, 0xF7, 0x40, 0xB1, 0x40, 0x7F}, kEndOfTrack})});
    {
        DvMidiFile file;
        ASSERT_EQ(Validate(full, file), DV_Success);
    }
    for (std::size_t uLength = 0; uLength < full.size(); ++uLength)
    {
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(uLength));
        DvMidiFile file;
        EXPECT_EQ(Validate(cut, file), DV_InvalidFile) << uLength;
        EXPECT_EQ(file.GetLastError(), 2u) << uLength;
        EXPECT_TRUE(Convert(cut).empty()) << uLength;
    }
}

TEST_F(MidiFileTest, StreamHeaderEventsAndInformation)
{
    // Note On at tick 0, Note Off 480 ticks later.
    const Bytes file = Smf(0, 480, {Cat({{0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x40}, kEndOfTrack})});
    EXPECT_EQ(Convert(file),
              Cat({StreamHeader(480), {0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x40}, kEndOfTrack}));

    DvMidiFile midi;
    DvMidiInfo info;
    EXPECT_FALSE(midi.GetMidiInfo(info));
    ASSERT_EQ(Validate(file, midi), DV_Success);
    ASSERT_TRUE(midi.GetMidiInfo(info));
    EXPECT_TRUE(info.bValid);
    EXPECT_EQ(info.dTempo, 120.0);
    EXPECT_EQ(info.uDivision, 480u);
    EXPECT_EQ(info.uEventCount, 3u);
    EXPECT_EQ(info.uLength, 480u);

    std::vector<DvMidiFile::DvMidiFileEvent> events;
    ASSERT_EQ(midi.GetEvents(events), DV_Success);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].uType, 0x90);
    EXPECT_EQ(events[0].uData1, 0x3C);
    EXPECT_EQ(events[0].uData2, 0x64);
    EXPECT_EQ(events[0].uDelta, 0u);
    EXPECT_EQ(events[1].uType, 0x80);
    EXPECT_EQ(events[1].uData2, 0x40);
    EXPECT_EQ(events[1].uDelta, 480u);
    EXPECT_EQ(events[2].uType, 0xFF);
    EXPECT_EQ(events[2].uChannel, 15);
    EXPECT_EQ(events[2].uData1, 0x2F);
}

TEST_F(MidiFileTest, TracksMergeInTimeOrderLowerTrackFirst)
{
    // Track 0 uses running status in the file (the second event has no status byte).
    const Bytes file = Smf(1, 96,
                           {Cat({{0x00, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00}, kEndOfTrack}),
                            Cat({{0x00, 0x91, 0x40, 0x64, 0x60, 0x81, 0x40, 0x00}, kEndOfTrack}),
                            Cat({{0x30, 0xC2, 0x05}, kEndOfTrack})});
    EXPECT_EQ(Convert(file), Cat({StreamHeader(96),
                                  {0x00, 0x90, 0x3C, 0x64,  // both at tick 0: track 0 first
                                   0x00, 0x91, 0x40, 0x64,  //
                                   0x30, 0xC2, 0x05,        // tick 0x30
                                   0x00, 0xFF, 0x2F, 0x00,  //
                                   0x30, 0x90, 0x3C, 0x00,  // tick 0x60, track 0 before track 1
                                   0x00, 0xFF, 0x2F, 0x00,  //
                                   0x00, 0x81, 0x40, 0x00,  // status again after End of Track
                                   0x00, 0xFF, 0x2F, 0x00}}));

    DvMidiFile midi;
    ASSERT_EQ(Validate(file, midi), DV_Success);
    std::vector<DvMidiFile::DvMidiFileEvent> events;
    ASSERT_EQ(midi.GetEvents(events), DV_Success);
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[1].uChannel, 1);
    EXPECT_EQ(events[2].uType, 0xC0);
    EXPECT_EQ(events[2].uChannel, 2);
    EXPECT_EQ(events[2].uData1, 5);
    EXPECT_EQ(events[2].uData2, 0); // a program change has one data byte
    EXPECT_EQ(events[4].uType, 0x80); // Note On at velocity 0
    EXPECT_EQ(events[4].uDelta, 0x30u);
}

TEST_F(MidiFileTest, ManyTracksInterleaveByTimeThenByTrack)
{
    // Track i plays note i at tick 40 - i and again at tick 40: the first
    // notes come in reverse track order, the second ones in track order.
    constexpr std::uint8_t kTracks = 40;
    std::vector<Bytes> tracks;
    for (std::uint8_t i = 0; i < kTracks; ++i)
        tracks.push_back(Cat({{static_cast<std::uint8_t>(kTracks - i), 0x90, i, 0x40, i, 0x90, i, 0x40}, kEndOfTrack}));
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, kTracks, 0, 96};
    for (const Bytes& track : tracks)
    {
        const Bytes chunk = Chunk("MTrk", track);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }

    DvMidiFile midi;
    ASSERT_EQ(Validate(file, midi), DV_Success);
    std::vector<DvMidiFile::DvMidiFileEvent> events;
    ASSERT_EQ(midi.GetEvents(events), DV_Success);
    std::vector<int> firstNotes, secondNotes;
    std::uint32_t uTick = 0;
    for (const DvMidiFile::DvMidiFileEvent& event : events)
    {
        uTick += event.uDelta;
        if (event.uType == 0x90)
            (uTick < 40 || firstNotes.size() < kTracks ? firstNotes : secondNotes).push_back(event.uData1);
    }
    ASSERT_EQ(firstNotes.size(), kTracks);
    ASSERT_EQ(secondNotes.size(), kTracks);
    for (int i = 0; i < kTracks; ++i)
    {
        EXPECT_EQ(firstNotes[i], kTracks - 1 - i);
        EXPECT_EQ(secondNotes[i], i);
    }
}

TEST_F(MidiFileTest, RunningStatusIsUsedInTheStream)
{
    const Bytes file =
        Smf(0, 96, {Cat({{0x00, 0x90, 0x3C, 0x64, 0x10, 0x90, 0x3E, 0x64, 0x10, 0x3C, 0x00, 0x10, 0x3E, 0x00},
                         kEndOfTrack})});
    EXPECT_EQ(Convert(file), Cat({StreamHeader(96),
                                  {0x00, 0x90, 0x3C, 0x64, 0x10, 0x3E, 0x64, 0x10, 0x3C, 0x00, 0x10, 0x3E, 0x00},
                                  kEndOfTrack}));
}

TEST_F(MidiFileTest, DataBytesWithTheTopBitSetKeepTheirStatusInTheStream)
{
    // Files may carry such bytes; left without a status, they would be read
    // back as one, and every later event of the stream with them.
    const Bytes events{0x00, 0xC2, 0x05, 0x10, 0xC2, 0x9B, 0x10, 0x91, 0xC0, 0x64, 0x10, 0xFF, 0x2F, 0x00};
    const Bytes stream = Convert(Smf(0, 96, {events}));
    EXPECT_EQ(stream, Cat({StreamHeader(96), events, {0x00, 0x81, 0xC0, 0x00}}));
    // The same for a note closed at the end behind another of its channel.
    const Bytes stuck{0x00, 0x91, 0x3C, 0x64, 0x00, 0x91, 0xC0, 0x64, 0x10, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(Convert(Smf(0, 96, {stuck})),
              Cat({StreamHeader(96), stuck, {0x00, 0x81, 0x3C, 0x00, 0x00, 0x81, 0xC0, 0x00}}));

    DvMidiFile midi;
    ASSERT_EQ(Validate(Smf(0, 96, {events}), midi), DV_Success);
    std::vector<DvMidiFile::DvMidiFileEvent> decoded;
    ASSERT_EQ(midi.GetEvents(decoded), DV_Success);
    ASSERT_EQ(decoded.size(), 5u);
    EXPECT_EQ(decoded[1].uType, 0xC0);
    EXPECT_EQ(decoded[1].uData1, 0x9B);
    EXPECT_EQ(decoded[4].uType, 0x80);
    EXPECT_EQ(decoded[4].uData1, 0xC0);
}

TEST_F(MidiFileTest, NotesAndPedalsLeftOnAreClosedAtTheEnd)
{
    struct Case
    {
        const char* szName;
        Bytes events;
        Bytes tail; // what follows the track's own events and End of Track
    };
    const Case cases[] = {
        {"one stuck note", {0x00, 0x91, 0x3C, 0x64, 0x10, 0xFF, 0x2F, 0x00}, {0x00, 0x81, 0x3C, 0x00}},
        {"two stuck notes on one channel",
         {0x00, 0x91, 0x3C, 0x64, 0x00, 0x3C, 0x64, 0x10, 0xFF, 0x2F, 0x00},
         {0x00, 0x81, 0x3C, 0x00, 0x00, 0x3C, 0x00}},
        {"one of two equal notes released",
         {0x00, 0x91, 0x3C, 0x64, 0x00, 0x3C, 0x64, 0x08, 0x81, 0x3C, 0x00, 0x08, 0xFF, 0x2F, 0x00},
         {0x00, 0x81, 0x3C, 0x00}},
        {"notes on two channels, oldest first",
         {0x00, 0x91, 0x3C, 0x64, 0x00, 0x92, 0x3E, 0x64, 0x00, 0x91, 0x40, 0x64, 0x10, 0xFF, 0x2F, 0x00},
         {0x00, 0x81, 0x3C, 0x00, 0x00, 0x82, 0x3E, 0x00, 0x00, 0x81, 0x40, 0x00}},
        {"all notes off clears the channel",
         {0x00, 0x91, 0x3C, 0x64, 0x00, 0x92, 0x3E, 0x64, 0x08, 0xB1, 0x7B, 0x00, 0x08, 0xFF, 0x2F, 0x00},
         {0x00, 0x82, 0x3E, 0x00}},
        {"pedal left down on channel 3", {0x00, 0xB3, 0x40, 0x7F, 0x10, 0xFF, 0x2F, 0x00}, {0x00, 0xB3, 0x40, 0x00}},
        {"pedal released", {0x00, 0xB3, 0x40, 0x7F, 0x08, 0xB3, 0x40, 0x3F, 0x08, 0xFF, 0x2F, 0x00}, {}},
        {"pedals before notes",
         {0x00, 0x95, 0x30, 0x40, 0x00, 0xB5, 0x40, 0x40, 0x00, 0xB2, 0x40, 0x7F, 0x10, 0xFF, 0x2F, 0x00},
         {0x00, 0xB2, 0x40, 0x00, 0x00, 0xB5, 0x40, 0x00, 0x00, 0x85, 0x30, 0x00}},
    };
    for (const Case& c : cases)
    {
        const Bytes stream = Convert(Smf(0, 96, {c.events}));
        ASSERT_GE(stream.size(), 6 + 3 + c.tail.size()) << c.szName;
        const Bytes tail(stream.end() - static_cast<std::ptrdiff_t>(c.tail.size()), stream.end());
        EXPECT_EQ(tail, c.tail) << c.szName;
        // The closing events follow the track's End of Track directly.
        const Bytes before(stream.end() - static_cast<std::ptrdiff_t>(c.tail.size()) - 3,
                           stream.end() - static_cast<std::ptrdiff_t>(c.tail.size()));
        EXPECT_EQ(before, (Bytes{0xFF, 0x2F, 0x00})) << c.szName;
    }

    DvMidiFile midi;
    ASSERT_EQ(Validate(Smf(0, 96, {cases[1].events}), midi), DV_Success);
    DvMidiInfo info;
    ASSERT_TRUE(midi.GetMidiInfo(info));
    EXPECT_EQ(info.uEventCount, 5u); // two notes, End of Track, two closing Note Offs
}

TEST_F(MidiFileTest, TempoChanges)
{
    const Bytes notes{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00};
    struct Case
    {
        const char* szName;
        Bytes events;
        Bytes expected; // whole stream
        double dTempo;
        std::uint64_t uLength;
    };
    const Case cases[] = {
        {"500000 us at tick 0", Cat({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}, notes, kEndOfTrack}),
         Cat({StreamHeader(96), notes, kEndOfTrack}), 120.0, 0x60},
        {"1000000 us at tick 0 sets the stream tempo",
         Cat({{0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}, notes, kEndOfTrack}),
         Cat({StreamHeader(96, {0x00, 0x00, 0x70, 0x42}), notes, kEndOfTrack}), 60.0, 0x60},
        {"60 bpm after time has passed doubles later delta times",
         Cat({notes, {0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x20, 0x90, 0x3C, 0x64, 0x20, 0x80, 0x3C, 0x00},
              kEndOfTrack}),
         Cat({StreamHeader(96), notes, {0x40, 0x90, 0x3C, 0x64, 0x40, 0x80, 0x3C, 0x00}, kEndOfTrack}), 120.0,
         0x60 + 0x80},
        {"a tempo of 0 at tick 0 is ignored", Cat({{0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00}, notes, kEndOfTrack}),
         Cat({StreamHeader(96), notes, kEndOfTrack}), 120.0, 0x60},
        {"a tempo of 0 later is ignored",
         Cat({notes, {0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00, 0x20, 0x90, 0x3C, 0x64, 0x20, 0x80, 0x3C, 0x00},
              kEndOfTrack}),
         Cat({StreamHeader(96), notes, {0x20, 0x90, 0x3C, 0x64, 0x20, 0x80, 0x3C, 0x00}, kEndOfTrack}), 120.0,
         0x60 + 0x40},
    };
    for (const Case& c : cases)
    {
        const Bytes file = Smf(0, 96, {c.events});
        EXPECT_EQ(Convert(file), c.expected) << c.szName;
        DvMidiFile midi;
        ASSERT_EQ(Validate(file, midi), DV_Success) << c.szName;
        DvMidiInfo info;
        ASSERT_TRUE(midi.GetMidiInfo(info));
        EXPECT_EQ(info.dTempo, c.dTempo) << c.szName;
        EXPECT_EQ(info.uLength, c.uLength) << c.szName;
    }
}

TEST_F(MidiFileTest, DroppedEventsPassTheirTimeOn)
{
    // Text meta, time signature and system-exclusive events between the notes.
    const Bytes file = Smf(0, 96, {Cat({{0x00, 0x90, 0x3C, 0x64,                                //
                                         0x10, 0xFF, 0x01, 0x02, 'h', 'i',                      //
                                         0x20, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08,        //
                                         0x30, 0xF0, 0x03, 0x7E, 0x01, 0xF7,                    //
                                         0x40, 0x80, 0x3C, 0x00},
                                        kEndOfTrack})});
    EXPECT_EQ(Convert(file), Cat({StreamHeader(96), {0x00, 0x90, 0x3C, 0x64, 0x81, 0x20, 0x80, 0x3C, 0x00}, kEndOfTrack}));
}

TEST_F(MidiFileTest, AStreamWithoutTimeGetsAClosingMarker)
{
    const Bytes file = Smf(0, 96, {Cat({{0x00, 0x90, 0x3C, 0x64}, kEndOfTrack})});
    EXPECT_EQ(Convert(file),
              Cat({StreamHeader(96), {0x00, 0x90, 0x3C, 0x64}, kEndOfTrack, {0x00, 0x80, 0x3C, 0x00, 0x10, 0xFF, 0x2F}}));

    DvMidiFile midi;
    ASSERT_EQ(Validate(file, midi), DV_Success);
    DvMidiInfo info;
    ASSERT_TRUE(midi.GetMidiInfo(info));
    EXPECT_EQ(info.uLength, 1u);
    EXPECT_EQ(info.uEventCount, 3u);
    std::vector<DvMidiFile::DvMidiFileEvent> events;
    ASSERT_EQ(midi.GetEvents(events), DV_Success);
    ASSERT_EQ(events.size(), 4u); // the marker is decoded as one more event
    EXPECT_EQ(events[3].uType, 0xFF);
    EXPECT_EQ(events[3].uChannel, 15);
    EXPECT_EQ(events[3].uData1, 0x2F);
    EXPECT_EQ(events[3].uData2, 0);
    EXPECT_EQ(events[3].uDelta, 16u);
}

TEST_F(MidiFileTest, EndOfTrackIsWrittenInItsPlainForm)
{
    // An End of Track carrying a data byte is still three bytes in the stream.
    const Bytes file = Smf(0, 96, {{0x00, 0x90, 0x3C, 0x64, 0x10, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x01, 0x55}});
    EXPECT_EQ(Convert(file),
              Cat({StreamHeader(96), {0x00, 0x90, 0x3C, 0x64, 0x10, 0x80, 0x3C, 0x00}, kEndOfTrack}));
}

TEST_F(MidiFileTest, ValidateNeedsAnOpenFileAndReadsItOnce)
{
    DvMidiFile unopened;
    EXPECT_EQ(unopened.Validate(), DV_InvalidFile);
    EXPECT_EQ(unopened.GetLastError(), 1u);
    std::vector<DvMidiFile::DvMidiFileEvent> events;
    EXPECT_EQ(unopened.GetEvents(events), DV_Fail);

    DvMidiFile missing;
    EXPECT_EQ(missing.Open(MidiPath(m_dir.Sub("missing.mid"))), DV_FileNotFound);

    // A sparse file just over 4 GiB: refused rather than read at its low 32 bits.
    const std::string huge = m_dir.Sub("huge.mid");
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, 0x100000010ull);
    DvMidiFile tooLarge;
    EXPECT_EQ(tooLarge.Open(MidiPath(huge)), DV_InvalidFile);

    DvMidiFile twice;
    ASSERT_EQ(Validate(Smf(0, 96, {kEndOfTrack}), twice), DV_Success);
    EXPECT_EQ(twice.Validate(), DV_InvalidFile); // nothing left to read
    EXPECT_EQ(twice.GetLastError(), 1u);
    EXPECT_FALSE(twice.IsValidateOk());

    // Release frees the copy: the information is gone, nothing dangles.
    DvMidiFile released;
    ASSERT_EQ(Validate(Smf(0, 96, {kEndOfTrack}), released), DV_Success);
    released.Release();
    DvMidiInfo info;
    EXPECT_FALSE(released.GetMidiInfo(info));
    EXPECT_EQ(released.GetEvents(events), DV_Fail);
    EXPECT_EQ(released.Convert(MidiPath(m_dir.Sub("released.zmid"))), DV_Fail);
}

TEST_F(MidiFileTest, ConvertReplacesTheTargetWholeOrNotAtAll)
{
    const Bytes good = Smf(0, 96, {Cat({{0x00, 0x90, 0x3C, 0x64, 0x10, 0x80, 0x3C, 0x00}, kEndOfTrack})});
    const Bytes expected = Cat({StreamHeader(96), {0x00, 0x90, 0x3C, 0x64, 0x10, 0x80, 0x3C, 0x00}, kEndOfTrack});

    // The folder is created; a longer old file is replaced whole.
    const std::string target = m_dir.Sub("media/sub/song.zmid");
    fs::create_directories(m_dir.Sub("media/sub"));
    std::ofstream(target) << std::string(200, 'x');
    {
        DvMidiFile midi;
        ASSERT_EQ(midi.Open(MidiPath(Write(good))), DV_Success);
        ASSERT_EQ(midi.Convert(MidiPath(target)), DV_Success);
        EXPECT_EQ(midi.Convert(za::Path(L"")), DV_Fail);
    }
    EXPECT_EQ(ReadBytes(target), expected);

    const std::string fresh = m_dir.Sub("new/folder/song.zmid");
    {
        DvMidiFile midi;
        ASSERT_EQ(midi.Open(MidiPath(Write(good))), DV_Success);
        ASSERT_EQ(midi.Convert(MidiPath(fresh)), DV_Success);
    }
    EXPECT_EQ(ReadBytes(fresh), expected);

    // Validate, then Convert, reuses the stream built by validation.
    {
        DvMidiFile midi;
        ASSERT_EQ(Validate(good, midi), DV_Success);
        ASSERT_EQ(midi.Convert(MidiPath(fresh)), DV_Success);
        EXPECT_EQ(ReadBytes(fresh), expected);
    }

    // A failed conversion leaves the existing target as it was and no stray file.
    Bytes bad = good;
    bad.push_back(0);
    {
        DvMidiFile midi;
        ASSERT_EQ(midi.Open(MidiPath(Write(bad))), DV_Success);
        EXPECT_EQ(midi.Convert(MidiPath(target)), DV_Fail);
    }
    EXPECT_EQ(ReadBytes(target), expected);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.Sub("media/sub")), fs::directory_iterator()), 1);

    // An empty file converts to nothing.
    DvMidiFile empty;
    ASSERT_EQ(empty.Open(MidiPath(Write({}, "empty.mid"))), DV_Success);
    EXPECT_EQ(empty.Convert(MidiPath(target)), DV_Fail);
    EXPECT_EQ(ReadBytes(target), expected);
}

TEST_F(MidiFileTest, ConvertFailsWhenTheTargetCannotBeWritten)
{
    const Bytes good = Smf(0, 96, {Cat({{0x00, 0x90, 0x3C, 0x64, 0x10, 0x80, 0x3C, 0x00}, kEndOfTrack})});
    // A file stands where the target's folder should be.
    std::ofstream(m_dir.Sub("blocker")) << "x";
    DvMidiFile midi;
    ASSERT_EQ(midi.Open(MidiPath(Write(good))), DV_Success);
    EXPECT_EQ(midi.Convert(MidiPath(m_dir.Sub("blocker/song.zmid"))), DV_Fail);
}
