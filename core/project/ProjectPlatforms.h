#pragma once
// The base-platform table and the lookups over the open project's platforms. Every function
// answers from the project open at the time of the call: with no project manager or no project,
// the empty, null, zero or dummy answers stated with each.
#include <cstdint>
#include <vector>

#include "core/objectmodel/ZObjectSmartPtr.h"
#include "core/project/IZPlatform.h"
#include "core/project/IZProject.h"
#include "core/project/PlatformInfo.h"
#include "core/project/PlatformRestrictions.h"

class IPluginPlatforms;

namespace Platforms
{
// Names compare with ASCII letters folded and every other character exact.

// The open project's platform objects in project order; an empty list without a project. (The
// object kernel's own GetPlatformList gives their GUIDs.)
const IZProject::PlatformList& GetPlatformObjectList();
// Appends the GUID of each platform of the project, in order; the vector is not cleared.
void GetPlatformList(std::vector<GUID>& io_platforms);
std::uint64_t GetPlatformCount();

// For a non-null GUID the project's platform with it; else the authoring-playback platform when
// its GUID is the argument; else null.
TypedZObjectSmartPtr<IZPlatform> GetPlatform(const GUID& in_platform);
// The open project's authoring-playback platform (made on first request; not in the list); null
// without a project.
TypedZObjectSmartPtr<IZPlatform> GetAuthoringPlaybackPlatformObject();

// Empty for the null GUID or an unknown platform.
CStdStr<wchar_t> GetPlatformName(const GUID& in_platform);
// The first platform of the list with that name, else the playback platform when it has that
// name; the null GUID otherwise.
GUID GetPlatformID(const wchar_t* in_pszName);
// Every platform of the list whose base platform has that name, in list order, then the
// playback platform when its own name is that name.
std::vector<GUID> GetPlatformsIDFromReferencePlatform(const wchar_t* in_pszName);
// The null id for the null GUID or an unknown platform.
BasePlatformID GetBasePlatformID(const GUID& in_platform);
// The id of the table's row of that name; null when none.
BasePlatformID GetBasePlatformID(const wchar_t* in_pszName);

// The first row of that name, or with that id; null when none.
const PlatformInfo* FindInfo(const wchar_t* in_pszName);
const PlatformInfo* FindInfo(const BasePlatformID& in_id);
// The table of base platforms, built on first use and never changed afterwards.
const std::vector<PlatformInfo>& GetBasePlatformList();
// The row's name or UI name; " " (one space) when no row has the id.
CStdStr<wchar_t> GetBasePlatformName(const BasePlatformID& in_id);
CStdStr<wchar_t> GetBasePlatformUIName(const BasePlatformID& in_id);
// The table index of the platform's base platform; 0 for the null GUID, an unknown platform or
// a base platform without a row.
std::uint32_t GetPlatformIndex(const GUID& in_platform);
// The row's index; 0 when no row has the id.
std::uint32_t GetBasePlatformIndex(const BasePlatformID& in_id);
// A found platform's base-platform restrictions (null when its base platform has no row); the
// dummy restrictions for the null GUID or an unknown platform.
const IPlatformRestrictions* GetPlatformRestrictions(const GUID& in_platform);
// Null when no row has the id.
const IPlatformRestrictions* GetBasePlatformRestrictions(const BasePlatformID& in_id);

// Windows.
BasePlatformID GetDefaultNativeAuthoringPlaybackPlatform();
// The platform that auditioning in the tool plays on: the current platform when it is based on
// Windows, else the first Windows-based platform of the list, else the playback platform; the
// null GUID without a project.
GUID GetAuthoringPlaybackPlatform();
// True for a platform based on a big-endian base platform; false for the null GUID or an
// unknown platform.
bool IsPlatformBigEndian(const GUID& in_platform);

// Builds the table when it is empty (thread-safe); the readers call it.
void InitBasePlatformList();

// The table and the project's platforms as the plug-in registry asks for them.
const IPluginPlatforms& GetPluginPlatforms();
} // namespace Platforms
