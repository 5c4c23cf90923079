#include "base/fs/RecursiveFileOps.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/fs/PathFind.h"
#include "base/system/LastError.h"

namespace za
{
namespace
{
namespace fs = std::filesystem;

// The kind of a path after following links.
enum class Status
{
    Unreadable,
    Absent,
    Folder,
    Other,
};

Status StatusOfNative(const std::string& in_native)
{
    struct stat st;
    if (::stat(in_native.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? Status::Folder : Status::Other;
    return (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) ? Status::Absent : Status::Unreadable;
}

Status StatusOf(const CStdStr<wchar_t>& in_path)
{
    std::string native;
    if (!NativePath::ToNative(in_path.c_str(), native))
        return Status::Absent;
    return StatusOfNative(native);
}

bool IsLinkNative(const std::string& in_native)
{
    struct stat st;
    return ::lstat(in_native.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsRealFolderNative(const std::string& in_native)
{
    struct stat st;
    return ::lstat(in_native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

CStdStr<wchar_t> Normalized(const CStdStr<wchar_t>& in_path)
{
    Path path(in_path);
    path.NormalizeFilePath();
    return path.GetFullPath();
}

// One entry of a tree walk: its native path, its path in Windows form (the
// top folder's text as the caller gave it, then the names below it), the part
// below the top folder and its depth (0 directly inside the top folder).
struct TreeEntry
{
    std::string native;
    CStdStr<wchar_t> path;
    CStdStr<wchar_t> relative;
    int depth;
    bool bRealFolder; // a folder, not a link to one
};

using TreeVisitor = std::function<void(const TreeEntry&)>;

bool NativeNameOrdersBefore(const std::string& in_left, const std::string& in_right)
{
    auto fold = [](unsigned char in_ch) { return (in_ch >= 'A' && in_ch <= 'Z') ? in_ch - 'A' + 'a' : in_ch; };
    const std::size_t uCount = std::min(in_left.size(), in_right.size());
    for (std::size_t i = 0; i < uCount; ++i)
    {
        const int a = fold(static_cast<unsigned char>(in_left[i]));
        const int b = fold(static_cast<unsigned char>(in_right[i]));
        if (a != b)
            return a < b;
    }
    if (in_left.size() != in_right.size())
        return in_left.size() < in_right.size();
    return in_left < in_right;
}

// The names of a folder, sorted. Throws fs::filesystem_error when the folder
// cannot be read.
std::vector<std::string> ReadFolder(const std::string& in_native)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(in_native)))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end(), NativeNameOrdersBefore);
    return names;
}

void WalkFolder(const std::string& in_native, const CStdStr<wchar_t>& in_path, const CStdStr<wchar_t>& in_relative,
                int in_iDepth, std::vector<std::string> in_names, const TreeVisitor& in_visit)
{
    for (const std::string& name : in_names)
    {
        TreeEntry entry;
        entry.native = in_native + '/' + name;
        const CStdStr<wchar_t> wideName = NativePath::FromNative(name);
        entry.path = in_path + L"\\" + wideName;
        entry.relative = in_relative.empty() ? wideName : in_relative + L"\\" + wideName;
        entry.depth = in_iDepth;
        // Links are never entered: the walk stays inside the tree.
        entry.bRealFolder = IsRealFolderNative(entry.native);
        in_visit(entry);
        if (entry.bRealFolder)
            WalkFolder(entry.native, entry.path, entry.relative, in_iDepth + 1, ReadFolder(entry.native), in_visit);
    }
}

// Walks the tree below a folder, each folder's entry before its contents.
// False when the walk cannot start (the top is no readable folder); errors
// further down throw fs::filesystem_error.
bool WalkTree(const CStdStr<wchar_t>& in_folder, const TreeVisitor& in_visit)
{
    std::string native;
    if (!NativePath::ToNative(in_folder.c_str(), native))
        return false;
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    std::vector<std::string> names;
    try
    {
        names = ReadFolder(native);
    }
    catch (const fs::filesystem_error&)
    {
        return false;
    }
    CStdStr<wchar_t> top = in_folder;
    while (top.size() > 1 && (top.back() == L'\\' || top.back() == L'/'))
        top.pop_back();
    WalkFolder(native == "/" ? std::string() : native, top, CStdStr<wchar_t>(), 0, std::move(names), in_visit);
    return true;
}

bool DeleteNative(const std::string& in_native)
{
    if (::unlink(in_native.c_str()) == 0)
        return true;
    SetLastErrorFromErrno();
    return false;
}

bool IsHiddenNative(const std::string& in_native)
{
    const std::string::size_type uSlash = in_native.find_last_of('/');
    const char* szName = in_native.c_str() + (uSlash == std::string::npos ? 0 : uSlash + 1);
    return szName[0] == '.';
}

// Whether a native path lies inside (or is) a folder, both canonical.
bool IsInside(const fs::path& in_path, const fs::path& in_folder)
{
    auto itFolder = in_folder.begin();
    auto itPath = in_path.begin();
    for (; itFolder != in_folder.end(); ++itFolder, ++itPath)
    {
        if (itPath == in_path.end() || *itPath != *itFolder)
            return false;
    }
    return true;
}
} // namespace

bool ListDirectoryRecursive(const CStdStr<wchar_t>& in_folder, std::vector<CStdStr<wchar_t>>& io_files)
{
    const Status status = StatusOf(in_folder);
    if (status == Status::Absent || status == Status::Unreadable)
        return false;
    WalkTree(in_folder, [&io_files](const TreeEntry& in_entry) {
        if (StatusOfNative(in_entry.native) == Status::Other)
            io_files.push_back(Normalized(in_entry.path));
    });
    return true;
}

bool GetFilesRecursive(const CStdStr<wchar_t>& in_folder, std::set<CStdStr<wchar_t>>& io_paths,
                       const CStdStr<wchar_t>& in_pattern, bool in_bIncludeHidden)
{
    if (StatusOf(in_folder) != Status::Folder)
        return false;
    io_paths.insert(Normalized(in_folder));

    for (PathFind folders(in_folder + L"\\*", in_bIncludeHidden); folders.HasNext();)
    {
        const Path entry = folders.Next();
        std::string native;
        if (!NativePath::ToNative(entry.c_str(), native))
            continue;
        // A link to a folder is not entered: a link back up the tree would
        // never end.
        if (StatusOfNative(native) == Status::Folder && !IsLinkNative(native))
            GetFilesRecursive(entry.GetFullPath(), io_paths, in_pattern, false);
    }
    for (PathFind files(in_folder + L"\\" + in_pattern, in_bIncludeHidden); files.HasNext();)
    {
        const Path entry = files.Next();
        if (StatusOf(entry.GetFullPath()) != Status::Folder)
            io_paths.insert(entry.GetFullPath());
    }
    return !io_paths.empty();
}

bool EnsureDirectoryExists(const CStdStr<wchar_t>& in_folder)
{
    if (in_folder.empty())
        return false;
    CStdStr<wchar_t> folder = in_folder;
    if (folder.back() == L'\\' || folder.back() == L'/')
        folder.pop_back();
    return Path(folder).CreateDirectories();
}

bool RemoveFiles(const Path& in_folder, const CStdStr<wchar_t>& in_pattern, bool in_bIncludeHidden)
{
    if (StatusOf(in_folder.GetFullPath()) != Status::Folder)
        return false;
    bool bOk = true;
    for (PathFind files(in_folder.GetFullPath() + L"\\" + in_pattern, in_bIncludeHidden); files.HasNext();)
    {
        const Path entry = files.Next();
        std::string native;
        if (!bOk || !NativePath::ToNative(entry.c_str(), native) || StatusOfNative(native) != Status::Other)
            continue;
        bOk = DeleteNative(native);
    }
    return bOk;
}

bool RemoveDirectoryRecursive(const CStdStr<wchar_t>& in_folder, const PathTextFilter& in_filter)
{
    std::string nativeTop;
    if (!NativePath::ToNative(in_folder.c_str(), nativeTop))
        return false;
    const Status status = StatusOfNative(nativeTop);
    if (status == Status::Absent || status == Status::Unreadable)
        return false;
    if (in_filter && !in_filter(in_folder))
        return false;
    // A top folder that is a link goes as a link: what it points to is not
    // part of the tree.
    while (nativeTop.size() > 1 && nativeTop.back() == '/')
        nativeTop.pop_back();
    if (IsLinkNative(nativeTop))
    {
        DeleteNative(nativeTop);
        return true;
    }

    std::vector<std::string> files;
    std::map<int, std::vector<std::string>> foldersByDepth;
    WalkTree(in_folder, [&](const TreeEntry& in_entry) {
        struct stat st;
        if (::lstat(in_entry.native.c_str(), &st) != 0)
            return;
        if (in_filter && !in_filter(in_entry.path))
            return;
        // A link is removed itself, never followed.
        if (in_entry.bRealFolder)
            foldersByDepth[in_entry.depth].push_back(in_entry.native);
        else
            files.push_back(in_entry.native);
    });

    for (const std::string& file : files)
        DeleteNative(file);
    for (auto it = foldersByDepth.rbegin(); it != foldersByDepth.rend(); ++it)
    {
        for (const std::string& folder : it->second)
            ::rmdir(folder.c_str());
    }
    if (::rmdir(nativeTop.c_str()) != 0 && errno == ENOTDIR)
        DeleteNative(nativeTop);
    return true;
}

bool CopyFilesRecursive(const CStdStr<wchar_t>& in_source, const CStdStr<wchar_t>& in_destination,
                        const PathTextFilter& in_filter, bool in_bIncludeHidden)
{
    std::string nativeSource;
    struct stat st;
    if (!NativePath::ToNative(in_source.c_str(), nativeSource) || ::lstat(nativeSource.c_str(), &st) != 0)
        return false;
    const Path destination(in_destination);
    if (!destination.Exists() && !Path(in_source).Copy(destination))
        return false;

    // Links are copied as the file they point to only when it lies in the tree.
    std::error_code ec;
    const fs::path canonicalSource = fs::canonical(fs::path(nativeSource), ec);

    std::vector<std::pair<CStdStr<wchar_t>, CStdStr<wchar_t>>> collected; // path, relative part
    const bool bStarted = WalkTree(in_source, [&](const TreeEntry& in_entry) {
        if (in_entry.bRealFolder)
            return;
        struct stat entryStat;
        const bool bReadable = ::lstat(in_entry.native.c_str(), &entryStat) == 0;
        if (!in_bIncludeHidden && (!bReadable || IsHiddenNative(in_entry.native)))
            return;
        if (bReadable && S_ISLNK(entryStat.st_mode))
        {
            std::error_code linkEc;
            const fs::path target = fs::canonical(fs::path(in_entry.native), linkEc);
            if (linkEc || canonicalSource.empty() || !IsInside(target, canonicalSource) || fs::is_directory(target, linkEc))
                return;
        }
        const Status status = StatusOfNative(in_entry.native);
        if (in_filter && status != Status::Unreadable && status != Status::Absent && !in_filter(in_entry.path))
            return;
        collected.emplace_back(in_entry.path, in_entry.relative);
    });
    if (!bStarted)
        return false;

    bool bOk = true;
    for (const auto& [path, relative] : collected)
    {
        if (!Path(path).Copy(Path::Combine({in_destination, relative})))
            bOk = false;
    }
    return bOk;
}
} // namespace za
