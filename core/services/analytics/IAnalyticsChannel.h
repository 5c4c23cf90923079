#pragma once
#include <cstdint>
#include <string>

#include "base/strings/ROString.h"

// One output of the usage analytics: a file that receives rows, or a counter
// that sums counts per URI. Deleting the channel closes its output.
class IAnalyticsChannel
{
public:
    // One record handed to a channel; lives on the caller's stack.
    class IAnalyticsDataEntry
    {
    public:
        virtual ~IAnalyticsDataEntry() = default;
        virtual const ROString& GetUri() const = 0;
        virtual std::uint32_t GetTimeSpentMs() const = 0;
        // The record's whole row in UTF-8, line feed included; an empty row
        // writes nothing.
        virtual std::string GetTabDelimitedTextLine() const = 0;
        virtual std::uint64_t GetCount() const = 0;
    };

    virtual ~IAnalyticsChannel() = default;
    // Null records are ignored.
    virtual void Write(const IAnalyticsDataEntry* in_pEntry) = 0;
};
