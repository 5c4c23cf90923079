#include "core/objects/busses/BusHelpers.h"

#include <array>

#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/MixinValues.h"
#include "core/objects/busses/IZBus.h"
#include "core/objects/containers/node/RoutingCore.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
struct MixingNames
{
    ROString hdrEnable{"HdrEnable"};
    ROString channelConfig{"BusChannelConfig"};
    ROString listenerRelative{"ListenerRelativeRouting"};
    ROString speakerPanning{"SpeakerPanning"};
    ROString mixer{"Mixer"};
    ROString useGameAuxSends{"UseGameAuxSends"};
    ROString outputBus{"OutputBus"};
    ROString overrideOutput{"OverrideOutput"};
    std::array<ROString, 4> effects{ROString("Effect0"), ROString("Effect1"), ROString("Effect2"), ROString("Effect3")};
    std::array<ROString, 4> userSends{ROString("UserAuxSend0"), ROString("UserAuxSend1"), ROString("UserAuxSend2"),
                                      ROString("UserAuxSend3")};
    std::array<ROString, 4> curvedLevels{ROString("BusVolume"), ROString("OutputBusVolume"),
                                         ROString("OutputBusLowpass"), ROString("OutputBusHighpass")};
};

const MixingNames& MN()
{
    static const MixingNames s_names;
    return s_names;
}

GUID CurrentPlatformOfProject()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
}

CSmartPtr<IObjectReference> ReferenceOf(const IZObject* in_pObject, const ROString& in_name, const GUID& in_platform)
{
    CSmartPtr<IObjectReference> ref;
    in_pObject->GetReference(ref, PropertyDescriptor(in_platform, in_name));
    return ref;
}

bool ResolvesToObject(const IZObject* in_pObject, const ROString& in_name, const GUID& in_platform)
{
    const CSmartPtr<IObjectReference> ref = ReferenceOf(in_pObject, in_name, in_platform);
    CSmartPtr<IZObject> target;
    if (ref)
        ref->GetTarget(target);
    return target.Get() != nullptr;
}

// What the bus's own settings say about mixing (steps past the type and master-bus tests).
bool SettingsMakeItMix(const IZObject& in_bus, const GUID& in_platform)
{
    const MixingNames& names = MN();
    bool bFlag = false;
    if (MixinValues::ReadBool(in_bus, PropertyDescriptor(in_platform, names.hdrEnable), bFlag) && bFlag)
        return true;
    std::int32_t number = 0;
    if (MixinValues::ReadInt(in_bus, PropertyDescriptor(in_platform, names.channelConfig), number) && number != 0)
        return true;
    if (MixinValues::ReadBool(in_bus, PropertyDescriptor(in_platform, names.listenerRelative), bFlag))
    {
        if (bFlag)
            return true;
        number = 0;
        if (MixinValues::ReadInt(in_bus, PropertyDescriptor(in_platform, names.speakerPanning), number) &&
            static_cast<std::int16_t>(number) >= 1)
            return true;
    }
    for (const ROString& effect : names.effects)
        if (ResolvesToObject(&in_bus, effect, in_platform))
            return true;
    if (ReferenceOf(&in_bus, names.mixer, in_platform))
        return true;
    bFlag = false;
    if (MixinValues::ReadBool(in_bus, PropertyDescriptor(in_platform, names.useGameAuxSends), bFlag) && bFlag)
        return true;
    for (const ROString& send : names.userSends)
        if (const CSmartPtr<IObjectReference> ref = ReferenceOf(&in_bus, send, in_platform);
            ref && !(ref->GetTargetGuid() == GUID{}))
            return true;
    for (const ROString& level : names.curvedLevels)
        if (RTPCHelpers::PropertyHasRTPCWithCurve(&in_bus, level))
            return true;
    return false;
}
} // namespace

bool BusHelpers::IsBus(const IZObject* in_pObject)
{
    return in_pObject &&
           (in_pObject->GetType() == ZObjectType_Bus || in_pObject->GetType() == ZObjectType_AuxBus);
}

bool BusHelpers::IsMixingBus(const IZObject* in_pObject)
{
    if (!IsBus(in_pObject))
        return false;
    if (in_pObject->GetType() == ZObjectType_AuxBus || IsMasterBus(in_pObject))
        return true;
    return SettingsMakeItMix(*in_pObject, CurrentPlatformOfProject());
}

const GUID& BusHelpers::GetMasterBusID()
{
    return RoutingCore::DefaultMasterAudioBus();
}

IZObject* BusHelpers::GetOutputBus(const IZObject* in_pObject, const GUID& in_platform, bool in_bFallback)
{
    if (!in_pObject)
        return nullptr;
    CSmartPtr<IZObject> bus;
    if (const CSmartPtr<IObjectReference> ref = ReferenceOf(in_pObject, MN().outputBus, in_platform))
        ref->GetTarget(bus);
    IDataManager* pData = IDataManager::Get();
    if (!bus && in_bFallback && pData)
        bus.Attach(pData->GetObject(RoutingCore::DefaultAudioBus()));
    // The repository keeps the bus alive.
    return bus.Get();
}

IZObject* BusHelpers::GetOutputBusWithSourceOfOverride(const IZObject* in_pObject, const GUID& in_platform)
{
    if (!in_pObject || !in_pObject->HasProperty(MN().overrideOutput))
        return nullptr;
    const IZObject* pSource = in_pObject->GetSourceOfOverride(PropertyDescriptor(in_platform, MN().overrideOutput));
    return GetOutputBus(pSource ? pSource : in_pObject, in_platform, true);
}

bool BusHelpers::CanAssignAudioDevice(std::uint32_t in_pluginKey, const IZObject* in_pBus)
{
    if (!in_pBus)
        return false;
    const PluginInfo* pInfo =
        PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPluginInfo(in_pluginKey & ~0xFu) : nullptr;
    if (pInfo && pInfo->CanBeMasterSink())
        return true;
    return !(in_pBus->GetGuid() == GetMasterBusID());
}

bool BusHelpers::CanAssignAudioDevice(const IZObject* in_pDevice, const IZObject* in_pBus)
{
    const auto* pPlugin = dynamic_cast<const IPlugin*>(in_pDevice);
    if (!pPlugin || in_pDevice->GetType() != ZObjectType_AudioDevice || !in_pBus)
        return false;
    return CanAssignAudioDevice(pPlugin->GetClassID(), in_pBus);
}

bool BusHelpers::HasAncestorBus(const IZObject* in_pObject)
{
    for (const IZObject* pAncestor = in_pObject ? in_pObject->GetParent() : nullptr; pAncestor;
         pAncestor = pAncestor->GetParent())
        if (IsBus(pAncestor))
            return true;
    return false;
}

bool BusHelpers::IsMasterBus(const IZObject* in_pObject)
{
    return IsBus(in_pObject) && in_pObject->GetParent() && !HasAncestorBus(in_pObject);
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
