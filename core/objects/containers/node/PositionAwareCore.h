#pragma once
// The algorithms of the positioning layer, compiled once. The layer forwards to them with the
// object itself and its two owned objects (Position and Panner), the only state it keeps
// outside the object's properties and references.
#include "base/data/FunctionRef.h"
#include "core/objectmodel/IZObject.h"

namespace PositionAwareCore
{
// The platform being edited (the null GUID without a project).
GUID CurrentPlatform();

// SetValue of the positioning layer; in_setBelow stores the value. The caller holds io_self for
// the call.
bool SetValue(IZObject& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_value,
              FunctionRef<bool()> in_setBelow);
// The repository's Position (Panner) object of the GUID; null when there is none or it is of
// another type.
CSmartPtr<IZObject> FindPosition(const GUID& in_guid);
CSmartPtr<IZObject> FindPanner(const GUID& in_guid);
// Stores the object in the slot (counted; an object of another type counts as null) with its
// owner, usage notifications and undo. A replaced Panner is deleted, except while undo replays
// a step.
void SetPosition(IZObject& io_self, CSmartPtr<IZObject>& io_slot, IZObject* in_pPosition);
void SetPanner(IZObject& io_self, CSmartPtr<IZObject>& io_slot, IZObject* in_pPanner);
// Creates the object through the repository when the slot is empty (and stores it through the
// object's own setter); the slot's object either way, null when none could be made.
IZObject* GetOrCreatePosition(IZObject& io_self);
IZObject* GetOrCreatePanner(IZObject& io_self);
// The target gets a duplicate (with the target's creation flags) of the object, or: for the
// Position nothing, for the Panner none, when the object is null.
void CopyPositionTo(IZObject* in_pPosition, IZObject* in_pTarget);
void CopyPannerTo(IZObject* in_pPanner, IZObject* in_pTarget);
// Removes the object's Position object and deletes it.
void DeletePosition(IZObject& io_self);
// Whether "3DPosition" on the platform reads 1 or 2.
bool HasPositioningAutomation(const IZObject& in_self, const GUID& in_platform);
// After loading: a Position object that automation needs is created, speaker panning without
// a Panner is switched off; each repair is logged.
void RepairAfterLoad(IZObject& io_self);
// "AttenuationUsageChanged" for the released and the taken attenuation.
void OnReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_old,
                        const GUID& in_new);
// The positioning group of this object's source of override into the other object.
void CopyOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther);
// This object's positioning group, Position, attenuation and Panner into the target.
void CopyProperties(IZObject& io_self, IZObject* in_pTarget);
// False with out_bHandled false for references the layer does not guard.
bool IsReferenceInEffect(IZObject& io_self, IObjectReference* in_pRef, bool& out_bHandled);
} // namespace PositionAwareCore
