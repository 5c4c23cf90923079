#pragma once
// The game parameter (type 22): a named game sync whose value the game sets at run time. Its
// range ("Min", "Max") is the X range of every curve bound to it; "InitialValue" is its
// default, kept inside the range while the user edits; the simulation value is transient and
// comes back from the user preferences when a project loads.
#include "core/objects/gamesyncs/ControlInputCore.h"
#include "core/objects/gamesyncs/IZGameParameter.h"

class CProp;

class ZGameParameter final : public ZControlInputBase<IZGameParameter>
{
    using Base = ZControlInputBase<IZGameParameter>;

public:
    explicit ZGameParameter(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_GameParameter; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"GameParameter"; }

    // "SimulationValue" is stored without undo or range check; "InitialValue" is clamped into
    // the range while the user edits; "Min" and "Max" refuse bounds that are not finite and pull
    // the simulation value inside; "BindToBuiltInParam" applies the built-in parameter's range.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // "SimulationValue": "InitialValue" clamped into the range.
    bool GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override;
    // "SimulationValue" spans the range.
    bool GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const override;
    // "SimulationValue" also gets its default as middle and a step that fits the span.
    void SetUserInterfaceAttributesToProp(const ROString& in_name, CProp* io_pProp) const override;

    void GetRange(double& out_min, double& out_max) const override;
    int GetControlInputKind() const override { return Kind_GameParameter; }
    bool HasParamControls() const override { return false; }
    bool SupportsFreeCurve() const override { return true; }
    bool SetRange(const double* in_pMin, const double* in_pMax, int in_rescaleMode) override;

protected:
    // Clamps "InitialValue" and takes the simulation value kept in the user preferences.
    void OnLoaded() override;

private:
    bool SetOtherValue(const PropertyDescriptor& in_desc, const za::Variant& in_value);
    void ApplyBuiltInParam(const PropertyDescriptor& in_desc);
};
