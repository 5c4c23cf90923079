#include "core/services/notifications/StatusNotify.h"

#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

void StatusNotify::ClearStatus(const ROString& in_statusId)
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify)
        return;
    auto* pPayload = new StatusNotifyParam(rosClearStatus);
    pPayload->m_statusId = in_statusId;
    pNotify->PostDeferred(rosStatus, pPayload, 0, false);
}
