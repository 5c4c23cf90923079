#pragma once
#include "base/IProgress.h"
#include "base/strings/StdStr.h"
#include "core/services/log/ILogCentral.h"

// A progress made of named sub-progresses (files imported, converted, banks
// generated), which also forwards messages to the central log.
class IDynamicProgress
{
public:
    // A new sub-progress; it stays valid until removed or until the progress ends.
    virtual IProgress* AddProgressItem(const CStdStr<wchar_t>& in_name) = 0;
    // Ends a sub-progress of this progress; others are ignored.
    virtual void RemoveProgressItem(IProgress* in_pItem) = 0;
    virtual bool IsCancelled() = 0;
    // Logs the message into the central log's current session.
    virtual void AddLogMessage(CStdStr<wchar_t>&& in_message, ILogCentral::Severity in_eSeverity,
                               ILogCentral::Channel in_eChannel) = 0;
    virtual ~IDynamicProgress() = default;
};
