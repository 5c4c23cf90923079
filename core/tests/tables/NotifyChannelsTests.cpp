// The notification vocabulary: channel and event texts, shared texts across channels, the
// exported dialogue-event names, and which record each event carries.
#include <cstring>
#include <set>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
struct ExpectedChannel
{
    const char* szChannel;
    const char* szNamespace;
    std::size_t eventCount;
    const char* szFirstEvent;
    const char* szLastEvent;
};

TEST(NotifyChannels, ChannelsInDefinitionOrderWithTheirEvents)
{
    const ExpectedChannel expected[] = {
        {"Project", "NotifyHelper", 12, "Pre_Close", "ResetAllShortId"},
        {"App", "NotifyHelper", 4, "AutomationModeChanged", "ScreenCapture"},
        {"CurrentPlatform", "", 2, "PrePlatformChange", "PostPlatformChange"},
        {"Transport", "TransportNotify", 4, "TransportResetPosition", "EventTerminated"},
        {"ProjectSettings", "NotifyHelper", 6, "LanguageVolumeOffsetChanged", "DefaultLanguageChanged"},
        {"StateTrans", "StateNotify", 6, "Start", "PreDestroy"},
        {"Attenuation", "NotifyHelper", 4, "AttenuationPropChange", "AttenuationCurveLinkChange"},
        {"MediaIdManager", "", 1, "DirtyChanged", "DirtyChanged"},
        {"SourceControl", "SourceControlNotifications", 2, "GetStatusFinished", "ShowCommitFilterDlg"},
        {"ZorrinObject", "ZObjNotify", 60, "Created", "CurvesOwnerSetCurve"},
        {"WorkUnit", "WorkUnitNotifications", 2, "DirtyChanged", "WorkUnitChangeOnDisk"},
        {"Bus", "BusNotify", 8, "DuckingBusAdded", "HdrEnabled"},
        {"Positioning", "PositioningNotify", 6, "UsageChanged", "EnablePannerChanged"},
        {"Conversion", "ConversionNotify", 2, "OverrideConversionChanged", "ConversionUsageChanged"},
        {"Status", "StatusNotify", 2, "SetStatus", "ClearStatus"},
        {"ConsoleConnectionMgr", "ConsoleConnectionMgr", 1, "ConsoleDisconnected", "ConsoleDisconnected"},
        {"ConsoleConnection", "ConsoleConnectionNotifications", 7, "ConsolePreConnect", "ConsoleBindingChange"},
        {"CurveAndPathObject", "CurveAndPathNotify", 10, "PointAdded", "ColorChanged"},
        {"DialogueEvent", "DialogueEventNotify", 10, "ArgumentsAdded", "PathChanged"},
        {"EditingManager", "", 1, "EditingChanged", "EditingChanged"},
        {"LayerNotifications", "LayerNotify", 11, "LayerAdded", "CrossfadingBoxFadingSegmentShapeChanged"},
        {"InteractiveMusic", "MusicNotify", 38, "SequenceAdded", "PostEventTargetChanged"},
        {"MidiEvent", "MusicNotify", 1, "MidiEvent", "MidiEvent"},
        {"ObjectReferenceMgrNotifications", "ObjectReferenceMgrNotifications", 1, "Updated", "Updated"},
        {"ObjectReferenceMgrUpAndRunning", "", 1, "ObjectReferenceMgrUpAndRunning", "ObjectReferenceMgrUpAndRunning"},
        {"UserPrefNotification", "UserPrefNotif", 1, "UserPrefChanged", "UserPrefChanged"},
        {"OriginalsWatcher", "", 1, "FilesChanged", "FilesChanged"},
        {"SwitchContainer", "SwitchNotify", 7, "SwitchGroup", "RemoveChildAssoc"},
        {"ParamControlNotif", "RTPCNotify", 4, "GameParameterChanged", "SwitchGameParameterChanged"},
        {"GameParameterNotif", "RTPCNotify", 5, "RangeChanged", "SimValueChanged"},
        {"AudioSource", "AudioSourceNotify", 10, "FadeChanged", "AudioSourceMarkerChanged"},
        {"ControlSurface", "ControlSurfaceNotify", 1, "BindingObjectModified", "BindingObjectModified"},
        {"MixingSession", "MixingSessionNotify", 3, "MixingSessionObjectInserted", "MixingSessionObjectConnected"},
        {"Plugin", "PluginNotifications", 1, "PluginDataChanged", "PluginDataChanged"},
        {"Panner", "PannerNotifications", 1, "PannerMoved", "PannerMoved"},
        {"QueryNotif", "ZQueryNotify", 1, "QueryDirty", "QueryDirty"},
        {"PlaybenchSession", "ZPlaybenchSessionNotify", 4, "TransportPlaybenchModuleAdded", "TransportPlaybenchModuleConnected"},
    };
    const auto& channels = NotifyChannels::GetChannels();
    ASSERT_EQ(std::size(expected), channels.size());
    for (std::size_t i = 0; i < channels.size(); ++i)
    {
        SCOPED_TRACE(expected[i].szChannel);
        EXPECT_STREQ(expected[i].szChannel, channels[i].pChannel->c_str());
        EXPECT_STREQ(expected[i].szNamespace, channels[i].szNamespace);
        ASSERT_EQ(expected[i].eventCount, channels[i].events.size());
        EXPECT_STREQ(expected[i].szFirstEvent, channels[i].events.front()->c_str());
        EXPECT_STREQ(expected[i].szLastEvent, channels[i].events.back()->c_str());
        std::set<std::string> distinct;
        for (const ROString* pEvent : channels[i].events)
        {
            EXPECT_FALSE(pEvent->empty());
            distinct.insert(pEvent->c_str());
        }
        EXPECT_EQ(channels[i].events.size(), distinct.size()) << "an event listed twice";
    }
}

TEST(NotifyChannels, ConstantsAreTheInternedTexts)
{
    // Another library's constant with the same text addresses the same channel.
    EXPECT_EQ(ROString("Project"), NotifyHelper::rosProject);
    EXPECT_EQ(ROString("ZorrinObject"), ZObjNotify::rosZorrinObject);
    EXPECT_EQ(ZObjNotify::Channel(), ZObjNotify::rosZorrinObject);
    // One text serves several channels.
    EXPECT_EQ(ZObjNotify::rosPlaylistChanged, MusicNotify::rosPlaylistChanged);
    EXPECT_EQ(ZObjNotify::rosCreated, StateNotify::rosCreated);
    EXPECT_EQ(::rosDirtyChanged, WorkUnitNotifications::rosDirtyChanged);
    EXPECT_EQ(PositioningNotify::rosUsageChanged, RTPCNotify::rosUsageChanged);
    // Single-event channels named after their event.
    EXPECT_EQ(::rosObjectReferenceMgrUpAndRunning, ROString("ObjectReferenceMgrUpAndRunning"));
    EXPECT_STREQ("MidiEvent", MusicNotify::rosMidiEvent.c_str());
    // Exported argument names keep their own spelling; the texts are plural.
    EXPECT_STREQ("ArgumentsAdded", DialogueEventNotify::rosArgumentAdded.c_str());
    EXPECT_STREQ("ArgumentsRemoved", DialogueEventNotify::rosArgumentRemoved.c_str());
    EXPECT_STREQ("ArgumentsMoved", DialogueEventNotify::rosArgumentMoved.c_str());
    EXPECT_STREQ("ArgumentsSelectionChanged", DialogueEventNotify::rosArgumentSelectionChanged.c_str());
    EXPECT_STREQ("LayerNotifications", LayerNotify::rosLayerNotifications.c_str());
    EXPECT_STREQ("AddGrouping", SwitchNotify::rosAddGrouping.c_str());
    EXPECT_STREQ("CueAdded", MusicNotify::rosCueAdded.c_str());
}

TEST(NotifyChannels, MusicNodeEventsAreNotObjectEvents)
{
    std::set<std::string> objectEvents;
    std::set<std::string> musicEvents;
    for (const auto& channel : NotifyChannels::GetChannels())
        for (const ROString* pEvent : channel.events)
        {
            if (*channel.pChannel == ZObjNotify::rosZorrinObject)
                objectEvents.insert(pEvent->c_str());
            if (*channel.pChannel == MusicNotify::rosInteractiveMusic)
                musicEvents.insert(pEvent->c_str());
        }
    for (const char* szEvent : {"TempoChanged", "MidiTempoChanged", "MidiTargetChanged"})
    {
        EXPECT_EQ(0u, objectEvents.count(szEvent)) << szEvent;
        EXPECT_EQ(1u, musicEvents.count(szEvent)) << szEvent;
    }
}

template <class Derived, class Base>
constexpr bool Extends = std::is_base_of_v<Base, Derived> && !std::is_same_v<Base, Derived>;

TEST(NotifyRecords, RecordsDeriveAsTheirEventsNeed)
{
    using namespace ZObjNotify;
    static_assert(Extends<ZObjectNotifyParam, NotifyData>);
    static_assert(Extends<ReferenceChangedParam, ZObjectPDNotifyParam>);
    static_assert(Extends<ConversionNotifications::SourcesModifiedNotifyParam, ZPropertyChangedParam>);
    static_assert(Extends<BusNotify::AuxBusSendChangedParam, BusNotify::BusNotifRoutingChangedParam>);
    static_assert(Extends<PositioningNotify::ZAttenuationUsageChangedParam, PositioningNotify::ZPositioningChangedParam>);
    static_assert(Extends<RTPCNotify::ZGameParameterDefaultChangedParam, RTPCNotify::ZGameParameterChangedParam>);
    static_assert(Extends<RTPCNotify::ZParamControlUsageChangedParam, RTPCNotify::ZParamControlChangedParam>);
    static_assert(Extends<AudioSourceNotify::SourceMarkerAddRemoveNotifyParam, AudioSourceNotify::SourceMarkerNotifyParam>);
    static_assert(Extends<MusicNotify::SequenceItemChangedNotifyParam, MusicNotify::SequenceChangedNotifyParam>);
    static_assert(Extends<StateNotify::StateTransNotifyParam, ZObjectNotifyParam>);
    static_assert(Extends<NotifyHelper::AttenuationCurveNotifyParam, NotifyHelper::AttenuationNotifyParam>);
    static_assert(Extends<OriginalFilesChangedNotifyParam, NotifyData>);
    // Records of events that concern no object stay outside the object records.
    static_assert(!std::is_base_of_v<ZObjectNotifyParam, SourceControlNotifications::GetStatusFinishedParam>);
    static_assert(!std::is_base_of_v<ZObjectNotifyParam, TransportNotify::StateChangedParam>);
    static_assert(!std::is_base_of_v<ZObjectNotifyParam, LayerNotify::LayerAssocMultipleChangesBraceNotifyParam>);
    // The records the object base already sends serve under their own names.
    static_assert(std::is_same_v<NameChangedParam, TextChangedParam>);
    static_assert(std::is_same_v<ZObjChildChangeParam, ChildChangedParam>);

    SourceControlNotifications::GetStatusFinishedParam status(SourceControlNotifications::rosGetStatusFinished);
    EXPECT_EQ(SourceControlNotifications::rosGetStatusFinished, status.m_eventName);
    EXPECT_EQ(1, status.m_result) << "no query made until the plug-in answers";
    RTPCNotify::ZGameParameterDefaultChangedParam changed(RTPCNotify::rosDefaultChanged, nullptr);
    EXPECT_EQ(nullptr, changed.m_pObject);
}
} // namespace
