#pragma once
#include "base/strings/ROString.h"

// Counts 1 for the URI on the analytics counter channel at construction (when
// the logger runs). Holds nothing; copies count nothing more.
class AnalyticsCounterAutoItem
{
public:
    explicit AnalyticsCounterAutoItem(const ROString& in_uri);
    AnalyticsCounterAutoItem(const AnalyticsCounterAutoItem&) {}
    AnalyticsCounterAutoItem& operator=(const AnalyticsCounterAutoItem&) { return *this; }
    ~AnalyticsCounterAutoItem() = default;
};
