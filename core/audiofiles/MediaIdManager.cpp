#include "core/audiofiles/MediaIdManager.h"

#include <cwctype>
#include <memory>

#include "core/audiofiles/MediaIdUndo.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/Platforms.h"
#include "core/project/IZProject.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/ProjectManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/notify/NotifyData.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// Per UTF-16 unit, as the program's locale classifies it; surrogates stay.
CStdStr<wchar_t> MediaIdManagerLower(const CStdStr<wchar_t>& in_name)
{
    CStdStr<wchar_t> lower = in_name;
    for (wchar_t& unit : lower)
        if (unit < 0xD800 || unit > 0xDFFF)
            unit = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(unit)));
    return lower;
}

bool MediaIdManagerUndoIdle()
{
    return IUndoMgr::m_instance && !IUndoMgr::m_instance->IsBusy();
}

// The undo manager takes the event also when it refuses it.
void MediaIdManagerAddUndo(std::unique_ptr<IUndoEvent> in_pEvent)
{
    IUndoMgr::m_instance->AddEvent(in_pEvent.release());
}
} // namespace

// ---- MediaIds and ConversionHashes ----

std::uint32_t MediaIdManager::MediaIds::Get(const GUID& in_platform) const
{
    const auto it = m_platformIds.find(in_platform);
    return it == m_platformIds.end() ? m_defaultId : it->second;
}

void MediaIdManager::MediaIds::Set(const GUID& in_platform, std::uint32_t in_id)
{
    if (in_platform == GUID{})
    {
        if (m_defaultId == 0)
            m_defaultId = in_id;
        return;
    }
    if (in_id == m_defaultId)
        m_platformIds.erase(in_platform);
    else
        m_platformIds[in_platform] = in_id;
}

std::uint32_t MediaIdManager::ConversionHashes::Get(const GUID& in_platform) const
{
    const auto it = m_hashes.find(in_platform);
    return it == m_hashes.end() ? 0 : it->second;
}

bool MediaIdManager::ConversionHashes::Set(const GUID& in_platform, std::uint32_t in_hash)
{
    std::uint32_t& stored = m_hashes[in_platform];
    const bool bChanged = stored != in_hash;
    stored = in_hash;
    return bChanged;
}

void IManagedFile::CachedFileUsage::CopyMediaId(const GUID& in_sourcePlatform, const GUID& in_targetPlatform) const
{
    MediaIdManager* pManager = MediaIdManager::Get();
    if (m_pRecord && pManager)
        pManager->SetMediaId(*this, in_targetPlatform, MediaIdManager::GetMediaId(*this, in_sourcePlatform));
}

// ---- The manager ----

CStdStr<wchar_t> MediaIdManager::FileKey(const CStdStr<wchar_t>& in_name)
{
    return MediaIdManagerLower(in_name);
}

MediaIdManager::~MediaIdManager()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

IManagedFile::CachedFileUsage MediaIdManager::AddAudioFileUsage(std::uint32_t in_languageId, IZObject* in_pObject,
                                                                const CStdStr<wchar_t>& in_fileName)
{
    MediaIdAudioFileRecord& record = m_languages[in_languageId][MediaIdManagerLower(in_fileName)];
    record.m_registeredName = in_fileName;
    MediaIdAudioFileUser& user = record.m_users[in_pObject ? in_pObject->GetGuid() : GUID{}];
    user.m_pObject = in_pObject;
    if (m_bChangeTracking)
        MarkDirty();
    return {&record, &user};
}

void MediaIdManager::RemoveAudioFileUsage(std::uint32_t in_languageId, IZObject* in_pObject,
                                          const CStdStr<wchar_t>& in_fileName)
{
    const auto language = m_languages.find(in_languageId);
    if (language == m_languages.end() || !in_pObject)
        return;
    const auto record = language->second.find(MediaIdManagerLower(in_fileName));
    if (record == language->second.end())
        return;
    const GUID object = in_pObject->GetGuid();
    const auto user = record->second.m_users.find(object);
    if (user == record->second.m_users.end())
        return;
    if (MediaIdManagerUndoIdle())
        MediaIdManagerAddUndo(
            std::make_unique<MediaIdUndo_DeleteUser>(*this, record->second, object, user->second.m_mediaIds));
    if (m_bChangeTracking)
        MarkDirty();
    record->second.m_users.erase(user);
}

bool MediaIdManager::IsAudioFileUsed(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_languageId) const
{
    const auto language = m_languages.find(in_languageId);
    if (language == m_languages.end())
        return false;
    const auto record = language->second.find(MediaIdManagerLower(in_fileName));
    return record != language->second.end() && !record->second.m_users.empty();
}

bool MediaIdManager::GetAudioFileUsage(const CStdStr<wchar_t>& in_fileName, std::uint32_t in_languageId,
                                       std::vector<IZObject*>& io_objects) const
{
    const auto language = m_languages.find(in_languageId);
    if (language == m_languages.end())
        return false;
    const auto record = language->second.find(MediaIdManagerLower(in_fileName));
    if (record == language->second.end())
        return false;
    if (io_objects.capacity() < record->second.m_users.size())
        io_objects.reserve(record->second.m_users.size());
    for (const auto& [guid, user] : record->second.m_users)
        if (user.m_pObject)
        {
            user.m_pObject->AddRef();
            io_objects.push_back(user.m_pObject);
        }
    return true;
}

CStdStr<wchar_t> MediaIdManager::MediaIdToFileName(std::uint32_t in_mediaId) const
{
    const auto it = m_registry.find(in_mediaId);
    return it == m_registry.end() ? CStdStr<wchar_t>() : it->second->m_registeredName;
}

const MediaIdManager::MediaIds& MediaIdManager::GetMediaIds(const IManagedFile::CachedFileUsage& in_usage)
{
    static const MediaIds s_empty;
    return in_usage.m_pUser ? in_usage.m_pUser->m_mediaIds : s_empty;
}

std::uint32_t MediaIdManager::GetMediaId(const IManagedFile::CachedFileUsage& in_usage, const GUID& in_platform)
{
    return in_usage.m_pUser ? in_usage.m_pUser->m_mediaIds.Get(in_platform) : 0;
}

bool MediaIdManager::SetMediaId(const IManagedFile::CachedFileUsage& in_usage, const GUID& in_platform,
                                std::uint32_t in_mediaId)
{
    if (!in_usage.m_pRecord || !in_usage.m_pUser)
        return false;
    const GUID object = in_usage.m_pUser->m_pObject ? in_usage.m_pUser->m_pObject->GetGuid() : GUID{};
    return SetMediaIdForUser(*in_usage.m_pRecord, *in_usage.m_pUser, object, in_platform, in_mediaId);
}

bool MediaIdManager::SetMediaIdForUser(MediaIdAudioFileRecord& io_record, MediaIdAudioFileUser& io_user,
                                       const GUID& in_object, const GUID& in_platform, std::uint32_t in_mediaId)
{
    if (in_mediaId == 0)
        return false;
    MediaIds& ids = io_user.m_mediaIds;
    const std::uint32_t previous = ids.Get(in_platform);
    if (in_platform != GUID{} || ids.Empty())
        ids.Set(in_platform, in_mediaId);
    else
        for (const GUID& platform : Platforms::GetPlatformList())
            ids.Set(platform, in_mediaId);
    if (in_mediaId != previous)
    {
        UserChanged(io_user);
        if (MediaIdManagerUndoIdle())
            MediaIdManagerAddUndo(
                std::make_unique<MediaIdUndo_SetId>(*this, io_record, in_object, in_platform, previous, in_mediaId));
    }
    // An id that another file owns stays that file's; the regrouping settles the conflict.
    if (io_record.m_ownedIds.insert(in_mediaId).second)
        m_registry.emplace(in_mediaId, &io_record);
    return true;
}

bool MediaIdManager::UpdateOkToSaveMediaIdFile()
{
    m_bOkToSaveMediaIdFile = true;
    if (const ProjectManager* pProjects = ProjectManager::m_pInstance)
        if (const auto* pSettings = dynamic_cast<const IZUserProjectSettings*>(pProjects->m_userProjectSettings.Get()))
            m_bOkToSaveMediaIdFile = !pSettings->HasUnloadedDisabledWorkUnits();
    return m_bOkToSaveMediaIdFile;
}

void MediaIdManager::MarkDirty()
{
    if (m_bDirty)
        return;
    m_bDirty = true;
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyData data(::rosDirtyChanged);
        pNotify->Notify(::rosMediaIdManager, &data);
    }
}

void MediaIdManager::ClearDirty()
{
    if (!m_bDirty)
        return;
    m_bDirty = false;
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyData data(::rosDirtyChanged);
        pNotify->Notify(::rosMediaIdManager, &data);
    }
}

bool MediaIdManager::AreMediaIdsInWorkUnits() const
{
    if (m_cachedAnswerNesting > 0)
        return m_bCachedIdsInWorkUnits;
    const IZProject* pProject = ProjectManager::m_pInstance ? ProjectManager::m_pInstance->GetProject() : nullptr;
    return !pProject || !pProject->GetMediaIDsInSingleFile();
}

void MediaIdManager::UserChanged(const MediaIdAudioFileUser& in_user)
{
    if (!m_bChangeTracking)
        return;
    if (in_user.m_pObject && AreMediaIdsInWorkUnits())
        in_user.m_pObject->MarkModified();
    MarkDirty();
}

void MediaIdManager::Clear()
{
    m_registry.clear();
    m_languages.clear();
}
