#pragma once
// What the audio-node layers ask of the audio-file sources below them.
class IZObject;

namespace AudioSourcesHelpers
{
// Removes the "HdrEnvelope" curve of the object (when it is an audio-file source) and of every
// audio-file source below it while that curve is still its owner's generated default, so that
// it is made again from the current envelope settings. Edited curves stay; null does nothing.
void ResetDescendantDefaultHdrEnvelopes(IZObject* in_pObject);
} // namespace AudioSourcesHelpers
