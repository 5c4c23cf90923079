#pragma once
// The named curves of a curve owner and the algorithms on them, compiled once. ZCurvesOwner
// forwards to it with the owner's object; every held curve has that object as its owner.
#include <cstdint>
#include <set>

#include "core/objectmodel/ICurvesOwner.h"

class CurvesOwnerCore
{
public:
    explicit CurvesOwnerCore(IZObject& io_self) : m_self(io_self) {}
    // Curves still held elsewhere survive with no owner.
    ~CurvesOwnerCore();
    CurvesOwnerCore(const CurvesOwnerCore&) = delete;
    CurvesOwnerCore& operator=(const CurvesOwnerCore&) = delete;

    ICurvesOwner::CurveMap& Curves() { return m_curves; }
    void GetCustomCurves(ICurvesOwner::CurveMap& io_curves) const;
    // Places, replaces or (null) removes the curve of the name, as one undo step. The replaced
    // curve is deleted, except while the undo manager replays (its own events restore it).
    void SetCurve(const ROString& in_name, IZCurve* in_pCurve);
    void SetCurveAsDefault(IZCurve* in_pCurve, bool in_bDefault);
    bool IsCurveDefault(const IZCurve* in_pCurve) const { return m_defaults.count(in_pCurve) != 0; }
    // A flat line at 0 from in_min to in_max; null does nothing.
    static void InitFlatCurve(IZCurve* io_pCurve, double in_min, double in_max);
    // Removes every curve of the owner through its SetCurve.
    static void ClearCurves(ICurvesOwner& io_owner);
    // Replaces the target's curves by repository copies (made with the creation flags) of the
    // source's curves that are not defaults.
    static void CopyEditedCurves(ICurvesOwner& in_source, ICurvesOwner& io_target, std::uint32_t in_creationFlags);

private:
    IZObject& m_self;
    ICurvesOwner::CurveMap m_curves;
    // By identity only: never dereferenced.
    std::set<const IZCurve*> m_defaults;
};
