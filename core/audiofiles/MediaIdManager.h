#pragma once
// The project-wide registry of media ids. Per language it records which audio files (by
// lower-cased name) are used by which objects, each user's media id per platform and the hash
// of the conversion settings per platform, and which file owns each id. The audio files service
// derives from it and owns the one instance.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "base/strings/GuidLess.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

struct MediaIdAudioFileUser;
struct MediaIdAudioFileRecord;
struct MediaIdPersistInfo;

class MediaIdManager
{
public:
    // A default id (0 for none) and the ids of the platforms that differ from it.
    class MediaIds
    {
    public:
        std::uint32_t Get(const GUID& in_platform) const;
        // The null GUID sets the default only while it is 0. A platform whose id equals the
        // default loses its entry.
        void Set(const GUID& in_platform, std::uint32_t in_id);
        bool Empty() const { return m_defaultId == 0 && m_platformIds.empty(); }
        // Replaces the id where it is the default, else in every platform entry holding it;
        // whether anything changed.
        bool ReplaceId(std::uint32_t in_old, std::uint32_t in_new);
        // With platform entries and either no default or an entry for at least in_platformCount
        // platforms: the first platform's id becomes the default and the entries equal to it
        // go. Whether anything changed.
        bool Compact(std::size_t in_platformCount);
        std::uint32_t GetDefault() const { return m_defaultId; }
        const std::map<GUID, std::uint32_t, GuidLess>& GetPlatformIds() const { return m_platformIds; }
        bool operator==(const MediaIds& in_other) const = default;

    private:
        std::uint32_t m_defaultId = 0;
        std::map<GUID, std::uint32_t, GuidLess> m_platformIds;
    };

    // The hash of the conversion settings last used per platform.
    class ConversionHashes
    {
    public:
        // 0 for a platform without entry.
        std::uint32_t Get(const GUID& in_platform) const;
        // Whether the value differs from the one before (a missing entry counts as 0).
        bool Set(const GUID& in_platform, std::uint32_t in_hash);
        const std::map<GUID, std::uint32_t, GuidLess>& GetAll() const { return m_hashes; }

    private:
        std::map<GUID, std::uint32_t, GuidLess> m_hashes;
    };

    using AudioFileUser = MediaIdAudioFileUser;
    using AudioFileRecord = MediaIdAudioFileRecord;
    // Lower-cased file name to record.
    using FileMap = std::map<CStdStr<wchar_t>, MediaIdAudioFileRecord>;

    MediaIdManager() = default;
    virtual ~MediaIdManager();
    MediaIdManager(const MediaIdManager&) = delete;
    MediaIdManager& operator=(const MediaIdManager&) = delete;

    // Lets the owner adjust a conversion hash for an object's effects; false leaves it.
    virtual bool AdjustConversionHash(IZObject* in_pParent, const GUID& in_platform, std::uint32_t& io_hash) = 0;

    // The manager of the audio files service; null while there is none.
    static MediaIdManager* Get() { return s_pInstance; }

    // Finds or makes the file's record (renamed to this spelling) and the object's user record
    // (given the object back when it came from the media-ids document).
    IManagedFile::CachedFileUsage AddAudioFileUsage(std::uint32_t in_languageId, IZObject* in_pObject,
                                                    const CStdStr<wchar_t>& in_fileName);
    // Erases the object's user record (undoably); the file's record and its ids stay. Nothing
    // when the language, file or user is unknown.
    void RemoveAudioFileUsage(std::uint32_t in_languageId, IZObject* in_pObject, const CStdStr<wchar_t>& in_fileName);
    // Whether the file has at least one user.
    bool IsAudioFileUsed(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_languageId) const;
    // Appends each user's object with a reference added (the caller releases them); false when
    // the language or file is unknown.
    bool GetAudioFileUsage(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_languageId,
                           std::vector<IZObject*>& io_objects) const;
    // The registered name of the file owning the id; empty when the id is not registered.
    CStdStr<wchar_t> MediaIdToFileName(std::uint32_t in_mediaId) const;
    // The ids of the usage's user; an empty value without one.
    static const MediaIds& GetMediaIds(const IManagedFile::CachedFileUsage& in_usage);
    // 0 without a user.
    static std::uint32_t GetMediaId(const IManagedFile::CachedFileUsage& in_usage, const GUID& in_platform);
    bool SetMediaId(const IManagedFile::CachedFileUsage& in_usage, const GUID& in_platform, std::uint32_t in_mediaId);
    // The one writer of ids. 0 is refused (false). The null platform on a user that has ids
    // writes the id for every platform of the project. A new id is reserved for the file and
    // registered to it unless another file owns it already.
    bool SetMediaIdForUser(MediaIdAudioFileRecord& io_record, MediaIdAudioFileUser& io_user, const GUID& in_object,
                           const GUID& in_platform, std::uint32_t in_mediaId);

    // --- Assignment ---
    // Every user of every file: conflicts between files are settled, then the ids are regrouped
    // on every project platform. Nothing while disabled.
    void InvalidateAllMediaIDs();
    // The users of the files the objects (and everything below them, or the objects rendering
    // an effect) use are regrouped on every project platform, the files' conflicts settled first
    // when asked. Nothing while disabled or when the objects use no file.
    void InvalidateObjectsMediaIDs(const std::vector<IZObject*>& in_objects, bool in_bResolveConflicts);
    // The objects of a work unit loaded after the project: with conflicts settled.
    void InvalidateWorkUnitMediaIDs(const std::vector<IZObject*>& in_objects)
    {
        InvalidateObjectsMediaIDs(in_objects, true);
    }
    // The id a user's GUID proposes: its FNV-1 hash (bytes in memory order) folded to 30 bits,
    // 1 in place of 0.
    static std::uint32_t MediaIdCandidate(const GUID& in_guid);

    // The manager's two sides of the media-ids document; both always answer true and leave the
    // manager clean. Save fills the (empty) record: every file, with the users that have an
    // object (all users while the document may not be saved whole), then cleaned. Load cleans
    // the record and takes it over: ids and hashes are applied to the users (made when new);
    // users only the document knows are dropped (the manager then dirty) when the document may
    // be saved whole.
    virtual bool PersistHandlerSave(MediaIdPersistInfo& io_info);
    virtual bool PersistHandlerLoad(MediaIdPersistInfo& io_info);
    // Gives a user without default its first platform's id as default, then drops the ids and
    // hashes of platforms the project lacks and ids equal to the default; users left without
    // any id, files without users and languages without files go.
    static void CleanPersistInfo(MediaIdPersistInfo& io_info);
    // The key of a file name in the records: lower-cased per UTF-16 unit, surrogates kept.
    static CStdStr<wchar_t> FileKey(const CStdStr<wchar_t>& in_name);

    // The ids of every file and user, kept to be put back after an operation that failed part
    // way (by file key, then user GUID).
    struct IdsSnapshot
    {
        struct File
        {
            std::set<std::uint32_t> m_ownedIds;
            std::map<GUID, MediaIds, GuidLess> m_userIds;
        };
        std::map<std::uint32_t, std::map<CStdStr<wchar_t>, File>> m_languages;
        // Id to the language and file key that the registry gave it to.
        std::map<std::uint32_t, std::pair<std::uint32_t, CStdStr<wchar_t>>> m_registry;
    };
    IdsSnapshot TakeIdsSnapshot() const;
    // Puts the snapshot's ids back on the files and users that still exist (in place: undo
    // steps keep their records) and rebuilds the registry; files and users made since keep
    // theirs. Nothing is marked modified.
    void RestoreIdsSnapshot(const IdsSnapshot& in_snapshot);

    bool OkToSaveMediaIdFile() const { return m_bOkToSaveMediaIdFile; }
    // True unless a work unit that the user settings keep unloaded exists and is not loaded.
    bool UpdateOkToSaveMediaIdFile();

    bool IsDirty() const { return m_bDirty; }
    // Sends "DirtyChanged" on "MediaIdManager" when the flag was set.
    void ClearDirty();
    // Sets the flag; "DirtyChanged" when it was clear.
    void MarkDirty();
    // Forgets every record and the registry.
    void Clear();

    void SetEnabled(bool in_bEnabled) { m_bEnabled = in_bEnabled; }
    bool IsEnabled() const { return m_bEnabled; }
    // Off while the media-ids document is read: ids change without marking anything.
    void SetChangeTracking(bool in_bOn) { m_bChangeTracking = in_bOn; }
    bool IsChangeTracking() const { return m_bChangeTracking; }

    const std::map<std::uint32_t, FileMap>& GetLanguages() const { return m_languages; }
    const std::map<std::uint32_t, MediaIdAudioFileRecord*>& GetRegistry() const { return m_registry; }

protected:
    // Publishes the instance (the audio files service calls it once constructed).
    void Publish() { s_pInstance = this; }
    // The user's ids changed: its work unit is marked modified when ids are kept there, and the
    // manager dirty; nothing while change tracking is off.
    void UserChanged(const MediaIdAudioFileUser& in_user);
    bool AreMediaIdsInWorkUnits() const;

    // While above 0, AreMediaIdsInWorkUnits answers m_bCachedIdsInWorkUnits.
    std::uint32_t m_cachedAnswerNesting = 0;
    bool m_bCachedIdsInWorkUnits = true;

private:
    // The records to regroup, each with the users a caller named (none: no user in particular).
    // Ordered by the records' identity.
    using FileSet = std::map<MediaIdAudioFileRecord*, std::vector<MediaIdAudioFileUser*>>;
    struct HashGroup;
    class AnswerCacheScope;
    class RecordRegrouping;

    void CollectFileUsages(IZObject* in_pObject, FileSet& io_files, bool in_bUnderEffect);
    // Each id the record owns that the registry gives to another file is replaced by a new one.
    void ResolveMediaIdConflicts(MediaIdAudioFileRecord& io_record);
    void RegroupMediaIds(const FileSet& in_files, const GUID& in_platform);
    // A new id reserved for the record: its users' GUIDs first, then the ids that follow.
    std::uint32_t GenerateMediaId(MediaIdAudioFileRecord& io_record);
    // 0 when the id (the candidate's low 30 bits, 1 for 0) is registered already.
    std::uint32_t ReserveMediaId(MediaIdAudioFileRecord& io_record, std::uint32_t in_candidate);

    static inline MediaIdManager* s_pInstance = nullptr;

    std::map<std::uint32_t, FileMap> m_languages;
    std::map<std::uint32_t, MediaIdAudioFileRecord*> m_registry;
    bool m_bEnabled = false;
    bool m_bChangeTracking = true;
    bool m_bDirty = false;
    bool m_bOkToSaveMediaIdFile = false;
};

struct MediaIdAudioFileUser
{
    // Not owned, no reference held; null for a user known only from the media-ids document.
    IZObject* m_pObject = nullptr;
    MediaIdManager::MediaIds m_mediaIds;
    MediaIdManager::ConversionHashes m_conversionHashes;
};

struct MediaIdAudioFileRecord
{
    CStdStr<wchar_t> m_registeredName;
    // Ids reserved for this file, also when no user has them any more.
    std::set<std::uint32_t> m_ownedIds;
    std::map<GUID, MediaIdAudioFileUser, GuidLess> m_users;
};
