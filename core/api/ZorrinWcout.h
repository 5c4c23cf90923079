#pragma once
#include "base/strings/StdStr.h"

// Console output with one program-wide level: 0 verbose, 1 normal, 2 quiet.
// A text is printed when its level is at least the threshold.
class ZorrinWcout
{
public:
    // Sets the threshold (values above 2 print only texts of that level or above).
    static void SetLogLevel(int in_iLevel);
    static int GetLogLevel();
    // Writes the text as UTF-8 to standard output in one call when in_iLevel is
    // at least the threshold (an unpaired surrogate prints as U+FFFD).
    static void Print(const CStdStr<wchar_t>& in_text, int in_iLevel);
};
