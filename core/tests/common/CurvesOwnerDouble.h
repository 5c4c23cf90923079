#pragma once
// An object that holds curves as audio sources do (type audio-file source): a map by name and
// the set of its generated default curves.
#include <set>

#include "common/MixinTestClasses.h"
#include "core/objectmodel/ICurvesOwner.h"

namespace ctest
{
class CurvesOwnerDouble final : public ZObjectBase<IZObject, 0>, public ICurvesOwner
{
public:
    CurvesOwnerDouble() : ZObjectBase<IZObject, 0>(&mtest::ClassIdOf<ZObjectType_AudioFileSource>(), 0) {}
    ZObjectType GetType() const override { return ZObjectType_AudioFileSource; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"AudioFileSource"; }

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
