#pragma once
// The payload records of the notifications: which record each event carries and how the records
// derive from one another. Records whose events only carry their name and object add nothing;
// the fields beyond those belong to the components that send the events.
#include <cstdint>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IMultiSwitchEntry.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/project/PlaybenchModule.h"
#include "core/repository/notify/NotifyData.h"

class IPluginBridge;
class IPluginHostPropertySet;
class IStateTransition;

namespace ZObjNotify
{
// "NameChanged"
using NameChangedParam = TextChangedParam;
// "CommentChanged"
using CommentChangedParam = TextChangedParam;
// "ChildAdded", "PreChildRemoved", "ChildRemoved"
using ZObjChildChangeParam = ChildChangedParam;
// base of the two reference records below
class ZObjectPDNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    PropertyDescriptor m_descriptor;
};
// "ReferenceChanged": the targets before and after
class ReferenceChangedParam : public ZObjNotify::ZObjectPDNotifyParam
{
public:
    using ZObjNotify::ZObjectPDNotifyParam::ZObjectPDNotifyParam;
    DV::ZorrinAuthoringAPI::DvGuid m_oldTarget;
    DV::ZorrinAuthoringAPI::DvGuid m_newTarget;
};
// "ReferenceLinked": the new link state
class ReferenceLinkedParam : public ZObjNotify::ZObjectPDNotifyParam
{
public:
    using ZObjNotify::ZObjectPDNotifyParam::ZObjectPDNotifyParam;
    bool m_bLinked = false;
};
// "ElementChanged": the element an action names before and after
class ZActionElementChangeParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    DV::ZorrinAuthoringAPI::DvGuid m_previousElement;
    DV::ZorrinAuthoringAPI::DvGuid m_newElement;
};
// "ElementAdded", "ElementRemoved": the element an action names (its target or an exception's)
class ZActionElementParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    DV::ZorrinAuthoringAPI::DvGuid m_element;
};
// "StateGroupAdded", "StateGroupRemoved": the group, its position in the object's list and
// its sync type
class StateGroupAddedRemovedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    IZObject* m_pStateGroup = nullptr;
    std::uint32_t m_position = 0;
    std::int32_t m_syncType = 0;
};
// "StatePropertiesChanged"
class StateProperitesChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
};
// "CustomStateChanged": the state and its custom state before and after (null GUID for none)
class CustomStateChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    DV::ZorrinAuthoringAPI::DvGuid m_state{};
    DV::ZorrinAuthoringAPI::DvGuid m_oldCustomState{};
    DV::ZorrinAuthoringAPI::DvGuid m_newCustomState{};
};
// "StateGroupSyncTypeChanged"
class StateGroupSyncTypeChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    DV::ZorrinAuthoringAPI::DvGuid m_group{};
    std::int32_t m_syncType = 0;
};
// "EffectChanged": a copy of the announcer's list
class ZEffectUsageChangeParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    std::vector<DV::ZorrinAuthoringAPI::DvGuid> m_guids;
};
// "ActiveSourceChanged": the sound, the source concerned and its language
class ZActiveSourceChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    DV::ZorrinAuthoringAPI::DvGuid m_source{};
    std::uint32_t m_languageId = 0;
};
// "ActiveSourceUseLinkChanged": the sound and the language whose link changed
class ZActiveSourceUseLinkChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    std::uint32_t m_languageId = 0;
};
// "SourceLanguageChanged", "SourceLanguageRenamed": announced on the source's parent
class ZLanguageChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    DV::ZorrinAuthoringAPI::DvGuid m_source;
    std::uint32_t m_previousLanguage = 0;
    std::uint32_t m_newLanguage = 0;
};
// "ConversionSettingsChanged"
class ZPropertyChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    ZPropertyChangedParam(const ROString& in_name, IZObject* in_pObject, const ROString& in_property)
        : ZObjNotify::ZObjectNotifyParam(in_name, in_pObject), m_propertyName(in_property)
    {
    }
    // Empty when the change is not one property's.
    ROString m_propertyName;
};
} // namespace ZObjNotify

namespace ConversionNotifications
{
// "ConversionSettingsChanged" whose changed part is "Sources"
class SourcesModifiedNotifyParam : public ZObjNotify::ZPropertyChangedParam
{
public:
    using ZObjNotify::ZPropertyChangedParam::ZPropertyChangedParam;
    // The caller's list of the sources concerned, not owned; null when none was given.
    const std::vector<IZObject*>* m_pSources = nullptr;
};
} // namespace ConversionNotifications

namespace ZObjNotify
{
// "SoundBankInclusionChanged": the included object whose origin or filter changed
class ZSoundBankInclusionParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    ZSoundBankInclusionParam(IZObject* in_pBank, const GUID& in_object)
        : ZObjectNotifyParam(ROString("SoundBankInclusionChanged"), in_pBank), m_objectId(in_object)
    {
    }
    GUID m_objectId{};
};
// "SoundBankMemoryStatsChanged": the platform and language of the statistics (0: every language)
class ZSoundBankMemoryStatsParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    ZSoundBankMemoryStatsParam(IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_language)
        : ZObjectNotifyParam(ROString("SoundBankMemoryStatsChanged"), in_pBank), m_platform(in_platform),
          m_languageId(in_language)
    {
    }
    GUID m_platform{};
    std::uint32_t m_languageId = 0;
};
// "RelationAdded", "RelationRemoved": the object and the object it uses
class ZObjRelationChanged : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    IZObject* m_pRelated = nullptr;
};
} // namespace ZObjNotify

namespace NotifyHelper
{
// "Pre_Save", "Post_Save"
class ProjectSavedParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
    // The existing files that the save overwrote (new files are not listed).
    std::vector<CStdStr<wchar_t>> m_files;
};
// "OpenProjectSpecificRequest"
class OpenProjectSpecificRequestParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
};
// "CloseProjectRequest"
class CloseProjectRequestParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
};
// "ScreenCapture"
class ScreenCaptureNotify : public NotifyData
{
public:
    using NotifyData::NotifyData;
};
// "LanguageVolumeOffsetChanged", "LanguageAdded", "LanguageRenamed", "LanguageRemoved": the
// language, and the new id after a rename
class LanguageParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
    std::uint32_t m_firstLanguageId = 0;
    std::uint32_t m_secondLanguageId = 0;
};
// "AttenuationAllCurvesChange"
class AttenuationNotifyParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
    IZObject* m_pAttenuation = nullptr;
};
// "AttenuationPropChange": the changed property's key
class AttenuationPropParam : public NotifyHelper::AttenuationNotifyParam
{
public:
    using NotifyHelper::AttenuationNotifyParam::AttenuationNotifyParam;
    DV::ZorrinAuthoringAPI::DvGuid m_platform{};
    ROString m_property;
};
// "AttenuationCurveChange", "AttenuationCurveLinkChange"
class AttenuationCurveNotifyParam : public NotifyHelper::AttenuationNotifyParam
{
public:
    using NotifyHelper::AttenuationNotifyParam::AttenuationNotifyParam;
    std::int32_t m_curveType = 0;
};
} // namespace NotifyHelper

namespace TransportNotify
{
// "StateChanged"
class StateChangedParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
};
// "Notification", "EventTerminated"
class TransportNotifyData : public NotifyData
{
public:
    using NotifyData::NotifyData;
};
} // namespace TransportNotify

namespace StateNotify
{
// every event of "StateTrans" ("Start", "End", "Time", "Shared", "Created", "PreDestroy")
class StateTransNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    // The transition concerned; not counted.
    IStateTransition* m_pTransition = nullptr;
    // The previous start state for "Start", the previous end state for "End", the null GUID otherwise.
    DV::ZorrinAuthoringAPI::DvGuid m_previousState;
};
} // namespace StateNotify

namespace SourceControlNotifications
{
// "GetStatusFinished"
class GetStatusFinishedParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
    std::int32_t m_result = 1; // the plug-in's file-status result, 0 on success; 1 when no query could be made
    CStdStr<wchar_t> m_filePath;
    CStdStr<wchar_t> m_status;
    CStdStr<wchar_t> m_owners;
};
// "ShowCommitFilterDlg"
class FileListParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
    // The caller's file paths; a receiver may remove entries before the notification returns.
    std::vector<CStdStr<wchar_t>>* m_pFiles = nullptr;
};
} // namespace SourceControlNotifications

namespace WorkUnitNotifications
{
// "DirtyChanged" on "WorkUnit"
class WorkUnitDirtyChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
};
// "WorkUnitChangeOnDisk"
class WorkUnitChangeOnDiskNotifParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
    // The changed paths; an empty one means that changes were lost.
    std::vector<CStdStr<wchar_t>> m_paths;
};
} // namespace WorkUnitNotifications

namespace BusNotify
{
// "DuckingBusAdded", "DuckingBusRemoved", "DuckingBusParamChanged"
class BusNotifParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    // The ducked bus.
    DV::ZorrinAuthoringAPI::DvGuid m_busId{};
};
// "ObjectRoutingChanged": the bus the object routed to before the change.
class BusNotifRoutingChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    DV::ZorrinAuthoringAPI::DvGuid m_busId{};
};
// "AuxBusSendChanged", "ReflectionsAuxBusChanged": the send's slot (0 for reflections) and the
// bus it sent to before the change.
class AuxBusSendChangedParam : public BusNotify::BusNotifRoutingChangedParam
{
public:
    using BusNotify::BusNotifRoutingChangedParam::BusNotifRoutingChangedParam;
    std::uint32_t m_slot = 0;
};
} // namespace BusNotify

namespace PositioningNotify
{
// "UsageChanged" on "Positioning": the object is the Position object; its user before and after
class UsageChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    DV::ZorrinAuthoringAPI::DvGuid m_oldUser{};
    DV::ZorrinAuthoringAPI::DvGuid m_newUser{};
};
// "PositioningTypeChanged", "OverridePositioningChanged", "EnablePositioningChanged", "EnablePann
class ZPositioningChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
};
// "AttenuationUsageChanged"
class ZAttenuationUsageChangedParam : public PositioningNotify::ZPositioningChangedParam
{
public:
    using PositioningNotify::ZPositioningChangedParam::ZPositioningChangedParam;
    // False: no longer used by the object; true: now used.
    bool m_bUsed = false;
    // The platform of the reference key.
    DV::ZorrinAuthoringAPI::DvGuid m_platform{};
    DV::ZorrinAuthoringAPI::DvGuid m_attenuation{};
};
} // namespace PositioningNotify

namespace ConversionNotify
{
// "OverrideConversionChanged"
class ZConversionChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
};
// "ConversionUsageChanged"
class ZConversionUsageChangedParam : public ConversionNotify::ZConversionChangedParam
{
public:
    using ConversionNotify::ZConversionChangedParam::ZConversionChangedParam;
    DV::ZorrinAuthoringAPI::DvGuid m_conversion{};
};
} // namespace ConversionNotify

namespace StatusNotify
{
// "SetStatus", "ClearStatus": the status entry and the text it shows ("ClearStatus" carries the
// entry only)
class StatusNotifyParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
    ROString m_statusId;
    CStdStr<wchar_t> m_text;
};
} // namespace StatusNotify

namespace ConsoleConnectionMgr
{
// "ConsoleDisconnected"
class NotifyConsoleConnectionMgr : public NotifyData
{
public:
    using NotifyData::NotifyData;
};
} // namespace ConsoleConnectionMgr

namespace ConsoleConnectionNotifications
{
// the seven events of "ConsoleConnection"
class NotifyConsoleConnection : public NotifyData
{
public:
    using NotifyData::NotifyData;
};
} // namespace ConsoleConnectionNotifications

namespace za::skin
{
class Color;
}

namespace CurveAndPathNotify
{
// "PointAdded", "PointRemoved", "PointMoved", "PointMovedInTime", "FinalPointMoved", "SegmentShapeChanged"
class ZPointChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    // The indices of the points concerned; -1 stands for all points.
    std::vector<int> m_points;
};
// "CurveFlagsChanged"
class ZFlagsChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    // The bits that went from 1 to 0 and those that went from 0 to 1.
    std::uint32_t m_cleared = 0;
    std::uint32_t m_set = 0;
};
// "PathDurationChanged": the path's new duration in milliseconds
class Z2DPathDurationChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    std::uint32_t m_duration = 0;
};
// "PathPlaying"
class PathPlayingParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
};
// "ColorChanged" on "CurveAndPathObject"
class ZColorChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    // The curve's new colour; null for none.
    const za::skin::Color* m_pColor = nullptr;
};
} // namespace CurveAndPathNotify

namespace DialogueEventNotify
{
// "ArgumentsAdded", "ArgumentsRemoved", "ArgumentsMoved"
class DialogueEventArgumentsChangedNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    // The argument's index (for a move the old one) and, for a move, the new index.
    std::uint64_t m_index = 0;
    std::uint64_t m_second = 0;
};
// "ArgumentsSelectionChanged"
class DialogueEventArgumentsSelectionChangedNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
};
// "EntryAdded", "EntryRemoved", "EntryPropertyChanged", "AudioNodeChanged", "PathChanged"
class MultiSwitchEntryChangedNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    // The entry concerned, counted; null for a batch.
    CSmartPtr<IMultiSwitchEntry> m_entry;
};
} // namespace DialogueEventNotify

namespace LayerNotify
{
// "LayerAdded", "LayerRemoved": the object is the blend container.
class LayerAddedOrRemovedNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    // The track's position in the list (where it went or where it was) and the track.
    std::size_t m_index = 0;
    IZObject* m_pLayer = nullptr;
};
// "AssocAdded", "AssocRemoved": the object is the blend container that owns the track.
class LayerAssocAddedOrRemovedNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    GUID m_layerId{};
    GUID m_assocId{};
};
// "LayerAssocMultipleChangesBrace"
class LayerAssocMultipleChangesBraceNotifyParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
    // True before a series of changes, false after it.
    bool m_bBegin = false;
};
// "CrossfadingBoxModeChanged": the object is the association.
class CrossfadingBoxModeChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    std::int32_t m_edge = 0;
    std::int32_t m_mode = 0;
};
// "CrossfadingBoxFadingSegmentShapeChanged": the object is the association.
class CrossfadingBoxSegmentShapeChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    std::int32_t m_edge = 0;
    std::int32_t m_shape = 0;
};
} // namespace LayerNotify

namespace MusicNotify
{
// "SequenceAdded", "SequenceRemoved"
class SequenceChangedNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    // The object is the track; the sub-track is held until the record goes.
    CSmartPtr<IZObject> m_pSequence;
};
// "SequenceItemAdded", "SequenceItemRemoved", "SequenceItemSourceChanged"
class SequenceItemChangedNotifyParam : public MusicNotify::SequenceChangedNotifyParam
{
public:
    using MusicNotify::SequenceChangedNotifyParam::SequenceChangedNotifyParam;
    // The item is held until the record goes, like the sub-track.
    CSmartPtr<IZObject> m_pItem;
};
// "CueAdded", "CueRemoved", "CueTimeChanged", "CueNameChanged": the segment (the object) and the
// cue, held until the record goes.
class CueChangedNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    CSmartPtr<IZObject> m_pCue;
};
// "CursorPlayPosChanged": the segment (the object) and the position in milliseconds.
class SegmentPositionNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    double m_position = 0.0;
};
// "StingerAdded", "StingerRemoved": the owner (the object), the stinger and its index
class StingerAwareChangedNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    IZObject* m_pStinger = nullptr;
    std::int32_t m_index = 0;
};
// "MonitorData"
class MonitorDataNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
};
} // namespace MusicNotify

namespace ObjectReferenceMgrNotifications
{
// "Updated": the records pointing at the target changed
class NotifyObjectReferenceUpdated : public NotifyData
{
public:
    using NotifyData::NotifyData;
    DV::ZorrinAuthoringAPI::DvGuid m_target;
};
} // namespace ObjectReferenceMgrNotifications

namespace UserPrefNotif
{
// "UserPrefChanged"
class UserPrefChangedData : public NotifyData
{
public:
    using NotifyData::NotifyData;
    // As the writer received them, placeholders included; a binary value's key without "x64_".
    CStdStr<wchar_t> m_section;
    CStdStr<wchar_t> m_key;
};
} // namespace UserPrefNotif

// "FilesChanged"
class OriginalFilesChangedNotifyParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
    struct File
    {
        CStdStr<wchar_t> m_fileName; // relative to its language folder
        std::uint32_t m_languageId = 0;
    };
    // The watcher that saw the changes; only compared, never used.
    const void* m_pOrigin = nullptr;
    std::vector<File> m_files;
};

namespace SwitchNotify
{
// "SwitchGroup"
class SwitchContGroupChangedNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    // The group the object switched on before the change; null for none.
    GUID m_previousGroup{};
};
// "AddGrouping", "RemoveGrouping", "ReorderGrouping"
class SwitchContGroupingNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    GUID m_switchId{};
    // Null for "ReorderGrouping".
    GUID m_assocId{};
};
// "AddChildAssoc", "RemoveChildAssoc"
class SwitchContChildAssocNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    GUID m_childId{};
    GUID m_assocId{};
};
} // namespace SwitchNotify

namespace RTPCNotify
{
// "CurveChanged"
class ZParamControlChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
};
// "UsageChanged" on "ParamControlNotif": the control's owner and property before and after.
class ZParamControlUsageChangedParam : public RTPCNotify::ZParamControlChangedParam
{
public:
    using RTPCNotify::ZParamControlChangedParam::ZParamControlChangedParam;
    DV::ZorrinAuthoringAPI::DvGuid m_oldOwner{};
    ROString m_oldProperty;
    DV::ZorrinAuthoringAPI::DvGuid m_newOwner{};
    ROString m_newProperty;
};
// "GameParameterChanged", "SwitchGameParameterChanged"
class ZParamControlGameParamChangedParam : public RTPCNotify::ZParamControlChangedParam
{
public:
    using RTPCNotify::ZParamControlChangedParam::ZParamControlChangedParam;
    // The input bound before the change.
    GUID m_previousInput{};
};
// "RangeChanged", "RampingChanged", "BuiltInParamChanged"
class ZGameParameterChangedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
};
// "DefaultChanged" (it adds the new default value, a double)
class ZGameParameterDefaultChangedParam : public RTPCNotify::ZGameParameterChangedParam
{
public:
    using RTPCNotify::ZGameParameterChangedParam::ZGameParameterChangedParam;
    double m_newDefault = 0.0;
};
// "SimValueChanged": the new simulation value; the engine flag is true when it was set through
// the property interface (the transport hands it on to the sound engine), false when it came
// from MIDI input
class ZGameParameterSimValueChangedParam : public RTPCNotify::ZGameParameterChangedParam
{
public:
    using RTPCNotify::ZGameParameterChangedParam::ZGameParameterChangedParam;
    double m_value = 0.0;
    bool m_bEngine = false;
};
} // namespace RTPCNotify

namespace AudioSourceNotify
{
// "AudioSourceCursorPlayPosChanged": the source (or null), and count pairs of 32-bit values
// {sound short id, position in ms} that the sender keeps alive for the call
class SourcePositionNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    std::uint32_t m_count = 0;
    const std::uint32_t* m_pPairs = nullptr;
};
// "AudioSourceMarkerChanged": the marker (the inner object's host property set, not counted) and
// the name of its property that changed
class SourceMarkerNotifyParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    SourceMarkerNotifyParam(const ROString& in_name, IZObject* in_pSource, IPluginHostPropertySet* in_pMarker,
                            const ROString& in_propertyName)
        : ZObjectNotifyParam(in_name, in_pSource), m_pMarker(in_pMarker), m_propertyName(in_propertyName)
    {
    }
    IPluginHostPropertySet* m_pMarker = nullptr;
    ROString m_propertyName;
};
// "AudioSourceMarkerInserted", "AudioSourceMarkerRemoved": also the marker's index in its list
class SourceMarkerAddRemoveNotifyParam : public AudioSourceNotify::SourceMarkerNotifyParam
{
public:
    using AudioSourceNotify::SourceMarkerNotifyParam::SourceMarkerNotifyParam;
    SourceMarkerAddRemoveNotifyParam(const ROString& in_name, IZObject* in_pSource, IPluginHostPropertySet* in_pMarker,
                                     const ROString& in_propertyName, std::uint32_t in_index)
        : SourceMarkerNotifyParam(in_name, in_pSource, in_pMarker, in_propertyName), m_index(in_index)
    {
    }
    std::uint32_t m_index = 0;
};
} // namespace AudioSourceNotify

namespace ControlSurfaceNotify
{
// "BindingObjectModified": the name of the property or reference that changed (no object)
class BindingObjectNotification : public NotifyData
{
public:
    using NotifyData::NotifyData;
    BindingObjectNotification(const ROString& in_name, const ROString& in_propertyName)
        : NotifyData(in_name), m_propertyName(in_propertyName)
    {
    }
    ROString m_propertyName;
};
} // namespace ControlSurfaceNotify

namespace MixingSessionNotify
{
// the three events of "MixingSession": the session, the entry (held while the record lives) and
// its index in the session's list
class MixingSessionObjectAddedRemovedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    MixingSessionObjectAddedRemovedParam(const ROString& in_name, IZObject* in_pSession, IObjectReference* in_pEntry,
                                         std::uint32_t in_index)
        : ZObjectNotifyParam(in_name, in_pSession), m_entry(in_pEntry), m_index(in_index)
    {
    }
    CSmartPtr<IObjectReference> m_entry;
    std::uint32_t m_index = 0;
};
} // namespace MixingSessionNotify

namespace PluginNotifications
{
// "PluginDataChanged": the plug-in object, its plug-in instance and the id of the data that changed
class PluginNotifyParam : public NotifyData
{
public:
    using NotifyData::NotifyData;
    IZObject* m_pObject = nullptr;
    IPluginBridge* m_pBridge = nullptr;
    std::uint16_t m_uDataId = 0;
};
} // namespace PluginNotifications

namespace PannerNotifications
{
// "PannerMoved"
class PannerMovedParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
};
} // namespace PannerNotifications

namespace ZQueryNotify
{
// "QueryDirty"
class ZQueryParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
};
} // namespace ZQueryNotify

namespace ZPlaybenchSessionNotify
{
// the four events of "PlaybenchSession": the module's object (null while it is missing), the
// session, the module's position and the module (valid during the dispatch only)
class PlaybenchSessionParam : public ZObjNotify::ZObjectNotifyParam
{
public:
    using ZObjNotify::ZObjectNotifyParam::ZObjectNotifyParam;
    PlaybenchSessionParam(const ROString& in_name, IZObject* in_pObject, IZObject* in_pSession,
                          const ModulePosition& in_position, const PlaybenchModule* in_pModule)
        : ZObjectNotifyParam(in_name, in_pObject), m_pSession(in_pSession), m_position(in_position),
          m_pModule(in_pModule)
    {
    }
    IZObject* m_pSession = nullptr;
    ModulePosition m_position;
    const PlaybenchModule* m_pModule = nullptr;
};
} // namespace ZPlaybenchSessionNotify

namespace MusicNotify
{
// "MidiEvent" on "MidiEvent": one short MIDI message; the status keeps its upper four bits only
class MidiEventNotifyParam : public NotifyData
{
public:
    MidiEventNotifyParam(const ROString& in_name, std::uint8_t in_status, std::uint8_t in_channel,
                         std::uint8_t in_data1, std::uint8_t in_data2)
        : NotifyData(in_name), m_status(in_status), m_channel(in_channel), m_data1(in_data1), m_data2(in_data2)
    {
    }
    std::uint8_t m_status;
    std::uint8_t m_channel; // 0 to 15
    std::uint8_t m_data1;
    std::uint8_t m_data2;
};
} // namespace MusicNotify
