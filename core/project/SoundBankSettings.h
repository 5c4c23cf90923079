#pragma once
#include "base/strings/StdStr.h"

// The per-platform bank generation settings.
class SoundBankSettings
{
public:
    // A custom step run around bank generation.
    struct CommandLineData
    {
        CStdStr<wchar_t> description;
        CStdStr<wchar_t> commandLines;
    };
};
