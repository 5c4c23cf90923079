#include "core/services/sourcecontrol/SourceControlContainers.h"

#include <cwchar>

SourceControlContainers::StringList::StringList(const std::list<CStdStr<wchar_t>>& in_strings)
{
    for (const CStdStr<wchar_t>& text : in_strings)
        AddTail(text.c_str());
}

wchar_t* SourceControlContainers::StringList::Store(const wchar_t* in_szText)
{
    if (!in_szText)
        return nullptr;
    const std::size_t length = std::wcslen(in_szText);
    wchar_t* szCopy = new wchar_t[length + 1];
    std::wmemcpy(szCopy, in_szText, length + 1);
    return szCopy;
}

void SourceControlContainers::StringList::Drop(wchar_t*& io_szText)
{
    delete[] io_szText;
    io_szText = nullptr;
}
