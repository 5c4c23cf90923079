#include "core/objectmodel/TopicNotify.h"

#include "core/objectmodel/IZObject.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
bool NotificationsOn(const IZObject* in_pObject)
{
    return in_pObject && (in_pObject->GetStateFlags() & IPropertySet::State_NotificationsOff) == 0;
}

void SendTopic(const ROString& in_channel, NotifyData& io_payload)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Notify(in_channel, &io_payload);
}
} // namespace

void CurveAndPathNotify::FirePointChanged(IZObject* in_pCurve, const ROString& in_name, std::uint64_t in_point)
{
    FirePointsChanged(in_pCurve, in_name, &in_point, 1);
}

void CurveAndPathNotify::FirePointsChanged(IZObject* in_pCurve, const ROString& in_name,
                                           const std::uint64_t* in_pPoints, std::uint64_t in_count)
{
    if (!NotificationsOn(in_pCurve))
        return;
    ZPointChangedParam param(in_name, in_pCurve);
    for (std::uint64_t i = 0; in_pPoints && i < in_count; ++i)
        param.m_points.push_back(static_cast<int>(in_pPoints[i]));
    SendTopic(rosCurveAndPathObject, param);
}

void CurveAndPathNotify::FireFlagsChanged(IZObject* in_pCurve, std::uint32_t in_cleared, std::uint32_t in_set)
{
    if (!NotificationsOn(in_pCurve))
        return;
    ZFlagsChangedParam param(rosCurveFlagsChanged, in_pCurve);
    param.m_cleared = in_cleared;
    param.m_set = in_set;
    SendTopic(rosCurveAndPathObject, param);
}

void CurveAndPathNotify::FireColorChanged(IZObject* in_pCurve, const za::skin::Color* in_pColor)
{
    if (!NotificationsOn(in_pCurve))
        return;
    ZColorChangedParam param(rosColorChanged, in_pCurve);
    param.m_pColor = in_pColor;
    SendTopic(rosCurveAndPathObject, param);
}

void DialogueEventNotify::FireArgumentsChanged(const ROString& in_name, IZObject* in_pObject, std::uint64_t in_index,
                                               std::uint64_t in_second)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    DialogueEventArgumentsChangedNotifyParam param(in_name, in_pObject);
    param.m_index = in_index;
    param.m_second = in_second;
    SendTopic(rosDialogueEvent, param);
}

void DialogueEventNotify::FireEntryChanged(const ROString& in_name, IZObject* in_pOwner, IMultiSwitchEntry* in_pEntry)
{
    if (!ZObjNotify::CanNotify(in_pOwner) || (in_pOwner->GetStateFlags() & IPropertySet::State_Loading) != 0)
        return;
    MultiSwitchEntryChangedNotifyParam param(in_name, in_pOwner);
    param.m_entry = in_pEntry;
    SendTopic(rosDialogueEvent, param);
}
