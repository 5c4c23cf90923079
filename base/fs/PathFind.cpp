#include "base/fs/PathFind.h"

namespace za
{
PathFind::PathFind(const CStdStr<wchar_t>& in_pattern, bool in_bIncludeHidden)
    : m_bIncludeHidden(in_bIncludeHidden)
{
    Path canonical(in_pattern);
    canonical.Canonicalize();
    m_folder = Path(canonical.GetParent());

    m_pSearch = FolderSearch::Start(in_pattern.c_str(), m_findData);
    if (!m_pSearch)
        return;
    if (IsValid())
    {
        m_bHasNext = true;
        CachePath();
    }
    else
        m_bHasNext = CacheNext();
}

PathFind::PathFind(const PathFind& in_other)
    : m_bIncludeHidden(in_other.m_bIncludeHidden)
    , m_bHasNext(in_other.m_bHasNext)
    , m_folder(in_other.m_folder)
    , m_current(in_other.m_current)
    , m_findData(in_other.m_findData)
    , m_pSearch(in_other.m_pSearch ? in_other.m_pSearch->Clone() : nullptr)
{
}

PathFind::~PathFind() = default;

Path PathFind::Next()
{
    if (!m_bHasNext)
        return Path();
    Path result = m_current;
    m_bHasNext = CacheNext();
    return result;
}

bool PathFind::HasNext() const
{
    return m_bHasNext;
}

void PathFind::CachePath()
{
    m_current = Path::Join({m_folder.GetFullPath(), m_findData.name});
}

bool PathFind::CacheNext()
{
    if (!m_pSearch)
        return false;
    while (m_pSearch->Next(m_findData))
    {
        if (IsValid())
        {
            CachePath();
            return true;
        }
    }
    return false;
}

bool PathFind::IsValid() const
{
    return !IsDots() && (m_bIncludeHidden || !IsHidden());
}

bool PathFind::IsHidden() const
{
    return (m_findData.uAttributes & kFileAttributeHidden) != 0;
}

bool PathFind::IsDots() const
{
    return m_findData.name == L"." || m_findData.name == L"..";
}
} // namespace za
