#include "core/objectmodel/BusNotifications.h"

#include "core/objectmodel/IZObject.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
void SendBusNote(NotifyData& in_payload)
{
    if (INotifyMgr* pMgr = INotifyMgr::m_pInstance)
        pMgr->Notify(BusNotify::rosBus, &in_payload);
}

void SendSend(const ROString& in_name, IZObject* in_pObject, std::uint32_t in_slot, const GUID& in_oldBus)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    BusNotify::AuxBusSendChangedParam param(in_name, in_pObject);
    param.m_busId = in_oldBus;
    param.m_slot = in_slot;
    SendBusNote(param);
}
} // namespace

void BusNotify::FireObjectRoutingChanged(IZObject* in_pObject, const GUID& in_oldBus)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    BusNotifRoutingChangedParam param(rosObjectRoutingChanged, in_pObject);
    param.m_busId = in_oldBus;
    SendBusNote(param);
}

void BusNotify::FireAuxBusSendChanged(IZObject* in_pObject, std::uint32_t in_slot, const GUID& in_oldBus)
{
    SendSend(rosAuxBusSendChanged, in_pObject, in_slot, in_oldBus);
}

void BusNotify::FireReflectionsAuxBusChanged(IZObject* in_pObject, const GUID& in_oldBus)
{
    SendSend(rosReflectionsAuxBusChanged, in_pObject, 0, in_oldBus);
}

void BusNotify::FireBusNotification(IZObject* in_pObject, const ROString& in_name)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    ZObjNotify::ZObjectNotifyParam param(in_name, in_pObject);
    SendBusNote(param);
}

void BusNotify::FireDuckingNotification(IZObject* in_pBus, const ROString& in_name, const GUID& in_duckedBus)
{
    if (!ZObjNotify::CanNotify(in_pBus) || (in_pBus->GetStateFlags() & IPropertySet::State_Loading) != 0)
        return;
    BusNotifParam param(in_name, in_pBus);
    param.m_busId = in_duckedBus;
    SendBusNote(param);
}
