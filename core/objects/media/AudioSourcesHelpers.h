#pragma once
// What the audio-node layers ask of the audio-file sources below them.
#include <cstdint>
#include <vector>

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

// How a label's text gave its bytes.
enum class MarkerContentType : std::uint32_t
{
    Text = 0,   // the bytes are the text in UTF-8
    Binary = 1, // the text was "base64:" and the Base64 of the bytes
};
// Starts the text of a label whose bytes are not text.
inline constexpr const wchar_t* kBase64LabelPrefix = L"base64:";

// A cue label's in_uSize bytes as text: UTF-8 (a closing NUL or two kept), or "base64:" with
// the Base64 of all the bytes when one is a control character other than tab, line feed or
// carriage return (a NUL before the last two included) or not ASCII. Empty for null.
CStdStr<wchar_t> MarkerLabelToText(const char* in_pLabel, std::uint32_t in_uSize);
// Replaces the bytes with those of the label's text: the decoded Base64 after "base64:" and a
// NUL (Binary), else the UTF-8 of the text without NUL (Text).
MarkerContentType TextToMarkerLabel(const CStdStr<wchar_t>& in_text, std::vector<char>& out_bytes);
} // namespace AudioSourcesHelpers
