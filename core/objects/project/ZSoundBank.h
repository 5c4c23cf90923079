#pragma once
// The sound bank object (type 18) and its three lists. Every change marks the bank modified,
// records its undo event when the bank records undo, then notifies on "ZorrinObject" (nothing
// for a transient bank or while its notifications are off).
#include <map>

#include "base/strings/GuidLess.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/project/IZSoundBank.h"

class ZSoundBank final : public ZObjectBase<IZSoundBank, 1>
{
    using Base = ZObjectBase<IZSoundBank, 1>;

public:
    explicit ZSoundBank(std::uint32_t in_creationFlags);
    ~ZSoundBank() override;

    ZObjectType GetType() const override { return ZObjectType_SoundBank; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_NameInType; }
    CStdStr<wchar_t> GetTypeName() const override { return L"SoundBank"; }
    void SetName(const CStdStr<wchar_t>& in_name) override;

    bool GetInclusions(std::vector<InclusionInfo>& out_list, std::uint32_t in_statusMask) const override;
    bool GetIncludedObjectIDs(std::vector<GUID>& out_ids) const override;
    bool GetGamesyncExclusions(std::vector<GamesyncExclusionInfo>& io_list) const override;
    bool GetGamesyncExcludedIDs(std::vector<GUID>& out_ids) const override;
    bool GetInclusion(const GUID& in_object, InclusionInfo& out_info) const override;
    bool IsObjectIncluded(const IZObject* in_pObject) const override;
    bool IsIncluded(const GUID& in_object) const override { return m_inclusions.count(in_object) != 0; }
    void AddInclusion(const GUID& in_object, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit,
                      InclusionOrigin in_origin) override;
    void AddInclusion(const GUID& in_object, InclusionOrigin in_origin) override
    {
        AddInclusion(in_object, CStdStr<wchar_t>(), GUID{}, in_origin);
    }
    void RemoveInclusion(const GUID& in_object) override;
    InclusionOrigin GetInclusionOrigin(const GUID& in_object) const override;
    void SetInclusionOrigin(const GUID& in_object, InclusionOrigin in_origin) override;
    std::uint32_t GetInclusionFilter(const GUID& in_object) const override;
    void SetInclusionFilter(const GUID& in_object, std::uint32_t in_filter) override;

    void AddExclusion(const GUID& in_object, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit) override;
    void RemoveExclusion(const GUID& in_object) override;
    bool IsExcluded(const GUID& in_object) const override { return m_exclusions.count(in_object) != 0; }
    bool GetExclusions(std::vector<ExclusionInfo>& io_list) const override;
    bool HasExclusions() const override { return !m_exclusions.empty(); }
    InclusionOrigin GetGamesyncExclusionOrigin(const GUID& in_gamesync) const override;
    void SetGamesyncExclusionOrigin(const GUID& in_gamesync, InclusionOrigin in_origin) override;
    void AddGamesyncExclusion(const GUID& in_gamesync, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit,
                              InclusionOrigin in_origin) override;
    void RemoveGamesyncExclusion(const GUID& in_gamesync) override;
    bool IsGamesyncExcluded(const GUID& in_gamesync) const override
    {
        return m_gamesyncExclusions.count(in_gamesync) != 0;
    }
    bool HasGamesyncExclusions() const override { return !m_gamesyncExclusions.empty(); }

    void SetMemoryStats(const GUID& in_platform, std::uint32_t in_language, const MemoryStats& in_stats) override;
    void GetMemoryStats(const GUID& in_platform, std::uint32_t in_language, MemoryStats& out_stats) const override;
    void ClearMemoryStats(const GUID& in_platform) override;
    BankType GetBankType(const GUID& in_platform) const override;
    void SetBankType(const GUID& in_platform, BankType in_type) override;
    std::uint32_t GetBankLanguage(const GUID& in_platform, std::uint32_t in_language) const override;

    // Empties the three lists (each removal undoable) before the generic deletion.
    bool Delete() override;
    // The lists are copied without undo on the copy.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

    // List entries stay when their objects come and go; the list is announced changed.
    void OnReferenceResolved(IObjectReference* in_pRef) override;
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;

private:
    struct InclusionEntry
    {
        std::int32_t origin = Manual;
        std::uint32_t filter = Filter_All;
        CSmartPtr<IObjectReference> reference;
    };
    struct GamesyncExclusionEntry
    {
        std::int32_t origin = Manual;
        CSmartPtr<IObjectReference> reference;
    };

    CSmartPtr<IObjectReference> MakeReference(const GUID& in_target, const CStdStr<wchar_t>& in_name,
                                              const GUID& in_workUnit, std::int32_t in_kind);
    // The list-changed notification of the list holding this very reference; false when none
    // holds it.
    bool NotifyListOf(IObjectReference* in_pRef);
    void Notify(const char* in_szEvent);
    void NotifyPayload(NotifyData& io_payload);

    std::map<GUID, InclusionEntry, GuidLess> m_inclusions;
    std::map<GUID, CSmartPtr<IObjectReference>, GuidLess> m_exclusions;
    std::map<GUID, GamesyncExclusionEntry, GuidLess> m_gamesyncExclusions;
};
