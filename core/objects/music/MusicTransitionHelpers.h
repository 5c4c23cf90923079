#pragma once
// Questions about music transition trees: the texts of context kinds and fade slots, folders,
// the flat list of a node's transitions and the node that owns a tree.
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objects/music/IZMusicTransition.h"

namespace MusicHelpers
{
// Localized "Any" (0), "None" (1), or "Object" for every other value.
CStdStr<wchar_t> GetTransitionSourceDestinationTypeName(IMusicTransitionAware::TransitionSourceDestinationType in_type);
// Localized "Source Fade-out", "Destination Fade-in", "Transition Fade-in", "Transition Fade-out";
// empty for any other value.
CStdStr<wchar_t> GetFadeName(IZMusicTransition::FadeType in_type);
// The object's "IsFolder" (no platform); false when it has none.
bool TransitionIsFolder(const IZObject* in_pObject);
// Appends the node's transitions depth-first in child order, folders replaced by their content
// and never listed; nothing for a node without transitions or root. Plain pointers.
void GetFlatTransitionList(const IZObject* in_pNode, std::vector<IZObject*>& io_transitions);
// The node whose transition root is the top of the transition's tree (the parents are walked
// while they are transitions); null for null or a tree that no node owns. Not counted.
IZObject* GetTransitionRootOwner(const IZMusicTransition* in_pTransition);
} // namespace MusicHelpers
