#pragma once
#include <cstdint>
#include <set>

#include "base/strings/ROString.h"

// The loaded project, as the central log uses it.
class IZProject
{
public:
    using IgnoreSet = std::set<ROString, ROStringLess>;

    virtual ~IZProject() = default;

    // The one ignore list of the sound-bank and conversion log channels.
    virtual void GetLogCentralIgnoreItems(IgnoreSet& out_ids) const = 0;
    virtual bool IsLogCentralItemIgnored(const ROString& in_id) const = 0;
    // Replaces the list and marks the project modified.
    virtual void SetLogCentralIgnoreItems(const IgnoreSet& in_ids) = 0;
    // True and the severity (-1 to 3) when the project overrides the message's
    // severity; false leaves out_severity unchanged.
    virtual bool GetLogCentralSeverityOverride(const ROString& in_id, std::int32_t& out_severity) const = 0;

    // The properties "UseMaxMessagesPerMessageId" and "MaxMessagesPerMessageId"
    // (platform-independent values): the cap on log entries kept per message id.
    virtual bool GetUseMaxMessagesPerMessageId() const = 0;
    virtual std::uint32_t GetMaxMessagesPerMessageId() const = 0;
};
