#include "core/editing/switches/SwitchGroupUndo.h"

#include "base/strings/DisplayText.h"
#include "core/repository/IDataManager.h"

SwitchGroupUndo_GameParameter::SwitchGroupUndo_GameParameter(const ZSwitchGroup* in_pGroup, const GUID& in_previous)
    : SimpleAttributeUndo<ZSwitchGroup, GUID>(in_pGroup, in_previous)
{
    m_name = StringHelp::Localize(L"Change Switch Group Game Parameter");
}

bool SwitchGroupUndo_GameParameter::Swap()
{
    const CSmartPtr<ZSwitchGroup> group = GetObjectW();
    if (!group)
        return false;
    const GUID current = group->GetControlInputID();
    group->SetGameParameter(m_otherValue, CStdStr<wchar_t>());
    m_otherValue = current;
    return true;
}

SwitchGroupUndo_CurveID::SwitchGroupUndo_CurveID(const ZSwitchGroup* in_pGroup, const GUID& in_previous)
    : SimpleAttributeUndo<ZSwitchGroup, GUID>(in_pGroup, in_previous)
{
    m_name = StringHelp::Localize(L"Change Switch Group Curve ID");
}

bool SwitchGroupUndo_CurveID::Swap()
{
    const CSmartPtr<ZSwitchGroup> group = GetObjectW();
    if (!group)
        return false;
    const GUID current = group->GetCurveID();
    CSmartPtr<IZObject> curve;
    if (m_otherValue != GUID{})
        if (IDataManager* pRepository = IDataManager::Get())
            curve.Attach(pRepository->GetObject(m_otherValue));
    group->SetCurve(curve.Get());
    m_otherValue = current;
    return true;
}
