#pragma once
// The per-platform generation records of sound banks (service 155): bank types and memory
// statistics that sound bank generation computes. Reached through its own static pointer; while
// it does not exist, banks read zeros and store nothing.
#include <cstdint>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"

class IZObject;

// A bank's generation statistics for one platform and language (60 bytes). Generation lays the
// counters out; the bank and the cache copy the record whole and never read a field.
struct SoundBankMemoryStats
{
    std::uint32_t counters[15] = {};
};
static_assert(sizeof(SoundBankMemoryStats) == 60);

class ISoundBankInfoCache
{
public:
    virtual ~ISoundBankInfoCache() = default;
    // 0 when the cache holds no type for the bank and platform.
    virtual std::uint32_t GetSoundBankType(const IZObject* in_pBank, const GUID& in_platform) const = 0;
    virtual void SetSoundBankType(const IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_type) = 0;
    virtual void UpdateMemoryStats(const IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_language,
                                   const SoundBankMemoryStats& in_stats) = 0;
    // False, out untouched, when no record is kept.
    virtual bool FindBankMemoryStats(const IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_language,
                                     SoundBankMemoryStats& out_stats) const = 0;
    // Whether anything of the bank on that platform was dropped.
    virtual bool RemovePlatform(const IZObject* in_pBank, const GUID& in_platform, bool in_bSave) = 0;
    // Whether anything of the bank was dropped.
    virtual bool RemoveAll(const IZObject* in_pBank, bool in_bSave) = 0;
    // The converted-media cache folder was deleted: forgets every record it kept.
    virtual void ClearTables() {}
    // A ".dat" file of the converted-media cache folder changed (called on the cache watcher's
    // thread).
    virtual void OnCacheFolderChanged(const CStdStr<wchar_t>& /*in_path*/) {}

    // The program's cache; null while none exists.
    static inline ISoundBankInfoCache* s_Instance = nullptr;
};
