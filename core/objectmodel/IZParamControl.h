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
};
