#pragma once
// Readers of one platform-independent project setting, for the editor preferences: from the
// user project settings (in_bUserSettings true) or from the project object.
#include <cstdint>

#include "base/strings/ROString.h"

namespace ProjectSettingReaders
{
// The setting as a boolean; false without a project manager, settings object or readable value.
bool GetBool(const ROString& in_name, bool in_bUserSettings);
// The setting as a signed 16-bit number; 0 when it cannot be read.
std::int16_t GetInt16(const ROString& in_name, bool in_bUserSettings);
} // namespace ProjectSettingReaders
