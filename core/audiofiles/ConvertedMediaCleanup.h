#pragma once
// The file walking behind clearing the converted-media cache and removing the converted files
// that no source uses any more. What it needs of the audio files layer and the data model comes
// through IConvertedMediaCache. A file is only ever deleted when its path, in normal form, lies
// below the cache folder being cleaned.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectType.h"

namespace ConvertedMediaCleanup
{
using GUID = DV::ZorrinAuthoringAPI::DvGuid;

// The language-independent owner (sound effects).
constexpr std::uint32_t k_uSfxLanguageId = 0x17705D3E;

// A source's files in the cache, as the data model gives them.
struct SourceFiles
{
    CStdStr<wchar_t> convertedPath;        // empty: not converted for the platform
    CStdStr<wchar_t> decodedPath;          // empty: its conversion makes no decoded file
    CStdStr<wchar_t> originalRelativePath; // relative to the owner's originals folder
};

// A plug-in that keeps media of its own.
struct MediaPlugin
{
    std::uint32_t classId = 0;
    ZObjectType mediaType = ZObjectType_None; // audio file source (8) or plug-in media source (52)
    CStdStr<wchar_t> name;
};

class IConvertedMediaCache
{
public:
    virtual ~IConvertedMediaCache() = default;
    // The owner's cache folder for the platform.
    virtual CStdStr<wchar_t> GetCacheFolder(std::uint32_t in_owner, const GUID& in_platform) = 0;
    // The project folder joined with the owner's original-files folder.
    virtual CStdStr<wchar_t> GetOriginalsFolder(std::uint32_t in_owner) = 0;
    // The sources of the owner (a language, or a plug-in with its media type) for the platform.
    virtual void GetSources(std::uint32_t in_owner, const GUID& in_platform, ZObjectType in_mediaType,
                            std::vector<SourceFiles>& out_sources) = 0;
    virtual std::uint32_t GetConversionHashFromFileName(const CStdStr<wchar_t>& in_convertedPath) = 0;
    virtual bool IsConvertedFileValid(const CStdStr<wchar_t>& in_originalPath, std::uint32_t in_hash,
                                      const CStdStr<wchar_t>& in_convertedPath) = 0;
    // Deletes a cache file and forgets its consistency data; false when nothing was deleted.
    virtual bool RemoveFile(const CStdStr<wchar_t>& in_path) = 0;
    virtual void ResetConsistencyFiles() = 0;
    virtual void SaveDirtyConsistencyFiles() = 0;
    // Sends "CacheChanged" on "Project".
    virtual void NotifyCacheChanged() = 0;
    virtual std::vector<std::uint32_t> GetLanguageIds() = 0;
    virtual std::vector<GUID> GetPlatforms() = 0;
    virtual std::vector<MediaPlugin> GetMediaPlugins() = 0;
};

// The progress of the long operations: a range, a position and the user's cancel.
class IDoubleProgress
{
public:
    virtual ~IDoubleProgress() = default;
    virtual void SetRange(double in_min, double in_max) = 0;
    virtual void SetPos(double in_pos) = 0;
    virtual bool IsCancelled() = 0;
};

// Calls the callback with every file's full path below the folder, depth first, in listing order.
// Links are not followed into other folders. False when the folder cannot be read.
bool ForEachFileRecursive(const CStdStr<wchar_t>& in_folder,
                          const std::function<void(const CStdStr<wchar_t>&)>& in_callback);

// Deletes every file of every owner's cache folder for every platform. A cancel stops at the next
// folder; the cache change is announced and changed consistency files are written in any case.
void DeleteConvertedMedia(IConvertedMediaCache& io_cache, const std::vector<GUID>& in_platforms,
                          const std::vector<std::uint32_t>& in_owners, IDoubleProgress* in_pProgress);

// One pass over an owner's cache folder for a platform: deletes the files no source names (but
// keeps consistency files, ".dat") and the named ones that are out of date (but keeps decoded
// companions, ".decoded").
void CleanCacheFolder(IConvertedMediaCache& io_cache, std::uint32_t in_owner, const GUID& in_platform,
                      ZObjectType in_mediaType);

// CleanCacheFolder for every media plug-in, every language and the sound effects, on every
// platform; then writes the changed consistency files. A cancel stops the whole operation.
void RemoveUnusedConvertedMedia(IConvertedMediaCache& io_cache, IDoubleProgress* in_pProgress);

// CleanCacheFolder for every media plug-in with a name, on every platform.
void RemoveUnusedPluginMedia(IConvertedMediaCache& io_cache);

// The form in which expected and found paths are compared: '\' separators, '.' and '..'
// resolved, ASCII letters lower-cased.
CStdStr<wchar_t> ComparablePath(const CStdStr<wchar_t>& in_path);
} // namespace ConvertedMediaCleanup
