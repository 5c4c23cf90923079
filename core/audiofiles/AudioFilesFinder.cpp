#include "core/audiofiles/AudioFilesFinder.h"

#include <sys/stat.h>

#include <cstdio>
#include <list>
#include <string>

#include "base/fs/FileOperation.h"
#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/fs/RecursiveFileOps.h"
#include "core/audiofiles/AudioFileLanguages.h"
#include "core/audiofiles/IAFMUIHandler.h"
#include "core/objectmodel/Platforms.h"
#include "core/project/IUserPreferences.h"
#include "core/project/IZProject.h"
#include "core/project/ProjectManager.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/services/sourcecontrol/SourceControlContainers.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

const CStdStr<wchar_t> AudioFilesFinder::s_csSFX(L"SFX");
const CStdStr<wchar_t> AudioFilesFinder::s_csVoices(L"Voices");
const CStdStr<wchar_t> AudioFilesFinder::s_csPlugIn(L"Plugins");
const CStdStr<wchar_t> AudioFilesFinder::s_csSFXFolder(L"SFX\\");
const CStdStr<wchar_t> AudioFilesFinder::s_csVoicesFolder(L"Voices\\");
const CStdStr<wchar_t> AudioFilesFinder::s_csPlugInFolder(L"Plugins\\");

namespace
{
constexpr const wchar_t* kAudioFilesFinderMarker = L"CacheVersion";
using ScCommand = std::uint32_t DV::Zorrin::ISourceControl::PluginInfo::*;

const CStdStr<wchar_t>& AudioFilesFinderRoot(std::size_t in_index)
{
    static const CStdStr<wchar_t> s_none;
    return ProjectManager::m_pInstance ? ProjectManager::m_pInstance->m_rootFolders[in_index] : s_none;
}

CStdStr<wchar_t> AudioFilesFinderPlatformName(const GUID& in_platform)
{
    return ProjectManager::m_pInstance ? ProjectManager::m_pInstance->GetPlatformName(in_platform)
                                       : CStdStr<wchar_t>();
}

// Names come from the project and from plug-ins: a path built from them must stay below its root.
bool AudioFilesFinderInside(const CStdStr<wchar_t>& in_root, const CStdStr<wchar_t>& in_path)
{
    return WorkUnitHelpers::IsPathInsideFolder(in_root, in_path);
}

// Whether any existing folder from below the root down to the path is a symbolic link, so that
// a removal there could reach outside the root.
bool AudioFilesFinderCrossesLink(const CStdStr<wchar_t>& in_root, const CStdStr<wchar_t>& in_path)
{
    CStdStr<wchar_t> root = za::Path(in_root).Canonicalize().GetFullPath();
    const CStdStr<wchar_t> path = za::Path(in_path).Canonicalize().GetFullPath();
    if (root.empty() || root.back() != L'\\')
        root += L'\\';
    for (std::size_t end = path.find(L'\\', root.size()); ; end = path.find(L'\\', end + 1))
    {
        std::string native;
        if (!za::NativePath::ToNative(path.substr(0, end).c_str(), native))
            return true;
        struct stat info{};
        if (::lstat(native.c_str(), &info) != 0)
            return false;
        if (S_ISLNK(info.st_mode))
            return true;
        if (end == CStdStr<wchar_t>::npos)
            return false;
    }
}

bool AudioFilesFinderRemovable(const CStdStr<wchar_t>& in_root, const CStdStr<wchar_t>& in_path)
{
    return AudioFilesFinderInside(in_root, in_path) && !AudioFilesFinderCrossesLink(in_root, in_path);
}

bool AudioFilesFinderCreate(const CStdStr<wchar_t>& in_root, const CStdStr<wchar_t>& in_folder)
{
    return AudioFilesFinderInside(in_root, in_folder) && za::Path(in_folder).CreateDirectories();
}

// The command of the current source-control plug-in; false without one.
bool AudioFilesFinderCommand(ScCommand in_command, std::uint32_t& out_command)
{
    const SourceControlMgr* pMgr = SourceControlMgr::Get();
    const DV::Zorrin::ISourceControl::PluginInfo* pInfo = pMgr ? pMgr->GetCurrentPluginInfo() : nullptr;
    if (!pInfo || pInfo->*in_command == DV::Zorrin::ISourceControl::k_uNoCommand)
        return false;
    out_command = pInfo->*in_command;
    return true;
}

// The part of a path up to and including the next separator from in_at; empty without one.
CStdStr<wchar_t> AudioFilesFinderCut(const CStdStr<wchar_t>& in_path, std::size_t& io_at)
{
    const std::size_t separator = in_path.find(L'\\', io_at);
    if (separator == CStdStr<wchar_t>::npos)
        return {};
    CStdStr<wchar_t> component = in_path.substr(io_at, separator + 1 - io_at);
    io_at = separator + 1;
    return component;
}
} // namespace

CStdStr<wchar_t> AudioFilesFinder::GetOriginalRelativePath(std::uint32_t in_languageId)
{
    if (in_languageId == AudioFileLanguages::k_uSfxId)
        return s_csSFXFolder;
    const CStdStr<wchar_t> name = AudioFileLanguages::GetLanguageName(in_languageId);
    if (name.empty())
        return {};
    return (AudioFileLanguages::IsLanguage(in_languageId) ? s_csVoicesFolder : s_csPlugInFolder) + name + L"\\";
}

CStdStr<wchar_t> AudioFilesFinder::GetOriginalRelativePath(const CStdStr<wchar_t>& in_name)
{
    if (za::EqualsNoAsciiCase<wchar_t>(in_name, s_csSFX))
        return s_csSFXFolder;
    if (in_name.empty())
        return {};
    return s_csVoicesFolder + in_name + L"\\";
}

CStdStr<wchar_t> AudioFilesFinder::GetOriginalPath(std::uint32_t in_languageId)
{
    return AudioFilesFinderRoot(0) + GetOriginalRelativePath(in_languageId);
}

CStdStr<wchar_t> AudioFilesFinder::GetOriginalPath(const CStdStr<wchar_t>& in_name)
{
    return AudioFilesFinderRoot(0) + GetOriginalRelativePath(in_name);
}

CStdStr<wchar_t> AudioFilesFinder::GetOriginalPathFile(const CStdStr<wchar_t>& in_file, std::uint32_t in_languageId)
{
    return GetOriginalPath(in_languageId) + in_file;
}

namespace
{
CStdStr<wchar_t> AudioFilesFinderCachePath(const CStdStr<wchar_t>& in_relative, const GUID& in_platform,
                                           bool in_bCreate)
{
    const CStdStr<wchar_t>& cache = AudioFilesFinderRoot(1);
    const CStdStr<wchar_t> path = cache + AudioFilesFinderPlatformName(in_platform) + L"\\" + in_relative;
    if (in_bCreate)
        AudioFilesFinderCreate(cache, path);
    return path;
}
} // namespace

CStdStr<wchar_t> AudioFilesFinder::GetPath(std::uint32_t in_languageId, const GUID& in_platform, bool in_bCreate)
{
    CStdStr<wchar_t> relative;
    if (in_languageId != 0)
    {
        relative = GetOriginalRelativePath(in_languageId);
        if (relative.empty())
            return {};
    }
    return AudioFilesFinderCachePath(relative, in_platform, in_bCreate);
}

CStdStr<wchar_t> AudioFilesFinder::GetPath(const CStdStr<wchar_t>& in_name, const GUID& in_platform, bool in_bCreate)
{
    if (in_name.empty())
        return {};
    // Exact here: a voice language may differ from "SFX" by case alone.
    return AudioFilesFinderCachePath(in_name == s_csSFX ? s_csSFXFolder : s_csVoicesFolder + in_name + L"\\",
                                     in_platform, in_bCreate);
}

void AudioFilesFinder::ParsePath(const CStdStr<wchar_t>& in_path, std::uint32_t& out_languageId,
                                 CStdStr<wchar_t>& out_rest)
{
    const std::size_t rootLength = AudioFilesFinderRoot(0).size();
    const CStdStr<wchar_t> path = in_path.size() < rootLength ? CStdStr<wchar_t>() : in_path.substr(rootLength);
    std::size_t at = 0;
    CStdStr<wchar_t> component = AudioFilesFinderCut(path, at);
    if (component == s_csVoicesFolder || component == s_csPlugInFolder)
        component = AudioFilesFinderCut(path, at);
    if (!component.empty())
        component.pop_back();
    out_languageId = AudioFileLanguages::GetLanguageID(component);
    out_rest = path.substr(at);
}

bool AudioFilesFinder::DoesFileComeFromOriginal(const CStdStr<wchar_t>& in_path, std::uint32_t in_languageId)
{
    const CStdStr<wchar_t> folder = GetOriginalPath(in_languageId);
    const std::size_t length = std::min(in_path.size(), folder.size());
    return za::EqualsNoAsciiCase<wchar_t>(std::wstring_view(in_path).substr(0, length), folder);
}

bool AudioFilesFinder::AddLanguageFolder(const CStdStr<wchar_t>& in_name)
{
    if (AudioFileLanguages::IsInternalLanguage(in_name))
        return true;
    const CStdStr<wchar_t> folder = GetOriginalPath(in_name);
    if (!AudioFilesFinderCreate(AudioFilesFinderRoot(0), folder))
        return false;
    std::uint32_t command = 0;
    const IUserPreferences* pPrefs = IUserPreferences::Get();
    if ((!pPrefs || pPrefs->GetBool(UserPrefNames::k_szGeneral, UserPrefNames::k_szAutomaticAddToSourceControl, true)) &&
        AudioFilesFinderCommand(&DV::Zorrin::ISourceControl::PluginInfo::m_uAddCommand, command))
        SourceControlMgr::Get()->DoOperation(command, SourceControlContainers::StringList({folder}), nullptr);
    return AddLanguageCacheFolder(in_name);
}

bool AudioFilesFinder::AddLanguageFolder(std::uint32_t in_languageId)
{
    return in_languageId != 0 && AddLanguageFolder(AudioFileLanguages::GetLanguageName(in_languageId));
}

bool AudioFilesFinder::AddLanguageCacheFolder(const CStdStr<wchar_t>& in_name)
{
    bool bAll = true;
    for (const GUID& platform : Platforms::GetPlatformList())
        bAll = AudioFilesFinderCreate(AudioFilesFinderRoot(1), GetPath(in_name, platform, false)) && bAll;
    return bAll;
}

bool AudioFilesFinder::RenameOriginalFolder(const CStdStr<wchar_t>& in_from, const CStdStr<wchar_t>& in_to)
{
    const CStdStr<wchar_t>& root = AudioFilesFinderRoot(0);
    if (!AudioFilesFinderRemovable(root, in_from) || !AudioFilesFinderInside(root, in_to))
        return false;
    std::uint32_t command = 0;
    if (AudioFilesFinderCommand(&DV::Zorrin::ISourceControl::PluginInfo::m_uRenameCommand, command))
    {
        const SourceControlContainers::StringList destinations({in_to});
        return SourceControlMgr::Get()->DoOperation(command, SourceControlContainers::StringList({in_from}),
                                                    &destinations) == 1;
    }
    za::Path from(in_from), to(in_to);
    return from.RemoveTrailingSeparator().Move(to.RemoveTrailingSeparator());
}

bool AudioFilesFinder::RenameLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_newName)
{
    if (in_languageId == 0 || AudioFileLanguages::IsInternalLanguage(in_languageId))
        return false;
    const CStdStr<wchar_t> relative = GetOriginalRelativePath(in_languageId);
    if (relative.empty() || !RenameOriginalFolder(AudioFilesFinderRoot(0) + relative, GetOriginalPath(in_newName)))
        return false;
    const bool bDeleted = DeleteCacheFolders(relative);
    return AddLanguageCacheFolder(in_newName) && bDeleted;
}

bool AudioFilesFinder::RenameLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_oldName,
                                            const CStdStr<wchar_t>& in_newName)
{
    if (in_languageId == 0 || AudioFileLanguages::IsInternalLanguage(in_languageId) || in_oldName.empty())
        return false;
    if (!RenameOriginalFolder(GetOriginalPath(in_oldName), GetOriginalPath(in_newName)))
        return false;
    const bool bDeleted = DeleteCacheFolders(GetOriginalRelativePath(in_oldName));
    return AddLanguageCacheFolder(in_newName) && bDeleted;
}

bool AudioFilesFinder::RemoveOriginalFolder(const CStdStr<wchar_t>& in_folder)
{
    const CStdStr<wchar_t>& root = AudioFilesFinderRoot(0);
    if (!AudioFilesFinderRemovable(root, in_folder))
        return false;
    std::vector<CStdStr<wchar_t>> files;
    za::ListDirectoryRecursive(in_folder, files);
    std::uint32_t command = 0;
    if (AudioFilesFinderCommand(&DV::Zorrin::ISourceControl::PluginInfo::m_uDeleteCommand, command))
        return files.empty() ||
               SourceControlMgr::Get()->DoOperation(
                   command, SourceControlContainers::StringList(std::list<CStdStr<wchar_t>>(files.begin(), files.end())),
                   nullptr) == files.size();
    const za::Path folder(in_folder);
    return !folder.Exists() || folder.Remove(true);
}

bool AudioFilesFinder::RemoveLanguageFolder(std::uint32_t in_languageId)
{
    if (in_languageId == 0 || AudioFileLanguages::IsInternalLanguage(in_languageId))
        return false;
    const CStdStr<wchar_t> relative = GetOriginalRelativePath(in_languageId);
    return !relative.empty() && RemoveOriginalFolder(AudioFilesFinderRoot(0) + relative) && DeleteCacheFolders(relative);
}

bool AudioFilesFinder::RemoveLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_name)
{
    if (in_languageId == 0 || AudioFileLanguages::IsInternalLanguage(in_languageId) || in_name.empty())
        return false;
    return RemoveOriginalFolder(GetOriginalPath(in_name)) && DeleteCacheFolders(GetOriginalRelativePath(in_name));
}

bool AudioFilesFinder::DeleteLanguageCacheFolder(std::uint32_t in_languageId)
{
    const CStdStr<wchar_t> relative = GetOriginalRelativePath(in_languageId);
    return !relative.empty() && DeleteCacheFolders(relative);
}

bool AudioFilesFinder::DeleteCacheFolders(const CStdStr<wchar_t>& in_relative)
{
    const CStdStr<wchar_t>& cache = AudioFilesFinderRoot(1);
    bool bAll = true;
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        // Made first when missing, so that the removal finds it.
        const CStdStr<wchar_t> folder = AudioFilesFinderCachePath(in_relative, platform, true);
        if (!AudioFilesFinderRemovable(cache, folder) || !za::Path(folder).Remove(true))
        {
            if (m_pUIHandler)
                m_pUIHandler->OnFolderDeletionFailed(folder);
            bAll = false;
        }
    }
    return bAll;
}

bool AudioFilesFinder::LanguageFolderExists(const CStdStr<wchar_t>& in_name) const
{
    return za::Path(GetOriginalPath(in_name)).Exists();
}

void AudioFilesFinder::GetLanguagesAndDevicesUsedByProject(std::vector<std::uint32_t>& out_ids) const
{
    if (const IZProject* pProject = ProjectManager::m_pInstance ? ProjectManager::m_pInstance->GetProject() : nullptr)
        pProject->GetLanguageIDs(out_ids);
    if (PluginMgr::m_pInstance)
    {
        std::vector<std::pair<std::uint32_t, ZObjectType>> plugins;
        PluginMgr::m_pInstance->GetPluginWithDataList(plugins, PluginMgr::Guid{});
        for (const auto& plugin : plugins)
            out_ids.push_back(plugin.first);
    }
}

bool AudioFilesFinder::CreateOriginalsStructureForProject()
{
    const CStdStr<wchar_t>& root = AudioFilesFinderRoot(0);
    std::vector<std::uint32_t> ids;
    GetLanguagesAndDevicesUsedByProject(ids);
    bool bAll = true;
    for (std::uint32_t id : ids)
        bAll = AudioFilesFinderCreate(root, root + GetOriginalRelativePath(id)) && bAll;
    return AudioFilesFinderCreate(root, root + s_csSFXFolder) && bAll;
}

bool AudioFilesFinder::CreateCacheStructureForProject()
{
    const CStdStr<wchar_t>& cache = AudioFilesFinderRoot(1);
    if (cache.empty() || !za::Path(cache).CreateDirectories())
        return false;
    const CStdStr<wchar_t> marker = cache + kAudioFilesFinderMarker;
    if (za::Path(marker).Exists())
        return true;
    std::FILE* pFile = za::FileOperation::OpenFile(marker, L"wb");
    if (!pFile)
        return false;
    const unsigned char bytes[4] = {k_uCacheVersion & 0xFF, (k_uCacheVersion >> 8) & 0xFF,
                                    (k_uCacheVersion >> 16) & 0xFF, k_uCacheVersion >> 24};
    const bool bWritten = std::fwrite(bytes, 1, 4, pFile) == 4;
    // A marker that is not whole would later read as a stale cache: report it now.
    return (std::fclose(pFile) == 0) && bWritten;
}

bool AudioFilesFinder::IsCacheVersionValid() const
{
    const CStdStr<wchar_t>& cache = AudioFilesFinderRoot(1);
    std::FILE* pFile = cache.empty() ? nullptr : za::FileOperation::OpenFile(cache + kAudioFilesFinderMarker, L"rb");
    if (!pFile)
        return false;
    unsigned char bytes[4] = {};
    const bool bRead = std::fread(bytes, 1, 4, pFile) == 4;
    std::fclose(pFile);
    return bRead && (std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
                     std::uint32_t(bytes[3]) << 24) == k_uCacheVersion;
}

bool AudioFilesFinder::DeleteCacheFolder()
{
    const CStdStr<wchar_t>& cache = AudioFilesFinderRoot(1);
    if (cache.empty())
        return false;
    bool bAll = true;
    const za::Path marker(cache + kAudioFilesFinderMarker);
    if (marker.Exists())
        bAll = marker.Remove();
    std::vector<std::uint32_t> ids{AudioFileLanguages::k_uSfxId};
    GetLanguagesAndDevicesUsedByProject(ids);
    for (const GUID& platform : Platforms::GetPlatformList())
        for (std::uint32_t id : ids)
        {
            const CStdStr<wchar_t> folder = GetPath(id, platform, false);
            if (folder.empty() || !za::Path(folder).Exists())
                continue;
            bAll = AudioFilesFinderRemovable(cache, folder) && za::Path(folder).Remove(true) && bAll;
        }
    return bAll;
}
