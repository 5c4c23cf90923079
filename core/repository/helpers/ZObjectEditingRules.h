#pragma once
// What the views, commands and the automation API may do with an object (copy, delete, rename,
// import audio, change inclusion), copying and moving objects under a new parent, custom copies
// of share sets, and who counts as referencing an object (clearing and copying references is
// in ZObjectReferenceHelpers.h, which the object base uses). Nothing throws or shows a message.
// Main thread only.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/ZObjectReferenceHelpers.h"
#include "core/objectmodel/ZObjectSmartPtr.h"

namespace ZObjectHelpers
{
// Each rule answers false for a null object.
bool CanCopy(const IZObject* in_pObject);
bool CanDelete(const IZObject* in_pObject);
bool CanRename(const IZObject* in_pObject);
bool CanImportAudio(const IZObject* in_pObject);
bool CanChangeInclusion(const IZObject* in_pObject);

// A copy of the source added as the parent's last child under a name valid among its new
// siblings, with a reference for the caller. Null when either is null or the parent refuses
// the copy (the copy is then deleted).
IZObject* CopyObject(IZObject* in_pParent, IZObject* in_pSource);
// As above; with in_bFindSameName the parent's child with the source's name and language is
// returned in out_existing (empty when none), and only a copy without such a sibling is renamed.
IZObject* CopyObject(IZObject* in_pParent, IZObject* in_pSource, bool in_bFindSameName, ZObjectSmartPtr& out_existing);
// The object moved under the parent (after taking the settings it inherited) and given a valid
// name, with a reference for the caller. Null when either is null, the parent already holds it
// or refuses it.
IZObject* MoveObject(IZObject* in_pParent, IZObject* in_pObject);
IZObject* MoveObject(IZObject* in_pParent, IZObject* in_pObject, bool in_bFindSameName, ZObjectSmartPtr& out_existing);
// A custom (not shared) copy of the object; a copy of a share set remembers it and, unless the
// name is kept, is named "<name> (Custom)". Empty for a null object.
ZObjectSmartPtr CreateCustomObject(IZObject* in_pShareSet, bool in_bKeepName);

// The object that holds the reference when it counts as referencing its target: an object that
// still holds the record, is no multi-selection, whose topmost naming owner is neither temporary
// nor a preset, and that is not an auditioning session holding a game sync. Null otherwise.
// No reference is added.
IZObject* GetObjectBeingReferenced(CSmartPtr<IObjectReference> in_ref);
// How many reference records that point at the object count as referencing it (see
// GetObjectBeingReferenced); 0 for a null object or without a repository.
std::uint64_t GetObjectRefCount(ZObjectSmartPtr in_object);
} // namespace ZObjectHelpers
