#pragma once
#include <string>

#include "base/fs/File.h"
#include "base/fs/Path.h"
#include "core/services/analytics/IAnalyticsChannel.h"

// A channel that appends each record's row to its file. Each row goes to the
// buffered stream in one call, so rows written from several threads stay whole.
class AnalyticsWriter : public IAnalyticsChannel
{
public:
    // Creates or empties the file and writes the header; a file that cannot be
    // opened leaves a channel that writes nothing.
    AnalyticsWriter(const za::Path& in_path, const std::string& in_header);
    ~AnalyticsWriter() override;

    void Write(const IAnalyticsDataEntry* in_pEntry) override;

private:
    za::File m_file;
};
