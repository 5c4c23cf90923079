#include "core/objectmodel/ZObjectFactory.h"

#include <map>
#include <string>
#include <string_view>

#include "base/strings/Utf8.h"
#include "base/strings/Utf8NameMap.h"

#include "core/objectmodel/ClassInformation.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZMultiObject.h"
#include "core/objectmodel/ZStandInObject.h"
#include "core/objects/containers/ZActorMixer.h"
#include "core/objects/containers/ZLayer.h"
#include "core/objects/containers/ZLayerAssoc.h"
#include "core/objects/containers/ZLayerContainer.h"
#include "core/objects/associations/ZObjectSettingAssoc.h"
#include "core/objects/busses/ZAuxBus.h"
#include "core/objects/busses/ZBus.h"
#include "core/objects/containers/ZRndSeqContainer.h"
#include "core/objects/containers/ZSwitchContainer.h"
#include "core/objects/controlsurface/ZControlSurfaceBinding.h"
#include "core/objects/controlsurface/ZControlSurfaceBindingGroup.h"
#include "core/objects/controlsurface/ZControlSurfaceSession.h"
#include "core/objects/conversion/ZConversion.h"
#include "core/objects/conversion/ZConversionPlugin.h"
#include "core/objects/media/ZSound.h"
#include "core/objects/gamesyncs/ZParamControl.h"
#include "core/objects/gamesyncs/ZEvent.h"
#include "core/objects/gamesyncs/ZEventAction.h"
#include "core/objects/gamesyncs/ZEventActionException.h"
#include "core/objects/gamesyncs/ZGameParameter.h"
#include "core/objects/gamesyncs/ZMidiParameter.h"
#include "core/objects/gamesyncs/ZCustomState.h"
#include "core/objects/gamesyncs/ZDialogueEvent.h"
#include "core/objects/gamesyncs/ZLanguage.h"
#include "core/objects/gamesyncs/ZState.h"
#include "core/objects/gamesyncs/ZStateGroup.h"
#include "core/objects/gamesyncs/ZSwitch.h"
#include "core/objects/gamesyncs/ZSwitchGroup.h"
#include "core/objects/gamesyncs/ZTrigger.h"
#include "core/objects/media/ZAudioSource.h"
#include "core/objects/media/ZExternalSource.h"
#include "core/objects/media/ZExternalSourceFile.h"
#include "core/objects/media/ZMidiSource.h"
#include "core/objects/mixing/ZMixingSession.h"
#include "core/objects/modulators/ZModulatorEnvelope.h"
#include "core/objects/modulators/ZModulatorLfo.h"
#include "core/objects/modulators/ZModulatorTime.h"
#include "core/objects/music/ZMusicClip.h"
#include "core/objects/music/ZMusicClipMidi.h"
#include "core/objects/music/ZMusicCue.h"
#include "core/objects/music/ZMusicEventCue.h"
#include "core/objects/music/ZMusicFade.h"
#include "core/objects/music/ZMusicPlaylistItem.h"
#include "core/objects/music/ZMusicRndSeqContainer.h"
#include "core/objects/music/ZMusicSegment.h"
#include "core/objects/music/ZMusicStinger.h"
#include "core/objects/music/ZMusicSwitchContainer.h"
#include "core/objects/music/ZMusicTrack.h"
#include "core/objects/music/ZMusicTrackSequence.h"
#include "core/objects/music/ZMusicTransition.h"
#include "core/objects/plugins/ZAudioDevicePlugin.h"
#include "core/objects/plugins/ZEffectPlugin.h"
#include "core/objects/plugins/ZPluginInnerObject.h"
#include "core/objects/plugins/ZPluginMediaSource.h"
#include "core/objects/plugins/ZSourcePlugin.h"
#include "core/objects/modifiers/Modifier.h"
#include "core/objects/project/ZPlaybenchSession.h"
#include "core/objects/project/ZQuery.h"
#include "core/objects/project/ZSearchCriteria.h"
#include "core/objects/project/ZSoundBank.h"
#include "core/objects/project/ZUserPreferences.h"
#include "core/objects/project/ZUserProjectSettings.h"
#include "core/objects/project/ZVirtualFolder.h"
#include "core/objects/project/ZWorkUnit.h"
#include "core/objects/spatial/Z2DPath.h"
#include "core/objects/spatial/ZAcousticTexture.h"
#include "core/objects/spatial/ZAttenuation.h"
#include "core/objects/spatial/ZDataCurve.h"
#include "core/objects/spatial/ZPanner.h"
#include "core/objects/spatial/ZPosition.h"
#include "core/project/ZPlatform.h"
#include "core/project/ZProject.h"

namespace
{
const std::map<std::wstring, ZObjectType>& NameTable()
{
    static const std::map<std::wstring, ZObjectType> s_table = [] {
        std::map<std::wstring, ZObjectType> table;
        for (std::int32_t code = 1; code <= kZObjectTypeLast; ++code)
        {
            CStdStr<wchar_t> name;
            if (ZObjectFactory::ObjectTypeToString(static_cast<ZObjectType>(code), name))
                table.emplace(std::wstring(name.c_str(), name.size()), static_cast<ZObjectType>(code));
        }
        return table;
    }();
    return s_table;
}

// The named types by the UTF-8 form of their names, which element names are compared with as
// the document holds them.
const za::Utf8NameMap<ZObjectType>& Utf8NameTable()
{
    static const za::Utf8NameMap<ZObjectType> s_table = [] {
        za::Utf8NameMap<ZObjectType> table;
        for (const auto& [name, type] : NameTable())
        {
            std::string utf8;
            if (za::Utf8OfWideForm(name, utf8))
                table.emplace(std::move(utf8), type);
        }
        return table;
    }();
    return s_table;
}
} // namespace

IZObject* IPersistableFactory::CreatePersistableUtf8(const char* in_szElementName, std::uint32_t in_creationFlags)
{
    return CreatePersistable(CStdStr<wchar_t>(za::Utf8ToWide(in_szElementName ? in_szElementName : "")),
                             in_creationFlags);
}

IZObject* ZObjectFactory::CreatePersistableUtf8(const char* in_szElementName, std::uint32_t in_creationFlags)
{
    return CreateObject(Utf8ToObjectType(in_szElementName), in_creationFlags);
}

IZObject* ZObjectFactory::CreatePersistable(const CStdStr<wchar_t>& in_elementName, std::uint32_t in_creationFlags)
{
    return CreateObject(StringToObjectType(in_elementName), in_creationFlags);
}

IZObject* ZObjectFactory::CreateObject(ZObjectType in_type, std::uint32_t in_creationFlags)
{
    const ZObjectTypeInfo* pInfo = GetZObjectTypeInfo(in_type);
    if (!pInfo)
        return nullptr;
    if (in_type == ZObjectType_SourcePlugin || in_type == ZObjectType_Panner)
        in_creationFlags |= 0x2u;
    switch (in_type)
    {
    case ZObjectType_Project:
        return new ZProject(in_creationFlags);
    case ZObjectType_Modifier:
        return new Modifier(in_creationFlags);
    case ZObjectType_WorkUnit:
        return new ZWorkUnit(in_creationFlags);
    case ZObjectType_Folder:
        return new ZVirtualFolder(in_creationFlags);
    case ZObjectType_ActorMixer:
        return new ZActorMixer(in_creationFlags);
    case ZObjectType_RandomSequenceContainer:
        return new ZRndSeqContainer(in_creationFlags);
    case ZObjectType_Sound:
        return new ZSound(in_creationFlags);
    case ZObjectType_SwitchContainer:
        return new ZSwitchContainer(in_creationFlags);
    case ZObjectType_BlendContainer:
        return new ZLayerContainer(in_creationFlags);
    case ZObjectType_ObjectSettingAssoc:
        return new ZObjectSettingAssoc(in_creationFlags);
    case ZObjectType_BlendTrack:
        return new ZLayer(in_creationFlags);
    case ZObjectType_LayerAssoc:
        return new ZLayerAssoc(in_creationFlags);
    case ZObjectType_MultiObject:
        return new ZMultiObject(in_creationFlags);
    case ZObjectType_GameParameter:
        return new ZGameParameter(in_creationFlags);
    case ZObjectType_MidiParameter:
        return new ZMidiParameter(in_creationFlags);
    case ZObjectType_Event:
        return new ZEvent(in_creationFlags);
    case ZObjectType_Action:
        return new ZEventAction(in_creationFlags);
    case ZObjectType_EventActionException:
        return new ZEventActionException(in_creationFlags);
    case ZObjectType_Curve:
        return new ZDataCurve(in_creationFlags);
    case ZObjectType_Platform:
        return new ZPlatform(in_creationFlags);
    case ZObjectType_SoundBank:
        return new ZSoundBank(in_creationFlags);
    case ZObjectType_PlaybenchSession:
        return new ZPlaybenchSession(in_creationFlags);
    case ZObjectType_Query:
        return new ZQuery(in_creationFlags);
    case ZObjectType_SearchCriteria:
        return new ZSearchCriteria(in_creationFlags);
    case ZObjectType_UserProjectSettings:
        return new ZUserProjectSettings(in_creationFlags);
    case ZObjectType_UserPreferences:
        return new ZUserPreferences(in_creationFlags);
    // States, custom states, dialogue events and languages.
    case ZObjectType_StateGroup:
        return new ZStateGroup(in_creationFlags);
    case ZObjectType_State:
        return new ZState(in_creationFlags);
    case ZObjectType_CustomState:
        return new ZCustomState(in_creationFlags);
    case ZObjectType_DialogueEvent:
        return new ZDialogueEvent(in_creationFlags);
    case ZObjectType_Language:
        return new ZLanguage(in_creationFlags);
    // Parameter controls.
    case ZObjectType_RTPC:
        return new ZParamControl(in_creationFlags);
    // Paths, positions, panners and attenuations.
    case ZObjectType_Path2D:
        return new Z2DPath(in_creationFlags);
    case ZObjectType_Position:
        return new ZPosition(in_creationFlags);
    case ZObjectType_Panner:
        return new ZPanner(in_creationFlags);
    case ZObjectType_Attenuation:
        return new ZAttenuation(in_creationFlags);
    // Switch groups, switches and triggers.
    case ZObjectType_SwitchGroup:
        return new ZSwitchGroup(in_creationFlags);
    case ZObjectType_Switch:
        return new ZSwitch(in_creationFlags);
    case ZObjectType_Trigger:
        return new ZTrigger(in_creationFlags);
    // Modulators and acoustic textures.
    case ZObjectType_ModulatorLfo:
        return new ZModulatorLfo(in_creationFlags);
    case ZObjectType_ModulatorEnvelope:
        return new ZModulatorEnvelope(in_creationFlags);
    case ZObjectType_ModulatorTime:
        return new ZModulatorTime(in_creationFlags);
    case ZObjectType_AcousticTexture:
        return new ZAcousticTexture(in_creationFlags);
    // Interactive music.
    case ZObjectType_MusicSwitchContainer:
        return new ZMusicSwitchContainer(in_creationFlags);
    case ZObjectType_MusicPlaylistContainer:
        return new ZMusicRndSeqContainer(in_creationFlags);
    case ZObjectType_MusicSegment:
        return new ZMusicSegment(in_creationFlags);
    case ZObjectType_MusicTrack:
        return new ZMusicTrack(in_creationFlags);
    case ZObjectType_MusicPlaylistItem:
        return new ZMusicPlaylistItem(in_creationFlags);
    case ZObjectType_MusicTransition:
        return new ZMusicTransition(in_creationFlags);
    case ZObjectType_MusicStinger:
        return new ZMusicStinger(in_creationFlags);
    case ZObjectType_MusicFade:
        return new ZMusicFade(in_creationFlags);
    case ZObjectType_MusicTrackSequence:
        return new ZMusicTrackSequence(in_creationFlags);
    case ZObjectType_MusicCue:
        return new ZMusicCue(in_creationFlags);
    case ZObjectType_MusicClip:
        return new ZMusicClip(in_creationFlags);
    case ZObjectType_MusicClipMidi:
        return new ZMusicClipMidi(in_creationFlags);
    case ZObjectType_MusicEventCue:
        return new ZMusicEventCue(in_creationFlags);
    // Sources.
    case ZObjectType_AudioFileSource:
        return new ZAudioSource(in_creationFlags);
    case ZObjectType_MidiFileSource:
        return new ZMidiSource(in_creationFlags);
    case ZObjectType_ExternalSource:
        return new ZExternalSource(in_creationFlags);
    case ZObjectType_ExternalSourceFile:
        return new ZExternalSourceFile(in_creationFlags);
    // Plug-in objects.
    case ZObjectType_SourcePlugin:
        return new ZSourcePlugin(in_creationFlags);
    case ZObjectType_Effect:
        return new ZEffectPlugin(in_creationFlags);
    case ZObjectType_AudioDevice:
        return new ZAudioDevicePlugin(in_creationFlags);
    // Busses.
    case ZObjectType_Bus:
        return new ZBus(in_creationFlags);
    case ZObjectType_AuxBus:
        return new ZAuxBus(in_creationFlags);
    // Conversion settings and their plug-ins.
    case ZObjectType_Conversion:
        return new ZConversion(in_creationFlags);
    case ZObjectType_ConversionPlugin:
        return new ZConversionPlugin(in_creationFlags);
    // Control surfaces and mixing sessions.
    case ZObjectType_ControlSurfaceSession:
        return new ZControlSurfaceSession(in_creationFlags);
    case ZObjectType_ControlSurfaceBindingGroup:
        return new ZControlSurfaceBindingGroup(in_creationFlags);
    case ZObjectType_ControlSurfaceBinding:
        return new ZControlSurfaceBinding(in_creationFlags);
    case ZObjectType_MixingSession:
        return new ZMixingSession(in_creationFlags);
    // Plug-in inner objects and media.
    case ZObjectType_PluginInnerObject:
        return new ZPluginInnerObject(in_creationFlags);
    case ZObjectType_PluginMediaSource:
        return new ZPluginMediaSource(in_creationFlags);
    default:
        break;
    }
    if (pInfo->flavour == 0)
        return new ZStandInObject<0>(*pInfo, in_creationFlags);
    return new ZStandInObject<1>(*pInfo, in_creationFlags);
}

ZObjectType ZObjectFactory::StringToObjectType(const CStdStr<wchar_t>& in_name)
{
    const auto& table = NameTable();
    const auto it = table.find(std::wstring(in_name.c_str(), in_name.size()));
    return it == table.end() ? ZObjectType_None : it->second;
}

ZObjectType ZObjectFactory::Utf8ToObjectType(const char* in_szName)
{
    const std::string_view name(in_szName ? in_szName : "");
    const auto& table = Utf8NameTable();
    if (const auto it = table.find(name); it != table.end())
        return it->second;
    // A miss may still be text that is no well-formed UTF-8, whose wide form replaces the
    // ill-formed bytes; the wide table decides it.
    return StringToObjectType(CStdStr<wchar_t>(za::Utf8ToWide(name)));
}

bool ZObjectFactory::ObjectTypeToString(ZObjectType in_type, CStdStr<wchar_t>& out_name)
{
    const ZObjectTypeInfo* pInfo = GetZObjectTypeInfo(in_type);
    if (!pInfo || !pInfo->typeName)
        return false;
    out_name = pInfo->typeName;
    return true;
}

void ZObjectCategories::GetLeafTypes(Category in_category, std::set<ZObjectType>& io_types)
{
    static const std::multimap<Category, ZObjectType> s_leaves = {
        {MasterMixerHierarchy, ZObjectType_Bus},
        {MasterMixerHierarchy, ZObjectType_AuxBus},
        {ActorMixerHierarchy, ZObjectType_Sound},
        {Events, ZObjectType_Event},
        {Switches, ZObjectType_Switch},
        {States, ZObjectType_State},
        {SoundBanks, ZObjectType_SoundBank},
        {GameParameters, ZObjectType_GameParameter},
        {Effects, ZObjectType_Effect},
        {PlaybenchSessions, ZObjectType_PlaybenchSession},
        {Queries, ZObjectType_Query},
        {InteractiveMusicHierarchy, ZObjectType_MusicTrack},
        {Triggers, ZObjectType_Trigger},
        {Attenuations, ZObjectType_Attenuation},
        {DynamicDialogue, ZObjectType_DialogueEvent},
        {MixingSessions, ZObjectType_MixingSession},
        {ConversionSettings, ZObjectType_Conversion},
        {Modulators, ZObjectType_ModulatorLfo},
        {Modulators, ZObjectType_ModulatorEnvelope},
        {Modulators, ZObjectType_ModulatorTime},
        {ControlSurfaceSessions, ZObjectType_ControlSurfaceSession},
        {AudioDevices, ZObjectType_AudioDevice},
        {VirtualAcoustics, ZObjectType_AcousticTexture},
    };
    const auto range = s_leaves.equal_range(in_category);
    for (auto it = range.first; it != range.second; ++it)
        io_types.insert(it->second);
}

namespace
{
void AddAncestorTypes(ZObjectType in_type, std::set<ZObjectType>& io_result)
{
    if (in_type == ZObjectType_WorkUnit || in_type == ZObjectType_Folder)
        return;
    const std::set<ZObjectType> parents = ZObjectHelpers::GetClassInfo(in_type).parentTypes;
    for (ZObjectType parent : parents)
        if (io_result.insert(parent).second)
            AddAncestorTypes(parent, io_result);
}
} // namespace

void ZObjectCategories::GetSupportedObjectTypes(Category in_category, std::set<ZObjectType>& io_types)
{
    std::set<ZObjectType> leaves;
    GetLeafTypes(in_category, leaves);
    io_types.insert(leaves.begin(), leaves.end());
    for (ZObjectType leaf : leaves)
        AddAncestorTypes(leaf, io_types);
}

ZObjectCategories::Category ZObjectCategories::GetZObjectCategory(ZObjectType in_type)
{
    const ZObjectTypeInfo* pInfo = GetZObjectTypeInfo(in_type);
    if (!pInfo || pInfo->category < 0)
        return None;
    return static_cast<Category>(pInfo->category);
}
