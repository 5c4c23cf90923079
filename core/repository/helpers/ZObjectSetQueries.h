#pragma once
// Predicates and actions over lists and subtrees of objects, and object lists made from GUIDs.
// Main thread only. The predicate or action must be set.
#include <functional>
#include <set>
#include <vector>

#include "base/strings/GuidLess.h"
#include "core/objectmodel/IZObject.h"

namespace ZObjectHelpers
{
using ObjectPredicate = std::function<bool(IZObject*)>;
using ObjectAction = std::function<void(IZObject*)>;

// True at the first object that satisfies the predicate; false for an empty list.
bool Any(const std::vector<IZObject*>& in_objects, const ObjectPredicate& in_predicate);
// False for an empty list or at the first object that fails; else true.
bool All(const std::vector<IZObject*>& in_objects, const ObjectPredicate& in_predicate);
// Depth-first, pre-order over the children (the object itself first when asked); false for null.
bool AnyDescendant(IZObject* in_pObject, const ObjectPredicate& in_predicate, bool in_bIncludeSelf);
// Up through the parents (the object itself first when asked); false for null.
bool AnyAncestor(IZObject* in_pObject, const ObjectPredicate& in_predicate, bool in_bIncludeSelf);
// The action on each object in order, as one undo step named after its last event.
void ForAll(const std::vector<IZObject*>& in_objects, const ObjectAction& in_action);
} // namespace ZObjectHelpers

namespace DataManagerHelpers
{
// Clears the list, then adds the repository's object of each GUID in order (borrowed: the
// repository keeps them); GUIDs it does not hold are skipped.
void GetObjectList(const std::vector<GUID>& in_guids, std::vector<IZObject*>& out_objects);
void GetObjectList(const std::set<GUID, GUIDLess>& in_guids, std::vector<IZObject*>& out_objects);
// Appends a counted pointer for each GUID the repository holds, in order, after what the list
// holds already.
void GetSmartObjectList(const std::vector<GUID>& in_guids, std::vector<CSmartPtr<IZObject>>& io_objects);
} // namespace DataManagerHelpers
