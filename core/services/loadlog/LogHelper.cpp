#include "core/services/loadlog/LogHelper.h"

#include <string>

#include "base/strings/WideFormat.h"

CStdStr<wchar_t> LogHelper::FormatLogMessage(const LogCentralMessages::Definition& in_definition,
                                             const IProjectLoadLogger::SubItems& in_subItems)
{
    std::wstring args[6];
    for (std::size_t i = 0; i < 6 && i < in_subItems.size(); ++i)
        if (in_subItems[i])
            args[i] = in_subItems[i]->GetString();
    std::wstring text;
    if (!za::VFormatWide(std::wstring_view(in_definition.m_text),
                         za::MakeWideFormatArgs(args[0], args[1], args[2], args[3], args[4], args[5]), text))
        return in_definition.m_text;
    return text;
}
