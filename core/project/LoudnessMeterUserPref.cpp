#include "core/project/LoudnessMeterUserPref.h"

#include "base/strings/Utf8.h"
#include "core/project/IUserPreferences.h"
#include "core/services/globals/GlobalNames.h"

za::Variant LoudnessMeterUserPref::GetDefaultValue(const ROString& in_key)
{
    const UserPrefNames::PrefDefaults& defaults = UserPrefNames::GetLoudnessMeterDefaults();
    auto it = defaults.find(in_key);
    return it == defaults.end() ? za::Variant() : it->second;
}

za::Variant LoudnessMeterUserPref::GetValue(const ROString& in_key)
{
    za::Variant value = GetDefaultValue(in_key);
    const IUserPreferences* pPrefs = IUserPreferences::Get();
    if (!pPrefs)
        return value;
    const CStdStr<wchar_t> key = za::Utf8ToWide(in_key.c_str());
    if (value.m_vt == za::VT_R8)
        value.SetDouble(pPrefs->GetDouble(k_csLocation, key, value.m_value.r8));
    else if (value.m_vt == za::VT_UI4)
        value.SetUInt32(pPrefs->GetDword(k_csLocation, key, value.m_value.ui4));
    return value;
}

void LoudnessMeterUserPref::SetValue(const ROString& in_key, const za::Variant& in_value)
{
    IUserPreferences* pPrefs = IUserPreferences::Get();
    if (!pPrefs)
        return;
    const CStdStr<wchar_t> key = za::Utf8ToWide(in_key.c_str());
    if (in_value.m_vt == za::VT_R8)
        pPrefs->SetDouble(k_csLocation, key, in_value.m_value.r8);
    else if (in_value.m_vt == za::VT_UI4)
        pPrefs->SetDword(k_csLocation, key, in_value.m_value.ui4);
}
