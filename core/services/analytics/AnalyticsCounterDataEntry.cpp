#include "core/services/analytics/AnalyticsCounterDataEntry.h"

#include <fmt/core.h>

std::string AnalyticsCounterDataEntry::GetTabDelimitedTextLine() const
{
    return fmt::format("{}\t{}\n", m_uri.c_str(), m_count);
}
