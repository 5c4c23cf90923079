#pragma once
// The sound bank (object type 18): the project content that goes into one generated bank file,
// as an inclusion list (with who added each entry and which content it contributes), an
// exclusion list and a game-sync exclusion list. Entries name their objects by reference, so
// they survive their objects going away and come back resolved when the objects return.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IZObject.h"
#include "core/services/ISoundBankInfoCache.h"

class IZSoundBank : public IZObject
{
public:
    enum InclusionOrigin : std::int32_t
    {
        Manual = 0,     // stored as "Manual"
        Definition = 1, // stored as "Definition"
    };
    // Inclusion filter bits.
    enum : std::uint32_t
    {
        Filter_Events = 0x1,
        Filter_Structures = 0x2,
        Filter_Media = 0x4,
        Filter_All = 0x7,
    };
    // What the origin and filter queries answer for a GUID that is not listed.
    static constexpr std::uint32_t kNotListed = 0xFFFFFFFFu;

    struct InclusionInfo
    {
        std::int32_t origin = Manual;
        std::uint32_t filter = 0;
        GUID objectId{};
        CStdStr<wchar_t> objectName;
        GUID workUnitId{};
    };
    struct ExclusionInfo
    {
        GUID objectId{};
        CStdStr<wchar_t> objectName;
        GUID workUnitId{};
    };
    struct GamesyncExclusionInfo
    {
        std::int32_t origin = Manual;
        GUID objectId{};
        CStdStr<wchar_t> objectName;
        GUID workUnitId{};
    };
    using BankType = std::uint32_t;
    using MemoryStats = SoundBankMemoryStats;

    static constexpr const wchar_t* kcsInitBankName = L"Init";
    static constexpr const wchar_t* k_csSoundBankStatsFolder = L"SBStat";

    // Empties the list, then one record per inclusion whose reference status shares a bit with
    // the mask (0xFFFFFFFF: all), in GUID order; whether the list is non-empty.
    virtual bool GetInclusions(std::vector<InclusionInfo>& out_list, std::uint32_t in_statusMask) const = 0;
    // Empties the list, then the GUIDs of the inclusions whose objects exist; whether non-empty.
    virtual bool GetIncludedObjectIDs(std::vector<GUID>& out_ids) const = 0;
    // Appends (without emptying) every game-sync exclusion; whether the list is non-empty.
    virtual bool GetGamesyncExclusions(std::vector<GamesyncExclusionInfo>& io_list) const = 0;
    // Empties the list, then the GUIDs of the game-sync exclusions whose objects exist.
    virtual bool GetGamesyncExcludedIDs(std::vector<GUID>& out_ids) const = 0;
    // False, the record untouched, when the GUID is not included.
    virtual bool GetInclusion(const GUID& in_object, InclusionInfo& out_info) const = 0;
    // False for null.
    virtual bool IsObjectIncluded(const IZObject* in_pObject) const = 0;
    virtual bool IsIncluded(const GUID& in_object) const = 0;
    // A new inclusion gets the filter 7; the null GUID and a GUID already included are ignored.
    virtual void AddInclusion(const GUID& in_object, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit,
                              InclusionOrigin in_origin) = 0;
    virtual void AddInclusion(const GUID& in_object, InclusionOrigin in_origin) = 0;
    // Nothing for a GUID that is not included.
    virtual void RemoveInclusion(const GUID& in_object) = 0;
    // kNotListed when not included.
    virtual InclusionOrigin GetInclusionOrigin(const GUID& in_object) const = 0;
    // Nothing when not included or unchanged.
    virtual void SetInclusionOrigin(const GUID& in_object, InclusionOrigin in_origin) = 0;
    virtual std::uint32_t GetInclusionFilter(const GUID& in_object) const = 0;
    virtual void SetInclusionFilter(const GUID& in_object, std::uint32_t in_filter) = 0;

    // The null GUID and a GUID already excluded are ignored.
    virtual void AddExclusion(const GUID& in_object, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit) = 0;
    virtual void RemoveExclusion(const GUID& in_object) = 0;
    virtual bool IsExcluded(const GUID& in_object) const = 0;
    // Appends (without emptying) every exclusion; whether the list is non-empty.
    virtual bool GetExclusions(std::vector<ExclusionInfo>& io_list) const = 0;
    virtual bool HasExclusions() const = 0;
    virtual InclusionOrigin GetGamesyncExclusionOrigin(const GUID& in_gamesync) const = 0;
    // Nothing when not listed or unchanged; sends no notification.
    virtual void SetGamesyncExclusionOrigin(const GUID& in_gamesync, InclusionOrigin in_origin) = 0;
    // The null GUID and a GUID already listed (which keeps its origin) are ignored.
    virtual void AddGamesyncExclusion(const GUID& in_gamesync, const CStdStr<wchar_t>& in_name,
                                      const GUID& in_workUnit, InclusionOrigin in_origin) = 0;
    virtual void RemoveGamesyncExclusion(const GUID& in_gamesync) = 0;
    virtual bool IsGamesyncExcluded(const GUID& in_gamesync) const = 0;
    virtual bool HasGamesyncExclusions() const = 0;

    // Nothing for a transient bank or without the bank information cache.
    virtual void SetMemoryStats(const GUID& in_platform, std::uint32_t in_language, const MemoryStats& in_stats) = 0;
    // Zeros when nothing is kept.
    virtual void GetMemoryStats(const GUID& in_platform, std::uint32_t in_language, MemoryStats& out_stats) const = 0;
    virtual void ClearMemoryStats(const GUID& in_platform) = 0;
    // 0 for a transient bank or without the cache.
    virtual BankType GetBankType(const GUID& in_platform) const = 0;
    virtual void SetBankType(const GUID& in_platform, BankType in_type) = 0;
    // The language under which the bank's per-platform records are kept: the given one, or
    // "SFX" (393239870) for banks whose type holds no media of a language.
    virtual std::uint32_t GetBankLanguage(const GUID& in_platform, std::uint32_t in_language) const = 0;
};
