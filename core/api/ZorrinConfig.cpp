#include "core/api/ZorrinConfig.h"

#include <map>
#include <mutex>

#include "base/fs/Path.h"
#include "base/system/SystemFolders.h"

namespace
{
CStdStr<wchar_t>& AppName()
{
    static CStdStr<wchar_t> s_name;
    return s_name;
}

const wchar_t* DataSubFolder(int in_kind)
{
    switch (in_kind)
    {
    case ZorrinConfig::Schemas:
        return L"Schemas";
    case ZorrinConfig::DefaultProject:
        return L"Default Project";
    case ZorrinConfig::FactoryCommandLines:
        return L"Factory Command Lines";
    case ZorrinConfig::FactoryAssets:
        return L"Factory Assets";
    case ZorrinConfig::AddOns:
        return L"Add-ons";
    default:
        return nullptr;
    }
}

CStdStr<wchar_t> WithSeparator(const CStdStr<wchar_t>& in_path)
{
    if (in_path.empty() || in_path.back() == L'\\')
        return in_path;
    return in_path + L"\\";
}
} // namespace

void ZorrinConfig::SetAppName(const CStdStr<wchar_t>& in_name)
{
    if (&in_name != &AppName())
        AppName() = in_name;
}

const CStdStr<wchar_t>& ZorrinConfig::GetAppName()
{
    return AppName();
}

const CStdStr<wchar_t>& ZorrinConfig::GetBinDirectory()
{
    static const CStdStr<wchar_t> s_folder = [] {
        const za::Path program = za::GetExecutablePath();
        return program.IsEmpty() ? CStdStr<wchar_t>() : WithSeparator(program.GetFileDirectory(true));
    }();
    return s_folder;
}

const CStdStr<wchar_t>& ZorrinConfig::GetDataDirectory(int in_kind)
{
    static std::mutex s_lock;
    static std::map<int, CStdStr<wchar_t>> s_folders;
    const wchar_t* pszSub = DataSubFolder(in_kind);
    const int key = pszSub ? in_kind : Data;
    std::lock_guard<std::mutex> lock(s_lock);
    auto it = s_folders.find(key);
    if (it == s_folders.end())
    {
        const za::Path folder = pszSub ? za::Path::Join({GetBinDirectory(), L"Data", pszSub})
                                       : za::Path::Join({GetBinDirectory(), L"Data"});
        it = s_folders.emplace(key, WithSeparator(folder.GetFullPath())).first;
    }
    // Entries are never erased or replaced, so the reference stays valid.
    return it->second;
}

const CStdStr<wchar_t>& ZorrinConfig::GetUserDirectory()
{
    static const CStdStr<wchar_t> s_folder =
        za::Path::Join({za::GetAppDataDirectoryPath().GetFullPath(), L"Dravik", AppName()}).GetFullPath();
    return s_folder;
}

const CStdStr<wchar_t>& ZorrinConfig::GetUserAddonsDirectory()
{
    static const CStdStr<wchar_t> s_folder = za::Path::Join({GetUserDirectory(), L"Add-ons"}).GetFullPath();
    return s_folder;
}
