#pragma once
// The MIDI parameter (type 60): a control input driven by one MIDI control. The control id is
// encoded in the object's GUID and is its short id; the range is fixed by the control. While
// any MIDI parameter exists, MIDI input ("MidiEvent") sets the simulation value of the one its
// message addresses.
#include "core/objects/gamesyncs/ControlInputCore.h"
#include "core/objects/modulators/IZControlInput.h"

class CNotifyItemBase;

class ZMidiParameter final : public ZControlInputBase<IZControlInput>
{
    using Base = ZControlInputBase<IZControlInput>;

public:
    // The first one registers the MIDI input handler.
    explicit ZMidiParameter(std::uint32_t in_creationFlags);
    // The last one unregisters it.
    ~ZMidiParameter() override;

    ZObjectType GetType() const override { return ZObjectType_MidiParameter; }
    // Counts as a game parameter wherever objects are grouped by base type.
    ZObjectType GetBaseType() const override { return ZObjectType_GameParameter; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"NotYetImplemented"; }
    // The control id; 0 when the GUID is not a MIDI parameter's.
    std::uint32_t GetShortId(bool in_bAllocate) override;
    // Indexes the control id among the game parameters' short ids.
    void UpdateShortId(bool in_bForce) override;

    // "SimulationValue" is set on the current platform; "Min" and "Max" are refused (false).
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // "SimulationValue": 64 for the pitch bend, else 0, as a 4-byte real.
    bool GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override;

    // 20 to 20000 for the note frequency, else 0 to 127.
    void GetRange(double& out_min, double& out_max) const override;
    int GetControlInputKind() const override { return Kind_MidiParameter; }
    bool HasParamControls() const override { return false; }
    bool SupportsFreeCurve() const override { return true; }

    // Applies one MIDI message to the MIDI parameter it addresses, whatever its channel: a
    // control change of controller c to id c + 1, the pitch bend to 131, a note-on with a
    // velocity to 129; other messages and ids without an object are ignored.
    static void OnMidiEvent(CNotifyItemBase* in_pItem);
};
