#pragma once
// The event-naming options used when events are created from objects. They are project
// settings: read from the user project settings when "EventCreationSettingsOverride" is set
// there, from the project otherwise. Without a project manager every option reads false or 0.
#include <cstdint>

#include "base/strings/ROString.h"

namespace EditorPreferences
{
bool IsUseActionNameForEvent();
// "EventActionNamePosition" 0 (prefix) or 1 (suffix).
bool IsEventActionNamePrefix();
bool IsEventActionNameSuffix();
bool IsModifyEventNameCase();
// "EventNameCaseType" 0 (all lower case) or 1 (all upper case).
bool IsEventNameCaseAllLower();
bool IsEventNameCaseAllUpper();

// The setting from the object the override chooses; false or 0 when it cannot be read.
bool GetBoolSetting(const ROString& in_name);
std::int16_t GetInt16Setting(const ROString& in_name);
} // namespace EditorPreferences
