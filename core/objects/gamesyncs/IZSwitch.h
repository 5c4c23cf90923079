#pragma once
// The interfaces of switch groups, switches and triggers.
#include "base/strings/DvGuid.h"
#include "core/objectmodel/IZObject.h"

class IZSwitch : public IZObject
{
public:
    // The label of no switch; a name that switches may not take.
    static constexpr const wchar_t* szNoneName = L"None";
};

class IZTrigger : public IZObject
{
};

class IZSwitchGroup : public IZObject
{
public:
    // The label of no switch group.
    static constexpr const wchar_t* szNoneName = L"None";

    // A new switch with the name, appended to the group as one undo step "New Switch"; null,
    // leaving no undo step, when the repository cannot make it.
    virtual IZObject* CreateSwitch(const CStdStr<wchar_t>& in_name) = 0;
    // The name the game-parameter reference keeps; empty without one.
    virtual CStdStr<wchar_t> GetGameParameterName() const = 0;
    // Binds the game parameter (the null GUID unbinds) as one undo step and creates the curve on
    // first need; nothing for the GUID already bound.
    virtual void SetGameParameter(const GUID& in_parameter, const CStdStr<wchar_t>& in_name) = 0;
    // Creates the curve when the bound game parameter exists and the group has none, then fits
    // its X range to the parameter's range; nothing while undo or redo replays.
    virtual void UpdateGameParameterCurve() = 0;
    // The null GUID without a curve.
    virtual GUID GetCurveID() const = 0;
    // Replaces the curve (null: none); the old one loses its owner but is not deleted.
    virtual void SetCurve(IZObject* in_pCurve) = 0;
    virtual void GetCurve(CSmartPtr<IZObject>& out_curve) const = 0;
};
