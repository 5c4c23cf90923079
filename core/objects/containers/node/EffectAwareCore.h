#pragma once
// The algorithms of the effect layer, compiled once. ZEffectAware forwards to them with the
// object itself; the rack lives in the object's references ("Effect0" to "Effect3") and
// properties (bypass and render flags per slot, "BypassEffect", "OverrideEffect").
#include "base/data/FunctionRef.h"
#include "core/objectmodel/IZObject.h"

namespace EffectAwareCore
{
// SetValue of the effect layer in one undo group named after its first event; in_setBelow
// stores the value. False (and no side effect) when the value was refused or unchanged. The
// caller holds io_self for the call.
bool SetValue(IZObject& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_value,
              FunctionRef<bool()> in_setBelow);
// Whether slot 0 has a platform entry anywhere: the rack links and unlinks as one unit.
bool HasUnlinkedEffects(const IZObject& in_self);
bool AreEffectsLinked(const IZObject& in_self, const GUID& in_platform);
// Links or unlinks the four slots with their bypass and render flags on the platform, as one
// undo step ("Link" / "Unlink"); "BypassEffect" and "OverrideEffect" stay as they are.
void SetEffectsLinked(IZObject& io_self, const GUID& in_platform, bool in_bLinked);
// After loading: a platform whose slots are partly linked is unlinked whole; logged once.
void RepairAfterLoad(IZObject& io_self);
// Usage, cache and media-id consequences of a slot change; nothing while loading.
void OnReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_new);
// The target's four slots become copies of the source's (nothing for a null target).
void CopyEffectReferences(const IZObject& in_from, IZObject* in_pTo);
// The slots of this object's source of "OverrideEffect" into the other object, when that
// source is another object.
void CopyOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther);
// The rack (slots, bypass and render flags, "BypassEffect") into a target of the same type;
// nothing for another type.
void CopyProperties(IZObject& io_self, IZObject* in_pTarget);
// False with out_bHandled false for references that are not effect slots.
bool IsReferenceInEffect(IZObject& io_self, IObjectReference* in_pRef, bool& out_bHandled);
} // namespace EffectAwareCore
