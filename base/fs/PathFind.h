#pragma once
#include <memory>

#include "base/fs/FolderSearch.h"
#include "base/fs/Path.h"
#include "base/strings/StdStr.h"

namespace za
{
// A walk through folder entries, one full path at a time.
class IPathFind
{
public:
    // The waiting entry's full path, then advances; empty when none waits.
    virtual Path Next() = 0;
    virtual bool HasNext() const = 0;
};

// The entries of one folder that match a wildcard pattern (see FolderSearch
// for the matching rules), as full paths: the folder of the pattern joined
// with each name. "." and ".." are never given; hidden entries (a leading dot)
// only when asked for. A pattern that matches nothing, or whose folder is
// missing, simply has no entries.
class PathFind : public IPathFind
{
public:
    PathFind(const CStdStr<wchar_t>& in_pattern, bool in_bIncludeHidden);
    // An independent search that goes on from the same entry as the other.
    PathFind(const PathFind& in_other);
    PathFind& operator=(const PathFind&) = delete;
    ~PathFind();

    Path Next() override;
    bool HasNext() const override;

private:
    void CachePath();
    bool CacheNext();
    bool IsValid() const;
    bool IsHidden() const;
    bool IsDots() const;

    bool m_bIncludeHidden;
    bool m_bHasNext = false;
    Path m_folder;
    Path m_current;
    FindData m_findData;
    std::unique_ptr<FolderSearch> m_pSearch; // null when the search could not start
};
} // namespace za
