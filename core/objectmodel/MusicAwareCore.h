#pragma once
// The algorithms of the media-node, music, switch and multi-switch layers, compiled once. The
// layers forward to them with the object itself and the owned state they keep (the transition
// root, the stinger list, the argument list).
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"

class IZMusicStinger;

namespace MediaNodeCore
{
// The groups of the media node ("OverridePriority", "OverrideVirtualVoice",
// "OverrideHdrEnvelope", "OverrideAnalysis") or of the MIDI node from this object's sources of
// override into the other object.
void CopyMediaOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther);
void CopyMidiOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther);
// The 19 media-node or the 7 MIDI properties in order; false at the first the target refuses.
bool CopyMediaProperties(IZObject& io_self, IZObject* in_pTarget);
bool CopyMidiProperties(IZObject& io_self, IZObject* in_pTarget);
// After a successful set: the loudness and envelope notifications of the audio node.
void AfterAudioValueSet(IZObject& io_self, const ROString& in_name);
// After a successful set on a music node: the descendants' default envelopes follow the envelope
// settings; then one of the clock, envelope or loudness notifications, and the MIDI tempo and
// target ones.
void AfterMusicValueSet(IZObject& io_self, const ROString& in_name);
// The priority, playback-limit, virtual-voice, clock (not for a track), MIDI tempo and MIDI
// target groups from this music node's sources of override into the other object; all groups
// for an empty name. Groups this node overrides itself copy nothing.
void CopyMusicOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther);
// Voice, playback-limit, virtual-voice and priority values, then the clock (not from a track);
// false at the first the target refuses.
bool CopyMusicProperties(IZObject& io_self, IZObject* in_pTarget);
// A "MidiTarget" reference that resolved or lost its target is announced as changed; other
// references are left alone.
void OnMusicReferenceEvent(IZObject& io_self, IObjectReference* in_pRef);
// Whether the child is a media node (the children a media node's duration counts).
bool IsMediaNodeChild(IZObject* in_pChild);
// The music node's child check: the object base's rules, and no child that leads back here.
bool MusicCanAddChild(const IZObject& in_self, IZObject* in_pChild);
} // namespace MediaNodeCore

namespace MusicAwareCore
{
// Nothing for the current root. Otherwise the old root loses its owner (its tree's contexts go
// back to "Any"), the change is recorded and the root is kept when it is a music transition
// (anything else leaves the node without one); "TransitionRootChanged" follows.
void SetTransitionRoot(IZObject& io_self, CSmartPtr<IZObject>& io_slot, IZObject* in_pRoot);
// A new transition folder named "Root" (with the node's creation flags); null when the
// repository makes none. Counted.
CSmartPtr<IZObject> CreateTransitionRoot(const IZObject& in_self);
// A new transition named "Transition" under an empty root; nothing when the root has a child
// or is null.
void CreateDefaultTransition(const IZObject& in_self, IZObject* in_pRoot);
// The target node gets a copy of the source's tree (the source's root), its context objects,
// jump-to items and transition segments re-targeted to their copies in the target node.
void CopyTransitionTree(IZObject& io_source, IZObject* in_pRoot, IZObject& io_target);
// Source objects to their copies.
using CopiedObjectMap = std::map<const IZObject*, IZObject*>;
// Pairs the source with the target, and their children (and a playlist container's playlist
// items) by position; a list shorter on either side ends the pairing there.
void MapCopiedObjects(const IZObject* in_pSource, IZObject* in_pTarget, CopiedObjectMap& io_map);
// Points the copied tree's context objects at their copies (clearing those outside the copy)
// and its jump-to items and transition segments at their copies (keeping those outside).
void RemapCopiedTransitions(IZObject* in_pElement, const CopiedObjectMap& in_map);

// The stinger layer's list operations (see IMusicStingerAware), on the owner's list.
void AddStinger(IZObject& io_self, std::vector<CSmartPtr<IZMusicStinger>>& io_list, IZObject* in_pStinger,
                std::uint32_t in_index);
std::int32_t RemoveStinger(IZObject& io_self, std::vector<CSmartPtr<IZMusicStinger>>& io_list,
                           IZObject* in_pStinger);
bool HasStingerWithTrigger(const std::vector<CSmartPtr<IZMusicStinger>>& in_list, const GUID& in_trigger);
// Deletes every stinger of a copy of the list; one that stays listed after its deletion is
// taken out, so the list ends empty.
void DeleteAllStingers(IZObject& io_self, std::vector<CSmartPtr<IZMusicStinger>>& io_list);
// Appends to the target a copy (new GUID, the target's creation flags) of each stinger in
// order; a stinger the repository cannot copy is skipped.
void AppendStingerCopies(const std::vector<CSmartPtr<IZMusicStinger>>& in_list, IZObject& io_target);
// On the owner's destruction: the stingers still listed lose their owner and the list is emptied.
void ReleaseStingers(IZObject& io_self, std::vector<CSmartPtr<IZMusicStinger>>& io_list);

// The switch layer's shared references.
GUID ReferenceTarget(const IZObject& in_self, const ROString& in_name);
CStdStr<wchar_t> ReferenceTargetName(const IZObject& in_self, const ROString& in_name);
const ROString& GroupName();
const ROString& DefaultName();
// After the group or default changed. A new group resets the default (unless undoing, redoing
// or loading): a state group's first state, else none; "SwitchGroup" then names the old group.
// A new default announces "DefaultSwitch".
void OnSwitchReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_old,
                              const GUID& in_new);
// The group and then the default of this object on the target, each only when it exists.
void CopySwitchProperties(IZObject& io_self, IZObject* in_pTarget);
} // namespace MusicAwareCore
