#include "core/objects/busses/BusHelpers.h"

#include "core/objectmodel/IZObject.h"
#include "core/objects/busses/IZBus.h"
#include "core/repository/IDataManager.h"

namespace
{
bool IsBusType(const IZObject* in_pObject)
{
    return in_pObject &&
           (in_pObject->GetType() == ZObjectType_Bus || in_pObject->GetType() == ZObjectType_AuxBus);
}
} // namespace

bool BusHelpers::HasAncestorBus(const IZObject* in_pObject)
{
    for (const IZObject* pAncestor = in_pObject ? in_pObject->GetParent() : nullptr; pAncestor;
         pAncestor = pAncestor->GetParent())
        if (IsBusType(pAncestor))
            return true;
    return false;
}

bool BusHelpers::IsMasterBus(const IZObject* in_pObject)
{
    return IsBusType(in_pObject) && in_pObject->GetParent() && !HasAncestorBus(in_pObject);
}

bool BusHelpers::PointAtSystemDevice(IZObject* in_pBus, const GUID& in_platform)
{
    static const ROString s_audioDevice("AudioDevice");
    IDataManager* pData = IDataManager::Get();
    if (!in_pBus || !pData)
        return false;
    const CStdStr<wchar_t> systemName(L"System");
    CSmartPtr<IZObject> system;
    pData->ForEachObjectOfType(ZObjectType_AudioDevice, [&](IZObject* in_pDevice) {
        if (!system && in_pDevice->GetName() == systemName)
            system = in_pDevice;
    });
    if (!system)
        return false;
    in_pBus->SetReference(PropertyDescriptor(in_platform, s_audioDevice), system->GetGuid(), system->GetName());
    return true;
}

std::vector<IZObject*> BusHelpers::GetBussesWithDuckedBus(const GUID& in_duckedBus)
{
    std::vector<IZObject*> busses;
    IDataManager* pData = IDataManager::Get();
    if (!pData)
        return busses;
    pData->ForEachObjectOfType(ZObjectType_Bus, [&](IZObject* in_pObject) {
        auto* pBus = dynamic_cast<IZBus*>(in_pObject);
        DuckingParam params;
        if (pBus && pBus->GetDuckedBusInfo(in_duckedBus, params))
            busses.push_back(in_pObject);
    });
    return busses;
}
