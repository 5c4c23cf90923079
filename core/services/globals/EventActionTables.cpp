#include "core/services/globals/EventActionTables.h"

#include <map>
#include <utility>

#include "core/services/constants/PropNames.h"

using namespace ZEventActionEnum;

namespace
{
using Pair = std::pair<ZEventActionType, ZEventActionScope>;

const wchar_t* const k_typeNames[] = {
    L"None",          L"Play",       L"Stop",          L"Mute",         L"UnMute",          L"Pause",
    L"Resume",        L"ChangeBusVolume", L"ChangeVolume", L"ChangePitch", L"ResetBusVolume", L"ResetVolume",
    L"ResetPitch",    L"UseState",   L"UnUseState",    L"SetState",     L"SetSwitch",       L"BypassFX",
    L"UnBypassFX",    L"ChangeLPF",  L"ResetLPF",      L"ChangeHPF",    L"ResetHPF",        L"ResetBypassFX",
    L"Break",         L"Trigger",    L"Seek",          L"SetGameParameter", L"ResetGameParameter", L"Release",
    L"PlayEvent",     L"ResetPlaylist"};
const wchar_t* const k_scopeNames[] = {L"None", L"One", L"All", L"AllExcept"};

struct Tables
{
    std::map<ZEventActionType, CStdStr<wchar_t>> typeToName;
    std::map<CStdStr<wchar_t>, ZEventActionType> nameToType;
    std::map<ZEventActionScope, CStdStr<wchar_t>> scopeToName;
    std::map<CStdStr<wchar_t>, ZEventActionScope> nameToScope;
    std::map<Pair, std::int32_t> pairToValue;
    std::map<ZEventActionType, EventActionTables::ObjectTypeSet> targets;
    std::map<ZObjectType, EventActionTables::ActionTypeSet> allowedOnType;
    std::map<std::int32_t, ROString> fadeCurves;

    Tables()
    {
        for (int i = 0; i < 32; ++i)
        {
            typeToName[ZEventActionType(i)] = k_typeNames[i];
            nameToType[k_typeNames[i]] = ZEventActionType(i);
        }
        for (int i = 0; i < 4; ++i)
        {
            scopeToName[ZEventActionScope(i)] = k_scopeNames[i];
            nameToScope[k_scopeNames[i]] = ZEventActionScope(i);
        }

        const std::pair<Pair, std::int32_t> pairs[] = {
            {{None, Scope_None}, 0},           {{Play, Scope_One}, 1},
            {{Stop, Scope_One}, 2},            {{Stop, Scope_All}, 3},
            {{Mute, Scope_One}, 4},            {{UnMute, Scope_One}, 5},
            {{UnMute, Scope_All}, 6},          {{Pause, Scope_One}, 7},
            {{Pause, Scope_All}, 8},           {{Resume, Scope_One}, 9},
            {{Resume, Scope_All}, 10},         {{ChangeBusVolume, Scope_One}, 11},
            {{ChangeVolume, Scope_One}, 12},   {{ChangePitch, Scope_One}, 13},
            {{ResetBusVolume, Scope_One}, 14}, {{ResetBusVolume, Scope_All}, 15},
            {{ResetVolume, Scope_One}, 16},    {{ResetVolume, Scope_All}, 17},
            {{ResetPitch, Scope_One}, 18},     {{ResetPitch, Scope_All}, 19},
            {{UseState, Scope_One}, 20},       {{UnUseState, Scope_One}, 21},
            {{SetState, Scope_One}, 22},       {{SetSwitch, Scope_One}, 23},
            {{BypassFX, Scope_One}, 24},       {{UnBypassFX, Scope_One}, 25},
            {{ChangeLPF, Scope_One}, 26},      {{ResetLPF, Scope_One}, 27},
            {{ResetLPF, Scope_All}, 28},       {{ChangeHPF, Scope_One}, 29},
            {{ResetHPF, Scope_One}, 30},       {{ResetHPF, Scope_All}, 31},
            {{ResetBypassFX, Scope_One}, 32},  {{ResetBypassFX, Scope_All}, 33},
            {{Break, Scope_One}, 34},          {{Trigger, Scope_One}, 35},
            {{Seek, Scope_One}, 36},           {{Seek, Scope_All}, 37},
            {{SetGameParameter, Scope_One}, 38}, {{ResetGameParameter, Scope_One}, 39},
            {{Release, Scope_One}, 40},        {{PlayEvent, Scope_One}, 41},
            {{ResetPlaylist, Scope_One}, 42},
        };
        for (const auto& entry : pairs)
            pairToValue.insert(entry);

        const ZObjectType playable[] = {ZObjectType_RandomSequenceContainer, ZObjectType_SwitchContainer,
                                        ZObjectType_BlendContainer, ZObjectType_Sound,
                                        ZObjectType_MusicSwitchContainer, ZObjectType_MusicPlaylistContainer,
                                        ZObjectType_MusicSegment};
        const EventActionTables::ObjectTypeSet stopLike = {ZObjectType_ActorMixer, ZObjectType_RandomSequenceContainer,
                                            ZObjectType_SwitchContainer, ZObjectType_BlendContainer,
                                            ZObjectType_Sound, ZObjectType_Bus, ZObjectType_AuxBus,
                                            ZObjectType_MusicSwitchContainer, ZObjectType_MusicPlaylistContainer,
                                            ZObjectType_MusicSegment};
        EventActionTables::ObjectTypeSet withTrack = stopLike;
        withTrack.insert(ZObjectType_MusicTrack);
        const EventActionTables::ObjectTypeSet pitch = {ZObjectType_ActorMixer, ZObjectType_RandomSequenceContainer,
                                                        ZObjectType_SwitchContainer, ZObjectType_BlendContainer,
                                                        ZObjectType_Sound, ZObjectType_Bus, ZObjectType_AuxBus};
        EventActionTables::ObjectTypeSet seek = pitch;
        seek.insert({ZObjectType_MusicSwitchContainer, ZObjectType_MusicSegment});

        targets[Play] = EventActionTables::ObjectTypeSet(std::begin(playable), std::end(playable));
        for (ZEventActionType type : {Stop, Pause, Resume, Break})
            targets[type] = stopLike;
        for (ZEventActionType type : {Mute, UnMute, ChangeVolume, ResetVolume, UseState, UnUseState, BypassFX,
                                      UnBypassFX, ResetBypassFX, ChangeLPF, ResetLPF, ChangeHPF, ResetHPF, Release})
            targets[type] = withTrack;
        targets[ChangePitch] = pitch;
        targets[ResetPitch] = pitch;
        targets[ChangeBusVolume] = {ZObjectType_Bus, ZObjectType_AuxBus};
        targets[ResetBusVolume] = {ZObjectType_Bus, ZObjectType_AuxBus};
        targets[Seek] = seek;
        targets[SetState] = {ZObjectType_State};
        targets[SetSwitch] = {ZObjectType_Switch};
        targets[Trigger] = {ZObjectType_Trigger};
        targets[SetGameParameter] = {ZObjectType_GameParameter};
        targets[ResetGameParameter] = {ZObjectType_GameParameter};
        targets[PlayEvent] = {ZObjectType_Event};
        targets[ResetPlaylist] = {ZObjectType_RandomSequenceContainer};

        for (const auto& [type, objectTypes] : targets)
            for (ZObjectType objectType : objectTypes)
                allowedOnType[objectType].insert(type);

        for (std::int32_t value : {1, 5, 6, 9, 10, 11, 12, 13, 26, 29, 38})
            fadeCurves[value] = PropNames::FadeInCurve;
        for (std::int32_t value : {2, 3, 4, 7, 8, 14, 15, 16, 17, 18, 19, 27, 28, 30, 31, 39})
            fadeCurves[value] = PropNames::FadeOutCurve;
    }

};

const Tables& GetTables()
{
    static const Tables s_tables;
    return s_tables;
}

// The inverse of the pair table, built from it on first use.
const std::map<std::int32_t, Pair>& GetValueToPair()
{
    static const std::map<std::int32_t, Pair> s_valueToPair = [] {
        std::map<std::int32_t, Pair> inverse;
        for (const auto& [pair, value] : GetTables().pairToValue)
            inverse.emplace(value, pair);
        return inverse;
    }();
    return s_valueToPair;
}

// Built during the library's start, as the other constant tables.
[[maybe_unused]] const Tables& s_builtAtStart = GetTables();
} // namespace

CStdStr<wchar_t> EventActionTables::GetTypeName(ZEventActionType in_type)
{
    auto it = GetTables().typeToName.find(in_type);
    return it == GetTables().typeToName.end() ? CStdStr<wchar_t>() : it->second;
}

CStdStr<wchar_t> EventActionTables::GetScopeName(ZEventActionScope in_scope)
{
    auto it = GetTables().scopeToName.find(in_scope);
    return it == GetTables().scopeToName.end() ? CStdStr<wchar_t>() : it->second;
}

std::int32_t EventActionTables::GetTypeFromName(const CStdStr<wchar_t>& in_name)
{
    auto it = GetTables().nameToType.find(in_name);
    return it == GetTables().nameToType.end() ? -1 : it->second;
}

std::int32_t EventActionTables::GetScopeFromName(const CStdStr<wchar_t>& in_name)
{
    auto it = GetTables().nameToScope.find(in_name);
    return it == GetTables().nameToScope.end() ? -1 : it->second;
}

std::int32_t EventActionTables::GetActionValue(ZEventActionType in_type, ZEventActionScope in_scope)
{
    auto it = GetTables().pairToValue.find({in_type, in_scope});
    return it == GetTables().pairToValue.end() ? 0 : it->second;
}

void EventActionTables::GetTypeAndScope(std::int32_t in_value, ZEventActionType& out_type,
                                        ZEventActionScope& out_scope)
{
    auto it = GetValueToPair().find(in_value);
    out_type = it == GetValueToPair().end() ? None : it->second.first;
    out_scope = it == GetValueToPair().end() ? Scope_None : it->second.second;
}

bool EventActionTables::GetDefaultScope(ZEventActionType in_type, ZEventActionScope& out_scope)
{
    auto it = GetTables().pairToValue.lower_bound({in_type, Scope_None});
    if (it == GetTables().pairToValue.end() || it->first.first != in_type)
        return false;
    out_scope = it->first.second;
    return true;
}

const EventActionTables::ObjectTypeSet& EventActionTables::GetAllowedTargets(ZEventActionType in_type)
{
    static const ObjectTypeSet s_none;
    auto it = GetTables().targets.find(in_type);
    return it == GetTables().targets.end() ? s_none : it->second;
}

const EventActionTables::ActionTypeSet& EventActionTables::GetAllowedActionTypes(ZObjectType in_objectType)
{
    static const ActionTypeSet s_none;
    auto it = GetTables().allowedOnType.find(in_objectType);
    return it == GetTables().allowedOnType.end() ? s_none : it->second;
}

bool EventActionTables::GetDefaultActionType(ZObjectType in_objectType, ZEventActionType& out_type)
{
    const ActionTypeSet& types = GetAllowedActionTypes(in_objectType);
    if (types.empty())
        return false;
    out_type = *types.begin();
    return true;
}

bool EventActionTables::IsActionValueValid(std::int32_t in_value, ZObjectType in_objectType)
{
    ZEventActionType type;
    ZEventActionScope scope;
    GetTypeAndScope(in_value, type, scope);
    return GetAllowedActionTypes(in_objectType).count(type) != 0;
}

ROString EventActionTables::GetFadeCurveProperty(std::int32_t in_value)
{
    auto it = GetTables().fadeCurves.find(in_value);
    return it == GetTables().fadeCurves.end() ? ROString() : it->second;
}
