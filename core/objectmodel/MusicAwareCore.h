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
void SetTransitionRoot(IZObject& io_self, CSmartPtr<IZObject>& io_slot, IZObject* in_pRoot);
// A new transition (with the object's creation flags) named "Root" with "IsFolder" set; null
// without a repository. Counted.
CSmartPtr<IZObject> MakeDefaultRoot(const IZObject& in_self);
// The root of the target becomes a duplicate of this one (nothing when either side has none).
void CopyTransitionRootTo(IZObject* in_pRoot, IZObject* in_pTarget);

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
// After the group or default changed: a state group's "None" state becomes the default, and
// the switch container hears of it.
void OnSwitchReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_new);
// The group and then the default of this object on the target, each only when it exists.
void CopySwitchProperties(IZObject& io_self, IZObject* in_pTarget);
} // namespace MusicAwareCore
