// Which media id each user of an audio file gets on each platform: users whose converted files
// are the same (same conversion hash) share one id, users whose files differ get different ids,
// and ids stay as they are while nothing that matters changes.
#include <algorithm>
#include <array>

#include "base/data/FNVHash.h"
#include "core/audiofiles/MediaIdAnswerCacheScope.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/Platforms.h"
#include "core/project/IZProject.h"
#include "core/project/ProjectManager.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IObjectReferenceMgr.h"

namespace
{
constexpr std::uint32_t kMediaIdMask = 0x3FFFFFFF;

struct AssignmentNames
{
    ROString overrideEffect{"OverrideEffect"};
    std::array<ROString, 4> effect{ROString("Effect0"), ROString("Effect1"), ROString("Effect2"), ROString("Effect3")};
    std::array<ROString, 4> render{ROString("RenderEffect0"), ROString("RenderEffect1"), ROString("RenderEffect2"),
                                   ROString("RenderEffect3")};
};

const AssignmentNames& AN()
{
    static const AssignmentNames s_names;
    return s_names;
}

bool IsFileUserType(ZObjectType in_type)
{
    return in_type == ZObjectType_AudioFileSource || in_type == ZObjectType_MidiFileSource ||
           in_type == ZObjectType_PluginMediaSource;
}

// Whether the object's slot is rendered on the platform (the null platform: on any of them).
bool IsSlotRenderedAnywhere(const IZObject* in_pObject, std::size_t in_slot, const GUID& in_platform)
{
    std::vector<GUID> platforms;
    if (in_platform == GUID{})
        platforms = Platforms::GetPlatformList();
    if (platforms.empty())
        platforms.push_back(in_platform);
    for (const GUID& platform : platforms)
    {
        za::Variant value;
        if (in_pObject->GetValue(PropertyDescriptor(platform, AN().render[in_slot]), value) &&
            value.m_vt != za::VT_EMPTY && value.m_value.ui1 != 0)
            return true;
    }
    return false;
}

// The objects whose effect slots hold the effect and render it.
std::vector<IZObject*> ObjectsRenderingEffect(const IZObject* in_pEffect)
{
    std::vector<IZObject*> objects;
    IDataManager* pRepository = IDataManager::Get();
    IObjectReferenceMgr* pReferences = pRepository ? pRepository->GetObjectReferenceMgr() : nullptr;
    if (!pReferences)
        return objects;
    for (std::size_t slot = 0; slot < AN().effect.size(); ++slot)
    {
        std::vector<CSmartPtr<IObjectReference>> refs;
        pReferences->GetReferencesTo(in_pEffect, refs, ReferenceKind::Named, AN().effect[slot]);
        for (const CSmartPtr<IObjectReference>& ref : refs)
        {
            IObjectReferenceOwner* pOwner = ref->GetReferenceOwner();
            IZObject* pObject = pOwner ? pOwner->GetOwnerObject() : nullptr;
            if (pObject && IsSlotRenderedAnywhere(pObject, slot, ref->GetPlatformGuid()) &&
                std::find(objects.begin(), objects.end(), pObject) == objects.end())
                objects.push_back(pObject);
        }
    }
    return objects;
}

// The FNV-1 hash of the GUID's bytes in memory order, folded to 30 bits (0 stays 0).
std::uint32_t FoldedGuidHash(const GUID& in_guid)
{
    DV::FNVHash<DV::Hash32> hash;
    hash.Compute(&in_guid, sizeof(GUID));
    const std::uint32_t value = hash.Get();
    return (value & kMediaIdMask) ^ (value >> 30);
}

// Where the user's ids are stored: a plug-in's media with its plug-in, the others in the top
// work unit above them.
const IZObject* UserWorkUnit(const IZObject* in_pObject)
{
    if (in_pObject->GetType() == ZObjectType_PluginMediaSource)
        return in_pObject->GetParent();
    return WorkUnitHelpers::GetParentTopWorkUnit(in_pObject);
}
} // namespace

// ---- Values ----

bool MediaIdManager::MediaIds::ReplaceId(std::uint32_t in_old, std::uint32_t in_new)
{
    if (m_defaultId == in_old)
    {
        m_defaultId = in_new;
        return true;
    }
    bool bChanged = false;
    for (auto& [platform, id] : m_platformIds)
        if (id == in_old)
        {
            id = in_new;
            bChanged = true;
        }
    return bChanged;
}

bool MediaIdManager::MediaIds::Compact(std::size_t in_platformCount)
{
    if (m_platformIds.empty() || (m_defaultId != 0 && m_platformIds.size() < in_platformCount))
        return false;
    m_defaultId = m_platformIds.begin()->second;
    std::erase_if(m_platformIds, [this](const auto& in_entry) { return in_entry.second == m_defaultId; });
    return true;
}

std::uint32_t MediaIdManager::MediaIdCandidate(const GUID& in_guid)
{
    const std::uint32_t folded = FoldedGuidHash(in_guid);
    return folded == 0 ? 1 : folded;
}

void MediaIdManager::InvalidateAllMediaIDs()
{
    if (!m_bEnabled)
        return;
    AnswerCacheScope cache(*this);
    FileSet files;
    for (auto& [language, fileMap] : m_languages)
        for (auto& [name, record] : fileMap)
        {
            ResolveMediaIdConflicts(record);
            files.try_emplace(&record);
        }
    if (files.empty())
        return;
    for (const GUID& platform : Platforms::GetPlatformList())
        RegroupMediaIds(files, platform);
}

void MediaIdManager::InvalidateObjectsMediaIDs(const std::vector<IZObject*>& in_objects, bool in_bResolveConflicts)
{
    if (!m_bEnabled)
        return;
    AnswerCacheScope cache(*this);
    FileSet files;
    for (IZObject* pObject : in_objects)
        CollectFileUsages(pObject, files, false);
    if (in_bResolveConflicts)
        for (auto& [pRecord, users] : files)
            ResolveMediaIdConflicts(*pRecord);
    if (files.empty())
        return;
    for (const GUID& platform : Platforms::GetPlatformList())
        RegroupMediaIds(files, platform);
}

void MediaIdManager::CollectFileUsages(IZObject* in_pObject, FileSet& io_files, bool in_bUnderEffect)
{
    if (!in_pObject)
        return;
    const ZObjectType type = in_pObject->GetType();
    if (IsFileUserType(type))
    {
        if (const auto* pFile = dynamic_cast<const IManagedFile*>(in_pObject))
        {
            const IManagedFile::CachedFileUsage& usage = pFile->GetFileUsage();
            if (usage.m_pRecord)
            {
                std::vector<MediaIdAudioFileUser*>& users = io_files[usage.m_pRecord];
                if (usage.m_pUser)
                    users.push_back(usage.m_pUser);
            }
        }
        return;
    }
    if (type == ZObjectType_Effect)
        for (IZObject* pRendering : ObjectsRenderingEffect(in_pObject))
            CollectFileUsages(pRendering, io_files, true);
    const PropertyDescriptor overrideEffect(GUID{}, AN().overrideEffect);
    for (IZObject* pChild : in_pObject->GetChildList())
    {
        // Below a rendered effect, a child with effects of its own does not render it.
        if (in_bUnderEffect && pChild->GetSourceOfOverride(overrideEffect) == pChild)
            continue;
        CollectFileUsages(pChild, io_files, in_bUnderEffect);
    }
}

void MediaIdManager::ResolveMediaIdConflicts(MediaIdAudioFileRecord& io_record)
{
    const std::set<std::uint32_t> owned = io_record.m_ownedIds;
    for (const std::uint32_t id : owned)
    {
        const auto it = m_registry.find(id);
        if (it == m_registry.end() || it->second == &io_record)
            continue;
        const std::uint32_t replacement = GenerateMediaId(io_record);
        for (auto& [guid, user] : io_record.m_users)
            if (user.m_mediaIds.ReplaceId(id, replacement))
                UserChanged(user);
        io_record.m_ownedIds.erase(id);
    }
}

std::uint32_t MediaIdManager::ReserveMediaId(MediaIdAudioFileRecord& io_record, std::uint32_t in_candidate)
{
    std::uint32_t id = in_candidate & kMediaIdMask;
    if (id == 0)
        id = 1;
    if (!m_registry.emplace(id, &io_record).second)
        return 0;
    io_record.m_ownedIds.insert(id);
    return id;
}

std::uint32_t MediaIdManager::GenerateMediaId(MediaIdAudioFileRecord& io_record)
{
    std::uint32_t candidate = 1;
    for (const auto& [guid, user] : io_record.m_users)
    {
        candidate = FoldedGuidHash(guid);
        if (const std::uint32_t id = ReserveMediaId(io_record, candidate))
            return id;
    }
    // The registry holds at most one id per record: a free id is always found.
    for (;;)
    {
        candidate = (candidate + 1) & kMediaIdMask;
        if (candidate == 0)
            candidate = 1;
        if (const std::uint32_t id = ReserveMediaId(io_record, candidate))
            return id;
    }
}

// ---- Regrouping ----

struct MediaIdManager::HashGroup
{
    std::uint32_t m_hash = 0;
    std::vector<MediaIdAudioFileUser*> m_users;
    std::size_t m_kept = 0; // users that are not to be reassigned
};

// The regrouping of one file on one platform.
class MediaIdManager::RecordRegrouping
{
public:
    RecordRegrouping(MediaIdManager& io_manager, MediaIdAudioFileRecord& io_record, const GUID& in_platform)
        : m_manager(io_manager), m_record(io_record), m_platform(in_platform)
    {
        for (const std::uint32_t id : m_record.m_ownedIds)
            m_idTable[id];
    }

    // False when a user lies in no work unit: nothing of the record changes then.
    bool Run(const std::vector<MediaIdAudioFileUser*>& in_named, bool in_bIdsInWorkUnits, bool& io_bChanged)
    {
        struct Entry
        {
            MediaIdAudioFileUser* pUser;
            std::uint32_t stored;
            std::uint32_t current;
        };
        std::vector<Entry> entries;
        const bool bUnhashed = m_record.m_users.size() < 2 && in_bIdsInWorkUnits;
        for (auto& [guid, user] : m_record.m_users)
        {
            if (user.m_pObject && !UserWorkUnit(user.m_pObject))
                return false;
            Entry entry{&user, 0, 0};
            if (!bUnhashed)
            {
                entry.stored = user.m_conversionHashes.Get(m_platform);
                entry.current = entry.stored;
                if (user.m_pObject)
                {
                    entry.current = 0;
                    if (const auto* pFile = dynamic_cast<const IManagedFile*>(user.m_pObject))
                        pFile->GetConversionHash(m_platform, entry.current);
                    m_manager.AdjustConversionHash(user.m_pObject->GetParent(), m_platform, entry.current);
                }
            }
            entries.push_back(entry);
        }

        std::map<std::uint32_t, HashGroup> groups;
        for (const Entry& entry : entries)
        {
            const bool bHashChanged = entry.current != entry.stored;
            if (!in_bIdsInWorkUnits && bHashChanged)
                io_bChanged = true;
            if (entry.pUser->m_pObject)
            {
                if (!in_bIdsInWorkUnits && bHashChanged)
                    m_toReassign.push_back(entry.pUser);
                else if (std::find(in_named.begin(), in_named.end(), entry.pUser) != in_named.end())
                    m_toReassign.push_back(entry.pUser);
            }
            if (!in_bIdsInWorkUnits)
                entry.pUser->m_conversionHashes.Set(m_platform, entry.current);
            HashGroup& group = groups[entry.current];
            group.m_hash = entry.current;
            group.m_users.push_back(entry.pUser);
        }
        if (m_toReassign.size() == m_record.m_users.size())
            m_toReassign.clear();

        std::vector<HashGroup*> withoutId;
        for (auto& [hash, group] : groups)
        {
            std::uint32_t kept = 0;
            std::uint32_t reassigned = 0;
            bool bAllEqual = true;
            for (std::size_t index = 0; index < group.m_users.size(); ++index)
            {
                const std::uint32_t id = group.m_users[index]->m_mediaIds.Get(m_platform);
                if (index > 0 && id != group.m_users[index - 1]->m_mediaIds.Get(m_platform))
                    bAllEqual = false;
                const bool bLeaving = IsToReassign(group.m_users[index]);
                if (!bLeaving)
                    ++group.m_kept;
                std::uint32_t& smallest = bLeaving ? reassigned : kept;
                if (id != 0 && (smallest == 0 || id < smallest))
                    smallest = id;
            }
            const std::uint32_t groupId = kept != 0 ? kept : reassigned;
            if (groupId == 0)
            {
                withoutId.push_back(&group);
                continue;
            }
            if (!bAllEqual)
                WriteId(group, groupId);
            m_idTable[groupId].push_back(&group);
        }

        for (auto& [id, users] : m_idTable)
            while (users.size() >= 2)
            {
                // The group with fewer users that stay leaves; on a tie the first (smaller hash).
                const std::size_t leaving = users[1]->m_kept < users[0]->m_kept ? 1 : 0;
                HashGroup* pGroup = users[leaving];
                users.erase(users.begin() + static_cast<std::ptrdiff_t>(leaving));
                AssignMediaIdToGroup(*pGroup);
            }
        for (HashGroup* pGroup : withoutId)
            AssignMediaIdToGroup(*pGroup);
        return true;
    }

private:
    bool IsToReassign(const MediaIdAudioFileUser* in_pUser) const
    {
        return std::find(m_toReassign.begin(), m_toReassign.end(), in_pUser) != m_toReassign.end();
    }

    // An id the file owns that no group uses any more comes first.
    void AssignMediaIdToGroup(HashGroup& io_group)
    {
        std::uint32_t id = 0;
        for (auto& [owned, users] : m_idTable)
            if (users.empty())
            {
                users.push_back(&io_group);
                id = owned;
                break;
            }
        if (id == 0)
        {
            id = m_manager.GenerateMediaId(m_record);
            m_idTable[id].push_back(&io_group);
        }
        WriteId(io_group, id);
    }

    void WriteId(const HashGroup& in_group, std::uint32_t in_id)
    {
        for (MediaIdAudioFileUser* pUser : in_group.m_users)
        {
            const GUID object = pUser->m_pObject ? pUser->m_pObject->GetGuid() : GUID{};
            m_manager.SetMediaIdForUser(m_record, *pUser, object, m_platform, in_id);
        }
    }

    MediaIdManager& m_manager;
    MediaIdAudioFileRecord& m_record;
    const GUID m_platform;
    std::vector<MediaIdAudioFileUser*> m_toReassign;
    std::map<std::uint32_t, std::vector<HashGroup*>> m_idTable;
};

void MediaIdManager::RegroupMediaIds(const FileSet& in_files, const GUID& in_platform)
{
    const bool bIdsInWorkUnits = AreMediaIdsInWorkUnits();
    const std::size_t platformCount = Platforms::GetPlatformList().size();
    bool bChanged = false;
    for (const auto& [pRecord, named] : in_files)
    {
        RecordRegrouping regrouping(*this, *pRecord, in_platform);
        if (!regrouping.Run(named, bIdsInWorkUnits, bChanged))
            continue;
        for (auto& [guid, user] : pRecord->m_users)
            user.m_mediaIds.Compact(platformCount);
    }
    if (bChanged && m_bChangeTracking)
        MarkDirty();
}
