#pragma once
// The names of the notification channels and of the events they carry, one namespace per
// channel (a channel without a namespace of its own has its names at file scope). Built before
// the library's other static initialisers; compared by identity of the interned text. One event
// text may serve several channels with different meanings: handlers test the channel first.
#include <vector>

#include "base/strings/ROString.h"

namespace NotifyHelper
{
extern const ROString rosProject;
extern const ROString rosPre_Close;
extern const ROString rosPost_Close;
extern const ROString rosPre_Save;
extern const ROString rosPost_Save;
extern const ROString rosCreated;
extern const ROString rosLoadingStarted;
extern const ROString rosLoaded;
extern const ROString rosPostLoaded;
extern const ROString rosMenuChanged;
extern const ROString rosCacheChanged;
extern const ROString rosStatusChanged;
extern const ROString rosResetAllShortId;
extern const ROString rosApp;
extern const ROString rosAutomationModeChanged;
extern const ROString rosOpenProjectSpecificRequest;
extern const ROString rosCloseProjectRequest;
extern const ROString rosScreenCapture;
extern const ROString rosProjectSettings;
extern const ROString rosLanguageVolumeOffsetChanged;
extern const ROString rosLanguageAdded;
extern const ROString rosLanguageRenamed;
extern const ROString rosLanguageRemoved;
extern const ROString rosLanguageReordered;
extern const ROString rosDefaultLanguageChanged;
extern const ROString rosAttenuation;
extern const ROString rosAttenuationPropChange;
extern const ROString rosAttenuationCurveChange;
extern const ROString rosAttenuationAllCurvesChange;
extern const ROString rosAttenuationCurveLinkChange;
} // namespace NotifyHelper

extern const ROString rosCurrentPlatform;
extern const ROString rosPrePlatformChange;
extern const ROString rosPostPlatformChange;
extern const ROString rosMediaIdManager;
extern const ROString rosDirtyChanged;
extern const ROString rosEditingManager;
extern const ROString rosEditingChanged;
extern const ROString rosObjectReferenceMgrUpAndRunning;
extern const ROString rosOriginalsWatcher;
extern const ROString rosFilesChanged;

namespace TransportNotify
{
extern const ROString rosTransport;
extern const ROString rosTransportResetPosition;
extern const ROString rosStateChanged;
extern const ROString rosNotification;
extern const ROString rosEventTerminated;
} // namespace TransportNotify

namespace StateNotify
{
extern const ROString rosStateTrans;
extern const ROString rosStart;
extern const ROString rosEnd;
extern const ROString rosTime;
extern const ROString rosShared;
extern const ROString rosCreated;
extern const ROString rosPreDestroy;
} // namespace StateNotify

namespace SourceControlNotifications
{
extern const ROString rosSourceControl;
extern const ROString rosGetStatusFinished;
extern const ROString rosShowCommitFilterDlg;
} // namespace SourceControlNotifications

namespace ZObjNotify
{
extern const ROString rosZorrinObject;
extern const ROString rosCreated;
extern const ROString rosLoaded;
extern const ROString rosPreDestroy;
extern const ROString rosPostDestroy;
extern const ROString rosNameChanged;
extern const ROString rosDynamicNameChanged;
extern const ROString rosCommentChanged;
extern const ROString rosShortIDChanged;
extern const ROString rosInclusionChanged;
extern const ROString rosAncestorInclusionChanged;
extern const ROString rosColorChanged;
extern const ROString rosLanguageInclusionChanged;
extern const ROString rosChildAdded;
extern const ROString rosChildRemoved;
extern const ROString rosPreChildRemoved;
extern const ROString rosChildrenReordered;
extern const ROString rosPlaylistChanged;
extern const ROString rosEffectPluginCreated;
extern const ROString rosAudioDevicePluginCreated;
extern const ROString rosObjectSubTypeChanged;
extern const ROString rosValidityChanged;
extern const ROString rosReferenceChanged;
extern const ROString rosReferenceLinked;
extern const ROString rosProjectDirtyChanged;
extern const ROString rosActionTypeChanged;
extern const ROString rosActionValidChanged;
extern const ROString rosActionIsGlobalChanged;
extern const ROString rosElementChanged;
extern const ROString rosElementAdded;
extern const ROString rosElementRemoved;
extern const ROString rosElementIsGlobalChanged;
extern const ROString rosStateGroupAdded;
extern const ROString rosStateGroupRemoved;
extern const ROString rosStatePropertiesChanged;
extern const ROString rosCustomStateChanged;
extern const ROString rosStateGroupSyncTypeChanged;
extern const ROString rosEffectChanged;
extern const ROString rosOverrideEffectChanged;
extern const ROString rosEffectBypassed;
extern const ROString rosActiveSourceChanged;
extern const ROString rosActiveSourceUseLinkChanged;
extern const ROString rosSourceFileChanged;
extern const ROString rosSourceFileRemoved;
extern const ROString rosSourceLanguageChanged;
extern const ROString rosSourceLanguageRenamed;
extern const ROString rosConversionPlugInChanged;
extern const ROString rosConversionSettingsChanged;
extern const ROString rosEnableNormalizationChanged;
extern const ROString rosSoundBankInclusionListChanged;
extern const ROString rosSoundBankInclusionChanged;
extern const ROString rosSoundBankExclusionListChanged;
extern const ROString rosSoundBankGamesyncExclusionListChanged;
extern const ROString rosSoundBankMemoryStatsChanged;
extern const ROString rosChannelConfigChanged;
extern const ROString rosHdrEnableEnvelopeChanged;
extern const ROString rosHdrEnvelopeSensitivityChanged;
extern const ROString rosSwitchRTPCModification;
extern const ROString rosRelationAdded;
extern const ROString rosRelationRemoved;
extern const ROString rosCurvesOwnerSetCurve;
} // namespace ZObjNotify

namespace WorkUnitNotifications
{
extern const ROString rosWorkUnit;
extern const ROString rosDirtyChanged;
extern const ROString rosWorkUnitChangeOnDisk;
} // namespace WorkUnitNotifications

namespace BusNotify
{
extern const ROString rosBus;
extern const ROString rosDuckingBusAdded;
extern const ROString rosDuckingBusRemoved;
extern const ROString rosDuckingBusParamChanged;
extern const ROString rosObjectRoutingChanged;
extern const ROString rosAuxBusSendChanged;
extern const ROString rosReflectionsAuxBusChanged;
extern const ROString rosIsMixingChanged;
extern const ROString rosHdrEnabled;
} // namespace BusNotify

namespace PositioningNotify
{
extern const ROString rosPositioning;
extern const ROString rosUsageChanged;
extern const ROString rosPositioningTypeChanged;
extern const ROString rosOverridePositioningChanged;
extern const ROString rosEnablePositioningChanged;
extern const ROString rosAttenuationUsageChanged;
extern const ROString rosEnablePannerChanged;
} // namespace PositioningNotify

namespace ConversionNotify
{
extern const ROString rosConversion;
extern const ROString rosOverrideConversionChanged;
extern const ROString rosConversionUsageChanged;
} // namespace ConversionNotify

namespace StatusNotify
{
extern const ROString rosStatus;
extern const ROString rosSetStatus;
extern const ROString rosClearStatus;
} // namespace StatusNotify

namespace ConsoleConnectionMgr
{
extern const ROString rosConsoleConnectionMgr;
extern const ROString rosConsoleDisconnected;
} // namespace ConsoleConnectionMgr

namespace ConsoleConnectionNotifications
{
extern const ROString rosConsoleConnection;
extern const ROString rosConsolePreConnect;
extern const ROString rosConsoleConnect;
extern const ROString rosConsolePreDisconnect;
extern const ROString rosConsoleDisconnect;
extern const ROString rosConsoleConnectionPreReset;
extern const ROString rosConsoleConnectionReset;
extern const ROString rosConsoleBindingChange;
} // namespace ConsoleConnectionNotifications

namespace CurveAndPathNotify
{
extern const ROString rosCurveAndPathObject;
extern const ROString rosPointAdded;
extern const ROString rosPointRemoved;
extern const ROString rosPointMoved;
extern const ROString rosPointMovedInTime;
extern const ROString rosFinalPointMoved;
extern const ROString rosCurveFlagsChanged;
extern const ROString rosSegmentShapeChanged;
extern const ROString rosPathDurationChanged;
extern const ROString rosPathPlaying;
extern const ROString rosColorChanged;
} // namespace CurveAndPathNotify

namespace DialogueEventNotify
{
extern const ROString rosDialogueEvent;
extern const ROString rosArgumentAdded;
extern const ROString rosArgumentRemoved;
extern const ROString rosArgumentMoved;
extern const ROString rosArgumentSelectionChanged;
extern const ROString rosEntryAdded;
extern const ROString rosEntryDblClicked;
extern const ROString rosEntryRemoved;
extern const ROString rosEntryPropertyChanged;
extern const ROString rosAudioNodeChanged;
extern const ROString rosPathChanged;
} // namespace DialogueEventNotify

namespace LayerNotify
{
extern const ROString rosLayerNotifications;
extern const ROString rosLayerAdded;
extern const ROString rosLayerRemoved;
extern const ROString rosAssocAdded;
extern const ROString rosAssocRemoved;
extern const ROString rosAssocsReordered;
extern const ROString rosEnableCrossfadingChanged;
extern const ROString rosCrossfadingGameParamChanged;
extern const ROString rosCrossfadingBoxMoved;
extern const ROString rosLayerAssocMultipleChangesBrace;
extern const ROString rosCrossfadingBoxModeChanged;
extern const ROString rosCrossfadingBoxFadingSegmentShapeChanged;
} // namespace LayerNotify

namespace MusicNotify
{
extern const ROString rosInteractiveMusic;
extern const ROString rosSequenceAdded;
extern const ROString rosSequenceRemoved;
extern const ROString rosSequenceItemAdded;
extern const ROString rosSequenceItemRemoved;
extern const ROString rosSequenceItemPlayAtChanged;
extern const ROString rosSequenceItemBeginTrimOffsetChanged;
extern const ROString rosSequenceItemEndTrimOffsetChanged;
extern const ROString rosSequenceItemSourceChanged;
extern const ROString rosSequenceItemFadeChanged;
extern const ROString rosSequenceItemNameChanged;
extern const ROString rosSequenceItemReferenceChanged;
extern const ROString rosTrackSequenceChanged;
extern const ROString rosTrackTypeChanged;
extern const ROString rosTrackForceUsageChanged;
extern const ROString rosCueAdded;
extern const ROString rosCueRemoved;
extern const ROString rosCueTimeChanged;
extern const ROString rosCueNameChanged;
extern const ROString rosStartPositionChanged;
extern const ROString rosEndPositionChanged;
extern const ROString rosCursorPlayPosChanged;
extern const ROString rosTransitionTransitionObjectChanged;
extern const ROString rosTransitionJumpToPlaylistItemChanged;
extern const ROString rosTransitionPropertyChanged;
extern const ROString rosTransitionContextChanged;
extern const ROString rosTransitionRootChanged;
extern const ROString rosPlaylistChanged;
extern const ROString rosStingerAdded;
extern const ROString rosStingerRemoved;
extern const ROString rosStingerTriggerChanged;
extern const ROString rosStingerSegmentChanged;
extern const ROString rosStingerPropertyChanged;
extern const ROString rosInspectNullTransition;
extern const ROString rosMonitorData;
extern const ROString rosTempoChanged;
extern const ROString rosMidiTempoChanged;
extern const ROString rosMidiTargetChanged;
extern const ROString rosPostEventTargetChanged;
extern const ROString rosMidiEvent;
} // namespace MusicNotify

namespace ObjectReferenceMgrNotifications
{
extern const ROString rosObjectReferenceMgrNotifications;
extern const ROString rosUpdated;
} // namespace ObjectReferenceMgrNotifications

namespace UserPrefNotif
{
extern const ROString rosUserPrefNotification;
extern const ROString rosUserPrefChanged;
} // namespace UserPrefNotif

namespace SwitchNotify
{
extern const ROString rosSwitchContainer;
extern const ROString rosSwitchGroup;
extern const ROString rosDefaultSwitch;
extern const ROString rosAddGrouping;
extern const ROString rosRemoveGrouping;
extern const ROString rosReorderGrouping;
extern const ROString rosAddChildAssoc;
extern const ROString rosRemoveChildAssoc;
} // namespace SwitchNotify

namespace RTPCNotify
{
extern const ROString rosParamControlNotif;
extern const ROString rosGameParameterChanged;
extern const ROString rosUsageChanged;
extern const ROString rosCurveChanged;
extern const ROString rosSwitchGameParameterChanged;
extern const ROString rosGameParameterNotif;
extern const ROString rosRangeChanged;
extern const ROString rosDefaultChanged;
extern const ROString rosRampingChanged;
extern const ROString rosBuiltInParamChanged;
extern const ROString rosSimValueChanged;
} // namespace RTPCNotify

namespace AudioSourceNotify
{
extern const ROString rosAudioSource;
extern const ROString rosFadeChanged;
extern const ROString rosLoopRegionChanged;
extern const ROString rosChannelConfigChanged;
extern const ROString rosAudioSourceTrimChanged;
extern const ROString rosAudioSourceCursorPlayPosChanged;
extern const ROString rosAudioSourceMarkerDetectionSensitivityChanged;
extern const ROString rosAudioSourceMarkerModeChanged;
extern const ROString rosAudioSourceMarkerInserted;
extern const ROString rosAudioSourceMarkerRemoved;
extern const ROString rosAudioSourceMarkerChanged;
} // namespace AudioSourceNotify

namespace ControlSurfaceNotify
{
extern const ROString rosControlSurface;
extern const ROString rosBindingObjectModified;
} // namespace ControlSurfaceNotify

namespace MixingSessionNotify
{
extern const ROString rosMixingSession;
extern const ROString rosMixingSessionObjectInserted;
extern const ROString rosMixingSessionObjectRemoved;
extern const ROString rosMixingSessionObjectConnected;
} // namespace MixingSessionNotify

namespace PluginNotifications
{
extern const ROString rosPlugin;
extern const ROString rosPluginDataChanged;
} // namespace PluginNotifications

namespace PannerNotifications
{
extern const ROString rosPanner;
extern const ROString rosPannerMoved;
} // namespace PannerNotifications

namespace ZQueryNotify
{
extern const ROString rosQueryNotif;
extern const ROString rosQueryDirty;
} // namespace ZQueryNotify

namespace ZPlaybenchSessionNotify
{
extern const ROString rosPlaybenchSession;
extern const ROString rosTransportPlaybenchModuleAdded;
extern const ROString rosTransportPlaybenchModuleRemoved;
extern const ROString rosTransportPlaybenchModuleMoved;
extern const ROString rosTransportPlaybenchModuleConnected;
} // namespace ZPlaybenchSessionNotify

namespace NotifyChannels
{
// One channel and its events, in the order the library defines them.
struct ChannelInfo
{
    const ROString* pChannel;
    const char* szNamespace; // empty: the channel has no namespace
    std::vector<const ROString*> events;
};

// Every channel, in definition order.
const std::vector<ChannelInfo>& GetChannels();
} // namespace NotifyChannels
