#pragma once
// The fixed identities of the MIDI parameters: the GUID of each control id, the names of the
// controls and the folder that holds them; and which object types are control inputs.
#include <cstdint>

#include "base/strings/DvGuid.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;

// 1 to 128: controller id - 1; 129 to 133: note velocity, note aftertouch, pitch bend, note
// frequency, note number. 0 means none.
enum DvAssignableMidiControl : std::uint32_t
{
    MidiControl_None = 0,
    MidiControl_FirstController = 1,
    MidiControl_LastController = 128,
    MidiControl_NoteVelocity = 129,
    MidiControl_NoteAftertouch = 130,
    MidiControl_PitchBend = 131,
    MidiControl_NoteFrequency = 132,
    MidiControl_NoteNumber = 133,
};

namespace RTPCHelpers
{
// The GUID of the MIDI parameter of the id; no range check.
DV::ZorrinAuthoringAPI::DvGuid GUIDForMidiParamID(std::uint32_t in_id);
// The id a GUID of the family encodes; 0 for any other GUID.
DvAssignableMidiControl MidiParamIDForGUID(const DV::ZorrinAuthoringAPI::DvGuid& in_guid);
// 0 for null and for objects that are not MIDI parameters.
DvAssignableMidiControl GetMidiParameterID(const IZObject* in_pObject);
// "CC #n" with ": " and the controller's name when it has one, or the note control's name;
// false, the text untouched, for an id outside 1 to 133.
bool GetMidiRTPCName(std::uint32_t in_id, CStdStr<wchar_t>& out_name);
// The folder "MIDI" that holds the MIDI parameters.
const DV::ZorrinAuthoringAPI::DvGuid& GetMidiParamFolderGUID();
// Game parameter, MIDI parameter and the three modulators.
bool IsControlInputType(ZObjectType in_type);
// False for null.
bool IsControlInputType(const IZObject* in_pObject);
// Whether the target is the input itself or its bindings are driven by the input, directly or
// through a chain of inputs that carry bindings (modulators, acoustic textures). False when
// either is null or not a control input (an object that drives controls: the acoustic texture
// counts, though its type is not among the control-input types).
bool ControlInputLeadsToObject(IZObject* in_pInput, IZObject* in_pTarget);
// The Y range a curve bound to the property spans: the property's range, or for an additive
// property the symmetric range around 0 (half-width max(|min|, |max|) for the volume
// properties, max - min for the others). False, outputs untouched, for a null object or a
// property without a range.
bool GetRTPCRangeY(const IZObject* in_pObject, const ROString& in_property, double& out_min, double& out_max);
// The values an action may set on the game parameter its "Target" names: the parameter's range,
// or, when the action's "AbsoluteOrRelative" is 1, minus to plus the range's width. False,
// outputs untouched, for a null action or a target that is absent or not a game parameter.
bool GameParameterToActionRange(const IZObject* in_pAction, double& out_min, double& out_max);
// Brings a set value into [min, max] and its randomizer offsets into [-span, span]; true when
// any of the three changed.
bool ClampGameParameterActionValues(double in_min, double in_max, double in_span, double& io_value, double& io_low,
                                    double& io_high);
// Whether some game-parameter binding of the object's property has a curve; false for null, an
// object without bindings and a property without one.
bool PropertyHasRTPCWithCurve(const IZObject* in_pObject, const ROString& in_name);
} // namespace RTPCHelpers
