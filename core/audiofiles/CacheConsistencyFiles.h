#pragma once
// The consistency records of the converted-media cache: for every converted file, what it was
// made from (a validity hash of the conversion settings and the original's time and size), what
// the conversion plug-in reported, its size and the prefetch sizes computed so far. Each cache
// folder keeps its records in a file "Zorrin.dat"; this class holds them in memory, loads a
// folder's file on first use, writes the changed ones on request, keeps the file information
// gathered before a batch of conversions and watches the cache root so that a cache deleted from
// outside is forgotten at once.
//
// Every key is a 64-bit hash of a path (h = h x 33 + unit, ASCII letters lowered): two texts with
// the same hash share one entry. One re-entrant lock guards everything; conversion worker threads
// and the watcher's thread take it as the main thread does.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "base/fs/FileInfo.h"
#include "base/strings/BasicStringView.h"
#include "base/strings/NoCaseStringComp.h"
#include "base/strings/StdStr.h"
#include "base/system/DirectoryWatcher.h"
#include "core/audiofiles/ConvertedFileInfo.h"

class AudioFilesFinder;
class IProgress;

class CacheConsistencyFiles
{
public:
    struct PrefetchEntry
    {
        // The source's 16-bit "PreFetchLength", widened with its sign.
        std::uint32_t m_uLength = 0;
        std::uint32_t m_uSize = 0;
        bool operator==(const PrefetchEntry&) const = default;
    };

    struct FileRecord
    {
        za::Plugin::ConvertedFileInfo m_info;
        std::uint32_t m_uValidityHash = 0;
        // The converted file's size when the record was set.
        std::uint32_t m_uFileSize = 0;
        // In insertion order.
        std::vector<PrefetchEntry> m_prefetch;
    };

    // Name-part hash to record.
    using RecordMap = std::map<std::uint64_t, FileRecord>;
    using Lock = std::recursive_mutex;
    using DirtyFolders = std::set<CStdStr<wchar_t>, za::NoCaseStringComp>;

    static constexpr std::uint32_t k_uVersion = 68;
    static const CStdStr<wchar_t> s_csFileName; // "Zorrin.dat"

    // The finder makes the cache structure before the watcher starts.
    explicit CacheConsistencyFiles(AudioFilesFinder& io_finder);
    // Stops the watcher.
    ~CacheConsistencyFiles();
    CacheConsistencyFiles(const CacheConsistencyFiles&) = delete;
    CacheConsistencyFiles& operator=(const CacheConsistencyFiles&) = delete;

    // The key of a text: h = h x 33 + unit from 0, 'A' to 'Z' lowered, modulo 2^64.
    static std::uint64_t PathHash(za::BasicStringView<wchar_t> in_text);
    // The folder part runs up to and including the last '\' found from the end back to the second
    // unit; the name part is the rest. Without separator the folder part is empty.
    static void SplitPath(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_folder, CStdStr<wchar_t>& out_name);
    // 32-bit FNV-1 seeded with the conversion hash over the 8 little-endian bytes of the time,
    // then the 8 of the size.
    static std::uint32_t ValidityHash(std::uint32_t in_conversionHash, std::int64_t in_lastWriteTime,
                                      std::uint64_t in_size);

    // Held by the caller around GetFolderRecords, FindRecord and the records they give.
    Lock& GetLock() { return m_lock; }
    // The folder's records; the first request of a folder loads its file (a missing file leaves
    // them empty, and the disk is not read again until the records are forgotten).
    RecordMap& GetFolderRecords(const CStdStr<wchar_t>& in_folder);
    // Null when the path has no record.
    FileRecord* FindRecord(const CStdStr<wchar_t>& in_path);
    // Created with the defaults when missing.
    static FileRecord& GetOrCreateRecord(RecordMap& io_records, const CStdStr<wchar_t>& in_name);

    // False, marking nothing, when the path had no record.
    bool RemoveRecord(const CStdStr<wchar_t>& in_path);
    // Stores the info and the validity hash, the converted file's current size (0 when it cannot
    // be read) and no prefetch entries, and marks the folder; nothing changes when the hash and
    // the info are those stored already.
    void SetRecord(const CStdStr<wchar_t>& in_path, const za::Plugin::ConvertedFileInfo& in_info,
                   std::uint64_t in_originalSize, std::int64_t in_originalModificationTime,
                   std::uint32_t in_conversionHash);
    // Appends the entry (creating the record) unless one of that length exists.
    void AddPrefetchEntry(const CStdStr<wchar_t>& in_path, std::uint32_t in_length, std::uint32_t in_size);
    // FNV-1 of the cache version 68 seeded with the record's validity hash; 0 without record.
    std::uint32_t GetConvertedFileHash(const CStdStr<wchar_t>& in_path);

    // The gathered information of the file when there is some, else read from the disk (all 0
    // for a missing file; not stored).
    za::FileInfo GetOriginalDiskInfo(za::BasicStringView<wchar_t> in_path);
    za::FileInfo GetConvertedDiskInfo(za::BasicStringView<wchar_t> in_path);
    // Gathers the information of every original (".amb", ".mid", ".wav", ASCII case ignored) and
    // of every converted file (".zem", ".zmid" exactly), then starts watching.
    void GatherFileInfo();
    // Forgets both gathered maps.
    void ClearFileInfo();

    // Reads a consistency file into the records (entries already there are kept); a missing file
    // or one of another version adds nothing. A record cut short is dropped.
    void LoadFile(const CStdStr<wchar_t>& in_filePath, RecordMap& io_records);
    // Writes the folder's file whole: into a temporary file that replaces the old one only once
    // every byte was written and flushed. False (the old file untouched) on any failure.
    bool WriteFile(const CStdStr<wchar_t>& in_folder, const RecordMap& in_records);
    // Loads every "Zorrin.dat" below the cache root into the records of its folder.
    void LoadAll();
    // Writes the file of every marked folder and unmarks them all, also after a failure, which is
    // reported through the progress ("Could not save consistency file.", warning) and gives false.
    // False without writing, the folders kept marked, while saving is disabled.
    bool SaveDirtyFiles(IProgress* in_pProgress);
    // Forgets every folder's records and both gathered maps; the marked folders stay.
    void Reset();
    void SetSavingDisabled(bool in_bDisabled);
    // A copy, for the callers that report what is pending.
    DirtyFolders GetDirtyFolders();

    // Watches the cache root (not recursively) unless it is watched already; makes the cache
    // structure first. Nothing without a cache root.
    void StartWatching();
    void StopWatching();
    bool IsWatching() const { return m_watcher.IsAlive(); }
    // The watcher's batch: the cache root gone from disk forgets everything, empties the sound-bank
    // information cache's tables and announces "CacheChanged" on "Project" (posted when called off
    // the main thread, so that stopping the watcher never waits on a callback that waits on the
    // main thread); changed ".dat" files go to the sound-bank information cache.
    void OnWatchedFolderChanged(DirectoryWatcher::ChangeSet* in_pChanges);

private:
    void MarkDirty(const CStdStr<wchar_t>& in_folder);
    za::FileInfo GetDiskInfo(const std::map<std::uint64_t, za::FileInfo>& in_gathered, za::BasicStringView<wchar_t> in_path);

    Lock m_lock;
    DirectoryWatcher m_watcher;
    CStdStr<wchar_t> m_watchedFolder;
    AudioFilesFinder& m_finder;
    std::map<std::uint64_t, RecordMap> m_folders;
    DirtyFolders m_dirtyFolders;
    std::map<std::uint64_t, za::FileInfo> m_originalInfo;
    std::map<std::uint64_t, za::FileInfo> m_convertedInfo;
    bool m_bSavingDisabled = false;
};
