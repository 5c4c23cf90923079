#pragma once
// The announcements of blend containers, blend tracks and their associations on
// "LayerNotifications". All but the brace are not sent for a temporary object or while the
// object's notifications are off.
#include <cstddef>
#include <cstdint>

#include "base/strings/ROString.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

namespace LayerNotify
{
// "LayerAssocMultipleChangesBrace": views hold back their redraws between true and false.
void FireMultipleChangesBrace(bool in_bBegin);
// "LayerAdded" or "LayerRemoved" for the container, with the track and its position.
void FireLayerAddedOrRemoved(const ROString& in_name, IZObject* in_pContainer, std::size_t in_index,
                             IZObject* in_pLayer);
// "AssocAdded" or "AssocRemoved" for the container that owns the track; nothing without one.
void FireAssocAddedOrRemoved(const ROString& in_name, IZObject* in_pContainer, const GUID& in_layer,
                             const GUID& in_assoc);
// "EnableCrossfadingChanged", "CrossfadingGameParamChanged" (a track) or "CrossfadingBoxMoved"
// (an association).
void FireLayerObjectNotification(const ROString& in_name, IZObject* in_pObject);
void FireBoxModeChanged(IZObject* in_pAssoc, std::int32_t in_edge, std::int32_t in_mode);
void FireBoxShapeChanged(IZObject* in_pAssoc, std::int32_t in_edge, std::int32_t in_shape);
} // namespace LayerNotify
