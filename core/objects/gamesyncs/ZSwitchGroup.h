#pragma once
// A switch group (type 12): the ordered switches of which the game selects one. A game parameter
// can drive it: the group then refers to the parameter and owns a curve that maps the
// parameter's value (X) to a switch (Y: 0 none, k the k-th switch). The curve follows the
// parameter's range and the order of the switches.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/gamesyncs/IZSwitch.h"
#include "core/objects/modulators/IZControlInput.h"

class IZCurve;

class ZSwitchGroup final : public ZObjectBase<IZSwitchGroup, 0>, public IControlInputClient
{
    using Base = ZObjectBase<IZSwitchGroup, 0>;

public:
    explicit ZSwitchGroup(std::uint32_t in_creationFlags);
    // Releases the curve and the reference without undo events.
    ~ZSwitchGroup() override;

    ZObjectType GetType() const override { return ZObjectType_SwitchGroup; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_NameInType; }
    CStdStr<wchar_t> GetTypeName() const override { return L"SwitchGroup"; }
    // The name hash is the short id, so it follows the name.
    void SetName(const CStdStr<wchar_t>& in_name) override;

    IZObject* CreateSwitch(const CStdStr<wchar_t>& in_name) override;
    CStdStr<wchar_t> GetGameParameterName() const override;
    void SetGameParameter(const GUID& in_parameter, const CStdStr<wchar_t>& in_name) override;
    void UpdateGameParameterCurve() override;
    GUID GetCurveID() const override;
    void SetCurve(IZObject* in_pCurve) override;
    void GetCurve(CSmartPtr<IZObject>& out_curve) const override { out_curve = m_curve; }

    // The bound game parameter; the null GUID when none.
    GUID GetControlInputID() const override;
    // Fits the curve's X range to the new range: mode 1 stretches, any other crops or extends.
    void OnControlInputRangeChanged(const double* in_pOldMin, const double* in_pOldMax, const double* in_pNewMin,
                                    const double* in_pNewMax, int in_rescaleMode) override;

    // The property set's result; a stored value announces the change.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // Unbinds the game parameter and deletes the curve in the group's delete step.
    bool Delete() override;
    // The curve's points at the switch's position go to 0 and those above move down one (not
    // while undo or redo replays or while loading).
    bool RemoveChild(IZObject* in_pChild) override;
    // The curve's points follow their switches to the new positions; a Y that names no switch
    // goes to 0 (not while undo or redo replays or while loading).
    void SetChildren(const std::vector<IZObject*>& in_children, bool in_bNotify) override;
    // The target takes the same game parameter and a copy of the curve; false when it is no
    // switch group or the curve copy fails.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

    // A deleted game parameter unbinds the group and detaches the curve (not while undo or redo
    // replays: the recorded steps carry that).
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;
    // A game parameter missing after loading is logged; the curve is deleted and the reference
    // dropped.
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;

private:
    IZCurve* Curve() const;
    // "SwitchGameParameterChanged" and "SwitchRTPCModification", unless notifications are off.
    void AnnounceChange();
    // Moves the point to the Y (X kept) when it differs.
    void MovePointY(std::size_t in_index, double in_y);

    CSmartPtr<IObjectReference> m_gameParameter;
    CSmartPtr<IZObject> m_curve;
};
