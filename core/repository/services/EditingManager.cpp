#include "core/repository/services/EditingManager.h"

#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"

EditingManager* EditingManager::m_pInstance = nullptr;

EditingManager::EditingManager()
{
    m_pInstance = this;
}

EditingManager::EditingManager(const EditingManager& in_other) : m_playback(in_other.m_playback) {}

EditingManager& EditingManager::operator=(const EditingManager& in_other)
{
    m_playback = in_other.m_playback;
    return *this;
}

EditingManager::~EditingManager()
{
    // A copy going away must not withdraw the service.
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

EditingManager* EditingManager::Create()
{
    return new EditingManager();
}

bool EditingManager::Init()
{
    return true;
}

bool EditingManager::Term()
{
    m_playback.clear();
    return true;
}

void EditingManager::Destroy()
{
    delete this;
}

void EditingManager::SetPlayback(const void* in_pOwner, bool in_bPlaying)
{
    std::int32_t& count = EnsureMapEntry(in_pOwner);
    if (in_bPlaying)
    {
        if (count++ == 0)
            Notify();
        return;
    }
    if (count > 0 && --count == 0)
        Notify();
}

void EditingManager::ResetPlaybackCount(const void* in_pOwner)
{
    EnsureMapEntry(in_pOwner) = 0;
    Notify();
}

bool EditingManager::IsInPlayback() const
{
    for (const auto& [owner, count] : m_playback)
        if (count > 0)
            return true;
    return false;
}

void EditingManager::Notify()
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify)
        return;
    NotifyData data(rosEditingChanged);
    pNotify->Notify(rosEditingManager, &data);
}

std::int32_t& EditingManager::EnsureMapEntry(const void* in_pOwner)
{
    return m_playback.try_emplace(in_pOwner, 0).first->second;
}
