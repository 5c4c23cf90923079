#pragma once
// Status-bar entries shown and removed by notifications on "Status", for code that does not
// know the window showing them.
#include "base/strings/ROString.h"

namespace StatusNotify
{
// Posts "ClearStatus" for the entry, queued for the main thread; nothing without a
// notification manager.
void ClearStatus(const ROString& in_statusId);
} // namespace StatusNotify
