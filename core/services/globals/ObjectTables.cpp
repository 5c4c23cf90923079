#include "core/services/globals/ObjectTables.h"

#include <map>

#include "core/objectmodel/ZObjectFactory.h"
#include "core/services/constants/NameConstantInit.h"

namespace EffectSlots
{
ZORRIN_NAME_CONSTANT_INIT const ROString Effect[k_slotCount] = {ROString("Effect0"), ROString("Effect1"),
                                                                ROString("Effect2"), ROString("Effect3")};
ZORRIN_NAME_CONSTANT_INIT const ROString BypassEffect[k_slotCount] = {
    ROString("BypassEffect0"), ROString("BypassEffect1"), ROString("BypassEffect2"), ROString("BypassEffect3")};
ZORRIN_NAME_CONSTANT_INIT const ROString RenderEffect[k_slotCount] = {
    ROString("RenderEffect0"), ROString("RenderEffect1"), ROString("RenderEffect2"), ROString("RenderEffect3")};
} // namespace EffectSlots

namespace
{
struct ActionEntry
{
    const char* szId;
    const wchar_t* szDisplayName;
};

const ActionEntry k_actions[] = {
    {"ToggleMute", L"Mute"},
    {"ToggleSolo", L"Solo"},
    {"Inspect", L"Inspect"},
    {"TransportPlay", L"Play"},
    {"TransportPlayDirectly", L"Play - Bypass properties"},
    {"TransportPlayStop", L"Play/Stop"},
    {"TransportStop", L"Stop"},
    {"Delete", L"Delete"},
    {"Rename", L"Rename"},
    {"PassMidiNote", L"Pass MIDI note"},
    {"PassMidiMessage", L"Pass MIDI message"},
};

std::vector<ROString> Names(std::initializer_list<const char*> in_names)
{
    std::vector<ROString> names;
    for (const char* szName : in_names)
        names.emplace_back(szName);
    return names;
}
} // namespace

const std::vector<ROString>& ObjectActionTable::GetActions()
{
    static const std::vector<ROString> s_ids = [] {
        std::vector<ROString> ids;
        for (const ActionEntry& entry : k_actions)
            ids.emplace_back(entry.szId);
        return ids;
    }();
    return s_ids;
}

bool ObjectActionTable::GetDisplayName(const ROString& in_id, CStdStr<wchar_t>& out_name)
{
    for (const ActionEntry& entry : k_actions)
        if (ROString(entry.szId) == in_id)
        {
            out_name = entry.szDisplayName;
            return true;
        }
    return false;
}

const std::vector<ROString>& StateDefaultProperties::Get(ZObjectType in_type)
{
    static const std::vector<ROString> s_busses = Names({"BusVolume", "Volume", "Pitch", "Lowpass", "Highpass"});
    static const std::vector<ROString> s_auxBusses = Names({"BusVolume"});
    static const std::vector<ROString> s_audio = Names({"Volume", "Pitch", "Lowpass", "Highpass", "MakeUpGain"});
    static const std::vector<ROString> s_music = Names({"Volume", "Lowpass", "Highpass", "MakeUpGain"});
    static const std::vector<ROString> s_none;
    switch (in_type)
    {
    case ZObjectType_Bus:
        return s_busses;
    case ZObjectType_AuxBus:
        return s_auxBusses;
    case ZObjectType_SourcePlugin:
        return s_none;
    default:
        break;
    }
    switch (ZObjectCategories::GetZObjectCategory(in_type))
    {
    case ZObjectCategories::ActorMixerHierarchy:
        return s_audio;
    case ZObjectCategories::InteractiveMusicHierarchy:
        return s_music;
    default:
        return s_none;
    }
}

const std::vector<std::pair<ROString, std::vector<ROString>>>& OverrideGroups::Get()
{
    static const std::vector<std::pair<ROString, std::vector<ROString>>> s_groups = {
        {ROString("OverridePriority"), Names({"Priority", "PriorityDistanceFactor", "PriorityDistanceOffset"})},
        {ROString("IgnoreParentMaxSoundInstance"),
         Names({"UseMaxSoundPerInstance", "MaxSoundPerInstance", "IsGlobalLimit", "MaxReachedBehavior",
                "OverLimitBehavior"})},
        {ROString("OverrideVirtualVoice"), Names({"BelowThresholdBehavior"})},
        {ROString("OverrideClockSettings"), Names({"GridFrequencyPreset", "GridOffsetCustom", "GridOffsetPreset",
                                                   "Tempo", "TimeSignatureLower", "TimeSignatureUpper"})},
        {ROString("OverrideMidiTempo"), Names({"MidiTempoSource"})},
    };
    return s_groups;
}

std::vector<ROString> OverrideGroups::GetGoverned(const ROString& in_switch, ZObjectType in_type)
{
    static const ROString s_clock("OverrideClockSettings");
    if (in_switch == s_clock && in_type == ZObjectType_MusicTrack)
        return {};
    for (const auto& [name, governed] : Get())
        if (name == in_switch)
            return governed;
    return {};
}
