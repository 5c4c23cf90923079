// The members of za::Path that look at or change the disk. Every path reaches
// the OS through NativePath (Windows form to native UTF-8, Z: drive, case
// fallback); errors are kept as errno for the conditions and as Windows
// numbers in the thread's last error.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/IProgress.h"
#include "base/fs/FileNameConstants.h"
#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/fs/PathGrammar.h"
#include "base/system/LastError.h"

namespace za
{
namespace
{
void SetCondition(std::error_condition* out_pCondition, int in_iErrno)
{
    if (out_pCondition != nullptr)
        *out_pCondition = std::error_condition(in_iErrno, std::generic_category());
}

// Records errno as the thread's last error and hands back false.
bool FailFromErrno()
{
    za::SetLastErrorFromErrno();
    return false;
}

bool ToNative(const Path& in_path, std::string& out_native, bool in_bForCreate = false)
{
    if (NativePath::ToNative(in_path.c_str(), out_native, in_bForCreate))
        return true;
    errno = ENOENT;
    return false;
}

// A call that only looks at what is at the path, on the path's native form (with the case
// fallback); errno ENOENT for a path without native form.
bool Probe(const Path& in_path, FunctionRef<bool(const std::string&)> in_probe)
{
    std::string native;
    if (!NativePath::ToNativeText(in_path.c_str(), native))
    {
        errno = ENOENT;
        return false;
    }
    return NativePath::ProbeWithCaseFallback(native, in_probe);
}

// Status with links followed.
bool Stat(const Path& in_path, struct stat& out_st)
{
    return Probe(in_path, [&out_st](const std::string& in_native) { return ::stat(in_native.c_str(), &out_st) == 0; });
}

// The attributes of what is at the path: links followed, or the link itself
// when it leads nowhere (a dangling link is still an entry that exists).
bool ReadAttributes(const std::string& in_native, struct stat& out_st)
{
    if (::stat(in_native.c_str(), &out_st) == 0)
        return true;
    const int iErrno = errno;
    if (::lstat(in_native.c_str(), &out_st) == 0)
        return true;
    errno = iErrno;
    return false;
}

bool ReadAttributes(const Path& in_path, struct stat& out_st)
{
    return Probe(in_path, [&out_st](const std::string& in_native) { return ReadAttributes(in_native, out_st); });
}

// The hidden flag has no place in POSIX file modes: it is kept in the
// "user.DOSATTRIB" extended attribute as hexadecimal text ("0x2"), the form
// Windows compatibility layers and file servers share on Linux.
constexpr unsigned kHiddenAttribute = 0x2;
constexpr const char* kDosAttributeName = "user.DOSATTRIB";

bool ReadDosAttributes(const std::string& in_native, unsigned& out_uAttributes)
{
    char buffer[64] = {};
    const ssize_t iLength = ::getxattr(in_native.c_str(), kDosAttributeName, buffer, sizeof(buffer) - 1);
    out_uAttributes = 0;
    if (iLength <= 0)
        return false;
    buffer[iLength] = '\0';
    out_uAttributes = static_cast<unsigned>(std::strtoul(buffer, nullptr, 16));
    return true;
}

std::string LastNativeName(const std::string& in_native)
{
    std::string name = in_native;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    const std::size_t uSlash = name.rfind('/');
    return uSlash == std::string::npos ? name : name.substr(uSlash + 1);
}

bool IsDotName(const std::string& in_name)
{
    return in_name.size() > 1 && in_name[0] == '.' && in_name != "..";
}

bool NativeIsHidden(const std::string& in_native)
{
    if (IsDotName(LastNativeName(in_native)))
        return true;
    unsigned uAttributes = 0;
    return ReadDosAttributes(in_native, uAttributes) && (uAttributes & kHiddenAttribute) != 0;
}

// Copies one regular file over the destination: contents, permission bits and
// the last write time, with the progress callback of Copy. A destination that
// is the source itself is refused (truncating it would destroy the source).
// On failure errno holds the reason and no partial destination is left.
bool CopyFileContents(const std::string& in_source, const std::string& in_dest, IProgress* in_pProgress)
{
    const int iSource = ::open(in_source.c_str(), O_RDONLY | O_CLOEXEC);
    if (iSource < 0)
        return false;
    struct stat srcSt;
    if (::fstat(iSource, &srcSt) != 0)
    {
        const int iErrno = errno;
        ::close(iSource);
        errno = iErrno;
        return false;
    }
    struct stat destSt;
    if (::stat(in_dest.c_str(), &destSt) == 0 && destSt.st_dev == srcSt.st_dev && destSt.st_ino == srcSt.st_ino)
    {
        ::close(iSource);
        errno = ETXTBSY; // the file is in use by this very copy: a sharing violation
        return false;
    }
    const int iDest = ::open(in_dest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, srcSt.st_mode & 07777);
    if (iDest < 0)
    {
        const int iErrno = errno;
        ::close(iSource);
        errno = iErrno;
        return false;
    }

    const std::uint64_t uTotal = static_cast<std::uint64_t>(srcSt.st_size);
    std::uint64_t uCopied = 0;
    bool bRangeSet = false;
    auto notify = [&]() {
        if (in_pProgress == nullptr)
            return;
        if (!bRangeSet)
        {
            in_pProgress->SetRange(0, static_cast<std::uint32_t>(uTotal));
            bRangeSet = true;
        }
        in_pProgress->NotifyProgress(static_cast<std::uint32_t>(uCopied < uTotal ? uCopied : uTotal));
    };
    notify();

    std::vector<char> buffer(1 << 20);
    int iErrno = 0;
    for (;;)
    {
        const ssize_t iRead = ::read(iSource, buffer.data(), buffer.size());
        if (iRead < 0)
        {
            if (errno == EINTR)
                continue;
            iErrno = errno;
            break;
        }
        if (iRead == 0)
            break;
        const char* pData = buffer.data();
        std::size_t uLeft = static_cast<std::size_t>(iRead);
        while (uLeft > 0)
        {
            const ssize_t iWritten = ::write(iDest, pData, uLeft);
            if (iWritten < 0)
            {
                if (errno == EINTR)
                    continue;
                iErrno = errno;
                break;
            }
            pData += iWritten;
            uLeft -= static_cast<std::size_t>(iWritten);
        }
        if (iErrno != 0)
            break;
        uCopied += static_cast<std::uint64_t>(iRead);
        notify();
    }

    if (iErrno == 0)
    {
        // Like the platform copy, the destination keeps the source's
        // attributes and last write time (caches compare the times).
        ::fchmod(iDest, srcSt.st_mode & 07777);
        const struct timespec times[2] = {srcSt.st_atim, srcSt.st_mtim};
        ::futimens(iDest, times);
    }
    if (::close(iDest) != 0 && iErrno == 0)
        iErrno = errno;
    ::close(iSource);
    if (iErrno != 0)
    {
        ::unlink(in_dest.c_str());
        errno = iErrno;
        return false;
    }
    return true;
}

// Deletes the tree of the folder in_szName inside in_iParent (the folder
// itself last), never following a symbolic link: a link is removed as an entry
// of its own. Counts every item deleted; returns false when anything could
// not be deleted (a missing entry is no error).
bool RemoveTreeAt(int in_iParent, const char* in_szName, int& io_iDeleted)
{
    bool bOk = true;
    const int iDir = ::openat(in_iParent, in_szName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (iDir < 0)
    {
        if (errno == ENOENT)
            return true;
        if (errno != ELOOP && errno != ENOTDIR)
            return FailFromErrno();
        // Replaced by a link or a file meanwhile: remove that entry alone.
        if (::unlinkat(in_iParent, in_szName, 0) == 0)
        {
            ++io_iDeleted;
            return true;
        }
        return errno == ENOENT ? true : FailFromErrno();
    }
    DIR* pDir = ::fdopendir(iDir);
    if (pDir == nullptr)
    {
        ::close(iDir);
        return FailFromErrno();
    }
    while (const dirent* pEntry = ::readdir(pDir))
    {
        const std::string name = pEntry->d_name;
        if (name == "." || name == "..")
            continue;
        bool bIsDir = pEntry->d_type == DT_DIR;
        if (pEntry->d_type == DT_UNKNOWN)
        {
            struct stat st;
            bIsDir = ::fstatat(iDir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (bIsDir)
        {
            bOk = RemoveTreeAt(iDir, name.c_str(), io_iDeleted) && bOk;
        }
        else if (::unlinkat(iDir, name.c_str(), 0) == 0)
        {
            ++io_iDeleted;
        }
        else if (errno != ENOENT)
        {
            bOk = FailFromErrno();
        }
    }
    ::closedir(pDir);

    for (int iAttempt = 0; iAttempt < 10; ++iAttempt)
    {
        if (::unlinkat(in_iParent, in_szName, AT_REMOVEDIR) == 0)
        {
            ++io_iDeleted;
            return bOk;
        }
        if (errno == ENOENT)
            return bOk;
        if (errno != ENOTEMPTY && errno != EEXIST && errno != EACCES && errno != EPERM)
            break;
    }
    return FailFromErrno();
}

// The names after a normalised text's root, an empty last one standing for a
// trailing separator.
struct SplitPath
{
    std::wstring m_root;     // root name and root directory as written
    std::wstring m_rootName; // root name only
    bool m_bRootDirectory = false;
    std::vector<std::wstring> m_names;
};

SplitPath Split(const std::wstring& in_text)
{
    SplitPath split;
    const std::size_t uRootName = PathGrammar::RootNameLength(in_text);
    const std::size_t uRootEnd = PathGrammar::RootDirectoryEnd(in_text);
    split.m_rootName = in_text.substr(0, uRootName);
    split.m_root = in_text.substr(0, uRootEnd);
    split.m_bRootDirectory = uRootEnd > uRootName;
    if (uRootEnd == in_text.size())
        return split;
    std::size_t uPos = uRootEnd;
    for (;;)
    {
        std::size_t uEnd = uPos;
        while (uEnd < in_text.size() && !PathGrammar::IsSep(in_text[uEnd]))
            ++uEnd;
        split.m_names.push_back(in_text.substr(uPos, uEnd - uPos));
        if (uEnd == in_text.size())
            break;
        uPos = uEnd;
        while (uPos < in_text.size() && PathGrammar::IsSep(in_text[uPos]))
            ++uPos;
        if (uPos == in_text.size())
        {
            split.m_names.emplace_back();
            break;
        }
    }
    return split;
}

enum class Presence
{
    Exists,
    Missing,
    Error
};

// Whether the OS finds the path (links followed). A path with no native form
// (another drive, a network name) is simply missing.
Presence Find(const std::wstring& in_text, std::string& out_native)
{
    if (!NativePath::ToNative(in_text.c_str(), out_native))
        return Presence::Missing;
    struct stat st;
    if (::stat(out_native.c_str(), &st) == 0)
        return Presence::Exists;
    return (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) ? Presence::Missing : Presence::Error;
}

// The final form of an existing native path: absolute, links resolved.
bool FinalForm(const std::string& in_native, std::wstring& out_text)
{
    char* szReal = ::realpath(in_native.c_str(), nullptr);
    if (szReal == nullptr)
        return false;
    out_text = NativePath::FromNative(std::string(szReal));
    std::free(szReal);
    return true;
}

// The path as the file system resolves it: its final form when it exists;
// otherwise its lexical normal form with the longest existing leading part
// replaced by that part's final form.
bool WeaklyCanonical(const std::wstring& in_text, std::wstring& out_text)
{
    std::string native;
    switch (Find(in_text, native))
    {
    case Presence::Exists: return FinalForm(native, out_text);
    case Presence::Error: return false;
    case Presence::Missing: break;
    }

    const std::wstring normal = PathGrammar::LexicallyNormal(in_text);
    const SplitPath split = Split(normal);
    std::size_t uExisting = 0;
    std::wstring existingFinal;
    for (std::size_t k = split.m_names.size(); k-- > 0;)
    {
        if (split.m_names[k].empty())
            continue;
        std::wstring prefix = split.m_root;
        for (std::size_t i = 0; i <= k; ++i)
        {
            if (i > 0)
                prefix += L'\\';
            prefix += split.m_names[i];
        }
        const Presence presence = Find(prefix, native);
        if (presence == Presence::Error)
            return false;
        if (presence == Presence::Exists)
        {
            if (!FinalForm(native, existingFinal))
                return false;
            uExisting = k + 1;
            break;
        }
    }
    if (uExisting == 0)
    {
        out_text = normal;
        return true;
    }
    out_text = existingFinal;
    for (std::size_t i = uExisting; i < split.m_names.size(); ++i)
    {
        if (out_text.empty() || !PathGrammar::IsSep(out_text.back()))
            out_text += L'\\';
        out_text += split.m_names[i];
    }
    return true;
}

// The relative path from in_base to in_path, both in normal form; empty when
// there is none.
std::wstring LexicallyRelative(const std::wstring& in_path, const std::wstring& in_base)
{
    const SplitPath path = Split(in_path);
    const SplitPath base = Split(in_base);
    if (path.m_rootName != base.m_rootName || PathGrammar::IsAbsolute(in_path) != PathGrammar::IsAbsolute(in_base)
        || path.m_bRootDirectory != base.m_bRootDirectory)
        return {};
    for (const SplitPath* pSplit : {&path, &base})
    {
        for (const std::wstring& name : pSplit->m_names)
        {
            if (PathGrammar::RootNameLength(name) > 0)
                return {};
        }
    }

    std::size_t uCommon = 0;
    while (uCommon < path.m_names.size() && uCommon < base.m_names.size()
           && path.m_names[uCommon] == base.m_names[uCommon])
        ++uCommon;
    if (uCommon == path.m_names.size() && uCommon == base.m_names.size())
        return L".";

    int iUp = 0;
    for (std::size_t i = uCommon; i < base.m_names.size(); ++i)
    {
        const std::wstring& name = base.m_names[i];
        if (name == L"..")
            --iUp;
        else if (!name.empty() && name != L".")
            ++iUp;
    }
    if (iUp < 0)
        return {};
    const bool bPathDone = uCommon == path.m_names.size()
        || (uCommon + 1 == path.m_names.size() && path.m_names[uCommon].empty());
    if (iUp == 0 && bPathDone)
        return L".";

    std::wstring result;
    for (int i = 0; i < iUp; ++i)
    {
        if (!result.empty())
            result += L'\\';
        result += L"..";
    }
    for (std::size_t i = uCommon; i < path.m_names.size(); ++i)
    {
        if (!result.empty())
            result += L'\\';
        result += path.m_names[i];
    }
    return result;
}
} // namespace

bool Path::Exists() const
{
    struct stat st;
    return ReadAttributes(*this, st);
}

bool Path::FileExists() const
{
    struct stat st;
    return Stat(*this, st) && !S_ISDIR(st.st_mode);
}

bool Path::IsFile() const
{
    return FileExists();
}

bool Path::DirectoryExists() const
{
    struct stat st;
    return Stat(*this, st) && S_ISDIR(st.st_mode);
}

bool Path::IsDirectory() const
{
    return DirectoryExists();
}

bool Path::IsHidden() const
{
    if (IsEmpty())
        return false;
    std::string native;
    struct stat st;
    if (!ToNative(*this, native) || !ReadAttributes(native, st))
        return false;
    return NativeIsHidden(native);
}

bool Path::IsReadOnly() const
{
    // The read-only attribute is the owner's write bit, as folder listings report it and
    // as RemoveReadOnlyStatus clears it.
    struct stat st;
    return Stat(*this, st) && (st.st_mode & S_IWUSR) == 0;
}

std::uint64_t Path::GetFileSize() const
{
    struct stat st;
    if (!Stat(*this, st) || S_ISDIR(st.st_mode))
        return 0;
    return static_cast<std::uint64_t>(st.st_size);
}

std::int64_t Path::GetLastWriteTime() const
{
    struct stat st;
    if (!ReadAttributes(*this, st))
        return -1;
    // Whole seconds as the 100-nanosecond count gives them, truncated toward
    // zero (before 1970 too).
    const std::int64_t iTicks = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 10000000
        + static_cast<std::int64_t>(st.st_mtim.tv_nsec) / 100;
    return iTicks / 10000000;
}

bool Path::IsEquivalent(const Path& in_other) const
{
    struct stat a, b;
    return Stat(*this, a) && Stat(in_other, b) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool Path::Remove(bool in_bRecursive) const
{
    std::string native;
    if (!ToNative(*this, native))
        return FailFromErrno();
    struct stat st;
    // The entry itself, not what a link leads to: a link is removed, never
    // followed, so nothing outside the tree is touched.
    if (::lstat(native.c_str(), &st) != 0)
        return FailFromErrno();

    if (S_ISDIR(st.st_mode))
    {
        if (::rmdir(native.c_str()) == 0)
            return true;
        if (!in_bRecursive || (errno != ENOTEMPTY && errno != EEXIST))
            return FailFromErrno();
        int iDeleted = 0;
        const bool bOk = RemoveTreeAt(AT_FDCWD, native.c_str(), iDeleted);
        return bOk && iDeleted > 0;
    }
    if (::unlink(native.c_str()) != 0)
        return FailFromErrno();
    return true;
}

bool Path::Move(const Path& in_dest, bool /*in_bFlag*/) const
{
    std::string source, exact, resolved;
    if (!ToNative(*this, source) || !ToNative(in_dest, exact, true) || !ToNative(in_dest, resolved))
        return FailFromErrno();

    // An entry that matches the destination only without case is the
    // destination, as on Windows, unless it is the source itself: then the
    // move only changes the name's case.
    std::string target = exact;
    if (resolved != exact)
    {
        struct stat srcSt, destSt;
        const bool bSame = ::stat(source.c_str(), &srcSt) == 0 && ::stat(resolved.c_str(), &destSt) == 0
            && srcSt.st_dev == destSt.st_dev && srcSt.st_ino == destSt.st_ino;
        if (!bSame)
            target = resolved;
    }

    if (::rename(source.c_str(), target.c_str()) == 0)
        return true;
    if (errno != EXDEV)
        return FailFromErrno();

    // Another file system: copy, then delete the source. Folders are not
    // carried across, as on Windows.
    struct stat st;
    if (::lstat(source.c_str(), &st) != 0)
        return FailFromErrno();
    if (!S_ISREG(st.st_mode))
    {
        errno = EXDEV;
        return FailFromErrno();
    }
    if (!CopyFileContents(source, target, nullptr))
        return FailFromErrno();
    if (::unlink(source.c_str()) != 0)
        return FailFromErrno();
    return true;
}

bool Path::Copy(const Path& in_dest, IProgress* in_pProgress, std::error_condition* out_pCondition) const
{
    struct stat st;
    if (!ReadAttributes(*this, st))
    {
        SetCondition(out_pCondition, ENOENT);
        za::SetLastError(za::kErrorFileNotFound);
        return false;
    }

    const Path parent(in_dest.GetParent());
    if (!parent.DirectoryExists() && !parent.CreateDirectories(out_pCondition))
        return false;

    if (S_ISDIR(st.st_mode))
        return in_dest.CreateDirectoryW(out_pCondition);

    std::string source, dest;
    if (!ToNative(*this, source) || !ToNative(in_dest, dest) || !CopyFileContents(source, dest, in_pProgress))
    {
        SetCondition(out_pCondition, errno);
        return FailFromErrno();
    }
    return true;
}

bool Path::FsPathCopy(const Path& in_source, const Path& in_dest, IProgress* in_pProgress,
                      std::error_condition* out_pCondition) const
{
    if (in_pProgress != nullptr)
    {
        in_pProgress->SetRange(0, 100);
        in_pProgress->NotifyProgress(0);
    }
    std::error_code error;
    std::string source, dest;
    if (!ToNative(in_source, source) || !ToNative(in_dest, dest))
    {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    else
    {
        // Narrow native paths only: the standard file-system library reads
        // wide text as UTF-32.
        std::filesystem::copy(std::filesystem::path(source), std::filesystem::path(dest),
                              std::filesystem::copy_options::recursive
                                  | std::filesystem::copy_options::overwrite_existing,
                              error);
    }
    if (in_pProgress != nullptr)
        in_pProgress->NotifyProgress(100);
    if (out_pCondition != nullptr)
        *out_pCondition = error ? error.default_error_condition() : std::error_condition(0, std::generic_category());
    return !error;
}

bool Path::CreateDirectoryW(std::error_condition* out_pCondition) const
{
    std::string native;
    struct stat st;
    if (ToNative(*this, native) && ReadAttributes(native, st))
    {
        SetCondition(out_pCondition, 0);
        return true;
    }
    const Path parent(GetParent());
    if (parent.IsEmpty() || !parent.Exists() || Text().find_first_of(InvalidPathCharacters()) != std::wstring::npos
        || native.empty())
    {
        SetCondition(out_pCondition, EINVAL);
        za::SetLastError(za::kErrorInvalidParameter);
        return false;
    }
    if (::mkdir(native.c_str(), 0777) != 0)
    {
        SetCondition(out_pCondition, errno);
        return FailFromErrno();
    }
    SetCondition(out_pCondition, 0);
    return true;
}

bool Path::CreateDirectories(std::error_condition* out_pCondition) const
{
    if (IsEmpty())
    {
        SetCondition(out_pCondition, EINVAL);
        za::SetLastError(za::kErrorInvalidParameter);
        return false;
    }
    std::string native;
    struct stat st;
    const bool bMapped = ToNative(*this, native);
    if (bMapped && ReadAttributes(native, st))
    {
        SetCondition(out_pCondition, 0);
        return true;
    }
    if (Text().find_first_of(InvalidPathCharacters()) != std::wstring::npos)
    {
        SetCondition(out_pCondition, EINVAL);
        za::SetLastError(za::kErrorInvalidParameter);
        return false;
    }
    if (!bMapped)
    {
        SetCondition(out_pCondition, ENOENT);
        za::SetLastError(za::kErrorPathNotFound);
        return false;
    }

    // Every prefix of the native path, from the root down.
    std::size_t uPos = native[0] == '/' ? 1 : 0;
    while (uPos <= native.size())
    {
        std::size_t uEnd = native.find('/', uPos);
        if (uEnd == std::string::npos)
            uEnd = native.size();
        if (uEnd > uPos)
        {
            const std::string prefix = native.substr(0, uEnd);
            if (::mkdir(prefix.c_str(), 0777) != 0)
            {
                int iErrno = errno;
                if (iErrno == EEXIST)
                {
                    iErrno = (::stat(prefix.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? 0
                        : (uEnd == native.size() ? EEXIST : ENOTDIR);
                }
                if (iErrno != 0)
                {
                    SetCondition(out_pCondition, iErrno);
                    errno = iErrno;
                    return FailFromErrno();
                }
            }
        }
        uPos = uEnd + 1;
    }
    SetCondition(out_pCondition, 0);
    return true;
}

bool Path::RemoveReadOnlyStatus()
{
    std::string native;
    struct stat st;
    if (!ToNative(*this, native) || ::stat(native.c_str(), &st) != 0)
        return true;
    if ((st.st_mode & S_IWUSR) != 0)
        return true;
    if (::chmod(native.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0)
        return FailFromErrno();
    return true;
}

bool Path::SetHiddenStatus(bool in_bHidden)
{
    std::string native;
    struct stat st;
    if (!ToNative(*this, native) || !ReadAttributes(native, st))
        return false;
    if (NativeIsHidden(native) == in_bHidden)
        return true;
    // A name beginning with '.' is hidden by its name alone; only a rename
    // could change that.
    if (!in_bHidden && IsDotName(LastNativeName(native)))
    {
        za::SetLastError(za::kErrorAccessDenied);
        return false;
    }
    unsigned uAttributes = 0;
    ReadDosAttributes(native, uAttributes);
    uAttributes = in_bHidden ? (uAttributes | kHiddenAttribute) : (uAttributes & ~kHiddenAttribute);
    char value[32];
    const int iLength = std::snprintf(value, sizeof(value), "0x%x", uAttributes);
    if (::setxattr(native.c_str(), kDosAttributeName, value, static_cast<std::size_t>(iLength), 0) != 0)
        return FailFromErrno();
    return true;
}

Path Path::GetCurrent()
{
    char* szCurrent = ::getcwd(nullptr, 0);
    if (szCurrent == nullptr)
        return Path();
    Path result(NativePath::FromNative(std::string(szCurrent)));
    std::free(szCurrent);
    return result;
}

bool Path::SetCurrent(const Path& in_path)
{
    std::string native;
    if (!ToNative(in_path, native) || ::chdir(native.c_str()) != 0)
        return FailFromErrno();
    return true;
}

CStdStr<wchar_t> Path::GetFileDirectory(bool in_bAddSeparator) const
{
    if (IsEmpty())
        return CStdStr<wchar_t>();
    Path result(DirectoryExists() ? GetFullPath() : GetParent());
    if (in_bAddSeparator)
        result.AddTrailingSeparator();
    return result.GetFullPath();
}

CStdStr<wchar_t> Path::GetDirectory(bool in_bAddSeparator) const
{
    return GetFileDirectory(in_bAddSeparator);
}

CStdStr<wchar_t> Path::GetPathRelative(const Path& in_base) const
{
    if (in_base.IsEmpty())
        return GetFullPath();
    std::wstring path, base;
    if (!WeaklyCanonical(Text(), path) || !WeaklyCanonical(in_base.Text(), base))
        return CStdStr<wchar_t>();
    return CStdStr<wchar_t>(LexicallyRelative(path, base));
}

Path& Path::MakePathRelative(const Path& in_base)
{
    CStdStr<wchar_t> relative = GetPathRelative(in_base);
    if (!relative.empty())
        SetFullPath(relative);
    return *this;
}
} // namespace za
