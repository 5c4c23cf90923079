#pragma once
// The older file and path interface on plain texts. Most functions build a
// za::Path from the text, apply one operation and return the text; see
// za::Path, za::FileOperation and the recursive folder operations for the
// rules they forward to. A null wide C text counts as the empty text.
#include <cstdint>
#include <set>
#include <vector>

#include "base/fs/File.h"
#include "base/fs/Path.h"
#include "base/fs/RecursiveFileOps.h"
#include "base/fs/WideFileStream.h"
#include "base/strings/BasicStringView.h"
#include "base/strings/NoCaseStringComp.h"
#include "base/strings/StdStr.h"

namespace FileHelp
{
// A new, uniquely named file in a folder, open for reading and writing. The
// file stays on disk when the object goes; DeleteFileW removes it.
class TemporaryFile
{
public:
    // Creates the file ("{GUID}.tmp", or with the given extension); without
    // success the object holds no stream and an empty path.
    explicit TemporaryFile(const za::Path& in_folder);
    TemporaryFile(const za::Path& in_folder, const CStdStr<wchar_t>& in_extension);
    // Closes the stream; never deletes the file.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Closes the stream when it is open; a second call does nothing.
    void Close();
    // Closes, then deletes the file; true only when a file was removed.
    bool DeleteFileW();

    const za::Path& GetPath() const { return m_path; }
    const za::File& GetFile() const { return m_file; }
    operator const za::File&() const { return m_file; }
    // The open C stream (FILE*), null once closed.
    void* GetFileHandle() const { return m_file.GetFileHandle(); }
    operator void*() const { return m_file.GetFileHandle(); }

private:
    za::Path m_path;
    za::File m_file;
};

CStdStr<wchar_t> ReadTextFile(const wchar_t* in_szPath);
bool OpenTextStream(za::WideIfstream& io_stream, const wchar_t* in_szPath);
bool EnsureDirectoryExists(const wchar_t* in_szPath);
// Appends the files below the folder to io_files (which keeps what it held).
bool ListDirectoryRecursive(const wchar_t* in_szFolder, std::vector<CStdStr<wchar_t>>& io_files);
bool RemoveDirectoryRecursive(const wchar_t* in_szFolder);

// Ends the text with exactly one '\'; false (text unchanged) when it already did.
bool FolderAddBackslash(CStdStr<wchar_t>& io_text);
// Removes one trailing '\' or '/'.
void FolderRemoveBackslash(CStdStr<wchar_t>& io_text);
CStdStr<wchar_t> PathCombineW(const CStdStr<wchar_t>& in_first, const CStdStr<wchar_t>& in_second);
CStdStr<wchar_t> PathCanonicalizeW(const CStdStr<wchar_t>& in_path);
// The text without one trailing '\' or '/'.
CStdStr<wchar_t> PathRemoveTrailingSeparator(const CStdStr<wchar_t>& in_path);
CStdStr<wchar_t> PathRemoveBackslashW(const CStdStr<wchar_t>& in_path);
CStdStr<wchar_t> PathAddTrailingSeparator(const CStdStr<wchar_t>& in_path);
// Appends '\' to a non-empty text that does not end with one (a trailing '/'
// does not count) and returns a copy of the text.
CStdStr<wchar_t> PathAddBackslashW(CStdStr<wchar_t>& io_path);
// Replaces the text by its path relative to the base, when there is one.
void MakePathRelative(CStdStr<wchar_t>& io_path, const CStdStr<wchar_t>& in_base);
CStdStr<wchar_t> GetFileName(const CStdStr<wchar_t>& in_path);
CStdStr<wchar_t> GetFileExtension(const CStdStr<wchar_t>& in_path);
// The part from the last '.' after the first character to the end ('a.b.wav'
// gives '.wav'; separators are not considered); the empty view without one.
za::BasicStringView<wchar_t> GetFileExtension(za::BasicStringView<wchar_t> in_path);
CStdStr<wchar_t> GetFileNameNoExtension(const CStdStr<wchar_t>& in_path);
// The parent path, whether the text names a folder, a file or nothing.
CStdStr<wchar_t> PathGetDirectory(const CStdStr<wchar_t>& in_path);
CStdStr<wchar_t> PathReplaceExtension(const CStdStr<wchar_t>& in_path, const CStdStr<wchar_t>& in_extension);
bool FilePathHasInvalidCharacters(const CStdStr<wchar_t>& in_path);
bool FileNameHasInvalidCharacters(const CStdStr<wchar_t>& in_name);
// Normalises the text; true when that changed it.
bool NormalizeFilePath(CStdStr<wchar_t>& io_path);
// Makes the file writable; a missing path is ignored.
void RemoveReadOnlyFlag(const CStdStr<wchar_t>& in_path);
// Makes every file below the folder writable (the folders are left alone).
void RemoveReadOnlyFlagRecursive(const CStdStr<wchar_t>& in_folder);
// Size in bytes (links followed); 0 when it cannot be read.
std::int64_t GetFileSize(const CStdStr<wchar_t>& in_path);
bool AreFileIdentical(const CStdStr<wchar_t>& in_first, const CStdStr<wchar_t>& in_second);
// False when nothing exists at the path; otherwise whether it cannot be written.
bool IsReadOnly(const CStdStr<wchar_t>& in_path);
// False for the empty text and a missing path; otherwise whether it is hidden.
bool IsHidden(const CStdStr<wchar_t>& in_path);
bool CopyFilesRecursively(const CStdStr<wchar_t>& in_source, const CStdStr<wchar_t>& in_destination,
                          const za::PathTextFilter& in_filter, bool in_bIncludeHidden);
// Adds the folder's normalised path, its sub-folders and the files matching
// the pattern below it, and the folder text as passed, to io_paths.
void GetFilesRecursive(const CStdStr<wchar_t>& in_folder, std::set<CStdStr<wchar_t>, za::NoCaseStringComp>& io_paths,
                       const CStdStr<wchar_t>& in_pattern);
} // namespace FileHelp
