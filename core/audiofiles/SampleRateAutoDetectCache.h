#pragma once
// The sample rates detected from the content of original files, per file and threshold, kept in
// "AutoDetectedSampleRates.cache" in the originals folder with each file's size and last-write
// time, so that a changed file is measured again. Loaded when a project is loaded, written when
// it is saved and closed; a background pass drops the entries of files that are gone.
//
// Conversion workers ask for rates concurrently: the spectrum is computed outside the lock, only
// the map is locked.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"

class CNotifyItemBase;
class IProgress;

class SampleRateAutoDetectCache
{
public:
    // Which threshold's rate is asked for.
    enum SampleRate : std::int32_t
    {
        SampleRate_Low = 1,
        SampleRate_Medium = 2,
        SampleRate_High = 3,
    };

    // One entry, stored in the file as it is here (little-endian).
    struct DetectedSampleRate
    {
        std::int32_t m_low = 0;
        std::int32_t m_medium = 0;
        std::int32_t m_high = 0;
        std::int32_t m_reserved = 0;
        std::int64_t m_lastWriteTime = 0; // seconds since 1970 when measured
        std::uint64_t m_fileSize = 0;     // bytes when measured
    };
    static_assert(sizeof(DetectedSampleRate) == 32);

    static constexpr std::uint32_t k_uFileVersion = 5;

    SampleRateAutoDetectCache();
    // Stops a running clean-up pass (waiting for it) first.
    ~SampleRateAutoDetectCache();
    SampleRateAutoDetectCache(const SampleRateAutoDetectCache&) = delete;
    SampleRateAutoDetectCache& operator=(const SampleRateAutoDetectCache&) = delete;

    // Listens to "Project" when there is a notification manager; Term stops listening.
    void Init();
    void Term();

    // The rate detected for the file at the threshold, measuring the file first when it has no
    // entry or changed since. False, out_rate untouched, for another selector or when the file
    // cannot be analysed (it is tried again next time).
    bool GetDetectedSampleRate(const CStdStr<wchar_t>& in_path, SampleRate in_eSelector, std::int32_t& out_rate,
                               IProgress* in_pProgress);
    // Forgets the file's entry (none is fine) and marks the cache changed.
    void ClearFileInfo(const CStdStr<wchar_t>& in_path);
    // Forgets every entry; whether the cache counts as changed is left as it is.
    void ClearAll();

    // Reads the project's cache file (a file of another version adds nothing), notes the
    // external-source list of each platform and starts the clean-up pass. Nothing when the file
    // does not exist.
    void Load();
    // Writes the entries when they changed since the last save, replacing the file atomically;
    // with no entries the file is deleted. False when the file could not be written (the cache
    // stays changed) or deleted.
    bool Save();
    // Asks a running clean-up pass to stop and waits until it has ended.
    void StopCleanupThread();
    // Waits until a running clean-up pass has ended by itself.
    void WaitForCleanup();
    // "Pre_Close": stop the clean-up, save, forget; "Pre_Save": save; "Loaded": load.
    void OnProjectNotifications(CNotifyItemBase* in_pItem);

    // FNV-1 64-bit of the path's UTF-16 units (A to Z lowered) as little-endian bytes.
    static std::uint64_t GetCacheKey(const CStdStr<wchar_t>& in_path);
    // "AutoDetectedSampleRates.cache" in the open project's originals folder; empty without one.
    static CStdStr<wchar_t> GetCacheFilePath();
    // The rate that keeps the frequency: twice the integer part of about 10/9 of it.
    static std::int32_t RateForFrequency(float in_fFrequency);

    bool IsDirty() const;
    std::size_t GetEntryCount() const;

private:
    using Entries = std::map<std::uint64_t, DetectedSampleRate>;

    bool HasDetectedSampleRate(const CStdStr<wchar_t>& in_path);
    void DetectSampleRate(const CStdStr<wchar_t>& in_path, IProgress* in_pProgress);
    std::uint32_t CleanupThread();
    // False once the stop was asked for.
    bool CleanupRecurseInDirectories(const CStdStr<wchar_t>& in_folder, Entries& io_candidates);

    Entries m_entries;
    bool m_bDirty = false;
    void* m_hCleanupThread = nullptr;
    void* m_hStopEvent = nullptr;
    std::map<CStdStr<wchar_t>, GUID> m_externalSourceLists;
    std::set<std::uint64_t> m_listedKeys; // files named by the lists, read when loading
    CStdStr<wchar_t> m_originalsFolder; // of the project that was loaded, for the clean-up pass
    mutable std::recursive_mutex m_lock;
    bool m_bListening = false;
};
