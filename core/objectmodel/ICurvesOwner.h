#pragma once
// An object that holds named data curves (audio sources, music clips), some of them generated
// defaults that leave the default set once the user edits them.
#include <cstring>
#include <map>

#include "base/strings/ROString.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/SmartPtr.h"

class ICurvesOwner
{
public:
    // Byte-wise order of the name texts.
    struct NameLess
    {
        bool operator()(const ROString& in_left, const ROString& in_right) const
        {
            return std::strcmp(in_left.c_str(), in_right.c_str()) < 0;
        }
    };
    using CurveMap = std::map<ROString, CSmartPtr<IZCurve>, NameLess>;

    // The curves by name; with generate, an owner may first make its missing default curves.
    virtual CurveMap& GetCurves(bool in_bGenerate) = 0;
    // Writes every curve that is not a default one into the map, replacing same-named entries.
    virtual void GetCustomCurves(CurveMap& io_curves) = 0;
    // Places, replaces or (null) removes the curve of the name.
    virtual void SetCurve(const ROString& in_name, IZCurve* in_pCurve) = 0;
    // The horizontal range of the named curve.
    virtual double GetCurveRangeMin(const ROString& in_name) = 0;
    virtual double GetCurveRangeMax(const ROString& in_name) = 0;
    virtual void SetCurveAsDefault(IZCurve* in_pCurve, bool in_bDefault) = 0;
    virtual bool IsCurveDefault(IZCurve* in_pCurve) = 0;
    // Told by a curve whose content the user changed.
    virtual void OnCurveModified(IZCurve* in_pCurve) = 0;

protected:
    ~ICurvesOwner() = default;
};
