#pragma once
// The analysis data file kept beside an audio file (see BuildDataFileName of
// the engine). Layout, all numbers little-endian:
//   "ZWAD", u32 version (1),
//   u64 size and i64 last-write time (seconds since 1970) of the audio file
//   the data was computed from, u32 channel count, u32 frame count,
//   u32 sample rate, u32 section count,
//   then per section: u32 analysis type, u64 payload size, the payload.
// A section of a type that this version does not know is kept as it is.
#include <cstdint>
#include <vector>

#include "base/fs/Path.h"

class IDataDecipher;

namespace wavanalysis
{
struct Section
{
    std::uint32_t uType = 0;
    std::vector<std::uint8_t> bytes;
};

struct DataFile
{
    std::uint64_t uSourceSize = 0;
    std::int64_t iSourceTime = 0;
    std::uint32_t uChannels = 0;
    std::uint32_t uFrames = 0;
    std::uint32_t uSampleRate = 0;
    std::vector<Section> sections;

    // The section of that type, or null.
    const Section* Find(std::uint32_t in_uType) const;
    // True when size and time are those of the audio file as it is now (a
    // missing audio file never matches).
    bool Describes(const za::Path& in_source) const;
};

// Reads a whole data file; false when it is missing, unreadable or not a well
// formed file of this version (nothing else checked).
bool ReadDataFile(const za::Path& in_path, DataFile& out_file);

// Writes the data file atomically (a failure leaves no partial file and the
// old file, if any, in place) and gives it the last-write time of in_source,
// so that a file and its data carry the same time. False on any failure.
bool WriteDataFile(const za::Path& in_path, const DataFile& in_file, const za::Path& in_source);
} // namespace wavanalysis
