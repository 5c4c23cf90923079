#pragma once
// Language ids: the 32-bit numbers that name a folder of audio files. 0 is no language; a
// project language is named by its short id, a plug-in with data by its plug-in id, and the
// three internal languages by the fixed FNV-1 hashes of their lower-case names. Every function
// reads the open project and the plug-in registry as they are; both may be absent.
#include <cstdint>

#include "base/strings/StdStr.h"

class IZObject;

namespace AudioFileLanguages
{
inline constexpr std::uint32_t k_uSfxId = 0x17705D3Eu;      // "sfx"
inline constexpr std::uint32_t k_uExternalId = 0x55F451CCu; // "external"
inline constexpr std::uint32_t k_uMixedId = 0xBAC63B5Au;    // "mixed"

// The project language's name, else the name of the plug-in whose id matches ignoring the low
// 4 bits, else empty.
CStdStr<wchar_t> GetLanguageName(std::uint32_t in_languageId);
// "<name> (Reference)".
CStdStr<wchar_t> GetReferenceLanguageName(std::uint32_t in_languageId);
// The project's language object (no reference added); null when none has the id.
IZObject* GetLanguage(std::uint32_t in_languageId);
// The first project language named so ignoring ASCII case, else the id of the plug-in with data
// named exactly so, else 0.
std::uint32_t GetLanguageID(const CStdStr<wchar_t>& in_name);
// Whether a project language has the id (false for plug-ins and without a project).
bool IsLanguage(std::uint32_t in_languageId);
bool IsInternalLanguage(std::uint32_t in_languageId);
// Exact comparison with "SFX", "Mixed" and "External".
bool IsInternalLanguage(const CStdStr<wchar_t>& in_name);
// A language's name becomes a folder among the original files: false for an empty name, "." or
// "..", or one with a separator, a drive colon or a control character.
bool IsSafeLanguageName(const CStdStr<wchar_t>& in_name);
} // namespace AudioFileLanguages
