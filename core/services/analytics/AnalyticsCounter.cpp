#include "core/services/analytics/AnalyticsCounter.h"

#include <cinttypes>
#include <cstdio>

#include "core/services/analytics/AnalyticsFiles.h"

AnalyticsCounter::AnalyticsCounter(const za::Path& in_path, const std::string& in_header)
{
    AnalyticsFiles::OpenPrivateFile(m_file, in_path, in_header);
}

AnalyticsCounter::~AnalyticsCounter()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_file.IsOpen())
        return;
    for (const auto& entry : m_counts)
    {
        // URIs are UTF-8 already, so the row needs no wide detour.
        char count[24];
        std::snprintf(count, sizeof(count), "%" PRIu64, entry.second);
        std::string row = entry.first.c_str();
        row += '\t';
        row += count;
        row += '\n';
        m_file.Write(row.data(), static_cast<std::uint32_t>(row.size()));
    }
    m_file.Close();
}

void AnalyticsCounter::Write(const IAnalyticsDataEntry* in_pEntry)
{
    if (in_pEntry == nullptr)
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    m_counts[in_pEntry->GetUri()] += in_pEntry->GetCount();
}
