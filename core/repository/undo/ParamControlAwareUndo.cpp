#include "core/repository/undo/ParamControlAwareUndo.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IParamControlAware.h"

ParamControlAwareUndo_AddRemoveRTPC::ParamControlAwareUndo_AddRemoveRTPC(const IZObject* in_pObject,
                                                                         const IZParamControl* in_pControl,
                                                                         const ROString& in_property,
                                                                         bool in_bAdded)
    : TypedObjectUndo<IZObject>(in_pObject), m_controlId(in_pControl ? in_pControl->GetGuid() : GUID{}),
      m_property(in_property), m_bAdded(in_bAdded)
{
}

bool ParamControlAwareUndo_AddRemoveRTPC::GetName(CStdStr<wchar_t>& out_name)
{
    static const CStdStr<wchar_t> s_name = StringHelp::Localize(L"Change RTPC Assignment");
    out_name = s_name;
    return true;
}

bool ParamControlAwareUndo_AddRemoveRTPC::Apply(bool in_bAdd)
{
    const CSmartPtr<IZObject> object = GetObjectW();
    IParamControlAware* pAware = object ? object->GetParamControlAware() : nullptr;
    IDataManager* pRepository = IDataManager::Get();
    if (!pAware || !pRepository)
        return false;
    CSmartPtr<IZObject> found;
    found.Attach(pRepository->GetObject(m_controlId));
    auto* pControl = dynamic_cast<IZParamControl*>(found.Get());
    if (!pControl)
        return false;
    return in_bAdd ? pAware->AddParamControl(m_property, pControl) : pAware->RemoveParamControl(m_property, pControl);
}
