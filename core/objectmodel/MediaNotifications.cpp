#include "core/objectmodel/MediaNotifications.h"

#include <utility>

#include "core/objectmodel/IZObject.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
void SendMediaNote(const ROString& in_channel, NotifyData& io_payload)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Notify(in_channel, &io_payload);
}
} // namespace

void PositioningNotify::FirePositioningChanged(const ROString& in_name, IZObject* in_pObject)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    ZPositioningChangedParam param(in_name, in_pObject);
    SendMediaNote(rosPositioning, param);
}

void PositioningNotify::FireUsageChanged(IZObject* in_pPosition, const GUID& in_oldUser, const GUID& in_newUser)
{
    if (!ZObjNotify::CanNotify(in_pPosition))
        return;
    UsageChangedParam param(rosUsageChanged, in_pPosition);
    param.m_oldUser = in_oldUser;
    param.m_newUser = in_newUser;
    SendMediaNote(rosPositioning, param);
}

void PositioningNotify::FireAttenuationUsageChanged(IZObject* in_pObject, bool in_bUsed,
                                                    const PropertyDescriptor& in_key, const GUID& in_attenuation)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    ZAttenuationUsageChangedParam param(rosAttenuationUsageChanged, in_pObject);
    param.m_bUsed = in_bUsed;
    param.m_platform = in_key.platform;
    param.m_attenuation = in_attenuation;
    SendMediaNote(rosPositioning, param);
}

void ConversionNotify::FireOverrideConversionChanged(IZObject* in_pObject)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    ZConversionChangedParam param(rosOverrideConversionChanged, in_pObject);
    SendMediaNote(rosConversion, param);
}

void ConversionNotify::FireConversionUsageChanged(IZObject* in_pObject, const GUID& in_conversion)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    ZConversionUsageChangedParam param(rosConversionUsageChanged, in_pObject);
    param.m_conversion = in_conversion;
    SendMediaNote(rosConversion, param);
}

void MusicNotify::FireInteractiveMusic(const ROString& in_name, IZObject* in_pObject)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    ZObjNotify::ZObjectNotifyParam param(in_name, in_pObject);
    SendMediaNote(rosInteractiveMusic, param);
}

void MusicNotify::FireSequenceItemChanged(const ROString& in_name, CSmartPtr<IZObject> in_pItem,
                                          CSmartPtr<IZObject> in_pSequence, IZObject* in_pTrack)
{
    if (!in_pTrack || !ZObjNotify::CanNotify(in_pTrack))
        return;
    SequenceItemChangedNotifyParam param(in_name, in_pTrack);
    param.m_pSequence = std::move(in_pSequence);
    param.m_pItem = std::move(in_pItem);
    SendMediaNote(rosInteractiveMusic, param);
}

void MusicNotify::FireSequenceChanged(const ROString& in_name, CSmartPtr<IZObject> in_pSequence, IZObject* in_pTrack)
{
    if (!in_pTrack || !ZObjNotify::CanNotify(in_pTrack))
        return;
    SequenceChangedNotifyParam param(in_name, in_pTrack);
    param.m_pSequence = std::move(in_pSequence);
    SendMediaNote(rosInteractiveMusic, param);
}

void MusicNotify::FireCueChanged(const ROString& in_name, CSmartPtr<IZObject> in_pCue, IZObject* in_pSegment)
{
    if (!in_pSegment || !ZObjNotify::CanNotify(in_pSegment))
        return;
    CueChangedNotifyParam param(in_name, in_pSegment);
    param.m_pCue = std::move(in_pCue);
    SendMediaNote(rosInteractiveMusic, param);
}

void MusicNotify::FireCursorPlayPosChanged(IZObject* in_pSegment, double in_ms)
{
    if (!in_pSegment)
        return;
    SegmentPositionNotifyParam param(rosCursorPlayPosChanged, in_pSegment);
    param.m_position = in_ms;
    SendMediaNote(rosInteractiveMusic, param);
}

void MusicNotify::FireStingerAwareChanged(const ROString& in_name, IZObject* in_pStinger, std::int32_t in_index,
                                          IZObject* in_pOwner)
{
    if (!ZObjNotify::CanNotify(in_pOwner))
        return;
    StingerAwareChangedNotifyParam param(in_name, in_pOwner);
    param.m_pStinger = in_pStinger;
    param.m_index = in_index;
    SendMediaNote(rosInteractiveMusic, param);
}

void SwitchNotify::FireSwitchNotification(const ROString& in_name, IZObject* in_pObject, const GUID& in_previousGroup)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    SwitchContGroupChangedNotifyParam param(in_name, in_pObject);
    param.m_previousGroup = in_previousGroup;
    SendMediaNote(rosSwitchContainer, param);
}

void NotifyHelper::FireCacheChanged()
{
    NotifyData param(rosCacheChanged);
    SendMediaNote(rosProject, param);
}

namespace
{
bool AttenuationCanNotify(const IZObject* in_pAttenuation)
{
    return in_pAttenuation && (in_pAttenuation->GetStateFlags() & IPropertySet::State_NotificationsOff) == 0;
}
} // namespace

void NotifyHelper::FireAttenuationPropChange(IZObject* in_pAttenuation, const PropertyDescriptor& in_key)
{
    if (!AttenuationCanNotify(in_pAttenuation))
        return;
    AttenuationPropParam param(rosAttenuationPropChange);
    param.m_pAttenuation = in_pAttenuation;
    param.m_platform = in_key.platform;
    param.m_property = in_key.name;
    SendMediaNote(rosAttenuation, param);
}

void NotifyHelper::FireAttenuationCurveChange(IZObject* in_pAttenuation, const ROString& in_name,
                                              std::int32_t in_curveType)
{
    if (!AttenuationCanNotify(in_pAttenuation))
        return;
    AttenuationCurveNotifyParam param(in_name);
    param.m_pAttenuation = in_pAttenuation;
    param.m_curveType = in_curveType;
    SendMediaNote(rosAttenuation, param);
}

void NotifyHelper::FireAttenuationAllCurvesChange(IZObject* in_pAttenuation)
{
    if (!AttenuationCanNotify(in_pAttenuation))
        return;
    AttenuationNotifyParam param(rosAttenuationAllCurvesChange);
    param.m_pAttenuation = in_pAttenuation;
    SendMediaNote(rosAttenuation, param);
}
