#include "core/editing/modulators/ModulatorHelpers.h"

#include <vector>

#include "core/objectmodel/IZParamControl.h"
#include "core/objects/modulators/IZControlInput.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/services/constants/RefNames.h"

bool ModulatorHelpers::IsModulatorType(const IZObject* in_pObject)
{
    if (!in_pObject)
        return false;
    const ZObjectType type = in_pObject->GetType();
    return type == ZObjectType_ModulatorLfo || type == ZObjectType_ModulatorEnvelope ||
           type == ZObjectType_ModulatorTime;
}

void ModulatorHelpers::GetModulatorClients(IZObject* in_pModulator, ClientSet& io_clients)
{
    io_clients.clear();
    if (!dynamic_cast<IZModulatorBase*>(in_pModulator))
        return;
    IDataManager* pRepository = IDataManager::Get();
    IObjectReferenceMgr* pReferences = pRepository ? pRepository->GetObjectReferenceMgr() : nullptr;
    if (!pReferences)
        return;
    std::vector<CSmartPtr<IObjectReference>> refs;
    pReferences->GetReferencesTo(in_pModulator, refs, ReferenceKind::Named, RefNames::ControlInput);
    pReferences->GetReferencesTo(in_pModulator, refs, ReferenceKind::Named, RefNames::LayerCrossFadeControlInput);
    for (const CSmartPtr<IObjectReference>& ref : refs)
    {
        IObjectReferenceOwner* pOwner = ref ? ref->GetReferenceOwner() : nullptr;
        IZObject* pObject = pOwner ? pOwner->GetOwnerObject() : nullptr;
        if (!pObject)
            continue;
        // A control stands for the object whose property it drives.
        if (dynamic_cast<IZParamControl*>(pObject))
            pObject = pObject->GetOwner();
        if (pObject)
            io_clients.insert(ZObjectSmartPtr(pObject));
    }
}
