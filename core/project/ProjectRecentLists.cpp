// The lists of recently used projects and folders, kept in the user preferences.
#include <algorithm>

#include "base/fs/Path.h"
#include "core/project/IUserPreferences.h"
#include "core/project/ProjectManager.h"
#include "core/services/globals/ProjectPrefKeys.h"

namespace
{
const wchar_t* const kRecentRootSections[2] = {L"RecentRoots", L"RecentCacheRoots"};

bool IsKnownRecentRoot(IZProject::RootType in_type)
{
    return in_type == IZProject::Root_Originals || in_type == IZProject::Root_Cache;
}

CStdStr<wchar_t> CanonicalPath(const CStdStr<wchar_t>& in_path)
{
    za::Path path(in_path);
    path.Canonicalize();
    return path.GetFullPath();
}

// Appends the section's keys "1" to "13" whose value names an existing entry of the kind.
void ReadRecentSection(const wchar_t* in_pszSection, bool in_bFiles, std::vector<CStdStr<wchar_t>>& io_list)
{
    const IUserPreferences* pPreferences = IUserPreferences::Get();
    if (!pPreferences)
        return;
    for (std::size_t n = 1; n <= ProjectManager::kMaxRecentEntries; ++n)
    {
        CStdStr<wchar_t> key;
        key.Format(L"%u", static_cast<unsigned>(n));
        const CStdStr<wchar_t> value = pPreferences->GetString(in_pszSection, key, L"");
        if (value.empty())
            continue;
        const za::Path path(value);
        if (in_bFiles ? !path.FileExists() : !path.DirectoryExists())
            continue;
        const CStdStr<wchar_t> entry = in_bFiles ? CanonicalPath(value) : path.GetFullPath();
        if (in_bFiles && std::find(io_list.begin(), io_list.end(), entry) != io_list.end())
            continue;
        io_list.push_back(entry);
    }
}

// Replaces the section's keys by the list as "1", "2", ...
void WriteRecentSection(const wchar_t* in_pszSection, const std::vector<CStdStr<wchar_t>>& in_list)
{
    IUserPreferences* pPreferences = IUserPreferences::Get();
    if (!pPreferences)
        return;
    pPreferences->RemoveKeysWithPrefix(in_pszSection, L"");
    for (std::size_t i = 0; i < in_list.size(); ++i)
    {
        CStdStr<wchar_t> key;
        key.Format(L"%u", static_cast<unsigned>(i + 1));
        pPreferences->SetString(in_pszSection, key, in_list[i]);
    }
}

// Hides entries that no longer exist or changed kind; the stored keys stay as they are.
void PruneRecentList(bool in_bFiles, std::vector<CStdStr<wchar_t>>& io_list)
{
    for (std::size_t i = io_list.size(); i-- > 0;)
    {
        const za::Path path(io_list[i]);
        if (in_bFiles ? !path.FileExists() : !path.DirectoryExists())
            io_list.erase(io_list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
} // namespace

void ProjectManager::LoadRecentLists()
{
    ReadRecentSection(ProjectPrefKeys::k_szRecentProjects, true, m_recentProjects);
    ReadRecentSection(ProjectPrefKeys::k_szRecentProjectRoots, false, m_recentProjectRoots);
    ReadRecentSection(kRecentRootSections[0], false, m_recentRoots[0]);
    ReadRecentSection(kRecentRootSections[1], false, m_recentRoots[1]);
}

void ProjectManager::GetRecentProjects(std::vector<CStdStr<wchar_t>>& out_list)
{
    PruneRecentList(true, m_recentProjects);
    out_list = m_recentProjects;
}

void ProjectManager::GetRecentProjectRoots(std::vector<CStdStr<wchar_t>>& out_list)
{
    PruneRecentList(false, m_recentProjectRoots);
    out_list = m_recentProjectRoots;
}

void ProjectManager::GetRecentRoots(IZProject::RootType in_type, std::vector<CStdStr<wchar_t>>& out_list)
{
    out_list.clear();
    if (!IsKnownRecentRoot(in_type))
        return;
    PruneRecentList(false, m_recentRoots[in_type]);
    out_list = m_recentRoots[in_type];
}

void ProjectManager::SetMostRecentRoot(IZProject::RootType in_type, const CStdStr<wchar_t>& in_path)
{
    if (!IsKnownRecentRoot(in_type))
        return;
    std::vector<CStdStr<wchar_t>>& list = m_recentRoots[in_type];
    MoveToFrontOfRecentList(in_path, list);
    WriteRecentSection(kRecentRootSections[in_type], list);
}

void ProjectManager::SetMostRecentProjectRoot(const CStdStr<wchar_t>& in_location)
{
    MoveToFrontOfRecentList(in_location, m_recentProjectRoots);
    WriteRecentSection(ProjectPrefKeys::k_szRecentProjectRoots, m_recentProjectRoots);
}

void ProjectManager::MoveToFrontOfRecentList(const CStdStr<wchar_t>& in_path, std::vector<CStdStr<wchar_t>>& io_list)
{
    const auto it = std::find(io_list.begin(), io_list.end(), in_path);
    if (it != io_list.end())
        io_list.erase(it);
    io_list.insert(io_list.begin(), in_path);
    if (io_list.size() > kMaxRecentEntries)
        io_list.resize(kMaxRecentEntries);
}
