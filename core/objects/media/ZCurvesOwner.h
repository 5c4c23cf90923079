#pragma once
// The curve-owner layer: named curves held by the object, some of them generated defaults that
// leave the default set once the user edits them. Stands on the class built so far (T); the
// class gives each curve's horizontal range.
#include <cstdint>

#include "core/objects/media/CurvesOwnerCore.h"

template <class T>
class ZCurvesOwner : public T, public ICurvesOwner
{
public:
    ZCurvesOwner(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags), m_curvesCore(*this)
    {
    }

    CurveMap& GetCurves(bool /*in_bGenerate*/) override { return m_curvesCore.Curves(); }
    void GetCustomCurves(CurveMap& io_curves) override { m_curvesCore.GetCustomCurves(io_curves); }
    void SetCurve(const ROString& in_name, IZCurve* in_pCurve) override { m_curvesCore.SetCurve(in_name, in_pCurve); }
    void SetCurveAsDefault(IZCurve* in_pCurve, bool in_bDefault) override
    {
        m_curvesCore.SetCurveAsDefault(in_pCurve, in_bDefault);
    }
    bool IsCurveDefault(IZCurve* in_pCurve) override { return m_curvesCore.IsCurveDefault(in_pCurve); }
    void OnCurveModified(IZCurve* in_pCurve) override
    {
        if (this->IsUndoEnabled())
            SetCurveAsDefault(in_pCurve, false);
    }

    // Fills a new curve of the name: a flat line at 0 over the curve's range.
    virtual void InitCurve(const ROString& in_name, IZCurve* io_pCurve)
    {
        CurvesOwnerCore::InitFlatCurve(io_pCurve, GetCurveRangeMin(in_name), GetCurveRangeMax(in_name));
    }

private:
    CurvesOwnerCore m_curvesCore;
};
