#include "persist/handlers/RTPCPersistHandler.h"

#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/IZParamControl.h"
#include "persist/handlers/PersistXmlHelpers.h"

void RTPCPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    io_names.push_back(L"Comment");
    io_names.push_back(L"PropertyList");
    io_names.push_back(L"ReferenceList");
    io_names.push_back(L"Curve");
}

PersistResult RTPCPersistHandler::AttachChild(IPersistable* in_pParent, IPersistable* in_pChild)
{
    // The lists load into the control itself, and no class is both a control and a curve: only
    // a new child can be the curve, and the casts are spared for the rest.
    if (in_pChild == in_pParent)
        return PersistResult::Ok;
    auto* pControl = dynamic_cast<IZParamControl*>(in_pParent);
    auto* pCurve = dynamic_cast<IZCurve*>(in_pChild);
    if (pControl == nullptr || pCurve == nullptr)
        return PersistResult::Ok;
    CSmartPtr<IZObject> current;
    pControl->GetCurve(current);
    if (current)
        return PersistResult::Failed;
    pControl->SetCurve(pCurve);
    return PersistResult::Ok;
}

PersistResult RTPCPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                   IZorrinDocumentWriter* in_pWriter)
{
    auto* pControl = dynamic_cast<IZParamControl*>(in_pObject);
    if (pControl == nullptr)
        return PersistResult::InvalidObject;
    if (in_childName != L"Curve")
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    CSmartPtr<IZObject> curve;
    pControl->GetCurve(curve);
    if (!curve)
        return PersistResult::Consumed;
    IPersistHandler* pHandler = PersistXml::FindHandler(curve->GetTypeName());
    if (pHandler == nullptr)
        return PersistResult::UnknownElement;
    const PersistResult saved = pHandler->Save(curve.Get(), in_pWriter);
    return IsPersistFailure(saved) ? saved : PersistResult::Consumed;
}
