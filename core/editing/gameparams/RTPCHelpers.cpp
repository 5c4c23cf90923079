#include "core/editing/gameparams/RTPCHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "base/strings/GuidLess.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/modulators/IZControlInput.h"
#include "core/services/constants/PropNames.h"
#include "core/services/constants/RefNames.h"

namespace
{
constexpr std::uint32_t kMidiGuidBase = 0xB618CBBCu;
constexpr std::uint8_t kMidiGuidTail[8] = {0xA3, 0x6B, 0x37, 0xB8, 0xA1, 0xF2, 0xB6, 0x42};

// The names of controllers 0 to 127; null where a controller has none.
const wchar_t* ControllerName(std::uint32_t in_controller)
{
    static const wchar_t* const s_named[] = {
        L"Bank Select", L"Modulation", L"Breath Controller", nullptr, L"Foot Controller", L"Portamento Time",
        L"Data Entry (MSB)", L"Volume", L"Balance", nullptr, L"Pan", L"Expression", L"Effect Controller 1",
        L"Effect Controller 2"};
    static const wchar_t* const s_lsb[32] = {
        L"Controller 0 (LSB)",  L"Controller 1 (LSB)",  L"Controller 2 (LSB)",  L"Controller 3 (LSB)",
        L"Controller 4 (LSB)",  L"Controller 5 (LSB)",  L"Controller 6 (LSB)",  L"Controller 7 (LSB)",
        L"Controller 8 (LSB)",  L"Controller 9 (LSB)",  L"Controller 10 (LSB)", L"Controller 11 (LSB)",
        L"Controller 12 (LSB)", L"Controller 13 (LSB)", L"Controller 14 (LSB)", L"Controller 15 (LSB)",
        L"Controller 16 (LSB)", L"Controller 17 (LSB)", L"Controller 18 (LSB)", L"Controller 19 (LSB)",
        L"Controller 20 (LSB)", L"Controller 21 (LSB)", L"Controller 22 (LSB)", L"Controller 23 (LSB)",
        L"Controller 24 (LSB)", L"Controller 25 (LSB)", L"Controller 26 (LSB)", L"Controller 27 (LSB)",
        L"Controller 28 (LSB)", L"Controller 29 (LSB)", L"Controller 30 (LSB)", L"Controller 31 (LSB)"};
    static const wchar_t* const s_pedals[] = {
        L"Damper/Sustain Pedal", L"Portamento On/Off Switch", L"Sostenuto On/Off Switch", L"Soft Pedal On/Off Switch",
        L"Legato Foot Switch",   L"Hold 2",                   L"Sound Controller 1",      L"Sound Controller 2",
        L"Sound Controller 3",   L"Sound Controller 4",       L"Sound Controller 5",      L"Sound Controller 6",
        L"Sound Controller 7",   L"Sound Controller 8",       L"Sound Controller 9",      L"Sound Controller 10",
        L"General Purpose Controller 5", L"General Purpose Controller 6", L"General Purpose Controller 7",
        L"General Purpose Controller 8", L"Portamento Control"};
    static const wchar_t* const s_effects[] = {
        L"Effect 1 Depth", L"Effect 2 Depth", L"Effect 3 Depth", L"Effect 4 Depth", L"Effect 5 Depth",
        L"Data Increment", L"Data Decrement", L"Non-Registered Parameter Number (LSB)",
        L"Non-Registered Parameter Number (MSB)", L"Registered Parameter Number (LSB)",
        L"Registered Parameter Number (MSB)"};
    static const wchar_t* const s_modes[] = {L"All Sound Off", L"Reset All Controllers", L"Local On/Off Switch",
                                             L"All Notes Off", L"Omni Mode Off",         L"Omni Mode On",
                                             L"Mono Mode",     L"Poly Mode"};
    static const wchar_t* const s_generalPurpose[] = {L"General Purpose Controller 1", L"General Purpose Controller 2",
                                                      L"General Purpose Controller 3", L"General Purpose Controller 4"};
    if (in_controller <= 13)
        return s_named[in_controller];
    if (in_controller >= 16 && in_controller <= 19)
        return s_generalPurpose[in_controller - 16];
    if (in_controller >= 32 && in_controller <= 63)
        return s_lsb[in_controller - 32];
    if (in_controller >= 64 && in_controller <= 84)
        return s_pedals[in_controller - 64];
    if (in_controller >= 91 && in_controller <= 101)
        return s_effects[in_controller - 91];
    if (in_controller >= 120 && in_controller <= 127)
        return s_modes[in_controller - 120];
    return nullptr;
}
} // namespace

DV::ZorrinAuthoringAPI::DvGuid RTPCHelpers::GUIDForMidiParamID(std::uint32_t in_id)
{
    DV::ZorrinAuthoringAPI::DvGuid guid{};
    guid.Data1 = kMidiGuidBase + in_id;
    guid.Data2 = 0x04FA;
    guid.Data3 = 0x4149;
    std::memcpy(guid.Data4, kMidiGuidTail, sizeof(kMidiGuidTail));
    return guid;
}

DvAssignableMidiControl RTPCHelpers::MidiParamIDForGUID(const DV::ZorrinAuthoringAPI::DvGuid& in_guid)
{
    if (in_guid.Data2 != 0x04FA || in_guid.Data3 != 0x4149 ||
        std::memcmp(in_guid.Data4, kMidiGuidTail, sizeof(kMidiGuidTail)) != 0)
        return MidiControl_None;
    const std::uint32_t id = in_guid.Data1 - kMidiGuidBase;
    if (id < MidiControl_FirstController || id > MidiControl_NoteNumber)
        return MidiControl_None;
    return static_cast<DvAssignableMidiControl>(id);
}

DvAssignableMidiControl RTPCHelpers::GetMidiParameterID(const IZObject* in_pObject)
{
    if (!in_pObject || in_pObject->GetType() != ZObjectType_MidiParameter)
        return MidiControl_None;
    return MidiParamIDForGUID(in_pObject->GetGuid());
}

bool RTPCHelpers::GetMidiRTPCName(std::uint32_t in_id, CStdStr<wchar_t>& out_name)
{
    static const wchar_t* const s_noteControls[] = {L"MIDI note velocity", L"MIDI note aftertouch", L"MIDI pitch bend",
                                                    L"MIDI note frequency", L"MIDI note number"};
    if (in_id >= MidiControl_NoteVelocity && in_id <= MidiControl_NoteNumber)
    {
        out_name = StringHelp::Localize(s_noteControls[in_id - MidiControl_NoteVelocity]);
        return true;
    }
    if (in_id < MidiControl_FirstController || in_id > MidiControl_LastController)
        return false;
    out_name.Format(L"CC #%i", static_cast<int>(in_id - 1));
    if (const wchar_t* pszName = ControllerName(in_id - 1))
        out_name += L": " + StringHelp::Localize(pszName);
    return true;
}

const DV::ZorrinAuthoringAPI::DvGuid& RTPCHelpers::GetMidiParamFolderGUID()
{
    static const DV::ZorrinAuthoringAPI::DvGuid s_folder{
        0xA2C88C0D, 0xFBA6, 0x495D, {0xB0, 0x2E, 0xA7, 0x98, 0x11, 0xA2, 0xC4, 0x26}};
    return s_folder;
}

bool RTPCHelpers::IsControlInputType(ZObjectType in_type)
{
    return in_type == ZObjectType_GameParameter || in_type == ZObjectType_MidiParameter ||
           in_type == ZObjectType_ModulatorLfo || in_type == ZObjectType_ModulatorEnvelope ||
           in_type == ZObjectType_ModulatorTime;
}

bool RTPCHelpers::GameParameterToActionRange(const IZObject* in_pAction, double& out_min, double& out_max)
{
    if (!in_pAction)
        return false;
    CSmartPtr<IObjectReference> ref;
    in_pAction->GetReference(ref, PropertyDescriptor(GUID{}, RefNames::Target));
    CSmartPtr<IZObject> target;
    if (ref)
        ref->GetTarget(target);
    const auto* pParameter = dynamic_cast<const IZControlInput*>(target.Get());
    if (!pParameter || target->GetType() != ZObjectType_GameParameter)
        return false;
    double low = 0.0;
    double high = 0.0;
    pParameter->GetRange(low, high);
    za::Variant relative;
    if (in_pAction->GetValue(PropertyDescriptor(GUID{}, PropNames::AbsoluteOrRelative), relative) &&
        za::VariantChangeType(relative, za::VT_I4) && relative.m_value.i4 == 1)
    {
        high = high - low;
        low = -high;
    }
    out_min = low;
    out_max = high;
    return true;
}

bool RTPCHelpers::ClampGameParameterActionValues(double in_min, double in_max, double in_span, double& io_value,
                                                 double& io_low, double& io_high)
{
    bool bChanged = false;
    if (io_value > in_max)
    {
        io_value = in_max;
        bChanged = true;
    }
    if (io_value < in_min)
    {
        io_value = in_min;
        bChanged = true;
    }
    if (io_low < -in_span)
    {
        io_low = -in_span;
        bChanged = true;
    }
    if (io_high > in_span)
    {
        io_high = in_span;
        bChanged = true;
    }
    return bChanged;
}

bool RTPCHelpers::IsControlInputType(const IZObject* in_pObject)
{
    return in_pObject && IsControlInputType(in_pObject->GetType());
}

namespace
{
// Every object that drives controls is a control input; the acoustic texture is one too, though
// its type is not among the control-input types.
IZControlInput* RTPCHelpersAsInput(IZObject* in_pObject)
{
    return in_pObject ? in_pObject->AsControlInput() : nullptr;
}

bool RTPCHelpersLeadsTo(IZObject* in_pInput, IZObject* in_pTarget, std::set<GUID, GuidLess>& io_visited)
{
    if (in_pTarget == in_pInput || in_pTarget->GetGuid() == in_pInput->GetGuid())
        return true;
    // Game and MIDI parameters carry no bindings, so nothing drives them.
    const IZControlInput* pTarget = RTPCHelpersAsInput(in_pTarget);
    const IParamControlAware* pAware = in_pTarget->GetParamControlAware();
    if (!pTarget || !pTarget->HasParamControls() || !pAware)
        return false;
    IParamControlAware::ParamControlMap bindings;
    pAware->GetParamControls(bindings);
    for (const auto& entry : bindings)
    {
        for (const CSmartPtr<IZParamControl>& control : entry.second)
        {
            CSmartPtr<IZObject> next;
            control->GetControlInput(next);
            if (!RTPCHelpersAsInput(next.Get()))
                continue;
            if (next->GetGuid() == in_pInput->GetGuid())
                return true;
            if (io_visited.insert(next->GetGuid()).second && RTPCHelpersLeadsTo(in_pInput, next.Get(), io_visited))
                return true;
        }
    }
    return false;
}
} // namespace

bool RTPCHelpers::ControlInputLeadsToObject(IZObject* in_pInput, IZObject* in_pTarget)
{
    if (!RTPCHelpersAsInput(in_pInput) || !RTPCHelpersAsInput(in_pTarget))
        return false;
    std::set<GUID, GuidLess> visited;
    return RTPCHelpersLeadsTo(in_pInput, in_pTarget, visited);
}

bool RTPCHelpers::GetRTPCRangeY(const IZObject* in_pObject, const ROString& in_property, double& out_min,
                                double& out_max)
{
    if (!in_pObject)
        return false;
    za::Variant low(0.0);
    za::Variant high(100.0);
    if (!in_pObject->GetPropertyRange(in_property, low, high) || !za::VariantChangeType(low, za::VT_R8) ||
        !za::VariantChangeType(high, za::VT_R8))
        return false;
    const double lo = low.m_value.r8;
    const double hi = high.m_value.r8;
    std::uint32_t flags = 0;
    if (!in_pObject->GetPropertyFlags(in_property, flags) || (flags & 0x2) == 0)
    {
        out_min = lo;
        out_max = hi;
        return true;
    }
    static const ROString s_volumes[] = {"Volume",           "BusVolume",          "OutputBusVolume",
                                         "UserAuxSendVolume0", "UserAuxSendVolume1", "UserAuxSendVolume2",
                                         "UserAuxSendVolume3", "GameAuxSendVolume",  "ReflectionsVolume"};
    const bool bVolume = std::find(std::begin(s_volumes), std::end(s_volumes), in_property) != std::end(s_volumes);
    const double w = bVolume ? std::max(std::fabs(lo), std::fabs(hi)) : std::fabs(hi - lo);
    out_min = -w;
    out_max = w;
    return true;
}

bool RTPCHelpers::PropertyHasRTPCWithCurve(const IZObject* in_pObject, const ROString& in_name)
{
    const auto* pAware = dynamic_cast<const IParamControlAware*>(in_pObject);
    IParamControlAware::ParamControlMap controls;
    if (!pAware || !pAware->GetParamControls(controls))
        return false;
    const auto it = controls.find(in_name);
    if (it == controls.end())
        return false;
    for (const CSmartPtr<IZParamControl>& control : it->second)
        if (control && !(control->GetCurveID() == GUID{}))
            return true;
    return false;
}
