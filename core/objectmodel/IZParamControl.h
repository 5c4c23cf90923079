#pragma once
// A game-parameter control: drives one property of its owner (IZObject::GetOwner) from a
// control input through a curve. The mix-ins use what is declared here; the class completes it.
#include "core/objectmodel/IZObject.h"

class IZParamControl : public IZObject
{
public:
    // The driven property; empty while the control is not assigned.
    virtual void SetPropertyName(const ROString& in_name) = 0;
    virtual ROString GetPropertyName() const = 0;
    // The input object (game parameter, MIDI parameter, modulator); null when none.
    virtual void GetControlInput(CSmartPtr<IZObject>& out_input) const = 0;
    // The curve from the input to the property; null when none.
    virtual void GetCurve(CSmartPtr<IZObject>& out_curve) const = 0;
    // Moves the control to the property of another owner, in one undo step; false, nothing
    // changed, when the owner is unknown or takes no controls or the move is refused.
    virtual bool SetAssignment(const GUID& in_owner, const ROString& in_property) = 0;
    // The owner's GUID (null when none); true when not null.
    virtual bool GetOwnerID(GUID& out_owner) const = 0;
    // Binds another input; rescale mode 1 stretches the curve's X axis, any other crops it.
    virtual void SetControlInput(const GUID& in_input, int in_rescaleMode) = 0;
    // The input's name as the reference keeps it; empty without input.
    virtual void GetControlInputName(CStdStr<wchar_t>& out_name) const = 0;
    // Replaces the curve (null removes it); the control owns it.
    virtual void SetCurve(IZObject* in_pCurve) = 0;
    // Whether the input itself carries controls; false without input.
    virtual bool InputHasParamControls() const = 0;
    // The null GUID without curve.
    virtual GUID GetCurveID() const = 0;
};
