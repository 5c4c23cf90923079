#pragma once
#include "base/strings/StdStr.h"
#include "core/services/loadlog/IProjectLoadLogger.h"

class LogHelper
{
public:
    // The definition's template with {0} to {5} replaced by the sub-items' texts; a field without
    // a sub-item becomes empty and sub-items beyond the sixth are ignored. A template the format
    // grammar refuses is returned unchanged.
    static CStdStr<wchar_t> FormatLogMessage(const LogCentralMessages::Definition& in_definition,
                                             const IProjectLoadLogger::SubItems& in_subItems);
};
