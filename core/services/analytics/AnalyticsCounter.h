#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "base/fs/File.h"
#include "base/fs/Path.h"
#include "core/services/analytics/IAnalyticsChannel.h"

// A channel that sums the counts given per URI and writes one row per URI
// ("URI<TAB>Count") when it is deleted. Until then its file holds only the
// header. Safe to write from any thread.
class AnalyticsCounter : public IAnalyticsChannel
{
public:
    // Creates or empties the file and writes the header at once.
    AnalyticsCounter(const za::Path& in_path, const std::string& in_header);
    // Writes the rows, then closes the file.
    ~AnalyticsCounter() override;

    // Adds the record's count to its URI's total (a count of 0 still makes a row).
    void Write(const IAnalyticsDataEntry* in_pEntry) override;

private:
    std::map<ROString, std::uint64_t, ROStringLess> m_counts;
    za::File m_file;
    std::mutex m_lock;
};
