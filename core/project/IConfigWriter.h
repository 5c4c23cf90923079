#pragma once
#include <cstdint>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"

// Typed writes of preference values by section and key. Each setter stores the value (replacing
// one of any type) and then announces the change with the section and key it received.
class IConfigWriter
{
public:
    virtual ~IConfigWriter() = default;
    virtual void SetBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, bool in_bValue) = 0;
    virtual void SetDword(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                          std::uint32_t in_uValue) = 0;
    virtual void SetString(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                           const CStdStr<wchar_t>& in_value) = 0;
    // Stored as Base64 text under "x64_" and the key; the announcement names the key unprefixed.
    virtual void SetBinary(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                           const std::uint8_t* in_pData, std::uint32_t in_uSize) = 0;
    // Stored as the GUID's text; announced once.
    virtual void SetGuid(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                         const DV::ZorrinAuthoringAPI::DvGuid& in_value) = 0;
    virtual void SetDouble(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                           const double& in_value) = 0;
    // Removes the value under the section and key and every value below it; announces nothing.
    virtual void RemoveKeys(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) = 0;
};
