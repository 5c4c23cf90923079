#pragma once
// Clearing and copying an object's named references through the object's own reference
// operations, so each change records its undo and tells its hooks and sinks.
#include "base/strings/ROString.h"

class IZObject;

namespace ZObjectHelpers
{
// Every reference of the name (every reference for the empty name) is cleared; a platform's
// own reference is linked back first. An embedded target is deleted with it.
void ClearReferences(IZObject* in_pObject, const ROString& in_name);
// Every reference of the name (every one for the empty name) of the source is set on the
// target, platform by platform as the source has them; an embedded target is copied, so the
// two objects never share it. Nothing for a null target.
void CopyReferencesInto(const IZObject* in_pSource, IZObject* in_pTarget, const ROString& in_name);
} // namespace ZObjectHelpers
