#pragma once
// How automation calls are refused while an exclusive operation runs.
#include <vector>

#include "base/data/DvError.h"
#include "base/strings/StdStr.h"

namespace ZorrinLibApiHelpers
{
// True when the exclusive-operation lock holds no token (or there is no lock
// service); otherwise false with the held reasons appended, in token order.
bool TryLock(std::vector<CStdStr<wchar_t>>& out_reasons);

// The error of a refused call: "dv.zorrin.locked", its message, and details
// {"reasons": [...]} with the reasons as UTF-8. The caller deletes it.
DvError* CreateLockedError(const std::vector<CStdStr<wchar_t>>& in_reasons);
} // namespace ZorrinLibApiHelpers
