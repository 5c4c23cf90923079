#include "core/services/analytics/AnalyticsLogItem.h"

#include <string>

#include "base/data/DvJsonBase.h"
#include "base/data/JsonHelpers.h"
#include "base/strings/Utf8.h"
#include "core/services/analytics/AnalyticsFiles.h"

namespace
{
// A row is one line of six tab-separated fields: a field must not carry a
// separator of its own, or the row would shift or split.
void AppendField(CStdStr<wchar_t>& io_line, const CStdStr<wchar_t>& in_text)
{
    const std::size_t start = io_line.size();
    io_line += in_text;
    for (std::size_t i = start; i < io_line.size(); ++i)
        if (io_line[i] == L'\t' || io_line[i] == L'\n' || io_line[i] == L'\r')
            io_line[i] = L' ';
}
} // namespace

AnalyticsLogItem::AnalyticsLogItem(const CStdStr<wchar_t>& in_channelName, const CStdStr<wchar_t>& in_severityName,
                                   const CStdStr<wchar_t>& in_platformName, const ILogCentral::Item& in_item)
    : m_uri(BuildUri(in_channelName, in_item.messageId)), m_channelName(in_channelName),
      m_severityName(in_severityName), m_platformName(in_platformName), m_item(in_item),
      m_timestampMs(AnalyticsFiles::GetCurrentTimeMs())
{
}

ROString AnalyticsLogItem::BuildUri(const CStdStr<wchar_t>& in_channelName, const ROString& in_id)
{
    std::string uri = "zorrin/log/";
    uri += za::WideToUtf8(in_channelName.c_str(), in_channelName.size());
    uri += '/';
    uri += in_id.empty() ? "None" : in_id.c_str();
    return ROString(uri);
}

std::string AnalyticsLogItem::GetTabDelimitedTextLine() const
{
    CStdStr<wchar_t> line;
    line.reserve(256);
    line += za::Utf8ToWide(m_uri.c_str());
    line += L'\t';
    line += za::Utf8ToWide(std::to_string(m_timestampMs));
    line += L'\t';
    AppendField(line, m_severityName);
    line += L'\t';
    AppendField(line, m_platformName);
    line += L'\t';
    AppendField(line, m_item.message);
    line += L'\t';
    if (!m_item.parameters.empty())
    {
        // JSON escapes control characters, so the array needs no field mending.
        DvJsonBase array;
        array.SetKind(DvJsonBase::Array);
        for (const ILogCentral::ParameterPtr& parameter : m_item.parameters)
        {
            const CStdStr<wchar_t> text = parameter ? parameter->GetString() : CStdStr<wchar_t>();
            DvJsonBase value;
            value.AssignVariant(DvVariant(za::WideToUtf8(text.c_str(), text.size()).c_str()));
            array.GetArray().push_back(value);
        }
        line += za::Utf8ToWide(za::JsonHelpers::ToString(array));
    }
    line += L'\n';
    // Leniently: an unpaired surrogate becomes U+FFFD rather than costing the whole row.
    return za::WideToUtf8(line.c_str(), line.size());
}
