#include "core/repository/helpers/SeverityHelpers.h"

#include <array>
#include <map>

#include "base/strings/DisplayText.h"

namespace
{
using SeverityTable = std::map<std::int32_t, CStdStr<wchar_t>>;

// Localised once, when first asked.
const SeverityTable& TableOf(bool in_bPlural)
{
    static const std::array<SeverityTable, 2> s_tables = [] {
        const struct
        {
            std::int32_t severity;
            const wchar_t* singular;
            const wchar_t* plural;
        } rows[] = {
            {-1, L"Success", L"Success"},
            {0, L"Message", L"Message(s)"},
            {1, L"Warning", L"Warning(s)"},
            {2, L"Error", L"Error(s)"},
            {3, L"Fatal Error", L"Fatal Error(s)"},
        };
        std::array<SeverityTable, 2> tables;
        for (const auto& row : rows)
        {
            tables[0].emplace(row.severity, StringHelp::Localize(row.singular));
            tables[1].emplace(row.severity, StringHelp::Localize(row.plural));
        }
        return tables;
    }();
    return s_tables[in_bPlural ? 1 : 0];
}
} // namespace

CStdStr<wchar_t> SeverityHelpers::GetSeverityString(std::int32_t in_severity, bool in_bPlural)
{
    const SeverityTable& table = TableOf(in_bPlural);
    auto it = table.find(in_severity);
    return it != table.end() ? it->second : CStdStr<wchar_t>();
}
