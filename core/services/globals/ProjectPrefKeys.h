#pragma once
// Names the project manager, the audio-file layout and the object query share: per-project
// preference sections and keys, document part names, and the names of the static accessors
// through which the object query returns per-object values.
#include <cstdint>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/ROString.h"

class IPropertySet;

namespace ProjectPrefKeys
{
inline constexpr const wchar_t* k_szProjectGeneralSection = L"General\\<PROJECT>";
inline constexpr const wchar_t* k_szLatestPlatform = L"LatestPlatform";
inline constexpr const wchar_t* k_szLatestLanguage = L"LatestLanguage";
inline constexpr const wchar_t* k_szSourceControlPluginID = L"SourceControlPluginID";
// In the section "General"; milliseconds.
inline constexpr const wchar_t* k_szDirectoryWatcherIgnoreExpiry = L"DirectoryWatcherIgnoreExpiry";
inline constexpr std::uint32_t k_uDefaultDirectoryWatcherIgnoreExpiry = 1500;
inline constexpr const wchar_t* k_szRecentProjects = L"RecentProjects";
inline constexpr const wchar_t* k_szRecentProjectRoots = L"RecentProjectRoots";
// Document parts, compared without regard to case.
inline constexpr const char* k_szProjectInfo = "ProjectInfo";
inline constexpr const char* k_szUserProjectSettingsInfo = "UserProjectSettingsInfo";
inline constexpr const char* k_szMediaIDInfo = "MediaIDInfo";
inline constexpr const wchar_t* k_szGameParameterSimValueSection = L"RTPC\\GameParameterSimValue\\<PROJECT>";
inline constexpr const wchar_t* k_szAutoDetectedSampleRatesFile = L"AutoDetectedSampleRates.cache";
} // namespace ProjectPrefKeys

namespace StaticAccessorNames
{
// The 32 names of the object query's static accessors, in table order.
const std::vector<ROString>& GetAll();
// Whether the name is one of them.
bool IsStaticAccessor(const ROString& in_name);
} // namespace StaticAccessorNames

namespace PropertyReadHelpers
{
// The property's value for the platform converted to a signed 16-bit integer; 0 when the set is
// null, the property has no value or the value does not convert.
std::int16_t GetInt16(const IPropertySet* in_pSet, const ROString& in_name,
                      const DV::ZorrinAuthoringAPI::DvGuid& in_platform);
} // namespace PropertyReadHelpers
