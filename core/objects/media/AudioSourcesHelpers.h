#pragma once
// What the audio-node layers ask of the audio-file sources below them.
#include <cstdint>

#include "base/strings/StdStr.h"

class IZObject;

namespace AudioSourcesHelpers
{
// Removes the "HdrEnvelope" curve of the object (when it is an audio-file source) and of every
// audio-file source below it while that curve is still its owner's generated default, so that
// it is made again from the current envelope settings. Edited curves stay; null does nothing.
void ResetDescendantDefaultHdrEnvelopes(IZObject* in_pObject);
} // namespace AudioSourcesHelpers

namespace AudioSourcesHelpers
{
// Whether a source's file path, relative to its originals folder, stays inside that folder once
// '.' and '..' are resolved (either separator). False for an empty path, an absolute or drive
// path, control characters, or one that ends on a folder ("", "." or ".." as its last part).
bool IsSafeSourceFilePath(const CStdStr<wchar_t>& in_relativePath);

// A cue label as a file stores it (UTF-8, up to its first NUL or in_uSize bytes) as text;
// empty for null.
CStdStr<wchar_t> MarkerLabelToText(const char* in_pLabel, std::uint32_t in_uSize);
// Whether the source's converted file gets loop points of its own: always under a music track
// or a source plug-in, under a sound when the sound loops, never elsewhere.
bool NeedFixLoopPoints(const IZObject* in_pSource);
} // namespace AudioSourcesHelpers
