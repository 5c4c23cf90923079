#pragma once
// Questions about the object tree: ancestry, descendants, the hierarchical and name orders, and
// the text paths that name an object (\Actor-Mixer Hierarchy\Default Work Unit\Footsteps) with
// their lookup. Object arguments may be null; nothing throws or shows a message. Names compare
// with ASCII case folding. Main thread only.
#include <cstdint>
#include <vector>

#include "base/fs/InternalPath.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/ZObjectSmartPtr.h"

namespace ZObjectHelpers
{
// Whether the ancestor is a proper ancestor of the object; false when either is null or both
// are the same object.
bool IsAnAncestor(const IZObject* in_pObject, const IZObject* in_pAncestor);
// Whether the object is a proper ancestor of the descendant; false when either is null.
bool IsADescendent(const IZObject* in_pObject, const IZObject* in_pDescendant);
// The same by GUID; false when either GUID names no object of the repository.
bool IsAnAncestor(const GUID& in_object, const GUID& in_ancestor);
bool IsADescendent(const GUID& in_object, const GUID& in_descendant);
// The nearest proper ancestor of the type; null when none (or for a null object).
IZObject* GetFirstParentOfType(const IZObject* in_pObject, ZObjectType in_type);

// Replaces the list by the direct children, in order; empty for a null object.
void GetSmartChildrenList(const IZObject* in_pObject, std::vector<ZObjectSmartPtr>& out_children);
// Appends the descendants of the type (every type for 0), depth first, parents before their
// children; the list is not cleared first.
void GetRecursiveChildrenList(const IZObject* in_pObject, std::vector<ZObjectSmartPtr>& io_list, ZObjectType in_type);
void GetDescendantsOfType(const IZObject* in_pObject, ZObjectType in_type, std::vector<IZObject*>& io_list);
// Keeps only the topmost objects of a selection, in hierarchical order (an object whose
// ancestor is in the list goes). Null entries and duplicates stay.
void RemoveAllChildObjectsFromList(std::vector<IZObject*>& io_list);

// A strict order that puts every object before its descendants and keeps subtrees together;
// siblings follow their addresses. Not re-entrant.
bool ZObjectHierarchicalLess(const IZObject* in_pA, const IZObject* in_pB);
// Natural order of the names (null entries by address).
bool ZObjectNameComp(const IZObject* in_pA, const IZObject* in_pB);
// The lower type number first, then as ZObjectNameComp.
bool ZObjectNameTypeComp(const IZObject* in_pA, const IZObject* in_pB);
void SortZObjectsList(std::vector<IZObject*>& io_list);
void SortSmartZObjectsList(std::vector<ZObjectSmartPtr>& io_list);

// The path of the object relative to the ancestor base (an absolute path, starting with '\',
// for a null base or a base that is not an ancestor); empty for a null object or the base
// itself. With the skip-root flag the top work unit contributes nothing. An unnamed object
// shows "[automatic name]" or "<Unnamed type>".
void GetRelativeObjectPath(const IZObject* in_pObject, const IZObject* in_pBase, za::InternalPath& out_path,
                           bool in_bSkipRoot);
void GetObjectPath(const IZObject* in_pObject, za::InternalPath& out_path, bool in_bSkipRoot);
// The absolute path of the repository's object; the path is left as given for an unknown GUID.
void GetObjectPath(const GUID& in_guid, za::InternalPath& io_path, bool in_bSkipRoot);
// The object of an absolute path whose first component names a category's top work unit;
// borrowed (the repository keeps it), null when a component does not resolve.
IZObject* GetObjectFromPath(const za::InternalPath& in_path);
// The first child, in order, with the name; empty for a null parent or no match.
ZObjectSmartPtr FindChildByName(const IZObject* in_pParent, const CStdStr<wchar_t>& in_name);
// The same among the children of that language (any language for 0).
ZObjectSmartPtr FindChildByNameAndLanguage(const IZObject* in_pParent, const CStdStr<wchar_t>& in_name,
                                           std::uint32_t in_languageId);
// Appends the names of the object and its naming owners, outermost first, joined by '/', then
// " [automatic name]" when the object has one. Returns the outermost owner reached.
IZObject* BuildNameChain(const IZObject* in_pObject, CStdStr<wchar_t>& io_text);
} // namespace ZObjectHelpers
