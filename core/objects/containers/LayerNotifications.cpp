#include "core/objects/containers/LayerNotifications.h"

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
void SendLayerNote(NotifyData& io_payload)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Notify(LayerNotify::rosLayerNotifications, &io_payload);
}
} // namespace

void LayerNotify::FireMultipleChangesBrace(bool in_bBegin)
{
    LayerAssocMultipleChangesBraceNotifyParam param(rosLayerAssocMultipleChangesBrace);
    param.m_bBegin = in_bBegin;
    SendLayerNote(param);
}

void LayerNotify::FireLayerAddedOrRemoved(const ROString& in_name, IZObject* in_pContainer, std::size_t in_index,
                                          IZObject* in_pLayer)
{
    if (!ZObjNotify::CanNotify(in_pContainer))
        return;
    LayerAddedOrRemovedNotifyParam param(in_name, in_pContainer);
    param.m_index = in_index;
    param.m_pLayer = in_pLayer;
    SendLayerNote(param);
}

void LayerNotify::FireAssocAddedOrRemoved(const ROString& in_name, IZObject* in_pContainer, const GUID& in_layer,
                                          const GUID& in_assoc)
{
    if (!ZObjNotify::CanNotify(in_pContainer))
        return;
    LayerAssocAddedOrRemovedNotifyParam param(in_name, in_pContainer);
    param.m_layerId = in_layer;
    param.m_assocId = in_assoc;
    SendLayerNote(param);
}

void LayerNotify::FireLayerObjectNotification(const ROString& in_name, IZObject* in_pObject)
{
    if (!ZObjNotify::CanNotify(in_pObject))
        return;
    ZObjNotify::ZObjectNotifyParam param(in_name, in_pObject);
    SendLayerNote(param);
}

void LayerNotify::FireBoxModeChanged(IZObject* in_pAssoc, std::int32_t in_edge, std::int32_t in_mode)
{
    if (!ZObjNotify::CanNotify(in_pAssoc))
        return;
    CrossfadingBoxModeChangedParam param(rosCrossfadingBoxModeChanged, in_pAssoc);
    param.m_edge = in_edge;
    param.m_mode = in_mode;
    SendLayerNote(param);
}

void LayerNotify::FireBoxShapeChanged(IZObject* in_pAssoc, std::int32_t in_edge, std::int32_t in_shape)
{
    if (!ZObjNotify::CanNotify(in_pAssoc))
        return;
    CrossfadingBoxSegmentShapeChangedParam param(rosCrossfadingBoxFadingSegmentShapeChanged, in_pAssoc);
    param.m_edge = in_edge;
    param.m_shape = in_shape;
    SendLayerNote(param);
}
