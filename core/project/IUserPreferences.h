#pragma once
#include <cstdint>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/project/IConfigWriter.h"

// Typed reads of preference values by section and key.
class IConfigReader
{
public:
    virtual ~IConfigReader() = default;
};

// The user-preference service (service 122). A value is addressed by a section (a
// backslash-separated path) and a key; a section holding "<PROJECT>" belongs to the open project's
// per-user settings, "<SESSION>" lives for the process only and "<PLATFORM>" stands for the
// current platform's name. A reader returns its default whenever nothing of its type is stored.
// The writers of IConfigWriter are reached through the same pointer.
class IUserPreferences : public IConfigReader, public IConfigWriter
{
public:
    // Whether a value of any type is stored.
    virtual bool Exists(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) const = 0;
    // A stored byte other than 0 reads as true.
    virtual bool GetBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                         bool in_bDefault) const = 0;
    virtual std::uint32_t GetDword(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                   std::uint32_t in_uDefault) const = 0;
    virtual CStdStr<wchar_t> GetString(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                       const CStdStr<wchar_t>& in_default) const = 0;
    virtual DV::ZorrinAuthoringAPI::DvGuid GetGuid(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                                   const DV::ZorrinAuthoringAPI::DvGuid& in_default) const = 0;
    // GetDouble with default 0.0 is not 0.0 (a NaN counts as true).
    virtual bool GetDoubleAsBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) const = 0;
    virtual double GetDouble(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                             const double& in_default) const = 0;
    // True with a new array (freed with delete[]) when a non-empty value was decoded; out_pData is
    // null and out_uSize 0 otherwise.
    virtual bool GetBinary(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                           std::uint8_t*& out_pData, std::uint32_t& out_uSize) const = 0;
    // Replaces "<PROJECT>" by "Projects\" and the project folder (each "\" turned into "|") and
    // "<PLATFORM>" by "Platforms\" and the platform's name (the current platform's for the null
    // GUID), so that the values go to the global store.
    virtual void ExpandSection(CStdStr<wchar_t>& io_section, const DV::ZorrinAuthoringAPI::DvGuid& in_platform) const = 0;
    // Reads and writes the preferences file; false when it could not.
    virtual bool Load() = 0;
    virtual bool Save() = 0;
    // Replaces the list with the keys below the section (deeper ones with their sub-section path);
    // whether any was found.
    virtual bool GetKeys(const CStdStr<wchar_t>& in_section, std::vector<CStdStr<wchar_t>>& out_keys) const = 0;
    // Announces a change of the value to the preference listeners.
    virtual void NotifyChanged(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) = 0;

    // Removes every key of the section that starts with the prefix (all of them for the empty
    // prefix); nothing in a store that keeps no such keys.
    virtual void RemoveKeysWithPrefix(const CStdStr<wchar_t>& /*in_section*/, const CStdStr<wchar_t>& /*in_prefix*/) {}

    // The program's user preferences; null while the service does not exist.
    static IUserPreferences* Get() { return m_pInstance; }
    static inline IUserPreferences* m_pInstance = nullptr;
};
