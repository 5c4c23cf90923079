#pragma once
// The display names of the synchronisation types of state groups on music objects.
#include "base/strings/StdStr.h"
#include "core/objectmodel/IStateAware.h"

namespace MusicHelpers
{
// The localized name (0 "Immediate" ... 9 "Last Exit Position"); empty for other values.
CStdStr<wchar_t> GetSyncTypeName(IStateAware::SyncType in_syncType);
} // namespace MusicHelpers
