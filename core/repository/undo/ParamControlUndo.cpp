#include "core/repository/undo/ParamControlUndo.h"

#include "base/strings/DisplayText.h"
#include "core/repository/IDataManager.h"

ParamControlUndo_CurveID::ParamControlUndo_CurveID(const IZParamControl* in_pControl, const GUID& in_previousCurve)
    : SimpleAttributeUndo<IZParamControl, GUID>(in_pControl, in_previousCurve)
{
    m_name = StringHelp::Localize(L"Change RTPC Curve");
}

bool ParamControlUndo_CurveID::Swap()
{
    const CSmartPtr<IZParamControl> control = GetObjectW();
    if (!control)
        return false;
    const GUID current = control->GetCurveID();
    CSmartPtr<IZObject> curve;
    if (m_otherValue != GUID{})
        if (IDataManager* pRepository = IDataManager::Get())
            curve.Attach(pRepository->GetObject(m_otherValue));
    control->SetCurve(curve.Get());
    m_otherValue = current;
    return true;
}
