#include "persist/service/ProjectBackup.h"

#include <set>

#include "base/data/Timestamp.h"
#include "base/fs/Path.h"
#include "base/fs/RecursiveFileOps.h"
#include "base/fs/SafeFileWriter.h"

namespace ProjectBackup
{
namespace
{
bool IsSeparator(wchar_t in_ch)
{
    return in_ch == L'\\' || in_ch == L'/';
}

bool HasParentStep(const CStdStr<wchar_t>& in_relative)
{
    std::size_t start = 0;
    while (start <= in_relative.size())
    {
        std::size_t end = start;
        while (end < in_relative.size() && !IsSeparator(in_relative[end]))
            ++end;
        if (in_relative.compare(start, end - start, L"..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}
} // namespace

bool RelativeToFolder(const CStdStr<wchar_t>& in_folder, const CStdStr<wchar_t>& in_document,
                      CStdStr<wchar_t>& out_relative)
{
    CStdStr<wchar_t> folder = in_folder;
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.pop_back();
    if (folder.empty() || in_document.size() <= folder.size() + 1 || !IsSeparator(in_document[folder.size()]))
        return false;
    for (std::size_t u = 0; u < folder.size(); ++u)
    {
        const bool bSame = in_document[u] == folder[u] || (IsSeparator(in_document[u]) && IsSeparator(folder[u]));
        if (!bSame)
            return false;
    }
    CStdStr<wchar_t> relative = in_document.substr(folder.size() + 1);
    if (HasParentStep(relative))
        return false;
    out_relative = relative;
    return true;
}

bool Run(const CStdStr<wchar_t>& in_projectFile, const std::vector<CStdStr<wchar_t>>& in_documents,
         std::int64_t in_time, CStdStr<wchar_t>& out_backupFolder)
{
    const CStdStr<wchar_t> projectFolder = za::Path(in_projectFile).GetParent();
    const CStdStr<wchar_t> backupFolder =
        za::Path::Join({projectFolder, L".backup", za::Timestamp::ToFileCompatibleDateTimeString(in_time)})
            .GetFullPath();
    out_backupFolder = backupFolder;

    // Every folder from a copy up to the project folder, so the new entries survive a crash.
    std::set<std::wstring> folders;
    for (const CStdStr<wchar_t>& document : in_documents)
    {
        CStdStr<wchar_t> relative;
        if (!RelativeToFolder(projectFolder, document, relative))
            return false;
        const za::Path target = za::Path::Join({backupFolder, relative});
        const CStdStr<wchar_t> targetFolder = target.GetParent();
        if (!za::EnsureDirectoryExists(targetFolder) || !za::Path(document).Copy(target) || !za::SyncToDisk(target))
            return false;
        for (za::Path folder(targetFolder); folder.GetFullPath().size() > projectFolder.size();
             folder = za::Path(folder.GetParent()))
            folders.insert(folder.GetFullPath());
    }
    folders.insert(projectFolder);
    for (const std::wstring& folder : folders)
        if (!za::SyncToDisk(za::Path(folder.c_str())))
            return false;
    return true;
}
} // namespace ProjectBackup
