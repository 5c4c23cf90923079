// Copies of the installation's default project content and factory assets into a project.
#include "core/project/ProjectFactoryContent.h"

#include "base/fs/Path.h"
#include "base/fs/PathChecks.h"
#include "base/fs/RecursiveFileOps.h"
#include "core/api/ZorrinConfig.h"
#include "core/project/ProjectManager.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/globals/TopWorkUnits.h"

namespace
{
za::PathTextFilter RegexFilter(const CStdStr<wchar_t>& in_expression)
{
    return [in_expression](const CStdStr<wchar_t>& in_path) { return za::RegexPathFilter(in_path, in_expression); };
}

// Copied files keep the read-only mark of the installation's files; a project needs them writable.
void MakeFilesWritable(const CStdStr<wchar_t>& in_folder)
{
    std::vector<CStdStr<wchar_t>> files;
    za::ListDirectoryRecursive(in_folder, files);
    for (const CStdStr<wchar_t>& file : files)
    {
        za::Path path(file);
        path.RemoveReadOnlyStatus();
    }
}
} // namespace

bool ProjectFactoryContent::CopyDefaultProjectContent(const CStdStr<wchar_t>& in_source,
                                                      const CStdStr<wchar_t>& in_projectFolder,
                                                      const CStdStr<wchar_t>& in_originalsFolder)
{
    if (in_projectFolder.empty())
        return false;
    const CStdStr<wchar_t>& source = in_source;
    bool bCopied = true;
    for (const auto& entry : TopWorkUnits::GetTable())
    {
        const CStdStr<wchar_t>& name = entry.second.topWorkUnitName;
        if (name.empty())
            continue;
        const CStdStr<wchar_t> from = za::Path::Combine({source, name}).GetFullPath();
        if (!za::Path(from).DirectoryExists())
            continue;
        if (!za::CopyFilesRecursive(from, za::Path::Combine({in_projectFolder, name}).GetFullPath(),
                                    RegexFilter(L"^.+Factory.*\\.zwu$"), false))
        {
            bCopied = false;
            MakeFilesWritable(in_projectFolder);
        }
    }
    const CStdStr<wchar_t> originals = za::Path::Combine({source, L"Originals"}).GetFullPath();
    if (!za::Path(originals).DirectoryExists() || in_originalsFolder.empty())
        return bCopied;
    for (const wchar_t* pszExtension :
         {FileSystemNames::k_szOriginalFileExtAmb, FileSystemNames::k_szOriginalFileExtCaf,
          FileSystemNames::k_szOriginalFileExtWav, FileSystemNames::k_szOriginalFileExtMidi})
    {
        const CStdStr<wchar_t> filter = CStdStr<wchar_t>(L"^((.+\\") + pszExtension + L"))$";
        bCopied = za::CopyFilesRecursive(originals, in_originalsFolder, RegexFilter(filter), false) && bCopied;
    }
    bCopied = za::CopyFilesRecursive(originals, in_originalsFolder, RegexFilter(L"^.+\\.(model|jpg)$"), false) && bCopied;
    return bCopied;
}

bool ProjectFactoryContent::IsFactoryAssetName(const CStdStr<wchar_t>& in_name)
{
    if (in_name.empty() || in_name == L"." || in_name.find(L"..") != CStdStr<wchar_t>::npos ||
        za::FileNameHasInvalidCharacters(in_name))
        return false;
    for (wchar_t ch : in_name)
        if (ch < 0x20 || ch == 0x7F)
            return false;
    return true;
}

bool ProjectFactoryContent::CopyFactoryAssets(const CStdStr<wchar_t>& in_assetsFolder,
                                              const CStdStr<wchar_t>& in_projectFolder,
                                              const std::vector<CStdStr<wchar_t>>& in_names)
{
    if (in_projectFolder.empty())
        return in_names.empty();
    const CStdStr<wchar_t>& assets = in_assetsFolder;
    za::Path project(in_projectFolder);
    project.RemoveTrailingSeparator();
    bool bCopied = true;
    for (const CStdStr<wchar_t>& name : in_names)
    {
        // Each name is one folder right under the factory assets; the copy keeps the paths
        // below it, so nothing lands outside the project folder.
        const za::Path source = za::Path::Combine({assets, name});
        if (!IsFactoryAssetName(name) || !source.DirectoryExists())
        {
            bCopied = false;
            continue;
        }
        bCopied = za::CopyFilesRecursive(source.GetFullPath(), project.GetFullPath(),
                                         RegexFilter(L"^(?!.*Manifest\\.xml$)(.+\\..+)?$"), false) &&
                  bCopied;
    }
    return bCopied;
}

bool ProjectManager::CopyDefaultProjectContent()
{
    return ProjectFactoryContent::CopyDefaultProjectContent(
        ZorrinConfig::GetDataDirectory(ZorrinConfig::DefaultProject), m_projectFolder, m_rootFolders[0]);
}

bool ProjectManager::CopyFactoryAssetsToProject(const std::vector<CStdStr<wchar_t>>& in_names)
{
    return ProjectFactoryContent::CopyFactoryAssets(ZorrinConfig::GetDataDirectory(ZorrinConfig::FactoryAssets),
                                                    m_projectFolder, in_names);
}
