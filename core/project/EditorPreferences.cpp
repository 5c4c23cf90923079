#include "core/project/EditorPreferences.h"

#include "core/repository/services/ProjectSettingReaders.h"
#include "core/services/constants/PropNames.h"

namespace
{
bool EditorPrefsUseUserSettings()
{
    return ProjectSettingReaders::GetBool(PropNames::EventCreationSettingsOverride, true);
}
} // namespace

bool EditorPreferences::GetBoolSetting(const ROString& in_name)
{
    return ProjectSettingReaders::GetBool(in_name, EditorPrefsUseUserSettings());
}

std::int16_t EditorPreferences::GetInt16Setting(const ROString& in_name)
{
    return ProjectSettingReaders::GetInt16(in_name, EditorPrefsUseUserSettings());
}

bool EditorPreferences::IsUseActionNameForEvent()
{
    return GetBoolSetting(PropNames::UseActionNameForEvent);
}

bool EditorPreferences::IsEventActionNamePrefix()
{
    return GetInt16Setting(PropNames::EventActionNamePosition) == 0;
}

bool EditorPreferences::IsEventActionNameSuffix()
{
    return GetInt16Setting(PropNames::EventActionNamePosition) == 1;
}

bool EditorPreferences::IsModifyEventNameCase()
{
    return GetBoolSetting(PropNames::EventNameModifyCase);
}

bool EditorPreferences::IsEventNameCaseAllLower()
{
    return GetInt16Setting(PropNames::EventNameCaseType) == 0;
}

bool EditorPreferences::IsEventNameCaseAllUpper()
{
    return GetInt16Setting(PropNames::EventNameCaseType) == 1;
}
