// Feeds arbitrary bytes to the MIDI file parser the way validation and the
// event listing use it: header, every event in merge order, the merged stream
// and its decoding back into events.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/audio/DvMidiParseAt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_pData, std::size_t in_uSize)
{
    if (in_uSize > (1u << 20))
        return 0;
    // A copy of exactly the input's size, so that any read past it is caught.
    std::vector<std::uint8_t> copy(in_pData, in_pData + in_uSize);

    DvMidiParseAt parser;
    parser.SetInput(copy.data(), static_cast<std::uint32_t>(copy.size()));
    parser.ParseHeader();
    if (!(parser.GetFlags() & DvMidiParseAt::Flag_WellFormed))
        return 0;

    if (parser.Rewind())
    {
        while (DvMidiTrackCursor* pCursor = parser.NextTrack())
        {
            parser.Step(*pCursor);
            if (!DvMidiParseAt::Advance(*pCursor))
                break;
        }
    }

    std::vector<std::uint8_t> stream(copy.size() * 2 + 1024);
    std::uint32_t uLength = static_cast<std::uint32_t>(stream.size());
    if (!parser.WriteStream(stream.data(), uLength))
        return 0;
    if (uLength < 6 || std::memcmp(stream.data(), parser.GetStream(), uLength) != 0)
        __builtin_trap();

    parser.RewindStream();
    DvMidiTrackCursor& cursor = parser.GetStreamCursor();
    std::uint32_t uEvents = 0;
    while (cursor.pPosition)
    {
        ++uEvents;
        DvMidiParseAt::Advance(cursor);
    }
    // Every event written is decoded again, plus at most the closing marker.
    if (uEvents != parser.GetEventCount() && uEvents != parser.GetEventCount() + 1)
        __builtin_trap();
    return 0;
}
