#pragma once
// Undo events of curve owners: the curve held under a name, and whether a curve is one of the
// owner's generated defaults. Both keep GUIDs and swap at every run; a missing owner, or one
// that holds no curves, makes them fail without change.
#include "core/objectmodel/ICurvesOwner.h"
#include "core/repository/undo/TypedObjectUndo.h"

// "Set Curve": puts the kept curve (or none) back under the name and keeps the one it replaced.
class CurvesOwnerUndo_SetCurve : public TypedObjectUndo<IZObject>
{
public:
    // The curve may be null (the name held none).
    CurvesOwnerUndo_SetCurve(const IZObject* in_pOwner, const ROString& in_name, const IZCurve* in_pCurve);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;
    virtual bool Swap();

private:
    ROString m_curveName;
    GUID m_curveId;
    CStdStr<wchar_t> m_name;
};

// "Set Curve": applies the kept default flag to the curve, then inverts it.
class CurvesOwnerUndo_SetCurveAsDefault : public TypedObjectUndo<IZObject>
{
public:
    CurvesOwnerUndo_SetCurveAsDefault(const IZObject* in_pOwner, const IZCurve* in_pCurve, bool in_bDefault);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;
    virtual bool Swap();

private:
    bool m_bDefault;
    GUID m_curveId;
    CStdStr<wchar_t> m_name;
};
