#pragma once
// A platform that a new project starts with.
#include <vector>

#include "base/strings/StdStr.h"

struct PlatformToCreate
{
    CStdStr<wchar_t> name;
    // The name of the base platform it is built on.
    CStdStr<wchar_t> basePlatformName;
};

// The platforms of a new project from names of base platforms, as a command line gives them
// (no project is open yet to resolve names against): each entry keeps the name given and takes
// the name of the base platform that the name finds (ASCII case ignored). False, with
// out_platforms empty and out_unknown the first name that finds no base platform; an empty list
// gives true and no platform.
bool PlatformsToCreateFromNames(const std::vector<CStdStr<wchar_t>>& in_names,
                                std::vector<PlatformToCreate>& out_platforms, CStdStr<wchar_t>& out_unknown);
