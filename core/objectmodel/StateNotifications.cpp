#include "core/objectmodel/StateNotifications.h"

#include "core/objectmodel/IZObject.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/IPresetManager.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

void ZObjNotify::FireStateGroupSyncTypeChanged(IZObject* in_pObject, const GUID& in_group, std::int32_t in_syncType)
{
    if (!CanNotify(in_pObject))
        return;
    StateGroupSyncTypeChangedParam param(rosStateGroupSyncTypeChanged, in_pObject);
    param.m_group = in_group;
    param.m_syncType = in_syncType;
    INotifyMgr::m_pInstance->Notify(Channel(), &param);
}

void ZObjNotify::FireStatePropertiesChanged(IZObject* in_pObject)
{
    if (!CanNotify(in_pObject) ||
        (IPresetManager::m_pInstance && IPresetManager::m_pInstance->IsPresetObject(in_pObject)))
        return;
    StateProperitesChangedParam param(rosStatePropertiesChanged, in_pObject);
    INotifyMgr::m_pInstance->Notify(Channel(), &param);
}
