#pragma once
#include "base/strings/DvGuid.h"

namespace za
{
// A new random GUID (RFC 4122 version 4) from the system's random source:
// its third group starts with the digit 4 and its fourth with 8, 9, A or B.
// Safe on any thread; two results never repeat in practice, across runs too.
DV::ZorrinAuthoringAPI::DvGuid CreateGuid();
} // namespace za
