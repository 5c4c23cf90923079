#pragma once
// The audio sources below the objects a user selected, filtered by language, and the platform
// and language lists such walks take; the longest source below an object, through event
// actions to their targets.
#include <cstdint>
#include <set>
#include <vector>

#include "core/objectmodel/PropertyDescriptor.h"
#include "base/strings/GuidLess.h"

class IZObject;

namespace AudioSourcesHelpers
{
// Flags of a walk.
inline constexpr std::uint32_t kWalkActiveSourcesOnly = 0x1;
inline constexpr std::uint32_t kWalkStopAtFirst = 0x2;
inline constexpr std::uint32_t kWalkSkipValidPluginMedia = 0x4;
// Bits of a walk's result.
inline constexpr std::uint32_t kFoundVoice = 0x1;
inline constexpr std::uint32_t kFoundSfx = 0x2;
inline constexpr std::uint32_t kFoundSeveralInLanguage = 0x8;
inline constexpr std::uint32_t kFoundPluginMedia = 0x10;
inline constexpr std::uint32_t kFoundMidi = 0x20;

using GuidSet = std::set<GUID, GuidLess>;

// Appends the GUIDs of the sources at or below the object in the languages (a music track's
// and a plug-in's sources whatever their language) and returns what kinds were met. A visited
// set walks an object reached twice once. 0 and nothing for null.
std::uint32_t GetSpecificDescendantAudioSources(IZObject* in_pObject, const std::vector<std::uint32_t>& in_languages,
                                                std::uint32_t in_flags, std::vector<GUID>& io_sources,
                                                GuidSet* io_pVisited = nullptr);
// The walk below a container, sound, music track or plug-in (GetSpecificDescendantAudioSources
// for any object).
std::uint32_t CollectDescendantSources(IZObject* in_pObject, const std::vector<std::uint32_t>& in_languages,
                                       std::uint32_t in_flags, std::vector<GUID>& io_sources, GuidSet* io_pVisited);
// The result bits of a walk over the current language and SFX, active sources only, stopping
// at the first source; 0 for null.
std::uint32_t AnySpecificDescendantAudioSources(IZObject* in_pObject);
// Whether every GUID names an existing audio-file or plug-in media source; true for none.
bool IsAllAudioSources(const std::vector<GUID>& in_objects);
bool IsAudioSourceObject(const GUID& in_object);
// Replaces the list with the current platform, or every platform of the project in order.
void GetPlatformsList(std::vector<GUID>& out_platforms, bool in_bCurrentOnly);
// Replaces the list with the current language, or the project's languages in order without the
// internal ones; SFX always ends it.
void GetLanguagesList(std::vector<std::uint32_t>& out_languages, bool in_bCurrentOnly);
// Walks the object (a played event action leads to its target) and takes the audio-file source
// whose trimmed duration on the platform is above io_maxDuration, which then holds it.
void GetMaxDurationSource(IZObject* in_pObject, GUID& out_source, double& io_maxDuration, const GUID& in_platform,
                          std::uint32_t in_language);
} // namespace AudioSourcesHelpers
