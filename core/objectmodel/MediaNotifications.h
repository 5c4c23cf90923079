#pragma once
// The announcers of the positioning, conversion, music and switch layers, and the project's
// "CacheChanged". Each delivers at once and, but for "CacheChanged", sends nothing for a
// temporary object or while its notifications are off.
#include <cstdint>

#include "base/strings/ROString.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;

namespace PositioningNotify
{
// "PositioningTypeChanged", "OverridePositioningChanged", "EnablePositioningChanged" or
// "EnablePannerChanged" (given by the caller) on "Positioning".
void FirePositioningChanged(const ROString& in_name, IZObject* in_pObject);
// "UsageChanged" on "Positioning" for a Position object with its user before and after.
void FireUsageChanged(IZObject* in_pPosition, const GUID& in_oldUser, const GUID& in_newUser);
// "AttenuationUsageChanged" on "Positioning": the attenuation no longer used (false) or now used
// (true) through the reference key.
void FireAttenuationUsageChanged(IZObject* in_pObject, bool in_bUsed, const PropertyDescriptor& in_key,
                                 const GUID& in_attenuation);
} // namespace PositioningNotify

namespace ConversionNotify
{
void FireOverrideConversionChanged(IZObject* in_pObject);
void FireConversionUsageChanged(IZObject* in_pObject, const GUID& in_conversion);
} // namespace ConversionNotify

namespace MusicNotify
{
// Any interactive-music notification name with only the object.
void FireInteractiveMusic(const ROString& in_name, IZObject* in_pObject);
// A cue notification ("CueAdded", "CueTimeChanged", ...) for the segment; nothing when the segment
// is null or its notifications are off. The cue's count is released in every case.
void FireCueChanged(const ROString& in_name, CSmartPtr<IZObject> in_pCue, IZObject* in_pSegment);
// "StingerAdded" or "StingerRemoved" for the owner with the stinger and its index; nothing when
// the owner is null or its notifications are off.
void FireStingerAwareChanged(const ROString& in_name, IZObject* in_pStinger, std::int32_t in_index,
                             IZObject* in_pOwner);
// A sub-track item notification ("SequenceItemSourceChanged", ...) for the track with the
// sub-track and the item; nothing when the track is null or its notifications are off. Both
// counts are released in every case.
void FireSequenceItemChanged(const ROString& in_name, CSmartPtr<IZObject> in_pItem, CSmartPtr<IZObject> in_pSequence,
                             IZObject* in_pTrack);
// "SequenceAdded" or "SequenceRemoved" for the track with the sub-track; nothing when the track
// is null or its notifications are off. The sub-track's count is released in every case.
void FireSequenceChanged(const ROString& in_name, CSmartPtr<IZObject> in_pSequence, IZObject* in_pTrack);
// "CursorPlayPosChanged" for the segment with the cursor position (ms). Editors follow the cursor
// even while the segment's notifications are off, so only a null segment sends nothing.
void FireCursorPlayPosChanged(IZObject* in_pSegment, double in_ms);
} // namespace MusicNotify

namespace SwitchNotify
{
// "SwitchGroup" (with the group the object switched on before) or "DefaultSwitch" on
// "SwitchContainer".
void FireSwitchNotification(const ROString& in_name, IZObject* in_pObject, const GUID& in_previousGroup = GUID{});
} // namespace SwitchNotify

namespace NotifyHelper
{
// "CacheChanged" on "Project": some converted media are out of date. A bare record, sent also
// for temporary objects and objects whose notifications are off (the cache is the project's).
void FireCacheChanged();
// "AttenuationPropChange" on "Attenuation" with the property's key, and
// "AttenuationAllCurvesChange". Unlike the others, these are also sent for a temporary object.
void FireAttenuationPropChange(IZObject* in_pAttenuation, const PropertyDescriptor& in_key);
void FireAttenuationAllCurvesChange(IZObject* in_pAttenuation);
// "AttenuationCurveChange" or "AttenuationCurveLinkChange" (the caller names it) with the curve type.
void FireAttenuationCurveChange(IZObject* in_pAttenuation, const ROString& in_name, std::int32_t in_curveType);
} // namespace NotifyHelper
