#pragma once
// The announcers of an object's state configuration on the "ZorrinObject" channel. Nothing is
// sent for a temporary object or while its notifications are off.
#include <cstdint>

#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

namespace ZObjNotify
{
// "StateGroupSyncTypeChanged" with the group and its new sync type.
void FireStateGroupSyncTypeChanged(IZObject* in_pObject, const GUID& in_group, std::int32_t in_syncType);
// "StatePropertiesChanged"; nothing for a preset object either.
void FireStatePropertiesChanged(IZObject* in_pObject);
} // namespace ZObjNotify
