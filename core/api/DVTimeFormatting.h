#pragma once
// Formatting of time values for the texts of the data model. The library operations install
// the formatter; until one is installed every call fails and leaves the text as it was.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/KernelSeam.h"

class ITimeFormatting
{
public:
    virtual ~ITimeFormatting() = default;
    // The neutral answer: nothing formatted.
    virtual bool Format(std::int32_t /*in_milliseconds*/, std::int32_t /*in_format*/,
                        CStdStr<wchar_t>& /*out_text*/) const
    {
        return false;
    }
};

namespace DVTimeFormatting
{
enum TimeFormat : std::int32_t
{
    TimeFormat_Default = 0,
};

// The time in the format; false (text unchanged) when no formatter is installed or it fails.
inline bool Format(std::int32_t in_milliseconds, TimeFormat in_format, CStdStr<wchar_t>& out_text)
{
    return KernelSeam<ITimeFormatting>::Get().Format(in_milliseconds, in_format, out_text);
}
} // namespace DVTimeFormatting
