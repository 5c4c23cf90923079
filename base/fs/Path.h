#pragma once
// za::Path: the file-system path value of the whole system. The text is UTF-16
// in Windows form and is parsed with the Windows path grammar on every
// platform ('\' and '/' are both separators; drive letters, network names and
// device prefixes come from the characters themselves). Text operations never
// touch the disk; the file-system members reach the OS through NativePath,
// where POSIX absolute paths live under the virtual drive Z:.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <system_error>

#include "base/strings/StdStr.h"

class IProgress;

namespace za
{
class FsPath;

class Path
{
public:
    Path();
    Path(const CStdStr<wchar_t>& in_text);
    Path(const wchar_t* in_szText); // never null
    Path(const Path& in_other);
    // Takes over the source's text object; the source may then only be
    // destroyed or receive a move assignment.
    Path(Path&& in_other) noexcept;
    virtual ~Path();

    Path& operator=(const Path& in_other);
    // Exchanges the text objects: the source ends up with the old text.
    Path& operator=(Path&& in_other) noexcept;

    // Exact comparison of the code units: 'C:\A' differs from 'c:\a' and
    // 'a/b' from 'a\b'.
    bool operator==(const Path& in_other) const;
    // Code-unit-wise order, a proper prefix first.
    bool operator<(const Path& in_other) const;

    CStdStr<wchar_t> GetFullPath() const;
    operator CStdStr<wchar_t>() const;
    const wchar_t* c_str() const;
    operator const std::wstring&() const;

    // Replaces the text as given (no normalisation).
    void SetFullPath(const CStdStr<wchar_t>& in_text);
    Path& Clear();
    bool IsEmpty() const;

    // "\" (one constant for the whole process).
    static const CStdStr<wchar_t>& GetNameSeparator();

    // ---- Decomposition (text only) ----
    // Empty when the path ends with a separator or is only a root.
    CStdStr<wchar_t> GetFileName() const;
    CStdStr<wchar_t> GetName() const;
    // The file name without its extension (and without a ':stream' suffix).
    CStdStr<wchar_t> GetStem() const;
    CStdStr<wchar_t> GetFileNameOnly() const;
    // The extension with its dot; empty when there is none. A path whose
    // first dot is its very first character gives the file name ('.wav').
    CStdStr<wchar_t> GetFileExtension() const;
    // The path without its file name and the separators before it; never cuts
    // into the root ('C:\' stays 'C:\', 'a' gives the empty text).
    CStdStr<wchar_t> GetParent() const;
    CStdStr<wchar_t> GetRootName() const;
    CStdStr<wchar_t> GetDrive() const;
    // The first name of the normalised path ('C:\a' gives 'C:'; a network
    // path gives the empty text).
    CStdStr<wchar_t> GetTopFolderPath() const;

    // ---- Composition and normalisation ----
    // Replaces the extension (and any ':stream' suffix) by in_ext, adding the
    // dot when missing; an empty in_ext only removes the extension.
    Path& ReplaceExtension(const CStdStr<wchar_t>& in_ext);
    Path& ChangeExtension(const CStdStr<wchar_t>& in_ext);
    // Removes one trailing '\' or '/', if any.
    Path& RemoveTrailingSeparator();
    // Ends the text with exactly one '\' (replacing one trailing separator).
    Path& AddTrailingSeparator();
    // '/' to '\', runs of separators to one, no leading single separator and
    // no trailing one; keeps a leading '\\'; 'C:' becomes 'C:\'. '.' and '..'
    // stay.
    Path& NormalizeFilePath();
    // Lexical normal form ('.' and 'name\..' removed) without a trailing
    // separator; '.' becomes '\', 'C:\' becomes 'C:'.
    Path& Canonicalize();
    // Concatenates the texts (skipping empty ones; a part with its own root
    // replaces what came before) and normalises with NormalizeFilePath;
    // a trailing separator of the last part is kept. No text at all gives '\'.
    static Path Join(std::initializer_list<CStdStr<wchar_t>> in_parts);
    // As Join, normalising with Canonicalize.
    static Path Combine(std::initializer_list<CStdStr<wchar_t>> in_parts);
    Path& Append(const CStdStr<wchar_t>& in_part);
    Path& Prepend(const CStdStr<wchar_t>& in_part);
    // '/a', 'C:a' and the empty path are relative; '\a', 'C:\a' are not.
    bool IsRelative() const;
    // 'C:\', 'C:', '\', '/', '\\server\share' are roots; 'C:\a' is not.
    bool IsRoot() const;

    // ---- Legal names ----
    // No character of the invalid path characters, no reserved device name in
    // any element, no leading '.'; the empty text is legal.
    bool IsLegal() const;
    // As IsLegal, and a non-empty text must not end with '.'.
    bool IsLegalDirectoryName() const;
    // Replaces the characters forbidden in a file name by '_' and drops one
    // trailing '.', then joins the parent and that name. An empty file name
    // leaves the path unchanged. Reserved names and folders are not changed.
    Path& MakeLegal();
    // Some element's first part (up to its first '.') is a reserved device
    // name ('CON', 'com1', 'LPT1 .x'); an element beginning with '.' never is.
    bool ContainsReservedName() const;

    // ---- File system (through NativePath) ----
    // Anything exists at the path (links followed).
    bool Exists() const;
    // Exists and is not a directory.
    bool FileExists() const;
    bool IsFile() const;
    bool DirectoryExists() const;
    bool IsDirectory() const;
    // Not empty, exists, and carries the hidden mark (a name beginning with
    // '.', or the hidden flag set by SetHiddenStatus). False when missing.
    bool IsHidden() const;
    // Exists and has no write permission for anyone.
    bool IsReadOnly() const;
    // Size in bytes (links followed); 0 when it cannot be read.
    std::uint64_t GetFileSize() const;
    // Last write time in whole seconds since 1970-01-01 UTC; -1 when missing.
    std::int64_t GetLastWriteTime() const;
    // Both exist and are the same file; false on any error.
    bool IsEquivalent(const Path& in_other) const;
    // Deletes the file or empty directory; with in_bRecursive a directory's
    // whole tree. Symbolic links are removed themselves, never followed, so
    // nothing outside the tree is touched. False when nothing was deleted or
    // something could not be deleted.
    bool Remove(bool in_bRecursive = false) const;
    // Renames to the destination, replacing an existing destination file and
    // copying across file systems when needed. in_bFlag changes nothing.
    bool Move(const Path& in_dest, bool in_bFlag = true) const;
    // Copies a file (contents, permissions, last write time) over the
    // destination, creating the destination's folders. A folder source only
    // creates the (empty) destination folder. Condition 2 when the source is
    // missing, 22 for a destination without a parent folder; the condition is
    // written only when given and only by the steps that report.
    bool Copy(const Path& in_dest, IProgress* in_pProgress = nullptr,
              std::error_condition* out_pCondition = nullptr) const;
    // Creates the one directory when its parent exists; true with condition 0
    // when anything exists at the path; condition 22 (nothing created) when
    // the parent is missing or the text holds an invalid path character.
    bool CreateDirectoryW(std::error_condition* out_pCondition = nullptr) const;
    // Creates every missing folder of the path; true with condition 0 when
    // anything exists at the path; condition 22 for an empty path or an
    // invalid path character.
    bool CreateDirectories(std::error_condition* out_pCondition = nullptr) const;
    // True when the path does not exist; otherwise makes it writable.
    bool RemoveReadOnlyStatus();
    // Sets or clears the hidden flag; true at once when it already has the
    // wanted state; false when the flag cannot be stored.
    bool SetHiddenStatus(bool in_bHidden);
    // The process working directory; the empty path when it cannot be read.
    static Path GetCurrent();
    static bool SetCurrent(const Path& in_path);
    // The path itself when it is an existing directory, else its parent;
    // in_bAddSeparator ends it with '\'. Empty path: empty text.
    CStdStr<wchar_t> GetFileDirectory(bool in_bAddSeparator = false) const;
    CStdStr<wchar_t> GetDirectory(bool in_bAddSeparator = false) const;
    // The relative path from in_base to this path, both resolved on disk as far
    // as they exist; this path's own text when in_base is empty; the empty
    // text when there is none (other root) or a file-system step fails.
    CStdStr<wchar_t> GetPathRelative(const Path& in_base) const;
    // Replaces the path by GetPathRelative when that is not empty.
    Path& MakePathRelative(const Path& in_base);

private:
    explicit Path(FsPath* in_pPath);

    static bool IsReservedName(const CStdStr<wchar_t>& in_text);
    static void ConcatenatePart(const CStdStr<wchar_t>& in_part, FsPath*& io_pAcc);
    static Path ConcatenateFinalize(FsPath*& io_pAcc, bool in_bNormalize, bool in_bCanonicalize);
    bool FsPathCopy(const Path& in_source, const Path& in_dest, IProgress* in_pProgress,
                    std::error_condition* out_pCondition) const;

    const std::wstring& Text() const;
    std::wstring& MutableText();

    FsPath* m_pPath;
};
} // namespace za
