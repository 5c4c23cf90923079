#pragma once
// A base platform of the program's fixed list: what a project platform is built on.
#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"

namespace Platforms
{
using BasePlatformID = DV::ZorrinAuthoringAPI::DvGuid;

struct PlatformInfo
{
    BasePlatformID id{};
    CStdStr<wchar_t> name;
    CStdStr<wchar_t> uiName;
};
} // namespace Platforms
