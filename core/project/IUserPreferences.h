#pragma once
#include "base/strings/StdStr.h"

// The user-preference service (service 122), as the core's services use it.
class IUserPreferences
{
public:
    virtual ~IUserPreferences() = default;
    // The stored text, or the default when the value is absent or not a string.
    virtual CStdStr<wchar_t> GetString(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                       const CStdStr<wchar_t>& in_default) const = 0;
    // Stores the text and announces the change to the preference listeners.
    virtual void SetString(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                           const CStdStr<wchar_t>& in_value) = 0;

    // The program's user preferences; null while the service does not exist.
    static IUserPreferences* Get() { return m_pInstance; }
    static inline IUserPreferences* m_pInstance = nullptr;
};
