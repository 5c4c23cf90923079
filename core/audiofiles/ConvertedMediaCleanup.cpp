#include "core/audiofiles/ConvertedMediaCleanup.h"

#include <exception>

#include "base/fs/Path.h"
#include "base/fs/RecursiveFileOps.h"
#include "base/strings/AsciiCase.h"

namespace
{
using namespace ConvertedMediaCleanup;

bool IsBelow(const CStdStr<wchar_t>& in_comparablePath, const CStdStr<wchar_t>& in_comparableFolder)
{
    return in_comparableFolder.size() + 1 < in_comparablePath.size() &&
           in_comparablePath.compare(0, in_comparableFolder.size(), in_comparableFolder) == 0 &&
           in_comparablePath[in_comparableFolder.size()] == L'\\';
}

// Removes a file found in the folder, never one that lies outside it.
void RemoveInside(IConvertedMediaCache& io_cache, const CStdStr<wchar_t>& in_comparableFolder,
                  const CStdStr<wchar_t>& in_path)
{
    if (IsBelow(ComparablePath(in_path), in_comparableFolder))
        io_cache.RemoveFile(in_path);
}

struct ExpectedFile
{
    CStdStr<wchar_t> originalRelativePath;
};
} // namespace

CStdStr<wchar_t> ConvertedMediaCleanup::ComparablePath(const CStdStr<wchar_t>& in_path)
{
    if (in_path.empty())
        return {};
    za::Path path(in_path);
    path.NormalizeFilePath();
    path.Canonicalize();
    CStdStr<wchar_t> text = path.GetFullPath();
    for (wchar_t& c : text)
        c = za::AsciiLower(c);
    return text;
}

bool ConvertedMediaCleanup::ForEachFileRecursive(const CStdStr<wchar_t>& in_folder,
                                                 const std::function<void(const CStdStr<wchar_t>&)>& in_callback)
{
    std::vector<CStdStr<wchar_t>> files;
    try
    {
        if (!za::ListDirectoryRecursive(in_folder, files))
            return false;
    }
    catch (const std::exception&)
    {
        // A sub-folder that cannot be opened: the files listed so far are still handled.
    }
    for (const CStdStr<wchar_t>& file : files)
        in_callback(file);
    return true;
}

void ConvertedMediaCleanup::DeleteConvertedMedia(IConvertedMediaCache& io_cache, const std::vector<GUID>& in_platforms,
                                                 const std::vector<std::uint32_t>& in_owners,
                                                 IDoubleProgress* in_pProgress)
{
    io_cache.ResetConsistencyFiles();
    if (in_pProgress)
    {
        in_pProgress->SetRange(0.0, double(in_owners.size() * in_platforms.size()));
        in_pProgress->SetPos(0.0);
    }
    double position = 0.0;
    bool bCancelled = false;
    for (std::uint32_t owner : in_owners)
    {
        for (const GUID& platform : in_platforms)
        {
            if (in_pProgress && in_pProgress->IsCancelled())
            {
                bCancelled = true;
                break;
            }
            const CStdStr<wchar_t> folder = io_cache.GetCacheFolder(owner, platform);
            const CStdStr<wchar_t> comparableFolder = ComparablePath(folder);
            if (!comparableFolder.empty())
                ForEachFileRecursive(folder, [&](const CStdStr<wchar_t>& in_file) {
                    RemoveInside(io_cache, comparableFolder, in_file);
                });
            if (in_pProgress)
                in_pProgress->SetPos(++position);
        }
        if (bCancelled)
            break;
    }
    io_cache.NotifyCacheChanged();
    io_cache.SaveDirtyConsistencyFiles();
}

void ConvertedMediaCleanup::CleanCacheFolder(IConvertedMediaCache& io_cache, std::uint32_t in_owner,
                                             const GUID& in_platform, ZObjectType in_mediaType)
{
    const CStdStr<wchar_t> folder = io_cache.GetCacheFolder(in_owner, in_platform);
    const CStdStr<wchar_t> comparableFolder = ComparablePath(folder);
    if (comparableFolder.empty())
        return;
    const CStdStr<wchar_t> originalsFolder = io_cache.GetOriginalsFolder(in_owner);

    std::vector<SourceFiles> sources;
    io_cache.GetSources(in_owner, in_platform, in_mediaType, sources);
    std::map<CStdStr<wchar_t>, ExpectedFile> expected;
    for (const SourceFiles& source : sources)
    {
        // The first source to name a file keeps it.
        if (!source.convertedPath.empty())
            expected.emplace(ComparablePath(source.convertedPath), ExpectedFile{source.originalRelativePath});
        if (!source.decodedPath.empty())
            expected.emplace(ComparablePath(source.decodedPath), ExpectedFile{source.originalRelativePath});
    }

    ForEachFileRecursive(folder, [&](const CStdStr<wchar_t>& in_file) {
        const CStdStr<wchar_t> extension = za::Path(in_file).GetFileExtension();
        auto it = expected.find(ComparablePath(in_file));
        if (it == expected.end())
        {
            if (extension != L".dat")
                RemoveInside(io_cache, comparableFolder, in_file);
            return;
        }
        const CStdStr<wchar_t> originalPath =
            it->second.originalRelativePath.empty()
                ? CStdStr<wchar_t>()
                : za::Path::Join({originalsFolder, it->second.originalRelativePath}).GetFullPath();
        const std::uint32_t hash = io_cache.GetConversionHashFromFileName(in_file);
        if (!io_cache.IsConvertedFileValid(originalPath, hash, in_file) && extension != L".decoded")
            RemoveInside(io_cache, comparableFolder, in_file);
    });
}

void ConvertedMediaCleanup::RemoveUnusedConvertedMedia(IConvertedMediaCache& io_cache, IDoubleProgress* in_pProgress)
{
    std::vector<std::pair<std::uint32_t, ZObjectType>> owners;
    for (const MediaPlugin& plugin : io_cache.GetMediaPlugins())
        owners.emplace_back(plugin.classId, plugin.mediaType);
    for (std::uint32_t language : io_cache.GetLanguageIds())
        owners.emplace_back(language, ZObjectType_None);
    owners.emplace_back(k_uSfxLanguageId, ZObjectType_None);

    const std::vector<GUID> platforms = io_cache.GetPlatforms();
    if (in_pProgress)
    {
        in_pProgress->SetRange(0.0, double((platforms.size() + 1) * owners.size()));
        in_pProgress->SetPos(0.0);
    }
    double position = 0.0;
    auto cancelled = [&] {
        if (!in_pProgress)
            return false;
        if (in_pProgress->IsCancelled())
            return true;
        in_pProgress->SetPos(++position);
        return false;
    };
    bool bCancelled = false;
    for (auto itOwner = owners.begin(); itOwner != owners.end() && !bCancelled; ++itOwner)
    {
        bCancelled = cancelled();
        for (auto itPlatform = platforms.begin(); itPlatform != platforms.end() && !bCancelled; ++itPlatform)
        {
            bCancelled = cancelled();
            if (!bCancelled)
                CleanCacheFolder(io_cache, itOwner->first, *itPlatform, itOwner->second);
        }
    }
    // Also after a cancel: the files removed so far are gone, so their consistency data must go too.
    io_cache.SaveDirtyConsistencyFiles();
}

void ConvertedMediaCleanup::RemoveUnusedPluginMedia(IConvertedMediaCache& io_cache)
{
    const std::vector<GUID> platforms = io_cache.GetPlatforms();
    for (const MediaPlugin& plugin : io_cache.GetMediaPlugins())
    {
        if (plugin.name.empty())
            continue;
        for (const GUID& platform : platforms)
            CleanCacheFolder(io_cache, plugin.classId, platform, plugin.mediaType);
    }
}
