#include "core/services/notifications/NotifyChannels.h"

#include "core/services/constants/NameConstantInit.h"

namespace NotifyHelper
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosProject("Project");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPre_Close("Pre_Close");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPost_Close("Post_Close");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPre_Save("Pre_Save");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPost_Save("Post_Save");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCreated("Created");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLoadingStarted("LoadingStarted");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLoaded("Loaded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPostLoaded("PostLoaded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMenuChanged("MenuChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCacheChanged("CacheChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStatusChanged("StatusChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosResetAllShortId("ResetAllShortId");
ZORRIN_NAME_CONSTANT_INIT const ROString rosApp("App");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAutomationModeChanged("AutomationModeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosOpenProjectSpecificRequest("OpenProjectSpecificRequest");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCloseProjectRequest("CloseProjectRequest");
ZORRIN_NAME_CONSTANT_INIT const ROString rosScreenCapture("ScreenCapture");
ZORRIN_NAME_CONSTANT_INIT const ROString rosProjectSettings("ProjectSettings");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLanguageVolumeOffsetChanged("LanguageVolumeOffsetChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLanguageAdded("LanguageAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLanguageRenamed("LanguageRenamed");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLanguageRemoved("LanguageRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLanguageReordered("LanguageReordered");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDefaultLanguageChanged("DefaultLanguageChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAttenuation("Attenuation");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAttenuationPropChange("AttenuationPropChange");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAttenuationCurveChange("AttenuationCurveChange");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAttenuationAllCurvesChange("AttenuationAllCurvesChange");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAttenuationCurveLinkChange("AttenuationCurveLinkChange");
} // namespace NotifyHelper

ZORRIN_NAME_CONSTANT_INIT const ROString rosCurrentPlatform("CurrentPlatform");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPrePlatformChange("PrePlatformChange");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPostPlatformChange("PostPlatformChange");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMediaIdManager("MediaIdManager");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDirtyChanged("DirtyChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEditingManager("EditingManager");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEditingChanged("EditingChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosObjectReferenceMgrUpAndRunning("ObjectReferenceMgrUpAndRunning");
ZORRIN_NAME_CONSTANT_INIT const ROString rosOriginalsWatcher("OriginalsWatcher");
ZORRIN_NAME_CONSTANT_INIT const ROString rosFilesChanged("FilesChanged");

namespace TransportNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransport("Transport");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransportResetPosition("TransportResetPosition");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStateChanged("StateChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosNotification("Notification");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEventTerminated("EventTerminated");
} // namespace TransportNotify

namespace StateNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosStateTrans("StateTrans");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStart("Start");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEnd("End");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTime("Time");
ZORRIN_NAME_CONSTANT_INIT const ROString rosShared("Shared");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCreated("Created");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPreDestroy("PreDestroy");
} // namespace StateNotify

namespace SourceControlNotifications
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosSourceControl("SourceControl");
ZORRIN_NAME_CONSTANT_INIT const ROString rosGetStatusFinished("GetStatusFinished");
ZORRIN_NAME_CONSTANT_INIT const ROString rosShowCommitFilterDlg("ShowCommitFilterDlg");
} // namespace SourceControlNotifications

namespace ZObjNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosZorrinObject("ZorrinObject");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCreated("Created");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLoaded("Loaded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPreDestroy("PreDestroy");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPostDestroy("PostDestroy");
ZORRIN_NAME_CONSTANT_INIT const ROString rosNameChanged("NameChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDynamicNameChanged("DynamicNameChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCommentChanged("CommentChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosShortIDChanged("ShortIDChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosInclusionChanged("InclusionChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAncestorInclusionChanged("AncestorInclusionChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosColorChanged("ColorChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLanguageInclusionChanged("LanguageInclusionChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosChildAdded("ChildAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosChildRemoved("ChildRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPreChildRemoved("PreChildRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosChildrenReordered("ChildrenReordered");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPlaylistChanged("PlaylistChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEffectPluginCreated("EffectPluginCreated");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAudioDevicePluginCreated("AudioDevicePluginCreated");
ZORRIN_NAME_CONSTANT_INIT const ROString rosObjectSubTypeChanged("ObjectSubTypeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosValidityChanged("ValidityChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosReferenceChanged("ReferenceChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosReferenceLinked("ReferenceLinked");
ZORRIN_NAME_CONSTANT_INIT const ROString rosProjectDirtyChanged("ProjectDirtyChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosActionTypeChanged("ActionTypeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosActionValidChanged("ActionValidChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosActionIsGlobalChanged("ActionIsGlobalChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosElementChanged("ElementChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosElementAdded("ElementAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosElementRemoved("ElementRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosElementIsGlobalChanged("ElementIsGlobalChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStateGroupAdded("StateGroupAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStateGroupRemoved("StateGroupRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStatePropertiesChanged("StatePropertiesChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCustomStateChanged("CustomStateChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStateGroupSyncTypeChanged("StateGroupSyncTypeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEffectChanged("EffectChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosOverrideEffectChanged("OverrideEffectChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEffectBypassed("EffectBypassed");
ZORRIN_NAME_CONSTANT_INIT const ROString rosActiveSourceChanged("ActiveSourceChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosActiveSourceUseLinkChanged("ActiveSourceUseLinkChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSourceFileChanged("SourceFileChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSourceFileRemoved("SourceFileRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSourceLanguageChanged("SourceLanguageChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSourceLanguageRenamed("SourceLanguageRenamed");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConversionPlugInChanged("ConversionPlugInChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConversionSettingsChanged("ConversionSettingsChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEnableNormalizationChanged("EnableNormalizationChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSoundBankInclusionListChanged("SoundBankInclusionListChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSoundBankInclusionChanged("SoundBankInclusionChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSoundBankExclusionListChanged("SoundBankExclusionListChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSoundBankGamesyncExclusionListChanged("SoundBankGamesyncExclusionListChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSoundBankMemoryStatsChanged("SoundBankMemoryStatsChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosChannelConfigChanged("ChannelConfigChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosHdrEnableEnvelopeChanged("HdrEnableEnvelopeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosHdrEnvelopeSensitivityChanged("HdrEnvelopeSensitivityChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSwitchRTPCModification("SwitchRTPCModification");
ZORRIN_NAME_CONSTANT_INIT const ROString rosRelationAdded("RelationAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosRelationRemoved("RelationRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCurvesOwnerSetCurve("CurvesOwnerSetCurve");
} // namespace ZObjNotify

namespace WorkUnitNotifications
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosWorkUnit("WorkUnit");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDirtyChanged("DirtyChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosWorkUnitChangeOnDisk("WorkUnitChangeOnDisk");
} // namespace WorkUnitNotifications

namespace BusNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosBus("Bus");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDuckingBusAdded("DuckingBusAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDuckingBusRemoved("DuckingBusRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDuckingBusParamChanged("DuckingBusParamChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosObjectRoutingChanged("ObjectRoutingChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAuxBusSendChanged("AuxBusSendChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosReflectionsAuxBusChanged("ReflectionsAuxBusChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosIsMixingChanged("IsMixingChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosHdrEnabled("HdrEnabled");
} // namespace BusNotify

namespace PositioningNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosPositioning("Positioning");
ZORRIN_NAME_CONSTANT_INIT const ROString rosUsageChanged("UsageChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPositioningTypeChanged("PositioningTypeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosOverridePositioningChanged("OverridePositioningChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEnablePositioningChanged("EnablePositioningChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAttenuationUsageChanged("AttenuationUsageChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEnablePannerChanged("EnablePannerChanged");
} // namespace PositioningNotify

namespace ConversionNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosConversion("Conversion");
ZORRIN_NAME_CONSTANT_INIT const ROString rosOverrideConversionChanged("OverrideConversionChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConversionUsageChanged("ConversionUsageChanged");
} // namespace ConversionNotify

namespace StatusNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosStatus("Status");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSetStatus("SetStatus");
ZORRIN_NAME_CONSTANT_INIT const ROString rosClearStatus("ClearStatus");
} // namespace StatusNotify

namespace ConsoleConnectionMgr
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosConsoleConnectionMgr("ConsoleConnectionMgr");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConsoleDisconnected("ConsoleDisconnected");
} // namespace ConsoleConnectionMgr

namespace ConsoleConnectionNotifications
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosConsoleConnection("ConsoleConnection");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConsolePreConnect("ConsolePreConnect");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConsoleConnect("ConsoleConnect");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConsolePreDisconnect("ConsolePreDisconnect");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConsoleDisconnect("ConsoleDisconnect");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConsoleConnectionPreReset("ConsoleConnectionPreReset");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConsoleConnectionReset("ConsoleConnectionReset");
ZORRIN_NAME_CONSTANT_INIT const ROString rosConsoleBindingChange("ConsoleBindingChange");
} // namespace ConsoleConnectionNotifications

namespace CurveAndPathNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosCurveAndPathObject("CurveAndPathObject");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPointAdded("PointAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPointRemoved("PointRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPointMoved("PointMoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPointMovedInTime("PointMovedInTime");
ZORRIN_NAME_CONSTANT_INIT const ROString rosFinalPointMoved("FinalPointMoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCurveFlagsChanged("CurveFlagsChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSegmentShapeChanged("SegmentShapeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPathDurationChanged("PathDurationChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPathPlaying("PathPlaying");
ZORRIN_NAME_CONSTANT_INIT const ROString rosColorChanged("ColorChanged");
} // namespace CurveAndPathNotify

namespace DialogueEventNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosDialogueEvent("DialogueEvent");
ZORRIN_NAME_CONSTANT_INIT const ROString rosArgumentAdded("ArgumentsAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosArgumentRemoved("ArgumentsRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosArgumentMoved("ArgumentsMoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosArgumentSelectionChanged("ArgumentsSelectionChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEntryAdded("EntryAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEntryDblClicked("EntryDblClicked");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEntryRemoved("EntryRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEntryPropertyChanged("EntryPropertyChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAudioNodeChanged("AudioNodeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPathChanged("PathChanged");
} // namespace DialogueEventNotify

namespace LayerNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosLayerNotifications("LayerNotifications");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLayerAdded("LayerAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLayerRemoved("LayerRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAssocAdded("AssocAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAssocRemoved("AssocRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAssocsReordered("AssocsReordered");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEnableCrossfadingChanged("EnableCrossfadingChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCrossfadingGameParamChanged("CrossfadingGameParamChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCrossfadingBoxMoved("CrossfadingBoxMoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLayerAssocMultipleChangesBrace("LayerAssocMultipleChangesBrace");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCrossfadingBoxModeChanged("CrossfadingBoxModeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCrossfadingBoxFadingSegmentShapeChanged("CrossfadingBoxFadingSegmentShapeChanged");
} // namespace LayerNotify

namespace MusicNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosInteractiveMusic("InteractiveMusic");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceAdded("SequenceAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceRemoved("SequenceRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceItemAdded("SequenceItemAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceItemRemoved("SequenceItemRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceItemPlayAtChanged("SequenceItemPlayAtChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceItemBeginTrimOffsetChanged("SequenceItemBeginTrimOffsetChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceItemEndTrimOffsetChanged("SequenceItemEndTrimOffsetChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceItemSourceChanged("SequenceItemSourceChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceItemFadeChanged("SequenceItemFadeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceItemNameChanged("SequenceItemNameChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSequenceItemReferenceChanged("SequenceItemReferenceChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTrackSequenceChanged("TrackSequenceChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTrackTypeChanged("TrackTypeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTrackForceUsageChanged("TrackForceUsageChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCueAdded("CueAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCueRemoved("CueRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCueTimeChanged("CueTimeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCueNameChanged("CueNameChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStartPositionChanged("StartPositionChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEndPositionChanged("EndPositionChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCursorPlayPosChanged("CursorPlayPosChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransitionTransitionObjectChanged("TransitionTransitionObjectChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransitionJumpToPlaylistItemChanged("TransitionJumpToPlaylistItemChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransitionPropertyChanged("TransitionPropertyChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransitionContextChanged("TransitionContextChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransitionRootChanged("TransitionRootChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPlaylistChanged("PlaylistChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStingerAdded("StingerAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStingerRemoved("StingerRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStingerTriggerChanged("StingerTriggerChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStingerSegmentChanged("StingerSegmentChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStingerPropertyChanged("StingerPropertyChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosInspectNullTransition("InspectNullTransition");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMonitorData("MonitorData");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTempoChanged("TempoChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMidiTempoChanged("MidiTempoChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMidiTargetChanged("MidiTargetChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPostEventTargetChanged("PostEventTargetChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMidiEvent("MidiEvent");
} // namespace MusicNotify

namespace ObjectReferenceMgrNotifications
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosObjectReferenceMgrNotifications("ObjectReferenceMgrNotifications");
ZORRIN_NAME_CONSTANT_INIT const ROString rosUpdated("Updated");
} // namespace ObjectReferenceMgrNotifications

namespace UserPrefNotif
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosUserPrefNotification("UserPrefNotification");
ZORRIN_NAME_CONSTANT_INIT const ROString rosUserPrefChanged("UserPrefChanged");
} // namespace UserPrefNotif

namespace SwitchNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosSwitchContainer("SwitchContainer");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSwitchGroup("SwitchGroup");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDefaultSwitch("DefaultSwitch");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAddGrouping("AddGrouping");
ZORRIN_NAME_CONSTANT_INIT const ROString rosRemoveGrouping("RemoveGrouping");
ZORRIN_NAME_CONSTANT_INIT const ROString rosReorderGrouping("ReorderGrouping");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAddChildAssoc("AddChildAssoc");
ZORRIN_NAME_CONSTANT_INIT const ROString rosRemoveChildAssoc("RemoveChildAssoc");
} // namespace SwitchNotify

namespace RTPCNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosParamControlNotif("ParamControlNotif");
ZORRIN_NAME_CONSTANT_INIT const ROString rosGameParameterChanged("GameParameterChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosUsageChanged("UsageChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCurveChanged("CurveChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSwitchGameParameterChanged("SwitchGameParameterChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosGameParameterNotif("GameParameterNotif");
ZORRIN_NAME_CONSTANT_INIT const ROString rosRangeChanged("RangeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDefaultChanged("DefaultChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosRampingChanged("RampingChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosBuiltInParamChanged("BuiltInParamChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSimValueChanged("SimValueChanged");
} // namespace RTPCNotify

namespace AudioSourceNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosAudioSource("AudioSource");
ZORRIN_NAME_CONSTANT_INIT const ROString rosFadeChanged("FadeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLoopRegionChanged("LoopRegionChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosChannelConfigChanged("ChannelConfigChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAudioSourceTrimChanged("AudioSourceTrimChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAudioSourceCursorPlayPosChanged("AudioSourceCursorPlayPosChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAudioSourceMarkerDetectionSensitivityChanged("AudioSourceMarkerDetectionSensitivityChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAudioSourceMarkerModeChanged("AudioSourceMarkerModeChanged");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAudioSourceMarkerInserted("AudioSourceMarkerInserted");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAudioSourceMarkerRemoved("AudioSourceMarkerRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAudioSourceMarkerChanged("AudioSourceMarkerChanged");
} // namespace AudioSourceNotify

namespace ControlSurfaceNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosControlSurface("ControlSurface");
ZORRIN_NAME_CONSTANT_INIT const ROString rosBindingObjectModified("BindingObjectModified");
} // namespace ControlSurfaceNotify

namespace MixingSessionNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosMixingSession("MixingSession");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMixingSessionObjectInserted("MixingSessionObjectInserted");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMixingSessionObjectRemoved("MixingSessionObjectRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMixingSessionObjectConnected("MixingSessionObjectConnected");
} // namespace MixingSessionNotify

namespace PluginNotifications
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosPlugin("Plugin");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPluginDataChanged("PluginDataChanged");
} // namespace PluginNotifications

namespace PannerNotifications
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosPanner("Panner");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPannerMoved("PannerMoved");
} // namespace PannerNotifications

namespace ZQueryNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosQueryNotif("QueryNotif");
ZORRIN_NAME_CONSTANT_INIT const ROString rosQueryDirty("QueryDirty");
} // namespace ZQueryNotify

namespace ZPlaybenchSessionNotify
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosPlaybenchSession("PlaybenchSession");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransportPlaybenchModuleAdded("TransportPlaybenchModuleAdded");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransportPlaybenchModuleRemoved("TransportPlaybenchModuleRemoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransportPlaybenchModuleMoved("TransportPlaybenchModuleMoved");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransportPlaybenchModuleConnected("TransportPlaybenchModuleConnected");
} // namespace ZPlaybenchSessionNotify

const std::vector<NotifyChannels::ChannelInfo>& NotifyChannels::GetChannels()
{
    static const std::vector<ChannelInfo> s_channels = {
        {&NotifyHelper::rosProject, "NotifyHelper", {&NotifyHelper::rosPre_Close, &NotifyHelper::rosPost_Close, &NotifyHelper::rosPre_Save, &NotifyHelper::rosPost_Save, &NotifyHelper::rosCreated, &NotifyHelper::rosLoadingStarted, &NotifyHelper::rosLoaded, &NotifyHelper::rosPostLoaded, &NotifyHelper::rosMenuChanged, &NotifyHelper::rosCacheChanged, &NotifyHelper::rosStatusChanged, &NotifyHelper::rosResetAllShortId}},
        {&NotifyHelper::rosApp, "NotifyHelper", {&NotifyHelper::rosAutomationModeChanged, &NotifyHelper::rosOpenProjectSpecificRequest, &NotifyHelper::rosCloseProjectRequest, &NotifyHelper::rosScreenCapture}},
        {&::rosCurrentPlatform, "", {&::rosPrePlatformChange, &::rosPostPlatformChange}},
        {&TransportNotify::rosTransport, "TransportNotify", {&TransportNotify::rosTransportResetPosition, &TransportNotify::rosStateChanged, &TransportNotify::rosNotification, &TransportNotify::rosEventTerminated}},
        {&NotifyHelper::rosProjectSettings, "NotifyHelper", {&NotifyHelper::rosLanguageVolumeOffsetChanged, &NotifyHelper::rosLanguageAdded, &NotifyHelper::rosLanguageRenamed, &NotifyHelper::rosLanguageRemoved, &NotifyHelper::rosLanguageReordered, &NotifyHelper::rosDefaultLanguageChanged}},
        {&StateNotify::rosStateTrans, "StateNotify", {&StateNotify::rosStart, &StateNotify::rosEnd, &StateNotify::rosTime, &StateNotify::rosShared, &StateNotify::rosCreated, &StateNotify::rosPreDestroy}},
        {&NotifyHelper::rosAttenuation, "NotifyHelper", {&NotifyHelper::rosAttenuationPropChange, &NotifyHelper::rosAttenuationCurveChange, &NotifyHelper::rosAttenuationAllCurvesChange, &NotifyHelper::rosAttenuationCurveLinkChange}},
        {&::rosMediaIdManager, "", {&::rosDirtyChanged}},
        {&SourceControlNotifications::rosSourceControl, "SourceControlNotifications", {&SourceControlNotifications::rosGetStatusFinished, &SourceControlNotifications::rosShowCommitFilterDlg}},
        {&ZObjNotify::rosZorrinObject, "ZObjNotify", {&ZObjNotify::rosCreated, &ZObjNotify::rosLoaded, &ZObjNotify::rosPreDestroy, &ZObjNotify::rosPostDestroy, &ZObjNotify::rosNameChanged, &ZObjNotify::rosDynamicNameChanged, &ZObjNotify::rosCommentChanged, &ZObjNotify::rosShortIDChanged, &ZObjNotify::rosInclusionChanged, &ZObjNotify::rosAncestorInclusionChanged, &ZObjNotify::rosColorChanged, &ZObjNotify::rosLanguageInclusionChanged, &ZObjNotify::rosChildAdded, &ZObjNotify::rosChildRemoved, &ZObjNotify::rosPreChildRemoved, &ZObjNotify::rosChildrenReordered, &ZObjNotify::rosPlaylistChanged, &ZObjNotify::rosEffectPluginCreated, &ZObjNotify::rosAudioDevicePluginCreated, &ZObjNotify::rosObjectSubTypeChanged, &ZObjNotify::rosValidityChanged, &ZObjNotify::rosReferenceChanged, &ZObjNotify::rosReferenceLinked, &ZObjNotify::rosProjectDirtyChanged, &ZObjNotify::rosActionTypeChanged, &ZObjNotify::rosActionValidChanged, &ZObjNotify::rosActionIsGlobalChanged, &ZObjNotify::rosElementChanged, &ZObjNotify::rosElementAdded, &ZObjNotify::rosElementRemoved, &ZObjNotify::rosElementIsGlobalChanged, &ZObjNotify::rosStateGroupAdded, &ZObjNotify::rosStateGroupRemoved, &ZObjNotify::rosStatePropertiesChanged, &ZObjNotify::rosCustomStateChanged, &ZObjNotify::rosStateGroupSyncTypeChanged, &ZObjNotify::rosEffectChanged, &ZObjNotify::rosOverrideEffectChanged, &ZObjNotify::rosEffectBypassed, &ZObjNotify::rosActiveSourceChanged, &ZObjNotify::rosActiveSourceUseLinkChanged, &ZObjNotify::rosSourceFileChanged, &ZObjNotify::rosSourceFileRemoved, &ZObjNotify::rosSourceLanguageChanged, &ZObjNotify::rosSourceLanguageRenamed, &ZObjNotify::rosConversionPlugInChanged, &ZObjNotify::rosConversionSettingsChanged, &ZObjNotify::rosEnableNormalizationChanged, &ZObjNotify::rosSoundBankInclusionListChanged, &ZObjNotify::rosSoundBankInclusionChanged, &ZObjNotify::rosSoundBankExclusionListChanged, &ZObjNotify::rosSoundBankGamesyncExclusionListChanged, &ZObjNotify::rosSoundBankMemoryStatsChanged, &ZObjNotify::rosChannelConfigChanged, &ZObjNotify::rosHdrEnableEnvelopeChanged, &ZObjNotify::rosHdrEnvelopeSensitivityChanged, &ZObjNotify::rosSwitchRTPCModification, &ZObjNotify::rosRelationAdded, &ZObjNotify::rosRelationRemoved, &ZObjNotify::rosCurvesOwnerSetCurve}},
        {&WorkUnitNotifications::rosWorkUnit, "WorkUnitNotifications", {&WorkUnitNotifications::rosDirtyChanged, &WorkUnitNotifications::rosWorkUnitChangeOnDisk}},
        {&BusNotify::rosBus, "BusNotify", {&BusNotify::rosDuckingBusAdded, &BusNotify::rosDuckingBusRemoved, &BusNotify::rosDuckingBusParamChanged, &BusNotify::rosObjectRoutingChanged, &BusNotify::rosAuxBusSendChanged, &BusNotify::rosReflectionsAuxBusChanged, &BusNotify::rosIsMixingChanged, &BusNotify::rosHdrEnabled}},
        {&PositioningNotify::rosPositioning, "PositioningNotify", {&PositioningNotify::rosUsageChanged, &PositioningNotify::rosPositioningTypeChanged, &PositioningNotify::rosOverridePositioningChanged, &PositioningNotify::rosEnablePositioningChanged, &PositioningNotify::rosAttenuationUsageChanged, &PositioningNotify::rosEnablePannerChanged}},
        {&ConversionNotify::rosConversion, "ConversionNotify", {&ConversionNotify::rosOverrideConversionChanged, &ConversionNotify::rosConversionUsageChanged}},
        {&StatusNotify::rosStatus, "StatusNotify", {&StatusNotify::rosSetStatus, &StatusNotify::rosClearStatus}},
        {&ConsoleConnectionMgr::rosConsoleConnectionMgr, "ConsoleConnectionMgr", {&ConsoleConnectionMgr::rosConsoleDisconnected}},
        {&ConsoleConnectionNotifications::rosConsoleConnection, "ConsoleConnectionNotifications", {&ConsoleConnectionNotifications::rosConsolePreConnect, &ConsoleConnectionNotifications::rosConsoleConnect, &ConsoleConnectionNotifications::rosConsolePreDisconnect, &ConsoleConnectionNotifications::rosConsoleDisconnect, &ConsoleConnectionNotifications::rosConsoleConnectionPreReset, &ConsoleConnectionNotifications::rosConsoleConnectionReset, &ConsoleConnectionNotifications::rosConsoleBindingChange}},
        {&CurveAndPathNotify::rosCurveAndPathObject, "CurveAndPathNotify", {&CurveAndPathNotify::rosPointAdded, &CurveAndPathNotify::rosPointRemoved, &CurveAndPathNotify::rosPointMoved, &CurveAndPathNotify::rosPointMovedInTime, &CurveAndPathNotify::rosFinalPointMoved, &CurveAndPathNotify::rosCurveFlagsChanged, &CurveAndPathNotify::rosSegmentShapeChanged, &CurveAndPathNotify::rosPathDurationChanged, &CurveAndPathNotify::rosPathPlaying, &CurveAndPathNotify::rosColorChanged}},
        {&DialogueEventNotify::rosDialogueEvent, "DialogueEventNotify", {&DialogueEventNotify::rosArgumentAdded, &DialogueEventNotify::rosArgumentRemoved, &DialogueEventNotify::rosArgumentMoved, &DialogueEventNotify::rosArgumentSelectionChanged, &DialogueEventNotify::rosEntryAdded, &DialogueEventNotify::rosEntryDblClicked, &DialogueEventNotify::rosEntryRemoved, &DialogueEventNotify::rosEntryPropertyChanged, &DialogueEventNotify::rosAudioNodeChanged, &DialogueEventNotify::rosPathChanged}},
        {&::rosEditingManager, "", {&::rosEditingChanged}},
        {&LayerNotify::rosLayerNotifications, "LayerNotify", {&LayerNotify::rosLayerAdded, &LayerNotify::rosLayerRemoved, &LayerNotify::rosAssocAdded, &LayerNotify::rosAssocRemoved, &LayerNotify::rosAssocsReordered, &LayerNotify::rosEnableCrossfadingChanged, &LayerNotify::rosCrossfadingGameParamChanged, &LayerNotify::rosCrossfadingBoxMoved, &LayerNotify::rosLayerAssocMultipleChangesBrace, &LayerNotify::rosCrossfadingBoxModeChanged, &LayerNotify::rosCrossfadingBoxFadingSegmentShapeChanged}},
        {&MusicNotify::rosInteractiveMusic, "MusicNotify", {&MusicNotify::rosSequenceAdded, &MusicNotify::rosSequenceRemoved, &MusicNotify::rosSequenceItemAdded, &MusicNotify::rosSequenceItemRemoved, &MusicNotify::rosSequenceItemPlayAtChanged, &MusicNotify::rosSequenceItemBeginTrimOffsetChanged, &MusicNotify::rosSequenceItemEndTrimOffsetChanged, &MusicNotify::rosSequenceItemSourceChanged, &MusicNotify::rosSequenceItemFadeChanged, &MusicNotify::rosSequenceItemNameChanged, &MusicNotify::rosSequenceItemReferenceChanged, &MusicNotify::rosTrackSequenceChanged, &MusicNotify::rosTrackTypeChanged, &MusicNotify::rosTrackForceUsageChanged, &MusicNotify::rosCueAdded, &MusicNotify::rosCueRemoved, &MusicNotify::rosCueTimeChanged, &MusicNotify::rosCueNameChanged, &MusicNotify::rosStartPositionChanged, &MusicNotify::rosEndPositionChanged, &MusicNotify::rosCursorPlayPosChanged, &MusicNotify::rosTransitionTransitionObjectChanged, &MusicNotify::rosTransitionJumpToPlaylistItemChanged, &MusicNotify::rosTransitionPropertyChanged, &MusicNotify::rosTransitionContextChanged, &MusicNotify::rosTransitionRootChanged, &MusicNotify::rosPlaylistChanged, &MusicNotify::rosStingerAdded, &MusicNotify::rosStingerRemoved, &MusicNotify::rosStingerTriggerChanged, &MusicNotify::rosStingerSegmentChanged, &MusicNotify::rosStingerPropertyChanged, &MusicNotify::rosInspectNullTransition, &MusicNotify::rosMonitorData, &MusicNotify::rosTempoChanged, &MusicNotify::rosMidiTempoChanged, &MusicNotify::rosMidiTargetChanged, &MusicNotify::rosPostEventTargetChanged}},
        {&MusicNotify::rosMidiEvent, "MusicNotify", {&MusicNotify::rosMidiEvent}},
        {&ObjectReferenceMgrNotifications::rosObjectReferenceMgrNotifications, "ObjectReferenceMgrNotifications", {&ObjectReferenceMgrNotifications::rosUpdated}},
        {&::rosObjectReferenceMgrUpAndRunning, "", {&::rosObjectReferenceMgrUpAndRunning}},
        {&UserPrefNotif::rosUserPrefNotification, "UserPrefNotif", {&UserPrefNotif::rosUserPrefChanged}},
        {&::rosOriginalsWatcher, "", {&::rosFilesChanged}},
        {&SwitchNotify::rosSwitchContainer, "SwitchNotify", {&SwitchNotify::rosSwitchGroup, &SwitchNotify::rosDefaultSwitch, &SwitchNotify::rosAddGrouping, &SwitchNotify::rosRemoveGrouping, &SwitchNotify::rosReorderGrouping, &SwitchNotify::rosAddChildAssoc, &SwitchNotify::rosRemoveChildAssoc}},
        {&RTPCNotify::rosParamControlNotif, "RTPCNotify", {&RTPCNotify::rosGameParameterChanged, &RTPCNotify::rosUsageChanged, &RTPCNotify::rosCurveChanged, &RTPCNotify::rosSwitchGameParameterChanged}},
        {&RTPCNotify::rosGameParameterNotif, "RTPCNotify", {&RTPCNotify::rosRangeChanged, &RTPCNotify::rosDefaultChanged, &RTPCNotify::rosRampingChanged, &RTPCNotify::rosBuiltInParamChanged, &RTPCNotify::rosSimValueChanged}},
        {&AudioSourceNotify::rosAudioSource, "AudioSourceNotify", {&AudioSourceNotify::rosFadeChanged, &AudioSourceNotify::rosLoopRegionChanged, &AudioSourceNotify::rosChannelConfigChanged, &AudioSourceNotify::rosAudioSourceTrimChanged, &AudioSourceNotify::rosAudioSourceCursorPlayPosChanged, &AudioSourceNotify::rosAudioSourceMarkerDetectionSensitivityChanged, &AudioSourceNotify::rosAudioSourceMarkerModeChanged, &AudioSourceNotify::rosAudioSourceMarkerInserted, &AudioSourceNotify::rosAudioSourceMarkerRemoved, &AudioSourceNotify::rosAudioSourceMarkerChanged}},
        {&ControlSurfaceNotify::rosControlSurface, "ControlSurfaceNotify", {&ControlSurfaceNotify::rosBindingObjectModified}},
        {&MixingSessionNotify::rosMixingSession, "MixingSessionNotify", {&MixingSessionNotify::rosMixingSessionObjectInserted, &MixingSessionNotify::rosMixingSessionObjectRemoved, &MixingSessionNotify::rosMixingSessionObjectConnected}},
        {&PluginNotifications::rosPlugin, "PluginNotifications", {&PluginNotifications::rosPluginDataChanged}},
        {&PannerNotifications::rosPanner, "PannerNotifications", {&PannerNotifications::rosPannerMoved}},
        {&ZQueryNotify::rosQueryNotif, "ZQueryNotify", {&ZQueryNotify::rosQueryDirty}},
        {&ZPlaybenchSessionNotify::rosPlaybenchSession, "ZPlaybenchSessionNotify", {&ZPlaybenchSessionNotify::rosTransportPlaybenchModuleAdded, &ZPlaybenchSessionNotify::rosTransportPlaybenchModuleRemoved, &ZPlaybenchSessionNotify::rosTransportPlaybenchModuleMoved, &ZPlaybenchSessionNotify::rosTransportPlaybenchModuleConnected}},
    };
    return s_channels;
}
