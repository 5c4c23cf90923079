#pragma once
// A base platform of the program's fixed list: what a project platform is built on.
#include <cstdint>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"

class IPlatformRestrictions;

namespace Platforms
{
using BasePlatformID = DV::ZorrinAuthoringAPI::DvGuid;

struct PlatformInfo
{
    BasePlatformID id{};
    // The invariant name (lookups, project documents) and the name shown to people.
    CStdStr<wchar_t> name;
    CStdStr<wchar_t> uiName;
    // What the base platform cannot do; not owned. Null for a row made outside the table.
    const IPlatformRestrictions* restrictions = nullptr;
    // The row's position in the table, from 0; other components store and compare it.
    std::uint32_t index = 0;
};
} // namespace Platforms
