#include "core/objects/spatial/CurveCopy.h"

#include "core/objectmodel/IZCurve.h"
#include "core/repository/IDataManager.h"

CSmartPtr<IZObject> CopyCurveForOwner(IZObject* in_pCurve, const IZObject& in_newOwner, bool in_bWithChildren)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!in_pCurve || !pRepository)
        return {};
    CSmartPtr<IZObject> copy;
    copy.Attach(pRepository->CopyObject(in_pCurve, in_newOwner.GetCreationFlags(), in_bWithChildren, GUID{}, 0, 0,
                                        false));
    if (!dynamic_cast<IZCurve*>(copy.Get()))
        return {};
    return copy;
}
