#pragma once
// A platform that a new project starts with.
#include "base/strings/StdStr.h"

struct PlatformToCreate
{
    CStdStr<wchar_t> name;
    // The name of the base platform it is built on.
    CStdStr<wchar_t> basePlatformName;
};
