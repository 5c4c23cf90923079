#include "core/services/loadlog/ProjectLoadMessages.h"

using LogCentralMessages::Definition;

// The project-load definitions register before the library's other message tables, so an id
// they share with a later table (such as "InvalidEventAction") is the project-load one.
#if defined(__GNUC__)
#define PROJECT_LOAD_DEFINITION_INIT __attribute__((init_priority(210)))
#else
#define PROJECT_LOAD_DEFINITION_INIT
#endif

namespace ProjectLoadMessages
{
PROJECT_LOAD_DEFINITION_INIT const Definition ProjectDefaultAudioBusNotFound(ROString("ProjectDefaultAudioBusNotFound"), ILogCentral::Warning,
                      L"The default audio output bus for project '{0}', '{1}', does not exist. The Master Audio Bus will be used instead.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition OutputBusNotFound(ROString("OutputBusNotFound"), ILogCentral::Warning,
                      L"{0} '{1}' is routed through output bus '{2}' on platform '{3}', which does not exist. This object has been re-routed through the project default bus or unlinked.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition DuplicatePropertyValue(ROString("DuplicatePropertyValue"), ILogCentral::Warning,
                      L"{0} '{1}' had multiple values for property '{2}'. Value '{3}' has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition DuplicatePropertyValuePlatformSpecific(ROString("DuplicatePropertyValuePlatformSpecific"), ILogCentral::Warning,
                      L"{0} '{1}' had multiple values for property '{2}' on platform '{4}'. Value '{3}' has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition DuplicateModifier(ROString("DuplicateModifier"), ILogCentral::Warning,
                      L"{0} '{1}' had multiple Randomizers on property '{2}'. The extra Randomizer(s) have been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CorruptedUserProjectSettingsFile(ROString("CorruptedUserProjectSettingsFile"), ILogCentral::Error,
                      L"User Project Settings file '{0}' is corrupted. A new file will be created. ",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CorruptedUserPreferencesFile(ROString("CorruptedUserPreferencesFile"), ILogCentral::Error,
                      L"User Preferences file '{0}' is corrupted. A new file will be created. ",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition DuplicateModifierPlatformSpecific(ROString("DuplicateModifierPlatformSpecific"), ILogCentral::Warning,
                      L"{0} '{1}' had multiple Randomizers on property '{2}' for platform {3}. The extra Randomizers have been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition DuplicateRTPC(ROString("DuplicateRTPC"), ILogCentral::Warning,
                      L"{0} '{1}' had multiple RTPCs on property '{2}' which supports a maximum of only one RTPC. The extra RTPC(s) have been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SeqContainerPlaylistChildMissing(ROString("SeqContainerPlaylistChildMissing"), ILogCentral::Warning,
                      L"Sequence container '{0}' has a playlist entry '{1}', which does not exist. This playlist entry has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingStateGroup(ROString("MissingStateGroup"), ILogCentral::Warning,
                      L"{0} '{1}' was using state group '{2}', which does not exist. This object no longer subscribes to a state.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition StateInfoForMissingState(ROString("StateInfoForMissingState"), ILogCentral::Warning,
                      L"{0} '{1}' was using state '{2}', which does not exist anymore. The state property information has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SwitchContMissingSwitchGroup(ROString("SwitchContMissingSwitchGroup"), ILogCentral::Warning,
                      L"Switch container '{0}' uses switch/state group '{1}', which does not exist. The switch/state group in use has been reset for this switch container.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SwitchContMissingDefaultSwitch(ROString("SwitchContMissingDefaultSwitch"), ILogCentral::Warning,
                      L"Switch container '{0}' uses {1} '{2}' as the default {1}, but {1} does not exist in {3} '{4}'. This switch container's default {1} has been reset.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SwitchContMissingSwitch(ROString("SwitchContMissingSwitch"), ILogCentral::Warning,
                      L"Switch container '{0}' uses {1} '{2}', which does not exist in {3} '{4}'. Information related to this {1} has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SwitchContAssocForMissingChild(ROString("SwitchContAssocForMissingChild"), ILogCentral::Warning,
                      L"Switch container '{0}' has information about child '{1}', which does not exist. This information has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SwitchContMissingChildInSwitch(ROString("SwitchContMissingChildInSwitch"), ILogCentral::Warning,
                      L"Switch container '{0}' has a child '{1}' that does not exist in the switch '{2}'. This information has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition StateGroupTransitionForInvalidStates(ROString("StateGroupTransitionForInvalidStates"), ILogCentral::Warning,
                      L"State group '{0}' has transition(s) that include invalid states. Any invalid transitions have been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingEffectPropertySet(ROString("MissingEffectPropertySet"), ILogCentral::Warning,
                      L"{0} '{1}' was missing the properties of its effect '{2}'.  Default properties have been created.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ShortIDConflict(ROString("ShortIDConflict"), ILogCentral::Warning,
                      L"{0} '{1}' has a short ID that conflicts with another object.  A new short ID has been given to the object. IMPORTANT: Soundbanks must be regenerated.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ObjectIDConflict(ROString("ObjectIDConflict"), ILogCentral::Message,
                      L"{0} '{1}' has a unique ID conflicting with the already loaded {2} '{3}'. It has been assigned a new unique ID.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition NameConflict(ROString("NameConflict"), ILogCentral::Warning,
                      L"The {0} with the name '{2}' conflicts with an existing object or contains invalid characters. The object has been renamed to '{1}'.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MultipleMasterBus(ROString("MultipleMasterBus"), ILogCentral::Warning,
                      L"The project has more than one master bus.  {0} '{1}' has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition StateGroupIllegalTransition(ROString("StateGroupIllegalTransition"), ILogCentral::Warning,
                      L"An illegal transition existed between state '{1}' and '{2}'. Illegal transition in state group '{0}' has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition StateGroupMissingNoneState(ROString("StateGroupMissingNoneState"), ILogCentral::Warning,
                      L"The state group '{0}' has no state 'None'.  A 'None' state has been created.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition StateGroupNoneStateNotFirst(ROString("StateGroupNoneStateNotFirst"), ILogCentral::Warning,
                      L"The state 'None' in state group '{0}' was not in the first position in the state list.  The states have been reordered.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition StateGroupDuplicateNoneState(ROString("StateGroupDuplicateNoneState"), ILogCentral::Warning,
                      L"The state group '{0}' had more than one state 'None'.  The duplicate states have been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition DuplicateCustomStateInfo(ROString("DuplicateCustomStateInfo"), ILogCentral::Warning,
                      L"{0} '{1}' defined a duplicate custom version of state '{2}'.  The duplicate has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition InvalidChildType(ROString("InvalidChildType"), ILogCentral::Warning,
                      L"{0} '{1}' cannot have child of type {2}.  The child '{3}' has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition NoDefaultLanguage(ROString("NoDefaultLanguage"), ILogCentral::Warning,
                      L"A default language has not been set for this project or the one set was not one of the project languages.  Language '{0}' has been set as the default language.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SourceUsingLanguageNotInProject(ROString("SourceUsingLanguageNotInProject"), ILogCentral::Warning,
                      L"The source '{2}' uses the language '{1}', which is not one of the project languages.  The language has been added.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SourceLanguageNameRefused(ROString("SourceLanguageNameRefused"), ILogCentral::Warning,
                      L"The source '{0}' uses the language '{1}', whose name cannot be a folder name.  The source keeps the language '{2}'.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SourcePluginNotInstalled(ROString("SourcePluginNotInstalled"), ILogCentral::Warning,
                      L"The source '{0}' uses the source plugin '{1}', which is not installed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition EffectPluginNotInstalled(ROString("EffectPluginNotInstalled"), ILogCentral::Warning,
                      L"'{0}' uses the audio effect plugin '{1}', which is not installed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition AudioDevicePluginNotInstalled(ROString("AudioDevicePluginNotInstalled"), ILogCentral::Warning,
                      L"'{0}' uses the audio device plugin '{1}', which is not installed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition NonExistingDuckedBus(ROString("NonExistingDuckedBus"), ILogCentral::Warning,
                      L"The ducking list for bus '{0}' includes bus '{1}', but this bus doesn't exist.  Bus '{1}' has been removed from the ducking list.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition NonExistingPositioningRef(ROString("NonExistingPositioningRef"), ILogCentral::Warning,
                      L"{0} '{1}' was using positioning '{2}', which does not exist.  The default positioning has been used instead.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingSharedPositioning(ROString("MissingSharedPositioning"), ILogCentral::Warning,
                      L"{0} '{1}' was missing its shared positioning information.  The default positioning information has been used instead.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingPositioning(ROString("MissingPositioning"), ILogCentral::Warning,
                      L"{0} '{1}' was missing positioning information.  The default positioning information has been used instead.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition PlatformSpecifiedForNonPlatformSpecific(ROString("PlatformSpecifiedForNonPlatformSpecific"), ILogCentral::Warning,
                      L"{0} '{1}' had a platform-specific property '{2}', value '{3}'. This type of object doesn't have platform-specific values.  The value for all platforms has been used instead.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition DuplicateSharedPropertyValue(ROString("DuplicateSharedPropertyValue"), ILogCentral::Warning,
                      L"The shared object '{0}' had multiple values for property '{1}'.  Value '{2}' has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition PlatformSpecifiedForSharedPropertyValue(ROString("PlatformSpecifiedForSharedPropertyValue"), ILogCentral::Warning,
                      L"The shared object '{0}' had a platform-specific property '{1}', value '{2}'. Shared objects can't have platform-specific values.  The value for all platforms has been used instead.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition RtpcGameParamMissing(ROString("RtpcGameParamMissing"), ILogCentral::Warning,
                      L"{0} '{1}' was using the non-existing game parameter '{4}' for an RTPC on the property '{3}'.  The RTPC has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition RtpcCurveStretched(ROString("RtpcCurveStretched"), ILogCentral::Warning,
                      L"{0} '{1}' had an RTPC curve on property '{2}' which was out of game parameter '{4}' range.  The curve has been stretched to fit within the range.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition RtpcCurveClamped(ROString("RtpcCurveClamped"), ILogCentral::Warning,
                      L"{0} '{1}' had an RTPC curve for game parameter '{4}' on property '{2}' where at least one point fell outside the property range.  These points have been positioned within the valid range.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition RtpcLoop(ROString("RtpcLoop"), ILogCentral::Warning,
                      L"{0} '{1}' had an RTPC for control input '{3}' on property '{2}' that fed into an RTPC loop.  The RTPC has been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CurvePointMoved(ROString("CurvePointMoved"), ILogCentral::Warning,
                      L"{0} '{1}' had a point at {2}, which was too close to another point. The point has been moved to {3}.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CurvePointDiscarded(ROString("CurvePointDiscarded"), ILogCentral::Warning,
                      L"{0} '{1}' had a point at {2}, which was too close to other points.  The point has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CurvePointMissing(ROString("CurvePointMissing"), ILogCentral::Warning,
                      L"{0} '{1}' did not have enough points to be a valid curve.  The missing points were added.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CurveFirstLastPointMissingFlags(ROString("CurveFirstLastPointMissingFlags"), ILogCentral::Warning,
                      L"{0} '{1}' had missing attributes  on the first and/or last point.  The missing attributes have been added.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CurvePointHadInconsistentFlags(ROString("CurvePointHadInconsistentFlags"), ILogCentral::Warning,
                      L"{0} '{1}' had inconsistent attributes on the point at {2}.  The attributes have been fixed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition RadiusCurveAdjusted(ROString("RadiusCurveAdjusted"), ILogCentral::Warning,
                      L"{0} '{1}' had a radius curve out of range.  The curve has been adjusted.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ModifiedSharedProperties(ROString("ModifiedSharedProperties"), ILogCentral::Message,
                      L"Some new object properties have been added or obsolete properties deleted. The project file was updated. These changes will not have an impact on your project.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MigratedPlaybenchPresets(ROString("MigratedPlaybenchPresets"), ILogCentral::Warning,
                      L"The auditioning session presets of the project have been migrated.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition _2DPathMaxNumberOfPointsReached(ROString("_2DPathMaxNumberOfPointsReached"), ILogCentral::Warning,
                      L"{0} '{1}' reached the maximum number of points.  The point at {2} has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition _2DPathMakePointEvenlySpaced(ROString("_2DPathMakePointEvenlySpaced"), ILogCentral::Warning,
                      L"{0}'{1}' was in linear mode with unevenly spaced points.  The points have been evenly spaced.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition _2DPathDurationAdjusted(ROString("_2DPathDurationAdjusted"), ILogCentral::Warning,
                      L"{0} '{1}' had a point at ({2}) which is placed beyond the {0} duration.  The points have been proportionally stretched in time.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition _2DPathPointDiscarded(ROString("_2DPathPointDiscarded"), ILogCentral::Warning,
                      L"{0} '{1}' had a point that was later in time that its previous point. The point at ({2}) located in time at {3} has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition _2DPathFirstPointAtTimeZero(ROString("_2DPathFirstPointAtTimeZero"), ILogCentral::Warning,
                      L"The first point of {0} of '{1}' located at ({2}) was not at {4}.  The point has been moved from {3} to {4}.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition _2DPathNeedOnePoint(ROString("_2DPathNeedOnePoint"), ILogCentral::Warning,
                      L"{0} '{1}' must have at least one point.  A new point has been added at ({2}).",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition _2DPathFirstPointFlags(ROString("_2DPathFirstPointFlags"), ILogCentral::Warning,
                      L"A point of {0} of '{1}' located at ({2}) had inconsistent attributes.  The attributes have been fixed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition _2DPathPointRepositionned(ROString("_2DPathPointRepositionned"), ILogCentral::Warning,
                      L"{0} '{1}' had a point out of bounds.  The point at ({2}) was moved to ({3}).",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingDefaultWU(ROString("MissingDefaultWU"), ILogCentral::Warning,
                      L"The default work unit '{0}' is missing.  It has been created. If your project is under source control, remember to add this file.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition OverrideOriginalsFolder(ROString("OverrideOriginalsFolder"), ILogCentral::Warning,
                      L"The Originals folder set for this project, '{0}', cannot be accessed. The default Originals folder will be used instead. To verify or change this location, refer to Project > Project Settings.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition OverrideCacheFolder(ROString("OverrideCacheFolder"), ILogCentral::Warning,
                      L"The Cache folder set for this project, '{0}', cannot be accessed. The default Cache folder will be used instead. To verify or change this location, refer to Project > Project Settings.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SourceControlPluginNotAvailable(ROString("SourceControlPluginNotAvailable"), ILogCentral::Warning,
                      L"The selected source control plug-in is not available.  The '{0}' plug-in will be used instead.\nTo verify or change this plug-in, refer to Projects / Project Settings. ",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingObsOccCurve(ROString("MissingObsOccCurve"), ILogCentral::Warning,
                      L"The environmental curve '{0} {1}' is missing. A default curve has been created.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition DuplicateObsOccCurve(ROString("DuplicateObsOccCurve"), ILogCentral::Warning,
                      L"The environmental curve '{0} {1}' already exists. The second definition was ignored.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CurveObsOccStretched(ROString("CurveObsOccStretched"), ILogCentral::Warning,
                      L"Curve '{0} {1}' contained one or more points which were outside the valid x-axis range. The curve has been stretched to fit within the range.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CurveObsOccClamped(ROString("CurveObsOccClamped"), ILogCentral::Warning,
                      L"Curve '{0} {1}' contained a point at ({2}), which was outside the y-axis valid range. The point has been clamped to ({3}).",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CurveObsOccInvalidScaling(ROString("CurveObsOccInvalidScaling"), ILogCentral::Warning,
                      L"Curve '{0} {1}' was using an invalid scaling mode. The scaling mode has been reset.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SwitchGroupGameParameterMissing(ROString("SwitchGroupGameParameterMissing"), ILogCentral::Warning,
                      L"The game parameter '{1}' is missing. The switch group '{0}' could not be associated to this game parameter.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingSoundActiveSource(ROString("MissingSoundActiveSource"), ILogCentral::Warning,
                      L"Sound '{0}' has no linked active source. '{1}' has been assigned.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition DuplicateSoundActiveSource(ROString("DuplicateSoundActiveSource"), ILogCentral::Warning,
                      L"Sound '{0}' already has '{1}' as an active source. '{2}' has been set as the active source.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition SoundActiveSourceNotFound(ROString("SoundActiveSourceNotFound"), ILogCentral::Warning,
                      L"Sound '{0}' uses an active source '{1}' that does not exist.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition UnexpectedSectionInWorkUnit(ROString("UnexpectedSectionInWorkUnit"), ILogCentral::Warning,
                      L"The WorkUnit '{1}' XML file contains the following invalid section: '{0}'. The expected section name for this type of WorkUnit is '{2}'. The contents of the invalid section have been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition UnexpectedObjectInWorkUnit(ROString("UnexpectedObjectInWorkUnit"), ILogCentral::Warning,
                      L"The {0} '{1}' is an illegal object for the section '{2}' in the WorkUnit '{3}'.  The object has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerContAssocForMissingChild(ROString("LayerContAssocForMissingChild"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' contains information about child '{2}', which does not exist. The information related to this child has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingGameParameterMissing(ROString("LayerCrossfadingGameParameterMissing"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' was using the game parameter '{2}', which does not exist.  Crossfading has been disabled for this blend track.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingBoxInvalidRange(ROString("LayerCrossfadingBoxInvalidRange"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' has an audio block with an invalid range for child '{2}'. The coordinates of the invalid audio block have been reset.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingBoxOverlapSameObject(ROString("LayerCrossfadingBoxOverlapSameObject"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' has two overlapping audio blocks for child '{2}'. Audio blocks for the same child cannot overlap, so their coordinates have been reset.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingBoxLeftEdgeTooCloseFromLeftNeighbourLeftEdge(ROString("LayerCrossfadingBoxLeftEdgeTooCloseFromLeftNeighbourLeftEdge"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' has an audio block for child '{2}' whose left edge is too close to the left edge of its neighbour.  The audio block has been moved.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingBoxOverlapSecondLeft(ROString("LayerCrossfadingBoxOverlapSecondLeft"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' has an audio block for child '{2}' that overlaps more than one audio block on its left.  The audio block has been moved.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingBoxRightEdgeTooCloseFromLeftNeighbourRightEdge(ROString("LayerCrossfadingBoxRightEdgeTooCloseFromLeftNeighbourRightEdge"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' has an audio block for child '{2}' whose right edge is too close to the right edge of its left neighbour.  The audio block has been moved.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingBoxRightManualFadingPosInvalid(ROString("LayerCrossfadingBoxRightManualFadingPosInvalid"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' has an audio block for child '{2}' with an invalid right crossfade position.  The crossfade position has been reset.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingBoxLeftManualFadingPosInvalid(ROString("LayerCrossfadingBoxLeftManualFadingPosInvalid"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' has an audio block for child '{2}' with an invalid left crossfade position.  The crossfade position has been reset.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingBoxesSpread(ROString("LayerCrossfadingBoxesSpread"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' had some invalid audio blocks. All of its audio blocks have been spread evenly across the blend track.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingDisabledBecauseNoGameParamSpecified(ROString("LayerCrossfadingDisabledBecauseNoGameParamSpecified"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' had crossfading enabled without a game parameter.  Crossfading has been disabled.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingBoxesInfoDiscardedBecauseNoGameParamSpecified(ROString("LayerCrossfadingBoxesInfoDiscardedBecauseNoGameParamSpecified"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' had audio block information without a game parameter.  This information has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerCrossfadingBoxesInvalidSegmentShape(ROString("LayerCrossfadingBoxesInvalidSegmentShape"), ILogCentral::Warning,
                      L"The blend track '{0}' in blend container '{1}' had some audio blocks using invalid crossfade curve shapes. They were reset to the default crossfade curve shape.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition LayerTooManyAssocs(ROString("LayerTooManyAssocs"), ILogCentral::Warning,
                      L"Blend track '{0}' contains too many associations. '{1}' could not be associated to that blend track.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition RTPCCurveInvalidScaling(ROString("RTPCCurveInvalidScaling"), ILogCentral::Warning,
                      L"{0} '{1}' had an RTPC curve with invalid scaling flags on property '{2}'. The flags were reset.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicSwitchContInvalidSwitch(ROString("MusicSwitchContInvalidSwitch"), ILogCentral::Warning,
                      L"The Music Switch Container '{0}' assignation table reference an invalid switch/state '{1}'.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicSwitchContInvalidChild(ROString("MusicSwitchContInvalidChild"), ILogCentral::Warning,
                      L"The Music Switch Container '{0}' assignation table reference an invalid child '{1}'.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicTransitionAwareInvalidContext(ROString("MusicTransitionAwareInvalidContext"), ILogCentral::Warning,
                      L"{0} '{1}' had an invalid music transition '{2}' (from '{3}' to '{4}') referencing an object that does not exist or that is not a descendant. The transition was discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingPlaybenchReference(ROString("MissingPlaybenchReference"), ILogCentral::Warning,
                      L"{0} '{1}' refers to '{2}' which does not exist.  The reference has been removed.",
                      ILogCentral::ProjectLoad, false);
// An auditioning session's module, game parameter, state or switch ({3}) that does not exist.
PROJECT_LOAD_DEFINITION_INIT const Definition MissingPlayBenchReference(ROString("MissingPlayBenchReference"), ILogCentral::Warning,
                      L"{0} '{1}' refers to a {3} '{2}' that does not exist.  The {3} has been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicStingerReference(ROString("MusicStingerReference"), ILogCentral::Warning,
                      L"The Music Stinger owned by the {0} '{1}' had a reference to the {2} '{3}' that does not exist anymore.  The reference has been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicTransitionTransitionObjectReference(ROString("MusicTransitionTransitionObjectReference"), ILogCentral::Warning,
                      L"The Music Transition for {0} '{1}' has a reference to the Transition Object '{2}' that does not exist.  This information has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicTransitionJumpToPlaylistItemReference(ROString("MusicTransitionJumpToPlaylistItemReference"), ILogCentral::Warning,
                      L"The Music Transition for {0} '{1}' has a reference to a Music Random Sequence Container playlist item that does not exist.  This information has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicPlaylistItemNonChildReference(ROString("MusicPlaylistItemNonChildReference"), ILogCentral::Warning,
                      L"The Music Playlist Container '{0}' has a playlist item that is referencing a Music Segment '{1}' that is not a child of the container.  The playlist item has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicPlaylistItemSegmentReferenceMissing(ROString("MusicPlaylistItemSegmentReferenceMissing"), ILogCentral::Warning,
                      L"The Music Playlist Container '{0}' playlist has an item not referencing any Music Segment.  The playlist item has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicPlaylistNoRoot(ROString("MusicPlaylistNoRoot"), ILogCentral::Warning,
                      L"No playlist was found in the Music Playlist Container '{0}'.  An empty playlist was created.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicSegmentNoEntryMarker(ROString("MusicSegmentNoEntryMarker"), ILogCentral::Warning,
                      L"The Music Segment '{0}' does not have a Entry Cue.  The Entry Cue has been created.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicSegmentNoExitMarker(ROString("MusicSegmentNoExitMarker"), ILogCentral::Warning,
                      L"The Music Segment '{0}' does not have a Exit Cue.  The Exit Cue has been created.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicTrackMissingSource(ROString("MusicTrackMissingSource"), ILogCentral::Warning,
                      L"The Music Track '{0}' has clip(s) missing audio sources.  The clip(s) have been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition AttenuationCurveAdjusted(ROString("AttenuationCurveAdjusted"), ILogCentral::Warning,
                      L"Attenuation curve '{0}' has been adjusted.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition PannerRepositionned(ROString("PannerRepositionned"), ILogCentral::Warning,
                      L"{0} '{1}' was out of bounds.  It was moved from ({2}) to ({3}).",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MultipleAttenuationsForSamePlatform(ROString("MultipleAttenuationsForSamePlatform"), ILogCentral::Warning,
                      L"{0} '{1}' had multiple attenuations for platform '{2}'.  Attenuation '{3}' has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MultipleConversionsForSamePlatform(ROString("MultipleConversionsForSamePlatform"), ILogCentral::Warning,
                      L"{0} '{1}' had multiple conversion settings for platform '{2}'.  Conversion settings '{3}' have been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition NonExistingAttenuation(ROString("NonExistingAttenuation"), ILogCentral::Warning,
                      L"{0} '{1}' was using attenuation '{2}', which does not exist.  The attenuation has been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition NonExistingConversion(ROString("NonExistingConversion"), ILogCentral::Warning,
                      L"{0} '{1}' was using conversion settings '{2}', which do not exist.  The conversion settings have been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition PannerStateInconsistent(ROString("PannerStateInconsistent"), ILogCentral::Warning,
                      L"{0} {1} has no 2D Panner even if it was enabled.  The option was disabled. ",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition FixLoopPointSetToTrue(ROString("FixLoopPointSetToTrue"), ILogCentral::Warning,
                      L"{0} '{1}' had its loop points fixed.  The fix loop point option has been set.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ConversionPluginNotInstalled(ROString("ConversionPluginNotInstalled"), ILogCentral::Warning,
                      L"'{0}' uses the conversion plugin '{1}', which is not installed.( On platform: {2} )",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ConversionPluginSetOnInvalidPlatform(ROString("ConversionPluginSetOnInvalidPlatform"), ILogCentral::Warning,
                      L"'{0}' has the '{1}' conversion plugin set on an invalid platform. This conversion plugin will be ignored.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition NoConversionPluginSetOnPlatform(ROString("NoConversionPluginSetOnPlatform"), ILogCentral::Warning,
                      L"'{0}' has no conversion plugin set for {1} platform. The default conversion plugin '{2}' will be used.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition InvalidArgumentUsed(ROString("InvalidArgumentUsed"), ILogCentral::Warning,
                      L"{0} '{1}' was using the Switch Group/State Group '{2}' which no longer exists.  The {0} entries were modified.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition InvalidArgumentValueUsed(ROString("InvalidArgumentValueUsed"), ILogCentral::Warning,
                      L"{0} '{1}' was using an Switch/State that no longer exists.  The {0} entries were removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition UnidentifiedWorkUnit(ROString("UnidentifiedWorkUnit"), ILogCentral::Message,
                      L"{0} '{1}' does not have an ID.  An ID has been assigned.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_StepCompleted(ROString("Migration_StepCompleted"), ILogCentral::Message,
                      L"Project migration to XML Schema (XSD) version {0} is completed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_RTPCLost(ROString("Migration_RTPCLost"), ILogCentral::Warning,
                      L"{0} '{1}' had an RTPC on property '{2}' that could not be migrated.  The RTPC has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_NewFileCreated(ROString("Migration_NewFileCreated"), ILogCentral::Warning,
                      L"The file '{0}' was created during the migration of your project. If your project is under source control, remember to add this file.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_FileDeleted(ROString("Migration_FileDeleted"), ILogCentral::Warning,
                      L"The file '{0}' was deleted during the migration of your project. If your project is under source control, remember to delete this file.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_PS3UsingUnsupportedReverb(ROString("Migration_PS3UsingUnsupportedReverb"), ILogCentral::Warning,
                      L"{0} '{1}' uses a reverb effect that is not supported on platform '{2}'.  The effect has been removed for this platform.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_LFERemoved(ROString("Migration_LFERemoved"), ILogCentral::Warning,
                      L"{0} '{1}' had an LFE setting that is no longer supported.  The setting has been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_MotionAuxSendLimit(ROString("Migration_MotionAuxSendLimit"), ILogCentral::Warning,
                      L"'{0}' already has 4 user auxiliary sends, the Audio-To-Motion for this object could not be migrated.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_MotionInheritedAuxSendLimit(ROString("Migration_MotionInheritedAuxSendLimit"), ILogCentral::Warning,
                      L"'{0}' already has 4 inherited user auxiliary sends, the Audio-To-Motion for this object could not be migrated.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_MotionCopiedAuxSendLimit(ROString("Migration_MotionCopiedAuxSendLimit"), ILogCentral::Warning,
                      L"'{0}' already has 4 user auxiliary sends, the Audio-To-Motion from '{1}' could not be copied.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_MotionPresetsDeleted(ROString("Migration_MotionPresetsDeleted"), ILogCentral::Warning,
                      L"All instances of the Motion related information in presets (including MotionFX, MotionVolume, MotionLowpass, OverrideMotionOutput) have been removed from this project. They have not been migrated to the new scheme for Motion support.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_MotionQueriesDeleted(ROString("Migration_MotionQueriesDeleted"), ILogCentral::Warning,
                      L"All instances of the Motion related information in queries (including MotionFX, MotionBus, MotionSource, MotionVolume, MotionLowpass, OverrideMotionOutput) have been removed from this project. They have not been migrated to the new scheme for Motion support.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_MotionHierarchyChanged(ROString("Migration_MotionHierarchyChanged"), ILogCentral::Warning,
                      L"During the migration of Motion the project hierarchy was modified. Please refer to the 2017.2 Release Notes for a description of the possible changes.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_MuteDryOnAux(ROString("Migration_MuteDryOnAux"), ILogCentral::Warning,
                      L"Warning: Effects on Auxiliary Busses will no longer ignore dry levels. Effects that used to ignore dry levels had their dry levels muted by the migration if they were placed on Auxiliary Busses to keep the project's previous behavior. There may be differences in behavior if the same Effect is applied to an Auxiliary Bus and another object. Please refer to the migration notes for more information.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingFeedbackActiveSource(ROString("MissingFeedbackActiveSource"), ILogCentral::Warning,
                      L"Motion FX '{0}' has no linked active source. '{1}' has been assigned.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition DuplicateFeedbackActiveSource(ROString("DuplicateFeedbackActiveSource"), ILogCentral::Warning,
                      L"Motion FX '{0}' already has '{1}' as an active source. '{2}' has been set as the active source.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition FeedbackActiveSourceNotFound(ROString("FeedbackActiveSourceNotFound"), ILogCentral::Warning,
                      L"Motion FX '{0}' uses an active source '{1}' that does not exist.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ProjectDefaultFeedbackBusNotFound(ROString("ProjectDefaultFeedbackBusNotFound"), ILogCentral::Warning,
                      L"The default motion bus for project '{0}', '{1}', does not exist. The Master Motion Bus will be used instead.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition FeedbackGenaratorCurveAdjusted(ROString("FeedbackGenaratorCurveAdjusted"), ILogCentral::Warning,
                      L"The curve range of one or more of the motion generator curves of '{0}' was adjusted.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition FeedbackGenaratorSetCurveMultipleTimes(ROString("FeedbackGenaratorSetCurveMultipleTimes"), ILogCentral::Warning,
                      L"The motion generator '{0}' defined curve '{1}' more than once.  The extra definitions have been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition FeedbackGenaratorInvalidCurveReference(ROString("FeedbackGenaratorInvalidCurveReference"), ILogCentral::Warning,
                      L"The motion generator '{0}' has an invalid curve reference '{1}'.  The reference has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition FeedbackGenaratorUndefinedCurve(ROString("FeedbackGenaratorUndefinedCurve"), ILogCentral::Warning,
                      L"The motion generator '{0}' was missing curve '{1}'.  A default curve has been created.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition FeedbackGenaratorRemovedCurve(ROString("FeedbackGenaratorRemovedCurve"), ILogCentral::Warning,
                      L"The motion generator '{1}' had an unknown curve type '{0}'.  The curve has been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ProjectPropertiesFixed(ROString("ProjectPropertiesFixed"), ILogCentral::Warning,
                      L"Some of the project's properties have been unlinked and/or otherwise fixed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition FernwaveCurveAdjusted(ROString("FernwaveCurveAdjusted"), ILogCentral::Warning,
                      L"The curve range of one or more of the Fernwave curves of '{0}' was adjusted.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ReflectCurveAdjusted(ROString("ReflectCurveAdjusted"), ILogCentral::Warning,
                      L"The curve range of one or more of the Reflect Effect curves of '{0}' was adjusted.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingMixingSessionReference(ROString("MissingMixingSessionReference"), ILogCentral::Warning,
                      L"{0} '{1}' refers to '{2}' which does not exist.  The reference has been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MissingDefaultConversion(ROString("MissingDefaultConversion"), ILogCentral::Warning,
                      L"The Project does not have a Default Conversion Setting object set.  A new Default Conversion Settings was created and set in the Project.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ConversionSampleRateFixed(ROString("ConversionSampleRateFixed"), ILogCentral::Warning,
                      L"The sample rate for platform {2} ({3}) in {0} '{1}' was adjusted to a valid value.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ConversionMinSampleRateFixed(ROString("ConversionMinSampleRateFixed"), ILogCentral::Warning,
                      L"The minimum sample rate for platform {2} ({3}) in {0} '{1}' was adjusted to a valid value.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ConversionMaxSampleRateFixed(ROString("ConversionMaxSampleRateFixed"), ILogCentral::Warning,
                      L"The maximum sample rate for platform {2} ({3}) in {0} '{1}' was adjusted to a valid value.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition Migration_StateGroupNotFound(ROString("Migration_StateGroupNotFound"), ILogCentral::Warning,
                      L"{0} '{1}' was using state group '{2}', which could not be found during the migration.  The state information has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicTransitionInvalidJumpToPlaylistItem(ROString("MusicTransitionInvalidJumpToPlaylistItem"), ILogCentral::Warning,
                      L"The object '{0}' has a transition '{1}' to destination '{2}' which has an invalid 'Jump to playlist item'.  The 'Jump to playlist item' has been reset to the playlist root.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicClipCurveAdjusted(ROString("MusicClipCurveAdjusted"), ILogCentral::Warning,
                      L"The curve range was adjusted for one of the automation curves of '{0}'.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition NestedWorkUnitSourceOwnerDoesNotMatch(ROString("NestedWorkUnitSourceOwnerDoesNotMatch"), ILogCentral::Warning,
                      L"The nested work unit '{0}' is owned by '{1}' but is referenced by '{2}'.  The reference has been fixed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition NestedWorkUnitSourceDoesExist(ROString("NestedWorkUnitSourceDoesExist"), ILogCentral::Warning,
                      L"The nested work unit '{0}' refers to a file '{1}' that does not exist.  The work unit has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition NestedWorkUnitHasNoOwner(ROString("NestedWorkUnitHasNoOwner"), ILogCentral::Warning,
                      L"The nested work unit '{0}' has no owner.  It has been placed under its top work unit.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ProjectAlreadyOpened(ROString("ProjectAlreadyOpened"), ILogCentral::Message,
                      L"The project you are trying to open is already opened in another instance of Zorrin. Beware that opening the same project multiple times might cause problems, including corrupting the project conversion cache.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition UnknownFolderFoundAtProjectLoad(ROString("UnknownFolderFoundAtProjectLoad"), ILogCentral::Warning,
                      L"An unknown folder '{0}' was found during the project load.  A new ID has been assigned to the folder.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition UnusedPhysicalFolderRemovedFromProject(ROString("UnusedPhysicalFolderRemovedFromProject"), ILogCentral::Warning,
                      L"The physical folder '{0}' was not found at the project load.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition PhysicalFolderOutsideProject(ROString("PhysicalFolderOutsideProject"), ILogCentral::Warning,
                      L"The physical folder '{0}' is outside the project folder. It was ignored.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition UnsafeWorkUnitNameRefused(ROString("UnsafeWorkUnitNameRefused"), ILogCentral::Warning,
                      L"The work unit or folder '{0}' has a name that cannot name a file or folder of the project. It was not loaded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicClipDurationIsZero(ROString("MusicClipDurationIsZero"), ILogCentral::Warning,
                      L"The music clip '{0}' has a duration of zero. The duration will be set to 1 second.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition ReferenceNotFound(ROString("ReferenceNotFound"), ILogCentral::Warning,
                      L"{1} '{0}' has a '{2}' reference to '{4}' that does not exist, for platform '{3}'. The reference has been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition InvalidReference(ROString("InvalidReference"), ILogCentral::Warning,
                      L"{1} '{0}' has a '{2}' reference to '{4}' that is invalid, for platform '{3}'. The reference has been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition BusHasMidiRTPC(ROString("BusHasMidiRTPC"), ILogCentral::Warning,
                      L"{0} '{1}' had a MIDI RTPC on property '{2}'.  Busses cannot use MIDI RTPCs; the RTPC has been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition InvalidEventAction(ROString("InvalidEventAction"), ILogCentral::Warning,
                      L"Event {0} has one or more invalid actions.  The actions have been removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition UnknownCustomPlatform(ROString("UnknownCustomPlatform"), ILogCentral::Warning,
                      L"Properties related to Platform(s) \"'{0}'\" were detected and removed from project as they were unreferenced. This could happen if you migrated a project from a previous version where some platforms were disabled. Disabled platforms are unavailable as they are being replaced by custom platforms. If you wanted to keep information relative to disabled platforms, enable them before performing migration.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition UnknownCustomPlatformToBasePlatform(ROString("UnknownCustomPlatformToBasePlatform"), ILogCentral::Warning,
                      L"Platform(s) \"'{0}'\" Could not be found. Properties related were added to platform \"'{1}'\"",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition EffectUnlinkPersist(ROString("EffectUnlinkPersist"), ILogCentral::Warning,
                      L"{0} '{1}' had incomplete Effect unlink properties. It was automatically fixed but it is highly recommended you validate the effect platform unlink on this object.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition InvalidStateProperty(ROString("InvalidStateProperty"), ILogCentral::Warning,
                      L"{0} had invalid or duplicate state property '{1}'.  The state property was removed.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition UnknownBasePlatform(ROString("UnknownBasePlatform"), ILogCentral::Warning,
                      L"The platform '{0}' has an unknown base platform. It was automatically remapped to the Windows base platform.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition AudioDeviceNotFound(ROString("AudioDeviceNotFound"), ILogCentral::Warning,
                      L"The Audio Device ShareSet'{0}' was not found. It will be replaced by the System device.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition PluginNotFound(ROString("PluginNotFound"), ILogCentral::Warning,
                      L"The Plug-in '{0}' was not found for '{1}'. Edition and playback won't be available for this object.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MusicEventCueNoEventReference(ROString("MusicEventCueNoEventReference"), ILogCentral::Warning,
                      L"The Music Track Sequence '{0}' has a Music Event Cue that is referencing an event '{1}' that does not exist. The Music Event Cue has been discarded.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition InvalidMultiSwitchPath(ROString("InvalidMultiSwitchPath"), ILogCentral::Warning,
                      L"'{0}' contains a Switch/State path longer than the number of Switch/State Groups used.  The path has been trimmed to the number of Switch/State Groups used.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MultiSwitchPathTooShort(ROString("MultiSwitchPathTooShort"), ILogCentral::Warning,
                      L"'{0}' contains a Switch/State path shorter than the number of Switch/State Groups used.  The missing values have been set to any value.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition CantAccessConvertedFileID(ROString("CantAccessConvertedFileID"), ILogCentral::Error,
                      L"The converted file IDs of '{0}' could not be accessed.  Media IDs may be assigned again.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MediaIdMoveError(ROString("MediaIdMoveError"), ILogCentral::Error,
                      L"An error occured while moving media IDs from work units to a single file, or vice versa.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition MediaIdUpdateError(ROString("MediaIdUpdateError"), ILogCentral::Error,
                      L"An error occured while updating media IDs file.",
                      ILogCentral::ProjectLoad, false);
PROJECT_LOAD_DEFINITION_INIT const Definition UnloadedListElement(ROString("UnloadedListElement"), ILogCentral::Warning,
                      L"The element '{1}' of the list '{0}' at line {2} could not be loaded. It has been discarded.",
                      ILogCentral::ProjectLoad, false);

const std::vector<const Definition*>& GetAll()
{
    static const std::vector<const Definition*> s_all = {
        &ProjectDefaultAudioBusNotFound,
        &OutputBusNotFound,
        &DuplicatePropertyValue,
        &DuplicatePropertyValuePlatformSpecific,
        &DuplicateModifier,
        &CorruptedUserProjectSettingsFile,
        &CorruptedUserPreferencesFile,
        &DuplicateModifierPlatformSpecific,
        &DuplicateRTPC,
        &SeqContainerPlaylistChildMissing,
        &MissingStateGroup,
        &StateInfoForMissingState,
        &SwitchContMissingSwitchGroup,
        &SwitchContMissingDefaultSwitch,
        &SwitchContMissingSwitch,
        &SwitchContAssocForMissingChild,
        &SwitchContMissingChildInSwitch,
        &StateGroupTransitionForInvalidStates,
        &MissingEffectPropertySet,
        &ShortIDConflict,
        &ObjectIDConflict,
        &NameConflict,
        &MultipleMasterBus,
        &StateGroupIllegalTransition,
        &StateGroupMissingNoneState,
        &StateGroupNoneStateNotFirst,
        &StateGroupDuplicateNoneState,
        &DuplicateCustomStateInfo,
        &InvalidChildType,
        &NoDefaultLanguage,
        &SourceUsingLanguageNotInProject,
        &SourceLanguageNameRefused,
        &SourcePluginNotInstalled,
        &EffectPluginNotInstalled,
        &AudioDevicePluginNotInstalled,
        &NonExistingDuckedBus,
        &NonExistingPositioningRef,
        &MissingSharedPositioning,
        &MissingPositioning,
        &PlatformSpecifiedForNonPlatformSpecific,
        &DuplicateSharedPropertyValue,
        &PlatformSpecifiedForSharedPropertyValue,
        &RtpcGameParamMissing,
        &RtpcCurveStretched,
        &RtpcCurveClamped,
        &RtpcLoop,
        &CurvePointMoved,
        &CurvePointDiscarded,
        &CurvePointMissing,
        &CurveFirstLastPointMissingFlags,
        &CurvePointHadInconsistentFlags,
        &RadiusCurveAdjusted,
        &ModifiedSharedProperties,
        &MigratedPlaybenchPresets,
        &_2DPathMaxNumberOfPointsReached,
        &_2DPathMakePointEvenlySpaced,
        &_2DPathDurationAdjusted,
        &_2DPathPointDiscarded,
        &_2DPathFirstPointAtTimeZero,
        &_2DPathNeedOnePoint,
        &_2DPathFirstPointFlags,
        &_2DPathPointRepositionned,
        &MissingDefaultWU,
        &OverrideOriginalsFolder,
        &OverrideCacheFolder,
        &SourceControlPluginNotAvailable,
        &MissingObsOccCurve,
        &DuplicateObsOccCurve,
        &CurveObsOccStretched,
        &CurveObsOccClamped,
        &CurveObsOccInvalidScaling,
        &SwitchGroupGameParameterMissing,
        &MissingSoundActiveSource,
        &DuplicateSoundActiveSource,
        &SoundActiveSourceNotFound,
        &UnexpectedSectionInWorkUnit,
        &UnexpectedObjectInWorkUnit,
        &LayerContAssocForMissingChild,
        &LayerCrossfadingGameParameterMissing,
        &LayerCrossfadingBoxInvalidRange,
        &LayerCrossfadingBoxOverlapSameObject,
        &LayerCrossfadingBoxLeftEdgeTooCloseFromLeftNeighbourLeftEdge,
        &LayerCrossfadingBoxOverlapSecondLeft,
        &LayerCrossfadingBoxRightEdgeTooCloseFromLeftNeighbourRightEdge,
        &LayerCrossfadingBoxRightManualFadingPosInvalid,
        &LayerCrossfadingBoxLeftManualFadingPosInvalid,
        &LayerCrossfadingBoxesSpread,
        &LayerCrossfadingDisabledBecauseNoGameParamSpecified,
        &LayerCrossfadingBoxesInfoDiscardedBecauseNoGameParamSpecified,
        &LayerCrossfadingBoxesInvalidSegmentShape,
        &LayerTooManyAssocs,
        &RTPCCurveInvalidScaling,
        &MusicSwitchContInvalidSwitch,
        &MusicSwitchContInvalidChild,
        &MusicTransitionAwareInvalidContext,
        &MissingPlaybenchReference,
        &MissingPlayBenchReference,
        &MusicStingerReference,
        &MusicTransitionTransitionObjectReference,
        &MusicTransitionJumpToPlaylistItemReference,
        &MusicPlaylistItemNonChildReference,
        &MusicPlaylistItemSegmentReferenceMissing,
        &MusicPlaylistNoRoot,
        &MusicSegmentNoEntryMarker,
        &MusicSegmentNoExitMarker,
        &MusicTrackMissingSource,
        &AttenuationCurveAdjusted,
        &PannerRepositionned,
        &MultipleAttenuationsForSamePlatform,
        &MultipleConversionsForSamePlatform,
        &NonExistingAttenuation,
        &NonExistingConversion,
        &PannerStateInconsistent,
        &FixLoopPointSetToTrue,
        &ConversionPluginNotInstalled,
        &ConversionPluginSetOnInvalidPlatform,
        &NoConversionPluginSetOnPlatform,
        &InvalidArgumentUsed,
        &InvalidArgumentValueUsed,
        &UnidentifiedWorkUnit,
        &Migration_StepCompleted,
        &Migration_RTPCLost,
        &Migration_NewFileCreated,
        &Migration_FileDeleted,
        &Migration_PS3UsingUnsupportedReverb,
        &Migration_LFERemoved,
        &Migration_MotionAuxSendLimit,
        &Migration_MotionInheritedAuxSendLimit,
        &Migration_MotionCopiedAuxSendLimit,
        &Migration_MotionPresetsDeleted,
        &Migration_MotionQueriesDeleted,
        &Migration_MotionHierarchyChanged,
        &Migration_MuteDryOnAux,
        &MissingFeedbackActiveSource,
        &DuplicateFeedbackActiveSource,
        &FeedbackActiveSourceNotFound,
        &ProjectDefaultFeedbackBusNotFound,
        &FeedbackGenaratorCurveAdjusted,
        &FeedbackGenaratorSetCurveMultipleTimes,
        &FeedbackGenaratorInvalidCurveReference,
        &FeedbackGenaratorUndefinedCurve,
        &FeedbackGenaratorRemovedCurve,
        &ProjectPropertiesFixed,
        &FernwaveCurveAdjusted,
        &ReflectCurveAdjusted,
        &MissingMixingSessionReference,
        &MissingDefaultConversion,
        &ConversionSampleRateFixed,
        &ConversionMinSampleRateFixed,
        &ConversionMaxSampleRateFixed,
        &Migration_StateGroupNotFound,
        &MusicTransitionInvalidJumpToPlaylistItem,
        &MusicClipCurveAdjusted,
        &NestedWorkUnitSourceOwnerDoesNotMatch,
        &NestedWorkUnitSourceDoesExist,
        &NestedWorkUnitHasNoOwner,
        &ProjectAlreadyOpened,
        &UnknownFolderFoundAtProjectLoad,
        &UnusedPhysicalFolderRemovedFromProject,
        &PhysicalFolderOutsideProject,
        &UnsafeWorkUnitNameRefused,
        &MusicClipDurationIsZero,
        &ReferenceNotFound,
        &InvalidReference,
        &BusHasMidiRTPC,
        &InvalidEventAction,
        &UnknownCustomPlatform,
        &UnknownCustomPlatformToBasePlatform,
        &EffectUnlinkPersist,
        &InvalidStateProperty,
        &UnknownBasePlatform,
        &AudioDeviceNotFound,
        &PluginNotFound,
        &MusicEventCueNoEventReference,
        &InvalidMultiSwitchPath,
        &MultiSwitchPathTooShort,
        &CantAccessConvertedFileID,
        &MediaIdMoveError,
        &MediaIdUpdateError,
        &UnloadedListElement,
};
    return s_all;
}
} // namespace ProjectLoadMessages
