#include "core/objects/project/ZSoundBank.h"

#include <memory>

#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/project/SoundBankUndo.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const std::uint32_t kSoundBankClassId = 0x120010u;
constexpr std::int32_t kExclusionReferenceKind = 12;
constexpr std::int32_t kInclusionReferenceKind = 13;
constexpr std::uint32_t kSfxLanguageId = 393239870u;

void AddSoundBankUndo(IUndoEvent* in_pEvent)
{
    std::unique_ptr<IUndoEvent> event(in_pEvent);
    if (event && IUndoMgr::m_instance)
        IUndoMgr::m_instance->AddEvent(event.release());
}

CStdStr<wchar_t> SoundBankReferenceName(IObjectReference* in_pRef)
{
    return in_pRef ? in_pRef->GetTargetName() : CStdStr<wchar_t>();
}

GUID SoundBankReferenceWorkUnit(IObjectReference* in_pRef)
{
    return in_pRef ? in_pRef->GetTargetWorkUnitGuid() : GUID{};
}
} // namespace

ZSoundBank::ZSoundBank(std::uint32_t in_creationFlags) : Base(&kSoundBankClassId, in_creationFlags) {}

// Destruction releases every entry silently.
ZSoundBank::~ZSoundBank() = default;

void ZSoundBank::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    if (GetShortIdMode() >= IZObject::ShortId_NameInType)
        UpdateShortId(false);
}

CSmartPtr<IObjectReference> ZSoundBank::MakeReference(const GUID& in_target, const CStdStr<wchar_t>& in_name,
                                                      const GUID& in_workUnit, std::int32_t in_kind)
{
    CSmartPtr<IObjectReference> ref;
    ref.Attach(new ObjectReference<IZObject>(this, in_target, in_name, in_workUnit, in_kind, ROString(), GUID{},
                                             ROString(), 0));
    return ref;
}

void ZSoundBank::NotifyPayload(NotifyData& io_payload)
{
    if (ZObjNotify::CanNotify(this))
        INotifyMgr::m_pInstance->Notify(ZObjNotify::Channel(), &io_payload);
}

void ZSoundBank::Notify(const char* in_szEvent)
{
    ZObjNotify::ZObjectNotifyParam payload{ROString(in_szEvent), this};
    NotifyPayload(payload);
}

bool ZSoundBank::GetInclusions(std::vector<InclusionInfo>& out_list, std::uint32_t in_statusMask) const
{
    out_list.clear();
    for (const auto& [guid, entry] : m_inclusions)
    {
        if (!entry.reference || (entry.reference->GetStatus() & in_statusMask) == 0)
            continue;
        out_list.push_back({entry.origin, entry.filter, entry.reference->GetTargetGuid(),
                            entry.reference->GetTargetName(), entry.reference->GetTargetWorkUnitGuid()});
    }
    return !out_list.empty();
}

bool ZSoundBank::GetIncludedObjectIDs(std::vector<GUID>& out_ids) const
{
    out_ids.clear();
    for (const auto& [guid, entry] : m_inclusions)
        if (entry.reference && entry.reference->IsResolved())
            out_ids.push_back(entry.reference->GetTargetGuid());
    return !out_ids.empty();
}

bool ZSoundBank::GetInclusion(const GUID& in_object, InclusionInfo& out_info) const
{
    const auto it = m_inclusions.find(in_object);
    if (it == m_inclusions.end())
        return false;
    IObjectReference* pRef = it->second.reference.Get();
    out_info = {it->second.origin, it->second.filter, pRef ? pRef->GetTargetGuid() : in_object,
                SoundBankReferenceName(pRef), SoundBankReferenceWorkUnit(pRef)};
    return true;
}

bool ZSoundBank::IsObjectIncluded(const IZObject* in_pObject) const
{
    return in_pObject && IsIncluded(in_pObject->GetGuid());
}

void ZSoundBank::AddInclusion(const GUID& in_object, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit,
                              InclusionOrigin in_origin)
{
    if (IsIncluded(in_object) || in_object == GUID{})
        return;
    InclusionEntry entry;
    entry.origin = in_origin;
    entry.filter = Filter_All;
    entry.reference = MakeReference(in_object, in_name, in_workUnit, kInclusionReferenceKind);
    IUndoEvent* pUndo = nullptr;
    if (IsUndoEnabled())
        pUndo = new SoundBankInclusionUndo(this, in_object, in_name, in_workUnit, entry.origin, entry.filter, false);
    m_inclusions.emplace(in_object, std::move(entry));
    MarkModified();
    AddSoundBankUndo(pUndo);
    Notify("SoundBankInclusionListChanged");
}

void ZSoundBank::RemoveInclusion(const GUID& in_object)
{
    const auto it = m_inclusions.find(in_object);
    if (it == m_inclusions.end())
        return;
    IObjectReference* pRef = it->second.reference.Get();
    IUndoEvent* pUndo = nullptr;
    if (IsUndoEnabled())
        pUndo = new SoundBankInclusionUndo(this, in_object, SoundBankReferenceName(pRef),
                                           SoundBankReferenceWorkUnit(pRef), it->second.origin, it->second.filter,
                                           true);
    m_inclusions.erase(it);
    MarkModified();
    AddSoundBankUndo(pUndo);
    Notify("SoundBankInclusionListChanged");
}

IZSoundBank::InclusionOrigin ZSoundBank::GetInclusionOrigin(const GUID& in_object) const
{
    const auto it = m_inclusions.find(in_object);
    return it == m_inclusions.end() ? static_cast<InclusionOrigin>(kNotListed)
                                    : static_cast<InclusionOrigin>(it->second.origin);
}

void ZSoundBank::SetInclusionOrigin(const GUID& in_object, InclusionOrigin in_origin)
{
    const auto it = m_inclusions.find(in_object);
    if (it == m_inclusions.end() || it->second.origin == in_origin)
        return;
    IUndoEvent* pUndo = nullptr;
    if (IsUndoEnabled())
        pUndo = new SoundBankInclusionOriginUndo(this, in_object, static_cast<InclusionOrigin>(it->second.origin));
    it->second.origin = in_origin;
    MarkModified();
    AddSoundBankUndo(pUndo);
    ZObjNotify::ZSoundBankInclusionParam payload(this, in_object);
    NotifyPayload(payload);
}

std::uint32_t ZSoundBank::GetInclusionFilter(const GUID& in_object) const
{
    const auto it = m_inclusions.find(in_object);
    return it == m_inclusions.end() ? kNotListed : it->second.filter;
}

void ZSoundBank::SetInclusionFilter(const GUID& in_object, std::uint32_t in_filter)
{
    const auto it = m_inclusions.find(in_object);
    if (it == m_inclusions.end() || it->second.filter == in_filter)
        return;
    IUndoEvent* pUndo = nullptr;
    if (IsUndoEnabled())
        pUndo = new SoundBankInclusionFilterUndo(this, in_object, it->second.filter);
    it->second.filter = in_filter;
    MarkModified();
    AddSoundBankUndo(pUndo);
    ZObjNotify::ZSoundBankInclusionParam payload(this, in_object);
    NotifyPayload(payload);
}

void ZSoundBank::AddExclusion(const GUID& in_object, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit)
{
    if (IsExcluded(in_object) || in_object == GUID{})
        return;
    IUndoEvent* pUndo = nullptr;
    if (IsUndoEnabled())
        pUndo = new SoundBankExclusionUndo(this, in_object, in_name, in_workUnit, false);
    m_exclusions[in_object] = MakeReference(in_object, in_name, in_workUnit, kExclusionReferenceKind);
    MarkModified();
    AddSoundBankUndo(pUndo);
    Notify("SoundBankExclusionListChanged");
}

void ZSoundBank::RemoveExclusion(const GUID& in_object)
{
    const auto it = m_exclusions.find(in_object);
    if (it == m_exclusions.end())
        return;
    IUndoEvent* pUndo = nullptr;
    if (IsUndoEnabled())
        pUndo = new SoundBankExclusionUndo(this, in_object, SoundBankReferenceName(it->second.Get()),
                                           SoundBankReferenceWorkUnit(it->second.Get()), true);
    m_exclusions.erase(it);
    MarkModified();
    AddSoundBankUndo(pUndo);
    Notify("SoundBankExclusionListChanged");
}

bool ZSoundBank::GetExclusions(std::vector<ExclusionInfo>& io_list) const
{
    for (const auto& [guid, ref] : m_exclusions)
    {
        if (ref)
            io_list.push_back({ref->GetTargetGuid(), ref->GetTargetName(), ref->GetTargetWorkUnitGuid()});
        else
            io_list.push_back({guid, CStdStr<wchar_t>(), GUID{}});
    }
    return !io_list.empty();
}

IZSoundBank::InclusionOrigin ZSoundBank::GetGamesyncExclusionOrigin(const GUID& in_gamesync) const
{
    const auto it = m_gamesyncExclusions.find(in_gamesync);
    return it == m_gamesyncExclusions.end() ? static_cast<InclusionOrigin>(kNotListed)
                                            : static_cast<InclusionOrigin>(it->second.origin);
}

void ZSoundBank::SetGamesyncExclusionOrigin(const GUID& in_gamesync, InclusionOrigin in_origin)
{
    const auto it = m_gamesyncExclusions.find(in_gamesync);
    if (it == m_gamesyncExclusions.end() || it->second.origin == in_origin)
        return;
    IUndoEvent* pUndo = nullptr;
    if (IsUndoEnabled())
        pUndo = new SoundBankGamesyncExclusionOriginUndo(this, in_gamesync,
                                                         static_cast<InclusionOrigin>(it->second.origin));
    it->second.origin = in_origin;
    MarkModified();
    AddSoundBankUndo(pUndo);
}

void ZSoundBank::AddGamesyncExclusion(const GUID& in_gamesync, const CStdStr<wchar_t>& in_name,
                                      const GUID& in_workUnit, InclusionOrigin in_origin)
{
    if (IsGamesyncExcluded(in_gamesync) || in_gamesync == GUID{})
        return;
    IUndoEvent* pUndo = nullptr;
    if (IsUndoEnabled())
        pUndo = new SoundBankGamesyncExclusionUndo(this, in_gamesync, in_name, in_workUnit, in_origin, false);
    GamesyncExclusionEntry entry;
    entry.origin = in_origin;
    entry.reference = MakeReference(in_gamesync, in_name, in_workUnit, kExclusionReferenceKind);
    m_gamesyncExclusions.emplace(in_gamesync, std::move(entry));
    MarkModified();
    AddSoundBankUndo(pUndo);
    Notify("SoundBankGamesyncExclusionListChanged");
}

void ZSoundBank::RemoveGamesyncExclusion(const GUID& in_gamesync)
{
    const auto it = m_gamesyncExclusions.find(in_gamesync);
    if (it == m_gamesyncExclusions.end())
        return;
    IObjectReference* pRef = it->second.reference.Get();
    IUndoEvent* pUndo = nullptr;
    if (IsUndoEnabled())
        pUndo = new SoundBankGamesyncExclusionUndo(this, in_gamesync, SoundBankReferenceName(pRef),
                                                   SoundBankReferenceWorkUnit(pRef), it->second.origin, true);
    m_gamesyncExclusions.erase(it);
    MarkModified();
    AddSoundBankUndo(pUndo);
    Notify("SoundBankGamesyncExclusionListChanged");
}

bool ZSoundBank::GetGamesyncExcludedIDs(std::vector<GUID>& out_ids) const
{
    out_ids.clear();
    for (const auto& [guid, entry] : m_gamesyncExclusions)
        if (entry.reference && entry.reference->IsResolved())
            out_ids.push_back(entry.reference->GetTargetGuid());
    return !out_ids.empty();
}

bool ZSoundBank::GetGamesyncExclusions(std::vector<GamesyncExclusionInfo>& io_list) const
{
    for (const auto& [guid, entry] : m_gamesyncExclusions)
    {
        IObjectReference* pRef = entry.reference.Get();
        io_list.push_back({entry.origin, pRef ? pRef->GetTargetGuid() : guid, SoundBankReferenceName(pRef),
                           SoundBankReferenceWorkUnit(pRef)});
    }
    return !io_list.empty();
}

IZSoundBank::BankType ZSoundBank::GetBankType(const GUID& in_platform) const
{
    const ISoundBankInfoCache* pCache = ISoundBankInfoCache::s_Instance;
    return pCache && !IsTemporary() ? pCache->GetSoundBankType(this, in_platform) : 0;
}

void ZSoundBank::SetBankType(const GUID& in_platform, BankType in_type)
{
    if (ISoundBankInfoCache* pCache = ISoundBankInfoCache::s_Instance; pCache && !IsTemporary())
        pCache->SetSoundBankType(this, in_platform, in_type);
}

std::uint32_t ZSoundBank::GetBankLanguage(const GUID& in_platform, std::uint32_t in_language) const
{
    const std::uint32_t type = GetBankType(in_platform) & 0xFFu;
    if (type & 0x4u)
        return in_language;
    if (type & 0x1Bu)
        return kSfxLanguageId;
    return in_language;
}

void ZSoundBank::SetMemoryStats(const GUID& in_platform, std::uint32_t in_language, const MemoryStats& in_stats)
{
    ISoundBankInfoCache* pCache = ISoundBankInfoCache::s_Instance;
    if (IsTemporary() || !pCache)
        return;
    pCache->UpdateMemoryStats(this, in_platform, GetBankLanguage(in_platform, in_language), in_stats);
    ZObjNotify::ZSoundBankMemoryStatsParam payload(this, in_platform, in_language);
    NotifyPayload(payload);
}

void ZSoundBank::GetMemoryStats(const GUID& in_platform, std::uint32_t in_language, MemoryStats& out_stats) const
{
    out_stats = MemoryStats{};
    const ISoundBankInfoCache* pCache = ISoundBankInfoCache::s_Instance;
    if (!pCache || IsTemporary())
        return;
    MemoryStats found;
    if (pCache->FindBankMemoryStats(this, in_platform, GetBankLanguage(in_platform, in_language), found))
        out_stats = found;
}

void ZSoundBank::ClearMemoryStats(const GUID& in_platform)
{
    ISoundBankInfoCache* pCache = ISoundBankInfoCache::s_Instance;
    if (!pCache || IsTemporary() || !pCache->RemovePlatform(this, in_platform, true))
        return;
    ZObjNotify::ZSoundBankMemoryStatsParam payload(this, in_platform, 0);
    NotifyPayload(payload);
}

bool ZSoundBank::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    if (!IsTemporary())
        if (ISoundBankInfoCache* pCache = ISoundBankInfoCache::s_Instance)
            pCache->RemoveAll(this, true);
    std::vector<GUID> keys;
    for (const auto& entry : m_inclusions)
        keys.push_back(entry.first);
    for (const GUID& guid : keys)
        RemoveInclusion(guid);
    keys.clear();
    for (const auto& entry : m_exclusions)
        keys.push_back(entry.first);
    for (const GUID& guid : keys)
        RemoveExclusion(guid);
    keys.clear();
    for (const auto& entry : m_gamesyncExclusions)
        keys.push_back(entry.first);
    for (const GUID& guid : keys)
        RemoveGamesyncExclusion(guid);
    return Base::Delete();
}

bool ZSoundBank::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZSoundBank*>(in_pTarget);
    if (!pTarget || !Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    pTarget->PushStateFlags(IPropertySet::State_UndoOff);
    for (const auto& [guid, entry] : m_inclusions)
    {
        IObjectReference* pRef = entry.reference.Get();
        pTarget->AddInclusion(guid, SoundBankReferenceName(pRef), SoundBankReferenceWorkUnit(pRef),
                              static_cast<InclusionOrigin>(entry.origin));
        pTarget->SetInclusionFilter(guid, entry.filter);
    }
    for (const auto& [guid, ref] : m_exclusions)
        pTarget->AddExclusion(guid, SoundBankReferenceName(ref.Get()), SoundBankReferenceWorkUnit(ref.Get()));
    for (const auto& [guid, entry] : m_gamesyncExclusions)
    {
        IObjectReference* pRef = entry.reference.Get();
        pTarget->AddGamesyncExclusion(guid, SoundBankReferenceName(pRef), SoundBankReferenceWorkUnit(pRef),
                                      static_cast<InclusionOrigin>(entry.origin));
    }
    pTarget->PopStateFlags(IPropertySet::State_UndoOff);
    return true;
}

bool ZSoundBank::NotifyListOf(IObjectReference* in_pRef)
{
    if (!in_pRef)
        return false;
    const GUID target = in_pRef->GetTargetGuid();
    if (const auto it = m_inclusions.find(target); it != m_inclusions.end() && it->second.reference.Get() == in_pRef)
    {
        Notify("SoundBankInclusionListChanged");
        return true;
    }
    if (const auto it = m_exclusions.find(target); it != m_exclusions.end() && it->second.Get() == in_pRef)
    {
        Notify("SoundBankExclusionListChanged");
        return true;
    }
    if (const auto it = m_gamesyncExclusions.find(target);
        it != m_gamesyncExclusions.end() && it->second.reference.Get() == in_pRef)
    {
        Notify("SoundBankGamesyncExclusionListChanged");
        return true;
    }
    return false;
}

void ZSoundBank::OnReferenceResolved(IObjectReference* in_pRef)
{
    if (!NotifyListOf(in_pRef))
        Base::OnReferenceResolved(in_pRef);
}

void ZSoundBank::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    if (!NotifyListOf(in_pRef))
        Base::OnReferenceTargetRemoved(in_pRef);
}

void ZSoundBank::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    if (!in_pRef || in_pRef->GetStatus() == ReferenceStatus_Unloaded)
        return;
    const GUID target = in_pRef->GetTargetGuid();
    const auto inc = m_inclusions.find(target);
    const auto exc = m_exclusions.find(target);
    const auto gs = m_gamesyncExclusions.find(target);
    if ((inc != m_inclusions.end() && inc->second.reference.Get() == in_pRef) ||
        (exc != m_exclusions.end() && exc->second.Get() == in_pRef) ||
        (gs != m_gamesyncExclusions.end() && gs->second.reference.Get() == in_pRef))
        return;
    Base::OnReferenceUnresolved(in_pRef);
}
