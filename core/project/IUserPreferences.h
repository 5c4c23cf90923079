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
    // Removes every key of the section that starts with the prefix (all of them for the empty
    // prefix); nothing in a store that keeps no such keys.
    virtual void RemoveKeysWithPrefix(const CStdStr<wchar_t>& /*in_section*/, const CStdStr<wchar_t>& /*in_prefix*/) {}

    // The program's user preferences; null while the service does not exist.
    static IUserPreferences* Get() { return m_pInstance; }
    static inline IUserPreferences* m_pInstance = nullptr;
};
