#include "base/fs/PathGrammar.h"

#include <algorithm>
#include <vector>

namespace za::PathGrammar
{
namespace
{
bool IsGrammarLetter(wchar_t in_ch)
{
    return (in_ch >= L'a' && in_ch <= L'z') || (in_ch >= L'A' && in_ch <= L'Z');
}

struct Element
{
    bool m_bSeparator;
    std::wstring_view m_name;

    bool IsName(std::wstring_view in_name) const { return !m_bSeparator && m_name == in_name; }
};
} // namespace

std::size_t RootNameLength(std::wstring_view in_text)
{
    const std::size_t uSize = in_text.size();
    if (uSize < 2)
        return 0;
    if (IsGrammarLetter(in_text[0]) && in_text[1] == L':')
        return 2;
    if (!IsSep(in_text[0]))
        return 0;
    if (uSize >= 4 && IsSep(in_text[3]) && (uSize == 4 || !IsSep(in_text[4])))
    {
        const bool bDevice = IsSep(in_text[1]) && (in_text[2] == L'?' || in_text[2] == L'.');
        const bool bNtPrefix = in_text[1] == L'?' && in_text[2] == L'?';
        if (bDevice || bNtPrefix)
            return 3;
    }
    if (uSize >= 3 && IsSep(in_text[1]) && !IsSep(in_text[2]))
    {
        std::size_t uPos = 3;
        while (uPos < uSize && !IsSep(in_text[uPos]))
            ++uPos;
        return uPos;
    }
    return 0;
}

std::size_t RootDirectoryEnd(std::wstring_view in_text)
{
    std::size_t uPos = RootNameLength(in_text);
    while (uPos < in_text.size() && IsSep(in_text[uPos]))
        ++uPos;
    return uPos;
}

bool IsAbsolute(std::wstring_view in_text)
{
    const std::size_t uRoot = RootNameLength(in_text);
    if (uRoot == 0)
        return false;
    if (uRoot == 2 && in_text[1] == L':')
        return in_text.size() > 2 && IsSep(in_text[2]);
    return true;
}

std::size_t FileNameStart(std::wstring_view in_text)
{
    const std::size_t uRel = RootDirectoryEnd(in_text);
    if (uRel == in_text.size() || IsSep(in_text.back()))
        return in_text.size();
    std::size_t uPos = in_text.size();
    while (uPos > uRel && !IsSep(in_text[uPos - 1]))
        --uPos;
    return uPos;
}

std::wstring_view FileName(std::wstring_view in_text)
{
    return in_text.substr(FileNameStart(in_text));
}

std::size_t StemLength(std::wstring_view in_name)
{
    const std::wstring_view f = in_name.substr(0, in_name.find(L':'));
    if (f.size() <= 1 || f == L"..")
        return f.size();
    if (f.back() == L'.')
        return f.size() - 1;
    const std::size_t uDot = f.rfind(L'.');
    return (uDot == std::wstring_view::npos || uDot == 0) ? f.size() : uDot;
}

std::wstring_view ParentPath(std::wstring_view in_text)
{
    const std::size_t uRel = RootDirectoryEnd(in_text);
    std::size_t uEnd = FileNameStart(in_text);
    while (uEnd > uRel && IsSep(in_text[uEnd - 1]))
        --uEnd;
    return in_text.substr(0, uEnd);
}

bool IsNormalButSeparators(std::wstring_view in_text)
{
    if (in_text.empty())
        return false;
    const std::size_t uRoot = RootNameLength(in_text);
    std::size_t uNameStart = uRoot;
    for (std::size_t uPos = uRoot; uPos <= in_text.size(); ++uPos)
    {
        if (uPos < in_text.size() && !IsSep(in_text[uPos]))
            continue;
        const std::wstring_view name = in_text.substr(uNameStart, uPos - uNameStart);
        if (name == L"." || name == L"..")
            return false;
        // Two separators in a row: only the first separator after the root may follow none.
        if (name.empty() && uPos < in_text.size() && uPos > uRoot)
            return false;
        uNameStart = uPos + 1;
    }
    return true;
}

std::wstring LexicallyNormal(std::wstring_view in_text)
{
    if (IsNormalButSeparators(in_text))
    {
        std::wstring same(in_text);
        std::replace(same.begin(), same.end(), L'/', L'\\');
        return same;
    }
    const std::size_t uRoot = RootNameLength(in_text);
    std::wstring result(in_text.substr(0, uRoot));
    for (wchar_t& ch : result)
    {
        if (ch == L'/')
            ch = L'\\';
    }

    std::vector<Element> elements;
    std::size_t uPos = uRoot;
    while (uPos < in_text.size())
    {
        std::size_t uEnd = uPos;
        const bool bSep = IsSep(in_text[uPos]);
        while (uEnd < in_text.size() && IsSep(in_text[uEnd]) == bSep)
            ++uEnd;
        elements.push_back({bSep, in_text.substr(uPos, uEnd - uPos)});
        uPos = uEnd;
    }

    // '.' names go, each with the separator after it.
    std::vector<Element> kept;
    kept.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i].IsName(L"."))
        {
            if (i + 1 < elements.size() && elements[i + 1].m_bSeparator)
                ++i;
            continue;
        }
        kept.push_back(elements[i]);
    }

    // 'name\..' folds away, once from the front.
    for (std::size_t i = 0; i < kept.size();)
    {
        if (kept[i].IsName(L"..") && i >= 2 && !kept[i - 2].m_bSeparator && kept[i - 2].m_name != L"..")
        {
            std::size_t uLast = i + 1;
            if (uLast < kept.size() && kept[uLast].m_bSeparator)
                ++uLast;
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i - 2), kept.begin() + static_cast<std::ptrdiff_t>(uLast));
            i -= 2;
            continue;
        }
        ++i;
    }

    // Nothing lies above a root directory.
    if (!kept.empty() && kept.front().m_bSeparator)
    {
        std::vector<Element> rooted;
        rooted.reserve(kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i)
        {
            if (kept[i].IsName(L".."))
            {
                if (i + 1 < kept.size() && kept[i + 1].m_bSeparator)
                    ++i;
                continue;
            }
            rooted.push_back(kept[i]);
        }
        kept.swap(rooted);
    }

    if (kept.size() >= 2 && kept.back().m_bSeparator && kept[kept.size() - 2].IsName(L".."))
        kept.pop_back();

    for (const Element& element : kept)
    {
        if (element.m_bSeparator)
            result += L'\\';
        else
            result += element.m_name;
    }
    if (result.empty())
        result = L".";
    return result;
}
} // namespace za::PathGrammar
