#include "core/services/analytics/AnalyticsWriter.h"

#include "core/services/analytics/AnalyticsFiles.h"

AnalyticsWriter::AnalyticsWriter(const za::Path& in_path, const std::string& in_header)
{
    AnalyticsFiles::OpenPrivateFile(m_file, in_path, in_header);
}

AnalyticsWriter::~AnalyticsWriter()
{
    if (m_file.IsOpen())
        m_file.Close();
}

void AnalyticsWriter::Write(const IAnalyticsDataEntry* in_pEntry)
{
    if (in_pEntry == nullptr || !m_file.IsOpen())
        return;
    const std::string line = in_pEntry->GetTabDelimitedTextLine();
    if (!line.empty())
        m_file.Write(line.data(), static_cast<std::uint32_t>(line.size()));
}
