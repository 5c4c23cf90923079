#include "core/services/analytics/AnalyticsCounterDataEntry.h"

#include <fmt/format.h>

std::string AnalyticsCounterDataEntry::GetTabDelimitedTextLine() const
{
    return fmt::format("{}\t{}\n", m_uri.c_str(), m_count);
}
