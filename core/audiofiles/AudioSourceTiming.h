#pragma once
// The effective trim, loop, crossfade and fade values of an audio-file source on one platform,
// as every reader of them (conversion, engine bridge, integrity check, editors) must see them.
// The stored values may be unset (negative), out of range or crossed; these turn them into
// positions inside the file. Without a readable file the duration is 0 and the region empty.
#include <cstdint>

#include "core/objectmodel/PropertyDescriptor.h"
#include "base/strings/ROString.h"

class IAudioSource;
class IManagedFile;
class IZObject;

namespace AudioSourcesHelpers
{
// The property of the platform as a double; 0 when the source has no value for it.
double GetSourcePropertyDouble(const IAudioSource* in_pSource, const ROString& in_name, const GUID& in_platform);
// The property of the platform as a boolean; false when the source has no value for it.
bool GetSourcePropertyBool(const IAudioSource* in_pSource, const ROString& in_name, const GUID& in_platform);

// Begin B: "TrimBegin" within 0 .. D (unset gives 0). End E: "TrimEnd" at most D (unset gives
// D). E is not forced to be at or after B.
void GetTrimValues(IAudioSource* in_pSource, const GUID& in_platform, double& out_begin, double& out_end);
// E when x > E, else B when x < B, else x.
double ClampToTrim(IAudioSource* in_pSource, const GUID& in_platform, double in_position);
// E - B: the length of the trimmed region; negative when the trims cross.
double GetTrimmedDuration(const GUID& in_platform, IAudioSource* in_pSource);
// The loop that plays: "LoopBegin"/"LoopEnd" with the loop override, else the file's loop; an
// unset bound (or no loop at all) gives the trim bound, any other is clamped into the region.
void GetLoopValues(IAudioSource* in_pSource, const GUID& in_platform, double& out_loopBegin, double& out_loopEnd);
// Seconds: 0 without the loop override or a positive "CrossfadeDuration" (milliseconds);
// else at most the loop's length, and at most twice the room between the loop and either trim
// bound.
double GetCrossfadeDuration(IAudioSource* in_pSource, const GUID& in_platform);
// "FadeInDuration" and "FadeOutDuration", each lowered to E - B when longer.
void GetFadeInOutDurations(IAudioSource* in_pSource, const GUID& in_platform, double& out_fadeIn, double& out_fadeOut);
// For the converter and the engine bridge: the loop start from the trimmed start and the room
// from the loop end to the trim end (each moved by half the crossfade), B, and D - E.
void GetTrimLoopInfoForExport(IAudioSource* in_pSource, const GUID& in_platform, double& out_loopStart,
                              double& out_loopEndToTrimEnd, double& out_trimBegin, double& out_trimmedAtEnd);
// The start (play cursor) position in milliseconds, within 0 .. D x 1000.
void GetStartPos(IAudioSource* in_pSource, const GUID& in_platform, double& out_positionMs);
// Sets the start position, clamped to the trim region by the source; the platform is not used.
void SetStartPos(IAudioSource* in_pSource, const GUID& in_platform, double in_positionMs);
// Whether the converted file of the managed file's owner (an audio-file source) gets loop
// points of its own: always under a music track or a source plug-in, under a sound when the
// sound loops on the platform, never elsewhere (nor without owner or parent).
bool NeedFixLoopPoints(const IManagedFile* in_pFile, const GUID& in_platform);
// The rate a conversion really uses: within 300 .. 48000 Hz, then through the platform's
// restriction of the conversion settings' "SampleRate" and the conversion plug-in's own
// "SampleRate" restriction, each when there is one.
std::uint32_t ValidateSampleRate(const GUID& in_platform, std::uint32_t in_pluginId, std::uint32_t in_sampleRate);
// Sets the property of the platform to its declared default, with undo. False when the source
// declares no default for it or the value was already the default.
bool ResetPropertyToDefault(IAudioSource* in_pSource, const ROString& in_name, const GUID& in_platform);
// Resets the trims, loop, crossfade and fades of the platform and removes the "HdrEnvelope"
// curve, as one undo step "Reset Audio Source". Nothing for null.
void ResetProperties(IAudioSource* in_pSource, const GUID& in_platform);
} // namespace AudioSourcesHelpers
