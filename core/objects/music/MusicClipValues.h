#pragma once
// What the items on a sub-track share without their template: the names of their time and fade
// properties, the time rules' numbers and the span test.
#include "base/strings/ROString.h"

namespace MusicClipValues
{
// The end put after a begin that reached it.
constexpr double kMinimumGapMs = 10.0;
// Tolerance of the time comparisons (2^-23).
constexpr double kTimeEpsilon = 1.1920928955078125e-07;
// The length given at load to a clip found without one.
constexpr double kRepairedLengthMs = 1000.0;

const ROString& PlayAtName();
const ROString& BeginTrimName();
const ROString& EndTrimName();
const ROString& FadeInDurationName();
const ROString& FadeOutDurationName();
const ROString& FadeInShapeName();
const ROString& FadeOutShapeName();
const ROString& FadeInModeName();
const ROString& FadeOutModeName();
// The properties with automation curves on an audio clip.
const ROString& VolumeName();
const ROString& LowpassName();
const ROString& HighpassName();

// The notification of a time property ("SequenceItemPlayAtChanged", ...); null for any other.
const ROString* TimeNotificationOf(const ROString& in_name);
// Whether the property is one of the audio clip's six fade properties.
bool IsFadeProperty(const ROString& in_name);
// Whether the span [in_begin, in_end] of a source repeated every in_duration ms crosses a
// repetition boundary; false for a duration of 0 or less.
bool IsSpanLooped(double in_begin, double in_end, double in_duration);
} // namespace MusicClipValues
