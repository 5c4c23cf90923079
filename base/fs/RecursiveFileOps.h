#pragma once
// Whole-folder operations on paths given as text (Windows form).
//
// The tree walks (ListDirectoryRecursive, RemoveDirectoryRecursive,
// CopyFilesRecursive) visit a folder's entry before what lies inside it and
// never enter a symbolic link: a link is an entry of its own. When advancing
// through the tree fails below the top folder (a sub-folder that cannot be
// opened), they throw std::filesystem::filesystem_error; what was done before
// stays done.
#include <functional>
#include <set>
#include <vector>

#include "base/strings/StdStr.h"

namespace za
{
class Path;

// Takes a path text; true lets the path through. An empty filter lets
// everything through.
using PathTextFilter = std::function<bool(const CStdStr<wchar_t>&)>;

// Appends the normalised path of every file below the folder (folders are not
// listed). False when the folder is missing or unreadable; true otherwise,
// also when the path names a file (nothing appended).
bool ListDirectoryRecursive(const CStdStr<wchar_t>& in_folder, std::vector<CStdStr<wchar_t>>& io_files);

// Inserts the folder's own normalised path, every sub-folder reached and every
// file matching the wildcard pattern (as "*.wav") below it. Hidden entries are
// included for the top folder only when asked for, never below it; links to
// folders are not entered. False, with nothing inserted, when the path is not
// a readable folder; true otherwise.
bool GetFilesRecursive(const CStdStr<wchar_t>& in_folder, std::set<CStdStr<wchar_t>>& io_paths,
                       const CStdStr<wchar_t>& in_pattern, bool in_bIncludeHidden);

// Creates every missing folder of the chain (one trailing separator ignored).
// False for the empty text or when a folder cannot be created.
bool EnsureDirectoryExists(const CStdStr<wchar_t>& in_folder);

// Deletes the files of the folder (not below it) that match the pattern;
// after the first deletion that fails no further file is deleted. False when
// the folder is not a readable folder or a deletion failed; true also when
// nothing matched.
bool RemoveFiles(const Path& in_folder, const CStdStr<wchar_t>& in_pattern, bool in_bIncludeHidden);

// Deletes the tree below the folder, then the folder, skipping entries the
// filter refuses (the folders on their way stay, as they are not empty). A
// symbolic link is removed itself, never what it points to; a top folder that
// is a link is just unlinked. False when the folder is missing or the filter
// refuses it; otherwise true, even when some deletions failed.
bool RemoveDirectoryRecursive(const CStdStr<wchar_t>& in_folder, const PathTextFilter& in_filter);

// Copies every file below the source that the filter accepts to the same
// relative place below the destination, creating the destination and the
// folders needed, replacing files there. Hidden entries are skipped unless
// included. A symbolic link is copied as the file it points to only when
// that file lies inside the source tree. False when the source is missing,
// the destination cannot be created or any copy failed (every file is still
// attempted).
bool CopyFilesRecursive(const CStdStr<wchar_t>& in_source, const CStdStr<wchar_t>& in_destination,
                        const PathTextFilter& in_filter, bool in_bIncludeHidden);
} // namespace za
