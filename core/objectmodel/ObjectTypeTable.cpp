#include "core/objectmodel/ObjectTypeTable.h"

#include <array>

namespace
{
using T = ZObjectTypeInfo;
constexpr std::int32_t own = T::kCategoryOwn;
constexpr std::int32_t par = T::kCategoryParent;
constexpr std::int8_t shr = T::kShortIdModeBySharing;

// code, name, class, class number, category, short-id mode, base type, flavour
const ZObjectTypeInfo kRows[] = {
    {ZObjectType_Project, L"Project", "ZProject", 3, 0, 0, ZObjectType_Project, 1},
    {ZObjectType_WorkUnit, L"WorkUnit", "ZWorkUnit", 25, own, 0, ZObjectType_WorkUnit, 1},
    {ZObjectType_Folder, L"Folder", "ZVirtualFolder", 2, own, 1, ZObjectType_Folder, 1},
    {ZObjectType_ActorMixer, L"ActorMixer", "ZActorMixer", 8, 2, 1, ZObjectType_ActorMixer, 1},
    {ZObjectType_RandomSequenceContainer, L"RandomSequenceContainer", "ZRndSeqContainer", 9, 2, 1,
     ZObjectType_RandomSequenceContainer, 1},
    {ZObjectType_SwitchContainer, L"SwitchContainer", "ZSwitchContainer", 10, 2, 1, ZObjectType_SwitchContainer, 1},
    {ZObjectType_BlendContainer, L"BlendContainer", "ZLayerContainer", 29, 2, 1, ZObjectType_BlendContainer, 1},
    {ZObjectType_AudioFileSource, L"AudioFileSource", "ZAudioSource", 0, par, 0, ZObjectType_AudioFileSource, 1},
    {ZObjectType_Sound, L"Sound", "ZSound", 1, 2, 1, ZObjectType_Sound, 1},
    {ZObjectType_Event, L"Event", "ZEvent", 4, 3, 2, ZObjectType_Event, 1},
    {ZObjectType_Action, L"Action", "ZEventAction", 5, 3, 1, ZObjectType_Action, 1},
    {ZObjectType_SwitchGroup, L"SwitchGroup", "ZSwitchGroup", 19, 4, 2, ZObjectType_SwitchGroup, 0},
    {ZObjectType_Switch, L"Switch", "ZSwitch", 20, 4, 3, ZObjectType_Switch, 0},
    {ZObjectType_StateGroup, L"StateGroup", "ZStateGroup", 7, 5, 2, ZObjectType_StateGroup, 0},
    {ZObjectType_State, L"State", "ZState", 6, 5, 3, ZObjectType_State, 0},
    {ZObjectType_SourcePlugin, L"SourcePlugin", "ZSourcePlugin", 16, 2, 1, ZObjectType_SourcePlugin, 1},
    {ZObjectType_Effect, L"Effect", "ZEffectPlugin", 17, 8, shr, ZObjectType_Effect, 1},
    {ZObjectType_SoundBank, L"SoundBank", "ZSoundBank", 18, 6, 2, ZObjectType_SoundBank, 1},
    {ZObjectType_Bus, L"Bus", "ZBus", 21, 1, 2, ZObjectType_Bus, 1},
    {ZObjectType_AuxBus, L"AuxBus", "ZAuxBus", 61, 1, 2, ZObjectType_Bus, 1},
    {ZObjectType_RTPC, L"RTPC", "ZParamControl", 22, 0, 1, ZObjectType_RTPC, 0},
    {ZObjectType_GameParameter, L"GameParameter", "ZGameParameter", 23, 7, 2, ZObjectType_GameParameter, 0},
    {ZObjectType_ObjectSettingAssoc, nullptr, "ZObjectSettingAssoc", 24, 0, 0, ZObjectType_ObjectSettingAssoc, 1},
    {ZObjectType_PlaybenchSession, L"PlaybenchSession", "ZPlaybenchSession", 26, 10, 0, ZObjectType_PlaybenchSession,
     0},
    {ZObjectType_Modifier, L"Modifier", "Modifier", 15, 0, 0, ZObjectType_Modifier, 0},
    {ZObjectType_Path2D, L"Path2D", "Z2DPath", 11, 0, 0, ZObjectType_Path2D, 0},
    {ZObjectType_Position, L"Position", "ZPosition", 12, 0, 0, ZObjectType_Position, 1},
    {ZObjectType_Curve, L"Curve", "ZDataCurve", 14, 0, 0, ZObjectType_Curve, 0},
    {ZObjectType_MusicSwitchContainer, L"MusicSwitchContainer", "ZMusicSwitchContainer", 35, 12, 1,
     ZObjectType_MusicSwitchContainer, 1},
    {ZObjectType_MusicPlaylistContainer, L"MusicPlaylistContainer", "ZMusicRndSeqContainer", 34, 12, 1,
     ZObjectType_MusicPlaylistContainer, 1},
    {ZObjectType_MusicSegment, L"MusicSegment", "ZMusicSegment", 27, 12, 1, ZObjectType_MusicSegment, 1},
    {ZObjectType_MusicTrack, L"MusicTrack", "ZMusicTrack", 28, 12, 1, ZObjectType_MusicTrack, 1},
    {ZObjectType_MusicPlaylistItem, L"MusicPlaylistItem", "ZMusicPlaylistItem", 36, 12, 1,
     ZObjectType_MusicPlaylistItem, 1},
    {ZObjectType_BlendTrack, L"BlendTrack", "ZLayer", 30, 2, 1, ZObjectType_BlendTrack, 0},
    {ZObjectType_LayerAssoc, nullptr, "ZLayerAssoc", 31, 0, 0, ZObjectType_LayerAssoc, 1},
    {ZObjectType_Query, L"Query", "ZQuery", 32, 11, 0, ZObjectType_Query, 0},
    {ZObjectType_SearchCriteria, L"SearchCriteria", "ZSearchCriteria", 33, 0, 0, ZObjectType_SearchCriteria, 0},
    {ZObjectType_MusicTransition, L"MusicTransition", "ZMusicTransition", 37, 12, 0, ZObjectType_MusicTransition, 1},
    {ZObjectType_MusicStinger, L"MusicStinger", "ZMusicStinger", 38, 0, 0, ZObjectType_MusicStinger, 1},
    {ZObjectType_MusicFade, L"MusicFade", "ZMusicFade", 39, 12, 0, ZObjectType_MusicFade, 1},
    {ZObjectType_Trigger, L"Trigger", "ZTrigger", 40, 13, 2, ZObjectType_Trigger, 0},
    {ZObjectType_Attenuation, L"Attenuation", "ZAttenuation", 41, 14, 1, ZObjectType_Attenuation, 1},
    {ZObjectType_Panner, L"Panner", "ZPanner", 42, 0, 0, ZObjectType_Panner, 0},
    {ZObjectType_ConversionPlugin, L"ConversionPlugin", "ZConversionPlugin", 43, 0, 0, ZObjectType_ConversionPlugin,
     0},
    {ZObjectType_DialogueEvent, L"DialogueEvent", "ZDialogueEvent", 46, 15, 2, ZObjectType_DialogueEvent, 1},
    {ZObjectType_UserProjectSettings, L"UserProjectSettings", "ZUserProjectSettings", 51, 0, 0,
     ZObjectType_UserProjectSettings, 1},
    {ZObjectType_PluginInnerObject, L"PluginInnerObject", "ZPluginInnerObject", 52, 0, 0,
     ZObjectType_PluginInnerObject, 0},
    {ZObjectType_MixingSession, L"MixingSession", "ZMixingSession", 53, 16, 0, ZObjectType_MixingSession, 0},
    {ZObjectType_PluginMediaSource, L"PluginMediaSource", "ZPluginMediaSource", 54, 8, 0,
     ZObjectType_PluginMediaSource, 1},
    {ZObjectType_Conversion, L"Conversion", "ZConversion", 55, 17, 2, ZObjectType_Conversion, 1},
    {ZObjectType_ExternalSourceFile, nullptr, "ZExternalSourceFile", 56, 0, 0, ZObjectType_ExternalSourceFile, 1},
    {ZObjectType_ExternalSource, L"ExternalSource", "ZExternalSource", 57, 2, 5, ZObjectType_ExternalSource, 1},
    {ZObjectType_MusicTrackSequence, L"MusicTrackSequence", "ZMusicTrackSequence", 58, 12, 0,
     ZObjectType_MusicTrackSequence, 1},
    {ZObjectType_MusicCue, L"MusicCue", "ZMusicCue", 59, 12, 4, ZObjectType_MusicCue, 1},
    {ZObjectType_MusicClip, L"MusicClip", "ZMusicClip", 60, 12, 0, ZObjectType_MusicClip, 1},
    {ZObjectType_MusicClipMidi, L"MusicClipMidi", "ZMusicClipMidi", 62, 12, 0, ZObjectType_MusicClipMidi, 1},
    {ZObjectType_MidiParameter, L"MidiParameter", "ZMidiParameter", 63, 7, 2, ZObjectType_GameParameter, 0},
    {ZObjectType_ModulatorLfo, L"ModulatorLfo", "ZModulatorLfo", 64, 18, 1, ZObjectType_ModulatorLfo, 1},
    {ZObjectType_ModulatorEnvelope, L"ModulatorEnvelope", "ZModulatorEnvelope", 65, 18, 1, ZObjectType_ModulatorLfo,
     1},
    {ZObjectType_ControlSurfaceSession, L"ControlSurfaceSession", "ZControlSurfaceSession", 66, 19, 0,
     ZObjectType_ControlSurfaceSession, 0},
    {ZObjectType_ControlSurfaceBindingGroup, L"ControlSurfaceBindingGroup", "ZControlSurfaceBindingGroup", 68, 19, 0,
     ZObjectType_ControlSurfaceBindingGroup, 0},
    {ZObjectType_ControlSurfaceBinding, L"ControlSurfaceBinding", "ZControlSurfaceBinding", 67, 19, 0,
     ZObjectType_ControlSurfaceBinding, 0},
    {ZObjectType_Platform, L"Platform", "ZPlatform", 69, 0, 0, ZObjectType_Platform, 1},
    {ZObjectType_UserPreferences, L"UserPreferences", "ZUserPreferences", 70, 0, 0, ZObjectType_UserPreferences, 1},
    {ZObjectType_AudioDevice, L"AudioDevice", "ZAudioDevicePlugin", 71, 20, shr, ZObjectType_AudioDevice, 1},
    {ZObjectType_AcousticTexture, L"AcousticTexture", "ZAcousticTexture", 72, 21, 2, ZObjectType_AcousticTexture, 1},
    {ZObjectType_MultiObject, nullptr, "ZMultiObject", 74, 0, 0, ZObjectType_MultiObject, 1},
    {ZObjectType_Language, L"Language", "ZLanguage", 75, 0, 2, ZObjectType_Language, 1},
    {ZObjectType_EventActionException, L"EventActionException", "ZEventActionException", 76, 3, 0,
     ZObjectType_EventActionException, 0},
    {ZObjectType_ModulatorTime, L"ModulatorTime", "ZModulatorTime", 78, 18, 1, ZObjectType_ModulatorTime, 1},
    {ZObjectType_MusicEventCue, L"MusicEventCue", "ZMusicEventCue", 77, 12, 1, ZObjectType_MusicEventCue, 1},
    {ZObjectType_CustomState, L"CustomState", "ZCustomState", 79, 0, 1, ZObjectType_CustomState, 0},
    {ZObjectType_MidiFileSource, L"MidiFileSource", "ZMidiSource", 80, 12, 1, ZObjectType_MidiFileSource, 1},
};

struct Index
{
    std::array<const ZObjectTypeInfo*, kZObjectTypeLast + 1> rows{};
    Index()
    {
        for (const ZObjectTypeInfo& row : kRows)
            rows[static_cast<std::size_t>(row.type)] = &row;
    }
};
} // namespace

const ZObjectTypeInfo* GetZObjectTypeInfo(std::int32_t in_type)
{
    static const Index s_index;
    if (in_type <= 0 || in_type > kZObjectTypeLast)
        return nullptr;
    return s_index.rows[static_cast<std::size_t>(in_type)];
}

int GetShortIdModeOfType(ZObjectType in_type, std::uint32_t in_creationFlags)
{
    const ZObjectTypeInfo* pInfo = GetZObjectTypeInfo(in_type);
    if (!pInfo)
        return 0;
    if (pInfo->shortIdMode == ZObjectTypeInfo::kShortIdModeBySharing)
        return (in_creationFlags & 0x2u) ? 1 : 2;
    return pInfo->shortIdMode;
}

bool ZObjectHelpers::IsObjectTypeObsolete(ZObjectType in_type)
{
    return in_type == 46 || in_type == 47 || in_type == 48;
}
