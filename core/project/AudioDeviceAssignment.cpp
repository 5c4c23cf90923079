#include "core/project/ProjectManager.h"

#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/repository/IDataManager.h"

void ProjectManager::AssignAudioDeviceRefToBus(IZObject* in_pBus, std::uint32_t in_pluginId, const GUID& in_platform)
{
    static const ROString s_audioDevice("AudioDevice");
    IDataManager* pData = IDataManager::Get();
    if (!in_pBus || !pData)
        return;
    const PropertyDescriptor key(in_platform, s_audioDevice);
    CSmartPtr<IObjectReference> ref;
    in_pBus->GetReference(ref, key);
    if (ref)
    {
        CSmartPtr<IZObject> target;
        ref->GetTarget(target);
        if (target)
            return;
        in_pBus->SetReference(key, GUID{}, CStdStr<wchar_t>());
    }
    const std::uint32_t classId = in_pluginId * 65536u + 7u;
    IZObject* pDevice = nullptr;
    pData->ForEachObjectOfType(ZObjectType_AudioDevice, [&](IZObject* in_pObject) {
        auto* pPlugin = dynamic_cast<IPlugin*>(in_pObject);
        if (!pDevice && pPlugin && pPlugin->GetClassID() == classId)
            pDevice = in_pObject;
    });
    if (pDevice)
        in_pBus->SetReference(key, pDevice->GetGuid(), pDevice->GetName());
}
