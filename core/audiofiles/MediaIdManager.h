#pragma once
// The project-wide registry of media ids. Per language it records which audio files (by
// lower-cased name) are used by which objects, each user's media id per platform and the hash
// of the conversion settings per platform, and which file owns each id. The audio files service
// derives from it and owns the one instance.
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

    // The manager's two sides of the media-ids document: Save fills the (empty) record from the
    // records, Load takes one over. Kept by the audio files service; this base keeps no records
    // for the document yet and answers false, leaving the record as it is.
    virtual bool PersistHandlerSave(MediaIdPersistInfo& io_info);
    virtual bool PersistHandlerLoad(MediaIdPersistInfo& io_info);

    bool OkToSaveMediaIdFile() const { return m_bOkToSaveMediaIdFile; }
    // True unless a work unit that the user settings keep unloaded exists and is not loaded.
    bool UpdateOkToSaveMediaIdFile();

    bool IsDirty() const { return m_bDirty; }
    // Sends "DirtyChanged" on "MediaIdManager" when the flag was set.
    void ClearDirty();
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
    // Sets the flag; "DirtyChanged" when it was clear.
    void MarkDirty();
    // The user's ids changed: its work unit is marked modified when ids are kept there, and the
    // manager dirty; nothing while change tracking is off.
    void UserChanged(const MediaIdAudioFileUser& in_user);
    bool AreMediaIdsInWorkUnits() const;

    // While above 0, AreMediaIdsInWorkUnits answers m_bCachedIdsInWorkUnits.
    std::uint32_t m_cachedAnswerNesting = 0;
    bool m_bCachedIdsInWorkUnits = true;

private:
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
