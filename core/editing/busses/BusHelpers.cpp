#include "core/editing/busses/BusHelpers.h"

#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/helpers/ZObjectBaseHelpers.h"
#include "core/services/constants/PropNames.h"
#include "core/services/constants/RefNames.h"

CSmartPtr<IZObject> BusHelpers::GetOutputBusWithSourceOfOverride(const IZObject* in_pObject, const GUID& in_platform)
{
    CSmartPtr<IZObject> bus;
    if (!in_pObject)
        return bus;
    const IZObject* pRouter =
        ZObjectHelpers::GetSourceOfOverride(in_pObject, PropertyDescriptor(in_platform, PropNames::OverrideOutput));
    if (!pRouter)
        pRouter = in_pObject;
    CSmartPtr<IObjectReference> reference;
    pRouter->GetReference(reference, PropertyDescriptor(in_platform, RefNames::OutputBus));
    if (reference)
        reference->GetTarget(bus);
    return bus;
}
