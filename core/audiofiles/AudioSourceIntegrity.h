#pragma once
// What no longer fits an audio-file source's original file (missing or empty file, loop or trim
// points outside it, a crossfade or fade longer than its room, an HDR envelope drawn for another
// duration, a channel override that does not match), the texts shown for each issue, and the
// repair of the properties behind them as one undo step.
#include <cstdint>
#include <vector>

#include "core/objectmodel/PropertyDescriptor.h"
#include "base/strings/StdStr.h"

class IAudioSource;

namespace AudioSourcesHelpers
{
enum IntegrityId : std::uint32_t
{
    MissingFile = 0,
    InvalidFile = 1,
    InvalidMidiFile = 2,
    LoopStartOutOfRange = 3,
    LoopEndOutOfRange = 4,
    EmptyLoopRegion = 5,
    TrimBeginOutOfRange = 6,
    TrimEndOutOfRange = 7,
    EmptyTrimRegion = 8,
    CrossfadeTooLong = 9,
    CrossfadeWithoutLoop = 10,
    FadeInTooLong = 11,
    FadeOutTooLong = 12,
    HdrEnvelopeDurationMismatch = 13,
    ChannelConfigMismatch = 14,
};

// Appends the source's issues on the platform in the order of the ids. A missing file gives
// only MissingFile, a file without duration only InvalidFile; loop points are checked only
// under a sound. Nothing for null.
void GetIntegrityAudit(IAudioSource* in_pSource, const GUID& in_platform, std::vector<IntegrityId>& io_issues);
// The issue's message, localised. For an id outside the table, the text passed in, localised.
void GetIntegrityMessage(std::uint32_t in_id, CStdStr<wchar_t>& io_text);
// What a repair does for the issue, localised; the same fallback as GetIntegrityMessage.
void GetIntegrityComment(std::uint32_t in_id, CStdStr<wchar_t>& io_text);
// Repairs the properties behind the issues whose bits (1 << id) are set, as one undo step. A
// loop that the file held keeps playing the same region. Nothing for null.
void RepairProperties(IAudioSource* in_pSource, const GUID& in_platform, std::uint32_t in_repairMask);
// Whether "ChannelConfigOverride" is set and names another channel count than the readable
// file has; false when the file cannot be read.
bool HasInvalidChannelConfigOverride(IAudioSource* in_pSource);
} // namespace AudioSourcesHelpers
