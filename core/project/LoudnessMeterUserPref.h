#pragma once
// The loudness meter's preferences, with their typed defaults, and the default output channel
// mask handed to the sound engine.
#include <cstdint>

#include "base/data/Variant.h"
#include "base/strings/ROString.h"
#include "core/services/globals/GlobalNames.h"

namespace LoudnessMeterUserPref
{
// The section of every loudness meter value.
inline constexpr const wchar_t* k_csLocation = UserPrefNames::k_szLoudnessMeterSection;

// The stored value with the type of the key's default (a double, or an unsigned 32-bit number
// with type code 19), the default when nothing of that type is stored; an empty variant for a
// key the meter does not know.
za::Variant GetValue(const ROString& in_key);
// The key's default; an empty variant for an unknown key.
za::Variant GetDefaultValue(const ROString& in_key);
// Stores a double or an unsigned 32-bit value under any key; other types are ignored.
void SetValue(const ROString& in_key, const za::Variant& in_value);
} // namespace LoudnessMeterUserPref

namespace SoundEngineUserPrefs
{
// No explicit channel configuration.
inline std::uint32_t GetDefaultChannelMask()
{
    return 0;
}
} // namespace SoundEngineUserPrefs
