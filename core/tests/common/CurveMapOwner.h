#pragma once
// A curve owner over any test object (Base): a map of curves by name and the set of its
// generated default curves; an edited curve stops being a default. Needs only the object model,
// so the tests of every library can use it.
#include <set>

#include "core/objectmodel/ICurvesOwner.h"

namespace ctest
{
template <class Base> class CurveMapOwner : public Base, public ICurvesOwner
{
public:
    using Base::Base;

    CurveMap& GetCurves(bool) override { return m_curves; }
    void GetCustomCurves(CurveMap& io_curves) override
    {
        for (const auto& [name, curve] : m_curves)
            if (!m_defaults.count(curve.Get()))
                io_curves[name] = curve;
    }
    void SetCurve(const ROString& in_name, IZCurve* in_pCurve) override
    {
        if (in_pCurve)
            m_curves[in_name] = in_pCurve;
        else
            m_curves.erase(in_name);
    }
    double GetCurveRangeMin(const ROString&) override { return 0.0; }
    double GetCurveRangeMax(const ROString&) override { return 1.0; }
    void SetCurveAsDefault(IZCurve* in_pCurve, bool in_bDefault) override
    {
        if (in_bDefault)
            m_defaults.insert(in_pCurve);
        else
            m_defaults.erase(in_pCurve);
    }
    bool IsCurveDefault(IZCurve* in_pCurve) override { return m_defaults.count(in_pCurve) != 0; }
    void OnCurveModified(IZCurve* in_pCurve) override
    {
        ++m_modified;
        SetCurveAsDefault(in_pCurve, false);
    }

    CurveMap m_curves;
    std::set<IZCurve*> m_defaults;
    int m_modified = 0;
};
} // namespace ctest
