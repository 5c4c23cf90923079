#include "core/objectmodel/MusicAwareCore.h"

#include <algorithm>
#include <array>

#include "base/strings/DisplayText.h"
#include "core/editing/music/MusicStingerAwareUndo.h"
#include "core/objectmodel/ClassInformation.h"
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinLoadLog.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/RoutingAnswers.h"
#include "core/objectmodel/TopicNotify.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/music/IZMusicStinger.h"
#include "core/objects/media/AudioSourcesHelpers.h"
#include "core/objects/media/IZBaseMediaNode.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/MediaMixinUndo.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
CSmartPtr<IZObject> Lookup(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_guid == GUID{}))
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}

CSmartPtr<IZObject> Duplicate(IZObject* in_pSource, const IZObject& in_target)
{
    CSmartPtr<IZObject> copy;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && in_pSource)
        copy.Attach(pRepository->CopyObject(in_pSource, in_target.GetCreationFlags(), true, GUID{}, 0, 0, false));
    return copy;
}

struct Group
{
    ROString flag;
    std::vector<ROString> properties;
};

std::vector<ROString> NameList(std::initializer_list<const char*> in_names)
{
    std::vector<ROString> names;
    for (const char* name : in_names)
        names.emplace_back(name);
    return names;
}

const std::vector<Group>& MediaGroups()
{
    static const std::vector<Group> s_groups = {
        {ROString("OverridePriority"), NameList({"Priority", "PriorityDistanceFactor", "PriorityDistanceOffset"})},
        {ROString("OverrideVirtualVoice"), NameList({"BelowThresholdBehavior", "VirtualVoiceQueueBehavior"})},
        {ROString("OverrideHdrEnvelope"), NameList({"HdrEnableEnvelope", "HdrActiveRange"})},
        {ROString("OverrideAnalysis"), NameList({"EnableLoudnessNormalization"})},
    };
    return s_groups;
}

const std::vector<Group>& MidiGroups()
{
    static const std::vector<Group> s_groups = {
        {ROString("OverrideMidiEventsBehavior"), NameList({"MidiPlayOnNoteType", "MidiBreakOnNoteOff"})},
        {ROString("OverrideMidiNoteTracking"), NameList({"EnableMidiNoteTracking", "MidiTrackingRootNote"})},
    };
    return s_groups;
}

void CopyGroups(IZObject& io_self, const std::vector<Group>& in_groups, const ROString& in_overrideName,
                IZObject* in_pOther)
{
    if (!in_pOther)
        return;
    for (const Group& group : in_groups)
    {
        if (!(in_overrideName.empty() || in_overrideName == group.flag))
            continue;
        IZObject* pSource = io_self.GetSourceOfOverride(
            PropertyDescriptor(KernelSeam<IProjectRouting>::Get().GetCurrentPlatform(), group.flag));
        if (!pSource || pSource == &io_self)
            continue;
        for (const ROString& name : group.properties)
            pSource->CopyValueTo(name, in_pOther);
    }
}

bool CopyList(IZObject& io_self, const std::vector<ROString>& in_names, IZObject* in_pTarget)
{
    for (const ROString& name : in_names)
        if (!in_pTarget || !io_self.CopyValueTo(name, in_pTarget))
            return false;
    return true;
}

bool IsOneOf(const ROString& in_name, std::initializer_list<const char*> in_names)
{
    for (const char* name : in_names)
        if (in_name == ROString(name))
            return true;
    return false;
}

// Object names compare ignoring ASCII case.
bool IsNoneState(const CStdStr<wchar_t>& in_name)
{
    static const wchar_t s_none[] = L"none";
    if (in_name.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i)
    {
        wchar_t c = in_name[i];
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
        if (c != s_none[i])
            return false;
    }
    return true;
}
} // namespace

void MediaNodeCore::CopyMediaOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther)
{
    CopyGroups(io_self, MediaGroups(), in_overrideName, in_pOther);
}

void MediaNodeCore::CopyMidiOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther)
{
    CopyGroups(io_self, MidiGroups(), in_overrideName, in_pOther);
}

bool MediaNodeCore::CopyMediaProperties(IZObject& io_self, IZObject* in_pTarget)
{
    static const std::vector<ROString> s_names =
        NameList({"UseMaxSoundPerInstance", "MaxSoundPerInstance", "IsGlobalLimit", "MaxReachedBehavior",
               "OverLimitBehavior", "BelowThresholdBehavior", "VirtualVoiceQueueBehavior", "Priority",
               "PriorityDistanceFactor", "PriorityDistanceOffset", "Volume", "Pitch", "Lowpass", "Highpass",
               "HdrActiveRange", "MakeUpGain", "EnableLoudnessNormalization", "HdrEnableEnvelope", "InitialDelay"});
    return CopyList(io_self, s_names, in_pTarget);
}

bool MediaNodeCore::CopyMidiProperties(IZObject& io_self, IZObject* in_pTarget)
{
    static const std::vector<ROString> s_names =
        NameList({"MidiKeyFilterMin", "MidiKeyFilterMax", "MidiVelocityFilterMin", "MidiVelocityFilterMax",
               "MidiChannelFilter", "MidiTransposition", "MidiVelocityOffset"});
    return CopyList(io_self, s_names, in_pTarget);
}

void MediaNodeCore::AfterAudioValueSet(IZObject& io_self, const ROString& in_name)
{
    // The generated envelopes below were made with the old settings.
    if (IsOneOf(in_name, {"HdrEnvelopeSensitivity", "OverrideHdrEnvelope"}))
    {
        AudioSourcesHelpers::ResetDescendantDefaultHdrEnvelopes(&io_self);
        NotifyHelper::FireCacheChanged();
        MediaIdInvalidation::InvalidateObjectsMediaIDs({&io_self});
    }
    const ROString* pNotification = nullptr;
    if (IsOneOf(in_name, {"HdrEnableEnvelope", "OverrideHdrEnvelope"}))
        pNotification = &ZObjNotify::rosHdrEnableEnvelopeChanged;
    else if (IsOneOf(in_name, {"HdrEnvelopeSensitivity"}))
        pNotification = &ZObjNotify::rosHdrEnvelopeSensitivityChanged;
    else if (IsOneOf(in_name, {"EnableLoudnessNormalization"}))
        pNotification = &ZObjNotify::rosEnableNormalizationChanged;
    if (!pNotification)
        return;
    ZObjNotify::FireObjectNotification(*pNotification, &io_self);
    NotifyHelper::FireCacheChanged();
    MediaIdInvalidation::InvalidateObjectsMediaIDs({&io_self});
}

void MediaNodeCore::AfterMusicValueSet(IZObject& io_self, const ROString& in_name)
{
    // The generated envelopes below were made with the old settings.
    if (IsOneOf(in_name, {"HdrEnvelopeSensitivity", "OverrideHdrEnvelope"}))
        AudioSourcesHelpers::ResetDescendantDefaultHdrEnvelopes(&io_self);
    if (IsOneOf(in_name, {"OverrideClockSettings", "Tempo", "TimeSignatureUpper", "TimeSignatureLower"}))
        MusicNotify::FireInteractiveMusic(MusicNotify::rosTempoChanged, &io_self);
    else if (IsOneOf(in_name, {"HdrEnableEnvelope", "OverrideHdrEnvelope"}))
        ZObjNotify::FireObjectNotification(ZObjNotify::rosHdrEnableEnvelopeChanged, &io_self);
    else if (IsOneOf(in_name, {"HdrEnvelopeSensitivity"}))
        ZObjNotify::FireObjectNotification(ZObjNotify::rosHdrEnvelopeSensitivityChanged, &io_self);
    else if (IsOneOf(in_name, {"EnableLoudnessNormalization"}))
        ZObjNotify::FireObjectNotification(ZObjNotify::rosEnableNormalizationChanged, &io_self);
    if (IsOneOf(in_name, {"OverrideClockSettings", "Tempo", "OverrideMidiTempo", "MidiTempoSource"}))
        MusicNotify::FireInteractiveMusic(MusicNotify::rosMidiTempoChanged, &io_self);
    if (IsOneOf(in_name, {"OverrideMidiTarget"}))
        MusicNotify::FireInteractiveMusic(MusicNotify::rosMidiTargetChanged, &io_self);
}

void MediaNodeCore::CopyMusicOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther)
{
    static const std::vector<Group> s_groups = {
        {ROString("OverridePriority"), NameList({"Priority", "PriorityDistanceFactor", "PriorityDistanceOffset"})},
        {ROString("IgnoreParentMaxSoundInstance"),
         NameList({"UseMaxSoundPerInstance", "MaxSoundPerInstance", "IsGlobalLimit", "MaxReachedBehavior",
                   "OverLimitBehavior"})},
        {ROString("OverrideVirtualVoice"), NameList({"BelowThresholdBehavior"})},
    };
    static const std::vector<Group> s_clock = {
        {ROString("OverrideClockSettings"),
         NameList({"GridFrequencyPreset", "GridOffsetCustom", "GridOffsetPreset", "Tempo", "TimeSignatureLower",
                   "TimeSignatureUpper"})},
    };
    static const std::vector<Group> s_midiTempo = {{ROString("OverrideMidiTempo"), NameList({"MidiTempoSource"})}};
    CopyGroups(io_self, s_groups, in_overrideName, in_pOther);
    // A track follows the clock of its segment.
    if (io_self.GetType() != ZObjectType_MusicTrack)
        CopyGroups(io_self, s_clock, in_overrideName, in_pOther);
    CopyGroups(io_self, s_midiTempo, in_overrideName, in_pOther);

    static const ROString s_overrideTarget("OverrideMidiTarget");
    static const ROString s_target("MidiTarget");
    if (!in_pOther || !(in_overrideName.empty() || in_overrideName == s_overrideTarget))
        return;
    const GUID platform = KernelSeam<IProjectRouting>::Get().GetCurrentPlatform();
    IZObject* pSource = io_self.GetSourceOfOverride(PropertyDescriptor(platform, s_overrideTarget));
    if (!pSource || pSource == &io_self)
        return;
    CSmartPtr<IObjectReference> ref;
    pSource->GetReference(ref, PropertyDescriptor(platform, s_target));
    if (ref)
        in_pOther->SetReference(PropertyDescriptor(platform, s_target), ref->GetTargetGuid(), ref->GetTargetName());
    else
        in_pOther->SetReference(PropertyDescriptor(platform, s_target), GUID{}, CStdStr<wchar_t>());
}

bool MediaNodeCore::CopyMusicProperties(IZObject& io_self, IZObject* in_pTarget)
{
    static const std::vector<ROString> s_names =
        NameList({"Volume", "Lowpass", "Highpass", "UseMaxSoundPerInstance", "MaxSoundPerInstance", "IsGlobalLimit",
                  "MaxReachedBehavior", "OverLimitBehavior", "BelowThresholdBehavior", "Priority",
                  "PriorityDistanceFactor", "PriorityDistanceOffset"});
    static const std::vector<ROString> s_clock = NameList(
        {"GridFrequencyPreset", "GridOffsetCustom", "GridOffsetPreset", "Tempo", "TimeSignatureLower", "TimeSignatureUpper"});
    if (!CopyList(io_self, s_names, in_pTarget))
        return false;
    return io_self.GetType() == ZObjectType_MusicTrack || CopyList(io_self, s_clock, in_pTarget);
}

void MediaNodeCore::OnMusicReferenceEvent(IZObject& io_self, IObjectReference* in_pRef)
{
    static const ROString s_target("MidiTarget");
    if (!in_pRef || !(in_pRef->GetPropertyName() == s_target))
        return;
    const GUID target = in_pRef->GetTargetGuid();
    ZObjNotify::FireReferenceChanged(&io_self, PropertyDescriptor(in_pRef->GetPlatformGuid(), s_target), target, target);
}

bool MediaNodeCore::IsMediaNodeChild(IZObject* in_pChild)
{
    const auto* pNode = dynamic_cast<const IZBaseMediaNode*>(in_pChild);
    return pNode && pNode->IsMediaNode();
}

bool MediaNodeCore::MusicCanAddChild(const IZObject& in_self, IZObject* in_pChild)
{
    if (!in_pChild || in_pChild == &in_self)
        return false;
    if (!KernelSeam<IClassInformation>::Get().AllowsChildType(in_self.GetType(), in_pChild->GetType()))
        return false;
    for (const IZObject* p = in_self.GetParent(); p; p = p->GetParent())
        if (p == in_pChild)
            return false;
    return !KernelSeam<IEditingQueries>::Get().ObjectLeadsToObject(in_pChild, &in_self);
}

void MusicAwareCore::SetTransitionRoot(IZObject& io_self, CSmartPtr<IZObject>& io_slot, IZObject* in_pRoot)
{
    if (io_slot.Get() == in_pRoot)
        return;
    const CSmartPtr<IZObject> hold(&io_self);
    const CSmartPtr<IZObject> previous = io_slot;
    if (previous && previous->GetOwner() == &io_self)
        previous->SetOwner(nullptr);
    if (io_self.IsUndoEnabled())
        MixinUndo::Record(
            new MusicTransitionAwareUndo_TransitionRoot(&io_self, previous ? previous->GetGuid() : GUID{}));
    io_slot = in_pRoot;
    if (in_pRoot)
        in_pRoot->SetOwner(&io_self);
    MusicNotify::FireInteractiveMusic(MusicNotify::rosTransitionRootChanged, &io_self);
}

CSmartPtr<IZObject> MusicAwareCore::MakeDefaultRoot(const IZObject& in_self)
{
    CSmartPtr<IZObject> root;
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return root;
    root.Attach(pRepository->CreateObject(ZObjectType_MusicTransition, 0, GUID{}, in_self.GetCreationFlags()));
    if (!root)
        return root;
    root->SetValue(PropertyDescriptor(GUID{}, ROString("IsFolder")), za::Variant(true));
    root->SetName(StringHelp::Localize(L"Root"));
    return root;
}

void MusicAwareCore::CopyTransitionRootTo(IZObject* in_pRoot, IZObject* in_pTarget)
{
    auto* pTarget = dynamic_cast<IMusicTransitionAware*>(in_pTarget);
    if (!pTarget || !in_pRoot)
        return;
    const CSmartPtr<IZObject> copy = Duplicate(in_pRoot, *in_pTarget);
    if (copy)
        pTarget->SetTransitionRoot(copy.Get());
}

namespace
{
// Whether the stinger's segment reference resolves to the object.
bool StingerPlaysObject(const IZMusicStinger& in_stinger, const IZObject& in_object)
{
    CSmartPtr<IObjectReference> segment;
    in_stinger.GetSegmentReference(segment);
    CSmartPtr<IZObject> target;
    if (segment)
        segment->GetTarget(target);
    return target.Get() == &in_object;
}

std::vector<CSmartPtr<IZMusicStinger>>::iterator FindStinger(std::vector<CSmartPtr<IZMusicStinger>>& io_list,
                                                           const IZObject* in_pStinger)
{
    return std::find_if(io_list.begin(), io_list.end(), [&](const CSmartPtr<IZMusicStinger>& in_item) {
        return static_cast<const IZObject*>(in_item.Get()) == in_pStinger;
    });
}
} // namespace

void MusicAwareCore::AddStinger(IZObject& io_self, std::vector<CSmartPtr<IZMusicStinger>>& io_list,
                                IZObject* in_pStinger, std::uint32_t in_index)
{
    auto* pStinger = dynamic_cast<IZMusicStinger*>(in_pStinger);
    if (!pStinger || FindStinger(io_list, pStinger) != io_list.end() || StingerPlaysObject(*pStinger, io_self))
        return;
    const CSmartPtr<IZObject> hold(&io_self);
    const std::uint32_t index = std::min<std::uint32_t>(in_index, static_cast<std::uint32_t>(io_list.size()));
    io_list.insert(io_list.begin() + index, CSmartPtr<IZMusicStinger>(pStinger));
    pStinger->SetOwner(&io_self);
    io_self.MarkModified();
    if (io_self.IsUndoEnabled())
        MixinUndo::Record(
            new MusicStingerAwareUndo_AddRemoveStinger(&io_self, pStinger, static_cast<std::int32_t>(index), false));
    MusicNotify::FireStingerAwareChanged(MusicNotify::rosStingerAdded, pStinger, static_cast<std::int32_t>(index),
                                         &io_self);
}

std::int32_t MusicAwareCore::RemoveStinger(IZObject& io_self, std::vector<CSmartPtr<IZMusicStinger>>& io_list,
                                           IZObject* in_pStinger)
{
    const auto it = FindStinger(io_list, in_pStinger);
    if (!in_pStinger || it == io_list.end())
        return -1;
    const CSmartPtr<IZObject> hold(&io_self);
    const CSmartPtr<IZMusicStinger> stinger = *it;
    const auto index = static_cast<std::int32_t>(it - io_list.begin());
    io_list.erase(it);
    // A stinger that another list took over keeps that owner.
    if (stinger->GetOwner() == &io_self)
        stinger->SetOwner(nullptr);
    io_self.MarkModified();
    if (io_self.IsUndoEnabled())
        MixinUndo::Record(new MusicStingerAwareUndo_AddRemoveStinger(&io_self, stinger.Get(), index, true));
    MusicNotify::FireStingerAwareChanged(MusicNotify::rosStingerRemoved, stinger.Get(), index, &io_self);
    return index;
}

bool MusicAwareCore::HasStingerWithTrigger(const std::vector<CSmartPtr<IZMusicStinger>>& in_list,
                                           const GUID& in_trigger)
{
    if (in_trigger == GUID{})
        return false;
    for (const CSmartPtr<IZMusicStinger>& stinger : in_list)
    {
        CSmartPtr<IObjectReference> trigger;
        stinger->GetTriggerReference(trigger);
        if (trigger && trigger->GetTargetGuid() == in_trigger)
            return true;
    }
    return false;
}

void MusicAwareCore::DeleteAllStingers(IZObject& io_self, std::vector<CSmartPtr<IZMusicStinger>>& io_list)
{
    const CSmartPtr<IZObject> hold(&io_self);
    const std::vector<CSmartPtr<IZMusicStinger>> stingers = io_list;
    for (const CSmartPtr<IZMusicStinger>& stinger : stingers)
    {
        stinger->Delete();
        if (FindStinger(io_list, stinger.Get()) != io_list.end())
            RemoveStinger(io_self, io_list, stinger.Get());
    }
}

void MusicAwareCore::AppendStingerCopies(const std::vector<CSmartPtr<IZMusicStinger>>& in_list, IZObject& io_target)
{
    IMusicStingerAware* pTarget = io_target.GetMusicStingerAware();
    if (!pTarget)
        return;
    // The source may be the target's own list.
    const std::vector<CSmartPtr<IZMusicStinger>> stingers = in_list;
    for (const CSmartPtr<IZMusicStinger>& stinger : stingers)
        if (const CSmartPtr<IZObject> copy = Duplicate(stinger.Get(), io_target))
            pTarget->AddStinger(copy.Get(), 0xFFFFFFFFu);
}

void MusicAwareCore::ReleaseStingers(IZObject& io_self, std::vector<CSmartPtr<IZMusicStinger>>& io_list)
{
    for (const CSmartPtr<IZMusicStinger>& stinger : io_list)
        if (stinger->GetOwner() == &io_self)
            stinger->SetOwner(nullptr);
    io_list.clear();
}

const ROString& MusicAwareCore::GroupName()
{
    static const ROString s_name("SwitchGroupOrStateGroup");
    return s_name;
}

const ROString& MusicAwareCore::DefaultName()
{
    static const ROString s_name("DefaultSwitchOrState");
    return s_name;
}

GUID MusicAwareCore::ReferenceTarget(const IZObject& in_self, const ROString& in_name)
{
    CSmartPtr<IObjectReference> ref;
    in_self.GetReference(ref, PropertyDescriptor(GUID{}, in_name));
    return ref ? ref->GetTargetGuid() : GUID{};
}

CStdStr<wchar_t> MusicAwareCore::ReferenceTargetName(const IZObject& in_self, const ROString& in_name)
{
    CSmartPtr<IObjectReference> ref;
    in_self.GetReference(ref, PropertyDescriptor(GUID{}, in_name));
    return ref ? ref->GetTargetName() : CStdStr<wchar_t>();
}

void MusicAwareCore::OnSwitchReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_new)
{
    if (in_key.name == GroupName())
    {
        if (MixinUndo::IsBusy() || IsObjectLoading(io_self))
            return;
        const CSmartPtr<IZObject> group = Lookup(in_new);
        if (group && group->GetType() == ZObjectType_StateGroup)
        {
            for (IZObject* pState : group->GetChildList())
                if (IsNoneState(pState->GetName()))
                {
                    io_self.SetReference(PropertyDescriptor(GUID{}, DefaultName()), pState->GetGuid(),
                                         CStdStr<wchar_t>());
                    break;
                }
        }
        SwitchNotify::FireSwitchNotification(SwitchNotify::rosSwitchGroup, &io_self);
    }
    else if (in_key.name == DefaultName())
    {
        SwitchNotify::FireSwitchNotification(SwitchNotify::rosDefaultSwitch, &io_self);
    }
}

void MusicAwareCore::CopySwitchProperties(IZObject& io_self, IZObject* in_pTarget)
{
    if (!in_pTarget)
        return;
    const GUID group = ReferenceTarget(io_self, GroupName());
    if (group == GUID{} || !Lookup(group))
        return;
    in_pTarget->SetReference(PropertyDescriptor(GUID{}, GroupName()), group, CStdStr<wchar_t>());
    const GUID value = ReferenceTarget(io_self, DefaultName());
    if (!(value == GUID{}) && Lookup(value))
        in_pTarget->SetReference(PropertyDescriptor(GUID{}, DefaultName()), value, CStdStr<wchar_t>());
}
