#pragma once
// The audio files service (service 115): everything the core library knows about audio files on
// disk. It is the media-id registry, holds the consistency records of the converted-media cache
// and the folder layout, names converted files by their conversion hash, decides whether a
// converted file is still valid for its original, copies originals into the project, deletes
// files, reads prefetch sizes and the stored information of converted files, and follows the
// project's loading and closing. A singleton reached through m_pInstance.
//
// Converted-file records, validity and prefetch sizes are also asked for by conversion worker
// threads: they take the consistency lock. Everything else runs on the main thread.
#include <cstdint>
#include <set>
#include <vector>

#include "base/strings/NoCaseStringComp.h"
#include "base/strings/StdStr.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/CacheConsistencyFiles.h"
#include "core/audiofiles/ConvertedMediaCleanup.h"
#include "core/audiofiles/IAudioFilesFinder.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/audiofiles/SampleRateAutoDetectCache.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/services/IServiceBase.h"

class CNotifyItemBase;
class IAFMUIHandler;
class IZEffectPlugin;
class IProgress;
class IZObject;

class AudioFilesManager : public IServiceBase,
                          public MediaIdManager,
                          public IAudioFilesFinder,
                          public ConvertedMediaCleanup::IConvertedMediaCache
{
public:
    // The result of AddFile (the texts belong to the import pipeline).
    enum AudioFileError : std::int32_t
    {
        AudioFileError_None = 0,
        AudioFileError_ImportFailed = 1,
        AudioFileError_SourceMissing = 2,
        AudioFileError_CopyFailed = 3,
        AudioFileError_InvalidLocation = 4,
    };

    // Why an effect slot of an object is or is not rendered into the converted media. The
    // integrity report keys on the numbers.
    enum RenderFxError : std::uint32_t
    {
        RenderFx_Ok = 0,
        RenderFx_Unused = 1,
        RenderFx_NotMarked = 2, // or the object is a bus or auxiliary bus
        RenderFx_NoEffect = 3,
        RenderFx_SourceNotAudioFile = 4,
        RenderFx_AllBypassed = 5,
        RenderFx_SlotBypassed = 6,
        RenderFx_AllBypassDriven = 7,
        RenderFx_SlotBypassDriven = 8,
        RenderFx_PluginMissing = 9,
        RenderFx_PluginCannotRender = 10,
        RenderFx_EffectPropertyDriven = 11,
    };
    using EffectList = std::vector<CSmartPtr<IZEffectPlugin>>;

    using ExtensionSet = std::set<CStdStr<wchar_t>, za::NoCaseStringComp>;
    static const CStdStr<wchar_t> s_csOriginalFileExtAmb; // ".amb"
    static const CStdStr<wchar_t> s_csOriginalFileExtCaf; // ".caf"
    static const CStdStr<wchar_t> s_csOriginalFileExtWav; // ".wav"
    static const CStdStr<wchar_t> s_csOriginalFileExtMidi; // ".mid"
    // The originals whose file information is gathered: ".amb", ".mid", ".wav" (".caf" is not).
    static const ExtensionSet s_csOriginalFileExts;

    // The program's service; null while none exists.
    static inline AudioFilesManager* m_pInstance = nullptr;

    // Publishes the instance (also as the media-id manager).
    AudioFilesManager();
    // Withdraws the instance; stops the cache watcher.
    ~AudioFilesManager() override;
    AudioFilesManager(const AudioFilesManager&) = delete;
    AudioFilesManager& operator=(const AudioFilesManager&) = delete;

    // Has the UI handlers attach when none is set, listens to "Project" and takes the objects'
    // media-id invalidations. Always true.
    bool Init() override;
    // Stops listening. Always true.
    bool Term() override;
    void Destroy() override;
    // While set, SaveConsistencyFiles writes nothing and answers false.
    virtual void SetConsistencySavingDisabled(bool in_bDisabled);
    // --- Rendered effects ---
    // These only read the data model; conversion worker threads call them too, while the main
    // thread leaves the objects of the conversion unchanged (they take no lock of their own).
    //
    // Whether slot in_index (0 to 3) of the object's effect owner is marked to be rendered on the
    // platform. False for a bus, an auxiliary bus, a null object, an index above 3 or an
    // unreadable mark.
    static bool IsRenderEffectNeeded(const IZObject* in_pObject, std::uint32_t in_index, const GUID& in_platform);
    // Whether the effect of the slot can be rendered on the platform (RenderFx_Ok) or why not.
    // RenderFx_NotMarked for a bus or auxiliary bus, RenderFx_NoEffect for a null object.
    static RenderFxError CanRenderEffect(const IZObject* in_pObject, std::uint32_t in_index, const GUID& in_platform,
                                         bool in_bCheckRenderFlag, bool in_bCheckSources);
    // Appends the effects rendered into the sources below the object, slot by slot until a slot
    // answers anything but renderable, empty or bypassed. Nothing for a null object, a source
    // plug-in, an effect, a bus or an auxiliary bus.
    static void GetRenderableEffects(const IZObject* in_pObject, const GUID& in_platform, EffectList& io_effects);
    // True when every in-use source below in_pObject that takes its effects from in_pOwner is an
    // audio file source (sources below an object with effects of its own do not count); true
    // for a null owner.
    static bool SourcesAllowRendering(const IZObject* in_pOwner, const IZObject* in_pObject, const GUID& in_platform);
    // Folds the effects rendered at the parent (GUIDs, values on the platform and the paths of
    // their media) into the hash. False, the hash untouched, for a null parent or when nothing is
    // rendered there.
    bool AdjustConversionHash(IZObject* in_pParent, const GUID& in_platform, std::uint32_t& io_hash) override;

    // Writes every changed consistency file (in_bUnused has no effect); false when one could not
    // be written or saving is disabled.
    bool SaveConsistencyFiles(bool in_bUnused, IProgress* in_pProgress);
    // Forgets every consistency record and the gathered file information.
    void ResetConsistencyFiles() override;

    // --- Names ---
    // F + B + "_" + 8 upper-case hex digits of the adjusted conversion hash + "." + X, F being the
    // language's cache folder (or its part below the cache root or the platform folder), B the
    // stored name without its last extension and X "zem", "decoded" for the output of a plug-in
    // that makes decoded files, or "zmid" when the original's extension is exactly ".mid". Empty
    // for a null file or a language without folder.
    CStdStr<wchar_t> GetConvertedFilePath(const IManagedFile* in_pFile, const GUID& in_platform,
                                          AudioFilesFinder::AudioFileType in_fileType,
                                          IManagedFile::ConvertedFilePathType in_pathType);
    // FNV-1 of GetConvertedFileHash of the file's converted path seeded with its adjusted hash.
    std::uint32_t SoundBankHashForFile(const IManagedFile* in_pFile, const GUID& in_platform);
    // 0 for a converted file without record.
    std::uint32_t GetConvertedFileHash(const CStdStr<wchar_t>& in_convertedPath);
    std::uint32_t GetConversionHashFromFileName(const CStdStr<wchar_t>& in_convertedPath) override;

    // --- Validity ---
    bool IsOriginalFileValid(const IManagedFile* in_pFile);
    // The converted file exists, has a record, and the record's validity hash is that of the
    // original's current time and size with the conversion hash. A missing original keeps a
    // recorded converted file valid.
    bool IsConvertedFileValid(const IManagedFile* in_pFile, const GUID& in_platform);
    bool IsConvertedFileValid(const CStdStr<wchar_t>& in_originalPath, std::uint32_t in_conversionHash,
                              const CStdStr<wchar_t>& in_convertedPath) override;
    // As above but the original's information is given, and always compared.
    bool IsConvertedFileValid(const za::FileInfo& in_originalInfo, std::uint32_t in_conversionHash,
                              const CStdStr<wchar_t>& in_convertedPath);
    bool DoesOriginalFileExist(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_languageId);
    // The gathered information of an original, else read from disk.
    za::FileInfo GetOriginalFileInfo(za::BasicStringView<wchar_t> in_path);

    // --- Files ---
    // Copies the source into the language's originals folder under the name (which may hold
    // sub-folders) and tells the file's users. 0 at once with in_bSkipCopy; 4 for a name that
    // would leave the language's folder; 3 when the copy fails.
    AudioFileError AddFile(const CStdStr<wchar_t>& in_sourcePath, const CStdStr<wchar_t>& in_fileName,
                           std::uint32_t in_languageId, bool in_bSkipCopy, IProgress* in_pProgress);
    // Deletes the file and its record. False for a missing path (nothing reported) and when the
    // deletion fails (reported once through the UI handler when one is set).
    bool RemoveFile(const CStdStr<wchar_t>& in_path) override;
    // Each user of the file forgets what it read of it and announces "SourceFileChanged".
    void NotifyFileReplaced(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_languageId);
    // Deletes the converted files that no source of the project uses (every language, SFX and
    // plug-in with data, every platform), then saves the consistency files. A cancel stops it.
    void RemoveUnusedFiles(ConvertedMediaCleanup::IDoubleProgress* in_pProgress);
    // The same for the media of the named plug-ins with data; nothing is saved.
    void RemoveUnusedPluginMediaFiles();
    // Forgets every record, deletes every file of the chosen cache folders (the current platform
    // or all and the playback platform; the current language or all, with SFX and the plug-ins
    // with data), announces "CacheChanged" and saves the consistency files.
    void DeleteAllConvertedFiles(bool in_bCurrentPlatformOnly, bool in_bCurrentLanguageOnly,
                                 ConvertedMediaCleanup::IDoubleProgress* in_pProgress);

    // --- Converted-file records ---
    void SetConvertedFileInfo(const CStdStr<wchar_t>& in_convertedPath, const za::Plugin::ConvertedFileInfo& in_info,
                              std::uint64_t in_originalSize, std::int64_t in_originalModificationTime,
                              std::uint32_t in_conversionHash);
    void ClearConvertedFileInfo(const CStdStr<wchar_t>& in_convertedPath);
    // A copy of the stored information taken under the lock; false, the output untouched,
    // without record.
    bool GetConvertedFileInfo(const CStdStr<wchar_t>& in_convertedPath, za::Plugin::ConvertedFileInfo& out_info);
    // The stored file size; out_dataSize the embedded-data size, or the file size when that is
    // 0xFFFFFFFF. Both 0 without record.
    std::uint32_t GetConvertedFileSize(const CStdStr<wchar_t>& in_convertedPath, std::uint32_t& out_dataSize);
    // The source's "PreFetchLength" on the platform, widened with its sign, then the form below.
    std::uint32_t GetPrefetchSize(const CStdStr<wchar_t>& in_convertedPath, IZObject* in_pSource,
                                  const IManagedFile* in_pFile, const GUID& in_platform);
    // The recorded size for the length, else the conversion plug-in's answer, which is recorded
    // unless it is 0. 0 when the file's plug-in is no conversion plug-in or cannot answer.
    std::uint32_t GetPrefetchSize(const CStdStr<wchar_t>& in_convertedPath, const IManagedFile* in_pFile,
                                  const GUID& in_platform, std::uint32_t in_prefetchLength);
    // Around a batch of conversions: gathers the file information of all originals and converted
    // files (and starts the cache watcher), then forgets it.
    void OnBeforeConvertFiles();
    void OnAfterConvertFiles();

    // --- Reporting ---
    void SetUIHandler(IAFMUIHandler* in_pHandler);
    IAFMUIHandler* GetUIHandler() const { return m_pUIHandler; }
    // Whether the cache folder is watched from the moment a project has loaded (true at first).
    void SetWatchCache(bool in_bWatch) { m_bWatchCache = in_bWatch; }

    AudioFilesFinder& GetFinder() { return m_finder; }
    CacheConsistencyFiles& GetConsistencyFiles() { return m_consistencyFiles; }
    // The sample rates detected from the originals' content.
    SampleRateAutoDetectCache& GetSampleRateCache() { return m_sampleRates; }

    // --- Language folders (forwarded to the finder) ---
    bool AddLanguageFolder(const CStdStr<wchar_t>& in_name) override;
    bool RemoveLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_name) override;
    bool RenameLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_oldName,
                              const CStdStr<wchar_t>& in_newName) override;

    // --- What the cache clean-ups ask ---
    CStdStr<wchar_t> GetCacheFolder(std::uint32_t in_owner, const GUID& in_platform) override;
    CStdStr<wchar_t> GetOriginalsFolder(std::uint32_t in_owner) override;
    void GetSources(std::uint32_t in_owner, const GUID& in_platform, ZObjectType in_mediaType,
                    std::vector<ConvertedMediaCleanup::SourceFiles>& out_sources) override;
    void SaveDirtyConsistencyFiles() override;
    void NotifyCacheChanged() override;
    std::vector<std::uint32_t> GetLanguageIds() override;
    std::vector<GUID> GetPlatforms() override;
    std::vector<ConvertedMediaCleanup::MediaPlugin> GetMediaPlugins() override;

protected:
    // "Loaded" and "Post_Close" on "Project".
    void OnProjectNotification(CNotifyItemBase* in_pItem);

private:
    // The hash of the file's conversion settings on the platform, adjusted for the effects
    // rendered into it.
    std::uint32_t AdjustedConversionHash(const IManagedFile& in_file, const GUID& in_platform);

    // The objects' edits that change converted media reach the media ids through it.
    class InvalidationAnswers : public IMediaIdInvalidation
    {
    public:
        explicit InvalidationAnswers(MediaIdManager& io_manager) : m_manager(io_manager) {}
        void InvalidateObjectsMediaIDs(const std::vector<IZObject*>& in_objects) const override
        {
            m_manager.InvalidateObjectsMediaIDs(in_objects, false);
        }

    private:
        MediaIdManager& m_manager;
    };

    InvalidationAnswers m_invalidation{*this};
    IMediaIdInvalidation* m_pPreviousInvalidation = nullptr;
    bool m_bInvalidationInstalled = false;
    AudioFilesFinder m_finder;
    CacheConsistencyFiles m_consistencyFiles;
    SampleRateAutoDetectCache m_sampleRates;
    IAFMUIHandler* m_pUIHandler = nullptr;
    bool m_bWatchCache = true;
    bool m_bListening = false;
};
