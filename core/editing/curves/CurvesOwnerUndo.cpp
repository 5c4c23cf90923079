#include "core/editing/curves/CurvesOwnerUndo.h"

#include "base/strings/DisplayText.h"

namespace
{
const CStdStr<wchar_t>& SetCurveUndoName()
{
    static const CStdStr<wchar_t> s_name = StringHelp::Localize(L"Set Curve");
    return s_name;
}
} // namespace

CurvesOwnerUndo_SetCurve::CurvesOwnerUndo_SetCurve(const IZObject* in_pOwner, const ROString& in_name,
                                                   const IZCurve* in_pCurve)
    : TypedObjectUndo<IZObject>(in_pOwner), m_curveName(in_name), m_curveId(in_pCurve ? in_pCurve->GetGuid() : GUID{}),
      m_name(SetCurveUndoName())
{
}

bool CurvesOwnerUndo_SetCurve::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = m_name;
    return true;
}

bool CurvesOwnerUndo_SetCurve::Swap()
{
    const CSmartPtr<IZObject> owner = GetObjectW();
    auto* pOwner = dynamic_cast<ICurvesOwner*>(owner.Get());
    if (!pOwner)
        return false;
    const CSmartPtr<IZCurve> kept = FindUndoObject<IZCurve>(m_curveId);
    const ICurvesOwner::CurveMap& curves = pOwner->GetCurves(true);
    const auto it = curves.find(m_curveName);
    m_curveId = it != curves.end() && it->second ? it->second->GetGuid() : GUID{};
    pOwner->SetCurve(m_curveName, kept.Get());
    return true;
}

CurvesOwnerUndo_SetCurveAsDefault::CurvesOwnerUndo_SetCurveAsDefault(const IZObject* in_pOwner,
                                                                     const IZCurve* in_pCurve, bool in_bDefault)
    : TypedObjectUndo<IZObject>(in_pOwner), m_bDefault(in_bDefault),
      m_curveId(in_pCurve ? in_pCurve->GetGuid() : GUID{}), m_name(SetCurveUndoName())
{
}

bool CurvesOwnerUndo_SetCurveAsDefault::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = m_name;
    return true;
}

bool CurvesOwnerUndo_SetCurveAsDefault::Swap()
{
    const CSmartPtr<IZObject> owner = GetObjectW();
    auto* pOwner = dynamic_cast<ICurvesOwner*>(owner.Get());
    if (!pOwner)
        return false;
    const CSmartPtr<IZCurve> curve = FindUndoObject<IZCurve>(m_curveId);
    pOwner->SetCurveAsDefault(curve.Get(), m_bDefault);
    m_bDefault = !m_bDefault;
    return true;
}
