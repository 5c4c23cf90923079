#include "core/objectmodel/ParamControlNotifications.h"

#include "core/objectmodel/IZObject.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

void RTPCNotify::FireParamControlUsageChanged(IZObject* in_pOwner, IZObject* in_pControl, const ROString& in_property,
                                              bool in_bBound)
{
    INotifyMgr* pMgr = INotifyMgr::m_pInstance;
    if (!pMgr || !in_pControl || !ZObjNotify::CanNotify(in_pOwner))
        return;
    ZParamControlUsageChangedParam param(rosUsageChanged, in_pControl);
    if (in_bBound)
    {
        param.m_newOwner = in_pOwner->GetGuid();
        param.m_newProperty = in_property;
    }
    else
    {
        param.m_oldOwner = in_pOwner->GetGuid();
        param.m_oldProperty = in_property;
    }
    pMgr->Notify(rosParamControlNotif, &param);
}

void RTPCNotify::FireGameParameterChanged(IZObject* in_pObject, const ROString& in_event)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    ZGameParameterChangedParam param(in_event, in_pObject);
    INotifyMgr::m_pInstance->Notify(rosGameParameterNotif, &param);
}

void RTPCNotify::FireGameParameterSimValueChanged(IZObject* in_pObject, double in_value, bool in_bEngine)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    ZGameParameterSimValueChangedParam param(rosSimValueChanged, in_pObject);
    param.m_value = in_value;
    param.m_bEngine = in_bEngine;
    INotifyMgr::m_pInstance->Notify(rosGameParameterNotif, &param);
}
