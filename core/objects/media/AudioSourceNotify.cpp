#include "core/objects/media/AudioSourceNotify.h"

#include "core/objectmodel/IZObject.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

void AudioSourceNotify::FireAudioSourceNotification(const ROString& in_event, IZObject* in_pSource)
{
    if (!in_pSource || (in_pSource->GetStateFlags() & IPropertySet::State_NotificationsOff) || in_pSource->IsTemporary())
        return;
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify)
        return;
    ZObjNotify::ZObjectNotifyParam payload(in_event, in_pSource);
    pNotify->Notify(rosAudioSource, &payload);
}

void AudioSourceNotify::FireSourceMarkerAddRemove(IZObject* in_pSource, std::uint32_t in_index,
                                                  IPluginHostPropertySet* in_pMarker, const ROString& in_event)
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify)
        return;
    SourceMarkerAddRemoveNotifyParam payload(in_event, in_pSource, in_pMarker, ROString(), in_index);
    pNotify->Notify(rosAudioSource, &payload);
}
