#include "core/objects/project/ZUserPreferences.h"

namespace
{
const std::uint32_t kUserPreferencesClassId = 0x460010u;
}

ZUserPreferences::ZUserPreferences(std::uint32_t in_creationFlags) : Base(&kUserPreferencesClassId, in_creationFlags)
{
}
