#pragma once
// Our own folder search, standing where the Windows find-first/find-next calls
// stand in the code that uses it: one folder, entries whose name matches a
// wildcard pattern, reported one by one with the attributes Windows would give.
//
// Matching is our own and ignores ASCII case, as Windows does: '*' matches any
// run of characters, '?' exactly one, a pattern ending in ".*" also matches a
// name without that dot part ("*.*" matches every name) and a pattern ending in
// "." also matches a name without extension. A pattern without wildcards
// names one entry. Entries come sorted by name (ASCII case ignored, then
// exact), as the OS gives no order. "." and ".." are reported like Windows
// reports them in a folder that is not a root.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/strings/StdStr.h"

namespace za
{
// Attribute bits of a found entry, with the values of the Windows attributes.
enum : std::uint32_t
{
    kFileAttributeReadOnly = 0x1,      // no write permission for the owner
    kFileAttributeHidden = 0x2,        // the name begins with a dot
    kFileAttributeDirectory = 0x10,    // a folder, or a link to one
    kFileAttributeNormal = 0x80,       // none of the other bits
    kFileAttributeReparsePoint = 0x400 // a symbolic link
};

// One found entry. Times count 100-nanosecond steps since 1601-01-01 UTC.
struct FindData
{
    std::uint32_t uAttributes = 0;
    std::uint64_t uSize = 0; // of the link's target for a link
    std::int64_t iCreationTime = 0;
    std::int64_t iLastAccessTime = 0;
    std::int64_t iLastWriteTime = 0;
    CStdStr<wchar_t> name; // the entry's name, without folder
};

// Offset between the 1601 epoch of FindData times and 1970, in 100 ns steps.
constexpr std::int64_t kFileTimeUnixEpoch = 116444736000000000LL;

// How much a search reads of each entry.
enum class FindDetail
{
    Full, // every field of FindData
    // Only the name and the directory, link and hidden bits are meant to be read: a folder
    // or a plain file is taken from the folder listing itself, without asking the file
    // system for its size, times and permissions (those fields may be left zero and the
    // read-only bit unset). Other entries are read in full.
    Kind,
};

class FolderSearch
{
public:
    // Starts a search for a pattern ("folder\name-pattern", Windows form).
    // Returns null, with the thread's last error set (2 nothing matched, 3
    // the folder is missing or the path has no native form, 5 the folder
    // cannot be read), when no entry matches; otherwise the search with its
    // first entry in out_data.
    static std::unique_ptr<FolderSearch> Start(const wchar_t* in_szPattern, FindData& out_data,
                                               FindDetail in_detail = FindDetail::Full);

    // The next entry; false (last error 18, no more files) once all were given.
    bool Next(FindData& out_data);

    // An independent search at the same place (a copy of what is left).
    std::unique_ptr<FolderSearch> Clone() const;

private:
    FolderSearch() = default;

    std::vector<FindData> m_entries;
    std::size_t m_uNext = 0;
};

// Whether a name matches a wildcard pattern by the rules above.
bool WildcardMatch(const wchar_t* in_pName, std::size_t in_uName, const wchar_t* in_pPattern, std::size_t in_uPattern);

// Reads the attributes, size and times of the entry at a native path, links
// followed (a dangling link reports itself); false when nothing is there.
// The name of out_data is left alone.
bool ReadFindData(const std::string& in_native, FindData& out_data);
} // namespace za
