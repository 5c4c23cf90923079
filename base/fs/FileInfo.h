#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "base/strings/BasicStringView.h"
#include "base/strings/StdStr.h"

namespace za
{
// Size and times of one file; times are whole seconds since 1970-01-01 UTC
// (rounded toward zero). All fields 0 means that nothing was found.
struct FileInfo
{
    std::int64_t lastWriteTime = 0;
    std::uint64_t size = 0;
    std::int64_t creationTime = 0;
    std::int64_t lastAccessTime = 0;
};

using FileInfoCallback = std::function<void(const CStdStr<wchar_t>&, const FileInfo&)>;
// Takes a file's name (without folder); true lets the file through.
using FileNameFilter = std::function<bool(BasicStringView<wchar_t>)>;
using FileInfoMap = std::map<CStdStr<wchar_t>, FileInfo>;

// The record of the first entry found for the name (a name with wildcards
// gives its first match); all zero when there is none.
FileInfo GetFileInfo(const CStdStr<wchar_t>& in_fileName);

// Walks the folder and its sub-folders, deepest first: every sub-folder whose
// name does not begin with '.' is walked before the folder's own files; for
// every file that the filter accepts, calls the callback with
// folder + "\" + name. Links to folders are not entered (a loop would never
// end). A missing or unreadable folder reports nothing.
void GetFilesInfo(const CStdStr<wchar_t>& in_folder, const FileInfoCallback& in_callback, const FileNameFilter& in_filter);

// Stores the record of every file below the folder whose extension (from the
// last dot at the second character or later, the dot included; the whole name
// when there is none) equals in_extension exactly, case included, as '.wav'.
void GetFilesInfo(const CStdStr<wchar_t>& in_folder, FileInfoMap& io_files, const CStdStr<wchar_t>& in_extension);

// Stores the record of every file below the folder that the filter accepts.
void GetFilesInfo(const CStdStr<wchar_t>& in_folder, FileInfoMap& io_files, const FileNameFilter& in_filter);
} // namespace za
