#include "core/services/loadlog/LogHelper.h"

#include <string>

#include <fmt/format.h>
#include <fmt/xchar.h>

CStdStr<wchar_t> LogHelper::FormatLogMessage(const LogCentralMessages::Definition& in_definition,
                                             const IProjectLoadLogger::SubItems& in_subItems)
{
    std::wstring args[6];
    for (std::size_t i = 0; i < 6 && i < in_subItems.size(); ++i)
        if (in_subItems[i])
            args[i] = in_subItems[i]->GetString();
    try
    {
        return fmt::format(fmt::runtime(std::wstring_view(in_definition.m_text)), args[0], args[1], args[2], args[3],
                           args[4], args[5]);
    }
    catch (const fmt::format_error&)
    {
        return in_definition.m_text;
    }
}
