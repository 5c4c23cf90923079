#include "core/repository/helpers/ClassInformationTable.h"

#include <initializer_list>
#include <map>

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
struct Row
{
    ZObjectType type;
    std::initializer_list<int> childTypes;
    std::initializer_list<int> parentTypes;
    bool playable;
    bool playlistEntry;
    bool deletable;
    bool renamable;
};

constexpr bool Y = true;
constexpr bool N = false;

// Work units (2) and folders (3) answer their records themselves, from their category.
const Row kRows[] = {
    {ZObjectType_Project, {}, {}, N, N, N, N},
    {ZObjectType_ActorMixer, {2, 3, 4, 5, 6, 7, 9}, {2, 3, 4}, N, N, Y, Y},
    {ZObjectType_RandomSequenceContainer, {5, 6, 7, 9}, {2, 3, 4, 5, 6, 7}, Y, Y, Y, Y},
    {ZObjectType_SwitchContainer, {5, 6, 7, 9}, {2, 3, 4, 5, 6, 7}, Y, Y, Y, Y},
    {ZObjectType_BlendContainer, {5, 6, 7, 9}, {2, 3, 4, 5, 6, 7}, Y, Y, Y, Y},
    {ZObjectType_AudioFileSource, {}, {9, 16, 32}, N, N, Y, Y},
    {ZObjectType_Sound, {8, 16, 55}, {2, 3, 4, 5, 6, 7}, Y, Y, Y, Y},
    {ZObjectType_Event, {11}, {2, 3}, Y, N, Y, Y},
    {ZObjectType_Action, {72}, {10}, N, N, Y, N},
    {ZObjectType_SwitchGroup, {13}, {2, 3}, N, N, Y, Y},
    {ZObjectType_Switch, {}, {12}, N, N, Y, Y},
    {ZObjectType_StateGroup, {15}, {2, 3}, N, N, Y, Y},
    {ZObjectType_State, {}, {14}, N, N, Y, Y},
    {ZObjectType_SourcePlugin, {8, 52}, {9}, N, N, Y, Y},
    {ZObjectType_Effect, {52}, {2, 3}, N, N, Y, Y},
    {ZObjectType_SoundBank, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_Bus, {2, 3, 19, 20}, {2, 3, 19}, N, N, Y, Y},
    {ZObjectType_AuxBus, {20}, {19, 20}, N, N, Y, Y},
    {ZObjectType_RTPC, {}, {}, N, N, N, N},
    {ZObjectType_GameParameter, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_ObjectSettingAssoc, {}, {}, N, N, Y, N},
    {ZObjectType_PlaybenchSession, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_Modifier, {}, {}, N, N, N, N},
    {ZObjectType_Path2D, {}, {27}, N, N, N, N},
    {ZObjectType_Position, {26}, {}, N, N, N, N},
    {ZObjectType_Curve, {}, {}, N, N, N, N},
    {ZObjectType_MusicSwitchContainer, {3, 29, 30, 31}, {2, 3, 29}, Y, Y, Y, Y},
    {ZObjectType_MusicPlaylistContainer, {31}, {2, 3, 29}, Y, Y, Y, Y},
    {ZObjectType_MusicSegment, {32}, {2, 3, 29, 30}, Y, Y, Y, Y},
    {ZObjectType_MusicTrack, {8, 16, 76}, {31}, N, Y, Y, Y},
    {ZObjectType_MusicPlaylistItem, {33}, {33}, N, N, Y, N},
    {ZObjectType_BlendTrack, {}, {}, N, N, Y, Y},
    {ZObjectType_LayerAssoc, {}, {}, N, N, Y, N},
    {ZObjectType_Query, {37}, {2, 3}, N, N, Y, Y},
    {ZObjectType_SearchCriteria, {37}, {36, 37}, N, N, Y, Y},
    {ZObjectType_MusicTransition, {38}, {38}, N, N, Y, Y},
    {ZObjectType_MusicStinger, {}, {}, N, N, Y, N},
    {ZObjectType_MusicFade, {}, {}, N, N, N, N},
    {ZObjectType_Trigger, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_Attenuation, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_Panner, {}, {2}, N, N, N, N},
    {ZObjectType_ConversionPlugin, {}, {}, N, N, N, N},
    {ZObjectType_DialogueEvent, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_UserProjectSettings, {}, {}, N, N, N, N},
    {ZObjectType_PluginInnerObject, {}, {}, N, N, Y, N},
    {ZObjectType_MixingSession, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_PluginMediaSource, {}, {17}, N, N, N, N},
    {ZObjectType_Conversion, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_ExternalSourceFile, {}, {}, N, N, Y, Y},
    {ZObjectType_ExternalSource, {}, {9}, N, N, Y, Y},
    {ZObjectType_MusicTrackSequence, {}, {}, N, N, Y, N},
    {ZObjectType_MusicCue, {}, {}, N, N, Y, Y},
    {ZObjectType_MusicClip, {}, {}, N, N, Y, N},
    {ZObjectType_MusicClipMidi, {}, {}, N, N, Y, N},
    {ZObjectType_MidiParameter, {}, {2, 3}, N, N, N, N},
    {ZObjectType_ModulatorLfo, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_ModulatorEnvelope, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_ControlSurfaceSession, {64}, {2, 3}, N, N, Y, Y},
    {ZObjectType_ControlSurfaceBindingGroup, {65}, {63}, N, N, Y, Y},
    {ZObjectType_ControlSurfaceBinding, {}, {64}, N, N, Y, Y},
    {ZObjectType_Platform, {}, {}, N, N, N, N},
    {ZObjectType_UserPreferences, {}, {}, N, N, N, N},
    {ZObjectType_AudioDevice, {52}, {2, 3}, N, N, Y, Y},
    {ZObjectType_AcousticTexture, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_MultiObject, {}, {}, N, N, Y, Y},
    {ZObjectType_Language, {}, {}, N, N, N, N},
    {ZObjectType_EventActionException, {}, {11}, N, N, Y, N},
    {ZObjectType_ModulatorTime, {}, {2, 3}, N, N, Y, Y},
    {ZObjectType_MusicEventCue, {}, {}, N, N, Y, N},
    {ZObjectType_CustomState, {}, {}, N, N, Y, Y},
    {ZObjectType_MidiFileSource, {}, {32}, N, N, Y, Y},
};

using Table = std::map<ZObjectType, ZObjectClassInfo>;

Table& GetTable()
{
    static Table s_table;
    if (s_table.empty())
    {
        for (const Row& row : kRows)
        {
            ZObjectClassInfo& info = s_table[row.type];
            // One source for class ids: every row's type has an entry in the type table.
            info.classId = GetZObjectTypeInfo(row.type)->ClassId();
            for (int type : row.childTypes)
                info.childTypes.insert(static_cast<ZObjectType>(type));
            for (int type : row.parentTypes)
                info.parentTypes.insert(static_cast<ZObjectType>(type));
            info.flags[ZObjectClassInfo::Flag_Playable] = row.playable;
            info.flags[ZObjectClassInfo::Flag_PlaylistEntry] = row.playlistEntry;
            info.flags[ZObjectClassInfo::Flag_Deletable] = row.deletable;
            info.flags[ZObjectClassInfo::Flag_Renamable] = row.renamable;
        }
    }
    return s_table;
}

bool DecidesByCategory(ZObjectType in_type)
{
    return in_type == ZObjectType_WorkUnit || in_type == ZObjectType_Folder;
}
} // namespace

ZObjectClassInfo& ZObjectHelpers::GetClassInfoW(ZObjectType in_type)
{
    return GetTable()[in_type];
}

std::uint32_t ZObjectHelpers::GetClassID(ZObjectType in_type)
{
    const Table& table = GetTable();
    // Default records that lookups added carry no class id of their own.
    const auto it = table.find(in_type);
    if (it != table.end() && it->second.classId != 0xFFFFFFFFu)
        return it->second.classId;
    if (DecidesByCategory(in_type))
        return GetZObjectTypeInfo(in_type)->ClassId();
    return 0xFFFFFFFFu;
}

const ZObjectClassInfo& ClassInformationTable::GetClassInfo(ZObjectType in_type) const
{
    return ZObjectHelpers::GetClassInfoW(in_type);
}

bool ClassInformationTable::AllowsChildType(ZObjectType in_parent, ZObjectType in_child) const
{
    if (DecidesByCategory(in_parent))
    {
        if (DecidesByCategory(in_child))
            return true;
        const Table& table = GetTable();
        const auto it = table.find(in_child);
        return it != table.end() && it->second.parentTypes.count(in_parent) != 0;
    }
    return ZObjectHelpers::GetClassInfoW(in_parent).childTypes.count(in_child) != 0;
}

ClassInformationTable& ClassInformationTable::Instance()
{
    static ClassInformationTable s_instance;
    return s_instance;
}
