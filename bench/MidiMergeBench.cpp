// Validating a MIDI file and merging its tracks into the media stream, for
// files of few long tracks and of many short ones (a file may declare up to
// 65535 tracks): the time per event must not grow with the number of tracks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/audio/DvMidiParseAt.h"

namespace
{
void PutVarLen(std::vector<std::uint8_t>& io_bytes, std::uint32_t in_uValue)
{
    std::uint8_t groups[4];
    int iCount = 0;
    do
    {
        groups[iCount++] = static_cast<std::uint8_t>(in_uValue & 0x7F);
        in_uValue >>= 7;
    } while (in_uValue != 0);
    while (iCount > 1)
        io_bytes.push_back(static_cast<std::uint8_t>(groups[--iCount] | 0x80));
    io_bytes.push_back(groups[0]);
}

void PutBe(std::vector<std::uint8_t>& io_bytes, std::uint32_t in_uValue, int in_iBytes)
{
    for (int i = in_iBytes - 1; i >= 0; --i)
        io_bytes.push_back(static_cast<std::uint8_t>(in_uValue >> (8 * i)));
}

// in_uTracks tracks of in_uNotes notes each, every track on its own offset so
// that the tracks interleave.
std::vector<std::uint8_t> MakeFile(std::uint32_t in_uTracks, std::uint32_t in_uNotes)
{
    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    PutBe(file, in_uTracks, 2);
    PutBe(file, 96, 2);
    for (std::uint32_t t = 0; t < in_uTracks; ++t)
    {
        std::vector<std::uint8_t> track;
        for (std::uint32_t n = 0; n < in_uNotes; ++n)
        {
            PutVarLen(track, n == 0 ? t % 97 : 24);
            track.insert(track.end(), {0x90, static_cast<std::uint8_t>(n % 128), 0x40});
            PutVarLen(track, 24);
            track.insert(track.end(), {0x80, static_cast<std::uint8_t>(n % 128), 0x00});
        }
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        PutBe(file, static_cast<std::uint32_t>(track.size()), 4);
        file.insert(file.end(), track.begin(), track.end());
    }
    return file;
}

void BM_MidiValidateAndMerge(benchmark::State& state)
{
    const auto uTracks = static_cast<std::uint32_t>(state.range(0));
    const std::uint32_t uNotes = 65536 / uTracks;
    const std::vector<std::uint8_t> file = MakeFile(uTracks, uNotes);
    std::vector<std::uint8_t> stream(file.size() * 2 + 1024);
    for (auto _ : state)
    {
        DvMidiParseAt parser;
        parser.SetInput(file.data(), static_cast<std::uint32_t>(file.size()));
        parser.ParseHeader();
        parser.Rewind();
        while (DvMidiTrackCursor* pCursor = parser.NextTrack())
        {
            parser.Step(*pCursor);
            DvMidiParseAt::Advance(*pCursor);
        }
        auto uLength = static_cast<std::uint32_t>(stream.size());
        benchmark::DoNotOptimize(parser.WriteStream(stream.data(), uLength));
    }
    state.SetItemsProcessed(state.iterations() * uTracks * (uNotes * 2 + 1));
}
} // namespace

BENCHMARK(BM_MidiValidateAndMerge)->Arg(1)->Arg(16)->Arg(1024)->Arg(16384)->Unit(benchmark::kMillisecond);
