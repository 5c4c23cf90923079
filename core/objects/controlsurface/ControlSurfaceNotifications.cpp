#include "core/objects/controlsurface/ControlSurfaceNotifications.h"

#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

void ControlSurfaceNotify::FireBindingObjectModified(const ROString& in_propertyName)
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify)
        return;
    BindingObjectNotification payload(rosBindingObjectModified, in_propertyName);
    pNotify->Notify(rosControlSurface, &payload);
}
