#include "base/fs/FileInfo.h"

#include "base/fs/FolderSearch.h"

namespace za
{
namespace
{
// 100 ns steps since 1601 to whole seconds since 1970, rounded toward zero.
std::int64_t ToUnixSeconds(std::int64_t in_iFileTime)
{
    return (in_iFileTime - kFileTimeUnixEpoch) / 10000000;
}

FileInfo ToFileInfo(const FindData& in_data)
{
    FileInfo info;
    info.lastWriteTime = ToUnixSeconds(in_data.iLastWriteTime);
    info.size = in_data.uSize;
    info.creationTime = ToUnixSeconds(in_data.iCreationTime);
    info.lastAccessTime = ToUnixSeconds(in_data.iLastAccessTime);
    return info;
}

bool IsFolderToEnter(const FindData& in_data)
{
    // A link to a folder is not entered: a link back up the tree would make
    // the walk endless.
    return (in_data.uAttributes & kFileAttributeDirectory) && !(in_data.uAttributes & kFileAttributeReparsePoint)
        && !in_data.name.empty() && in_data.name[0] != L'.';
}
} // namespace

FileInfo GetFileInfo(const CStdStr<wchar_t>& in_fileName)
{
    FindData data;
    if (!FolderSearch::Start(in_fileName.c_str(), data))
        return FileInfo();
    return ToFileInfo(data);
}

void GetFilesInfo(const CStdStr<wchar_t>& in_folder, const FileInfoCallback& in_callback, const FileNameFilter& in_filter)
{
    const CStdStr<wchar_t> pattern = in_folder + L"\\*";
    FindData data;
    std::unique_ptr<FolderSearch> pSearch = FolderSearch::Start(pattern.c_str(), data);
    if (!pSearch)
        return;
    // Sub-folders first, so each folder's files come after those of all its
    // sub-folders.
    do
    {
        if (IsFolderToEnter(data))
            GetFilesInfo(in_folder + L"\\" + data.name, in_callback, in_filter);
    } while (pSearch->Next(data));

    pSearch = FolderSearch::Start(pattern.c_str(), data);
    if (!pSearch)
        return;
    do
    {
        if (data.uAttributes & kFileAttributeDirectory)
            continue;
        if (in_filter && !in_filter(BasicStringView<wchar_t>(data.name)))
            continue;
        if (in_callback)
            in_callback(in_folder + L"\\" + data.name, ToFileInfo(data));
    } while (pSearch->Next(data));
}

void GetFilesInfo(const CStdStr<wchar_t>& in_folder, FileInfoMap& io_files, const CStdStr<wchar_t>& in_extension)
{
    auto filter = [&in_extension](BasicStringView<wchar_t> in_name) {
        const std::wstring_view name(in_name);
        std::wstring_view part = name;
        const std::size_t uDot = name.find_last_of(L'.');
        if (uDot != std::wstring_view::npos && uDot >= 1)
            part = name.substr(uDot);
        return part == std::wstring_view(in_extension);
    };
    GetFilesInfo(in_folder, io_files, FileNameFilter(filter));
}

void GetFilesInfo(const CStdStr<wchar_t>& in_folder, FileInfoMap& io_files, const FileNameFilter& in_filter)
{
    GetFilesInfo(
        in_folder, [&io_files](const CStdStr<wchar_t>& in_path, const FileInfo& in_info) { io_files[in_path] = in_info; },
        in_filter);
}
} // namespace za
