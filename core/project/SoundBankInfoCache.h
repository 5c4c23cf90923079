#pragma once
// The sound bank information cache (service 155): what the last generations produced, per bank,
// platform and language: the content hash bank generation computed and the last-write time of
// the file written, the same for the bank information files, the banks' memory statistics and
// types, the platforms built in the current generation and the hash of the generation flags.
// Generation asks it whether a file is up to date so that unchanged banks are not rewritten.
// Kept in "SoundBankInfoCache.dat" in the converted-media cache folder: reloaded when a project
// has loaded, saved after a generation.
//
// Every operation may run on any of bank generation's threads: queries share the lock, updates
// take it alone.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/GuidLess.h"
#include "base/strings/StdStr.h"
#include "base/system/ReaderWriterLock.h"
#include "core/project/SoundBankSettings.h"
#include "core/services/IServiceBase.h"
#include "core/services/ISoundBankInfoCache.h"

class CNotifyItemBase;
class IZObject;

class SoundBankInfoCache : public IServiceBase, public ISoundBankInfoCache
{
public:
    // The information-file variants, which also select the file's extension.
    enum InfoFileType : std::uint8_t
    {
        InfoFileType_XML = 0,
        InfoFileType_JSON = 1,
    };
    static constexpr std::size_t k_infoFileTypeCount = 2;

    // A generated file's kind: its extension.
    enum CacheType : std::uint8_t
    {
        CacheType_XML = 0,
        CacheType_JSON = 1,
        CacheType_Bank = 2,
    };

    // The generation kind whose banks are judged by their hash alone (their files are not
    // tracked).
    static constexpr std::int32_t k_generateTypeHashOnly = 5;
    // The language of the project-wide information file, which has no bank.
    static constexpr std::uint32_t k_uProjectInfoLanguage = 0xFFFFFFFFu;
    static constexpr std::uint32_t k_uFileVersion = 1;
    static constexpr const wchar_t* k_szFileName = L"SoundBankInfoCache.dat";
    static constexpr const wchar_t* FileExtension = L".dat";
    // The "Init" bank, made anew for each generation but tracked like a stored bank.
    static const GUID s_initBankGuid;

    struct MapKey
    {
        CStdStr<wchar_t> name;
        GUID platform{};
        std::uint32_t languageId = 0;
    };
    // Platform (in GUID order), then language, then name.
    struct MapKeyLess
    {
        bool operator()(const MapKey& in_left, const MapKey& in_right) const;
    };

    // Stored field by field, little-endian, in k_uBankInfoBytes bytes.
    struct BankInfo
    {
        std::uint32_t hash = 0;
        std::int64_t lastWriteTime = 0; // seconds since 1970; 0 until the file was seen
        std::uint8_t updated = 0;       // written in the current generation
        SoundBankMemoryStats memoryStats;
        std::uint8_t noFileTime = 0;    // the file's time is not tracked
    };
    // Stored field by field, little-endian, in k_uInfoFileInfoBytes bytes.
    struct InfoFileInfo
    {
        std::uint32_t hash = 0;
        std::int64_t lastWriteTime = 0;
        std::uint8_t updated = 0;
    };
    static constexpr std::size_t k_uBankInfoBytes = 74;
    static constexpr std::size_t k_uInfoFileInfoBytes = 13;

    using BankTable = std::map<MapKey, BankInfo, MapKeyLess>;
    using InfoTable = std::map<MapKey, InfoFileInfo, MapKeyLess>;
    using PlatformTypes = std::map<GUID, std::uint32_t, GuidLess>;
    using BankTypes = std::map<GUID, PlatformTypes, GuidLess>;

    // Empty tables, both flag hashes 0; becomes the instance.
    SoundBankInfoCache();
    // Stops listening and withdraws the instance.
    ~SoundBankInfoCache() override;
    SoundBankInfoCache(const SoundBankInfoCache&) = delete;
    SoundBankInfoCache& operator=(const SoundBankInfoCache&) = delete;

    // The program's cache; null while none exists.
    static SoundBankInfoCache* Get() { return dynamic_cast<SoundBankInfoCache*>(s_Instance); }

    // Listens to "Project" (nothing without a notification manager); true.
    bool Init() override;
    // Stops listening; true.
    bool Term() override;
    void Destroy() override;

    // The key of a bank's files: the bank's file base name (empty for null), platform, language.
    static MapKey GenerateMapKey(const IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_languageId);
    // The key's name, or "SoundbanksInfo" for the project-wide language, with the type's
    // extension.
    static CStdStr<wchar_t> GetFileNameFromKey(const MapKey& in_key, CacheType in_type);
    // The generated file in the bank output folder of the key's platform and language; empty
    // without the bank generation service.
    static CStdStr<wchar_t> GetFilePathFromKey(const MapKey& in_key, CacheType in_type);
    // The cache file in the project's converted-media cache folder; empty without one.
    static CStdStr<wchar_t> GetCacheFullPath();

    // --- Queries ---
    // Whether the bank's entry has the hash and, unless the type is k_generateTypeHashOnly, its
    // file still has the recorded time. False without an entry.
    bool IsBankFileUpToDate(SoundBankSettings::GenerateType in_type, const IZObject* in_pBank, const GUID& in_platform,
                            std::uint32_t in_languageId, std::uint32_t in_hash) const;
    // Whether the information file's entry has the hash and the file the recorded time.
    bool IsInfoFileUpToDate(InfoFileType in_type, std::uint32_t in_hash, const GUID& in_platform,
                            std::uint32_t in_languageId, const IZObject* in_pBank) const;
    // The entry's updated flag; false without an entry.
    bool WasBankFileUpdated(const IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_languageId) const;
    // Whether a bank was built on the platform (on any platform) in the current generation.
    bool WasAnyBankBuilt(const GUID& in_platform) const;
    bool WasAnyBankBuiltOnAnyPlatform() const;
    // 0 for a temporary bank, null, or nothing stored.
    std::uint32_t GetSoundBankType(const IZObject* in_pBank, const GUID& in_platform) const override;
    // A copy of the entry's statistics taken under the lock; false, out untouched, for a
    // temporary bank or without an entry.
    bool FindBankMemoryStats(const IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_languageId,
                             SoundBankMemoryStats& out_stats) const override;
    bool HasSettingsFlagsChanged() const;

    // --- Updates ---
    // A generation starts with these flags: the built platforms are forgotten and every bank
    // entry counts as not updated.
    void OnStartSoundBankGeneration(std::uint32_t in_flagsHash);
    // The bank was written with the hash: its time is read again at the next save.
    void UpdateBankInfo(SoundBankSettings::GenerateType in_type, const IZObject* in_pBank, const GUID& in_platform,
                        std::uint32_t in_languageId, std::uint32_t in_hash);
    void UpdateInfoFileCache(InfoFileType in_type, std::uint32_t in_hash, const GUID& in_platform,
                             std::uint32_t in_languageId, const IZObject* in_pBank);
    void UpdateMemoryStats(const IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_languageId,
                           const SoundBankMemoryStats& in_stats) override;
    // Nothing for a temporary bank or null.
    void SetSoundBankType(const IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_type) override;
    // Empties the bank and information tables; bank types and built platforms stay.
    void Clear();
    void ClearTables() override { Clear(); }
    // Drops every entry of the bank's name (all platforms and languages) and its types; whether
    // anything was dropped. Saves afterwards when asked and something was dropped.
    bool RemoveAll(const IZObject* in_pBank, bool in_bSave) override;
    bool RemovePlatform(const IZObject* in_pBank, const GUID& in_platform, bool in_bSave) override;
    bool RemovePlatform(const CStdStr<wchar_t>& in_name, bool in_bTemporary, const GUID& in_bank,
                        const GUID& in_platform, bool in_bSave);
    // Keeps the entries whose name is one of in_names or a prefix of one (an empty name is
    // dropped) and the types of the banks in in_banks. Does not save.
    void RemoveUnused(const std::set<GUID, GuidLess>& in_banks, const std::vector<CStdStr<wchar_t>>& in_names);
    // The cache file was deleted: forgets every entry at once.
    void OnCacheFolderChanged(const CStdStr<wchar_t>& in_path) override;

    // Reads the project's cache file into empty tables (another version or no file: they stay
    // empty; a truncated file: what came before the cut). Deletes the earlier
    // "IncrementalSoundBankData.xml" of the project folder.
    void Load();
    // Rewrites the cache file whole (through a temporary file). False, with a warning on the
    // current log channel, when it cannot be written: the old file stays.
    bool Save();
    // Reloads on "Loaded".
    void OnProjectNotification(CNotifyItemBase* in_pItem);

    // The byte form of the tables as Save writes it; refreshes the times of updated entries.
    std::vector<std::uint8_t> Serialize();
    // Merges the byte form into the tables; false when it is not version 1.
    bool Deserialize(const std::uint8_t* in_pBytes, std::size_t in_uSize);

    std::size_t GetBankEntryCount() const;
    std::size_t GetInfoEntryCount(InfoFileType in_type) const;

private:
    static bool IsTemporaryBank(const IZObject* in_pBank);
    bool RemoveMatching(const CStdStr<wchar_t>& in_name, const GUID* in_pPlatform);

    mutable za::ReaderWriterLock m_lock;
    BankTable m_banks;
    std::array<InfoTable, k_infoFileTypeCount> m_infoFiles;
    BankTypes m_bankTypes;
    std::uint32_t m_currentFlags = 0;
    std::map<GUID, std::uint8_t, GuidLess> m_builtPlatforms;
    std::uint32_t m_storedFlags = 0;
    bool m_bListening = false;
};
