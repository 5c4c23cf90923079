#include "core/objects/gamesyncs/ControlInputCore.h"

#include <cmath>

#include "core/project/IProjectManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/UndoReplay.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

double ControlInputCore::ToReal(const za::Variant& in_value)
{
    za::Variant value(in_value);
    if (!za::VariantChangeType(value, za::VT_R8))
        return 0.0;
    return value.m_value.r8;
}

double ControlInputCore::Clamp(double in_value, double in_min, double in_max)
{
    if (in_value > in_max)
        return in_max;
    if (in_value < in_min)
        return in_min;
    return in_value;
}

GUID ControlInputCore::CurrentPlatform()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
}

void ControlInputCore::FireDefaultChanged(IZObject* in_pObject, double in_value)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    RTPCNotify::ZGameParameterDefaultChangedParam param(RTPCNotify::rosDefaultChanged, in_pObject);
    param.m_newDefault = in_value;
    INotifyMgr::m_pInstance->Notify(RTPCNotify::rosGameParameterNotif, &param);
}
