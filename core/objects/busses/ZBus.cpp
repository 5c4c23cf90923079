#include "core/objects/busses/ZBus.h"

#include <array>

#include "core/objectmodel/BusNotifications.h"
#include "core/objectmodel/MixinLoadLog.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objectmodel/ZObjectReferenceHelpers.h"
#include "core/objects/busses/BusHelpers.h"
#include "core/repository/undo/BusDuckingUndo.h"
#include "core/repository/undo/UndoReplay.h"
#include "core/project/ProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/plugins/PluginHelpers.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
// The class of "Bus" in the object definitions.
const std::uint32_t kBusClassId = 0x150010u;
// The class of audio-device objects, recorded by references to them.
const std::uint32_t kAudioDeviceClassId = 0x470010u;
// The plug-in id of the default ("System") audio device plug-in.
const std::uint32_t kDefaultDevicePluginId = 174;

struct BusNames
{
    ROString audioDevice{"AudioDevice"};
    ROString hdrEnable{"HdrEnable"};
    ROString channelConfig{"BusChannelConfig"};
    ROString listenerRelative{"ListenerRelativeRouting"};
    ROString useGameAuxSends{"UseGameAuxSends"};
    ROString duckedBus{"DuckedBus"};
    ROString mixer{"Mixer"};
    ROString mixerInput{"AttachableMixerInput"};
    std::array<ROString, 4> userSends{ROString("UserAuxSend0"), ROString("UserAuxSend1"), ROString("UserAuxSend2"),
                                      ROString("UserAuxSend3")};
    // What does not apply to a master bus.
    std::vector<ROString> masterHidden;
    BusNames()
    {
        for (const char* name :
             {"BusChannelConfig", "RecoveryTime", "MaxDuckVolume", "UseGameAuxSends", "GameAuxSendVolume",
              "GameAuxSendLPF", "GameAuxSendHPF", "ReflectionsAuxSend", "ReflectionsVolume", "UserAuxSend0",
              "UserAuxSendVolume0", "UserAuxSendLPF0", "UserAuxSendHPF0", "UserAuxSend1", "UserAuxSendVolume1",
              "UserAuxSendLPF1", "UserAuxSendHPF1", "UserAuxSend2", "UserAuxSendVolume2", "UserAuxSendLPF2",
              "UserAuxSendHPF2", "UserAuxSend3", "UserAuxSendVolume3", "UserAuxSendLPF3", "UserAuxSendHPF3",
              "OutputBus", "OutputBusVolume", "OutputBusLowpass", "OutputBusHighpass", "ListenerRelativeRouting",
              "CenterPercentage", "SpeakerPanning", "EnableAttenuation", "Attenuation", "3DPosition",
              "HoldEmitterPositionOrientation", "HoldListenerOrientation", "3DSpatialization",
              "SpeakerPanning3DSpatializationMix", "EnableDiffraction", "HdrEnable", "HdrThreshold",
              "HdrReleaseTime", "HdrRatio", "HdrReleaseTimeMode", "HdrPeakOutputGameParameter",
              "HdrOutputGameParameterMin", "HdrOutputGameParameterMax", "IgnoreParentMaxSoundInstance"})
            masterHidden.emplace_back(name);
    }
};

const BusNames& BN()
{
    static const BusNames s_names;
    return s_names;
}

// A reference to an audio device: recorded with the device class, or held as "AudioDevice".
bool IsDeviceReference(IObjectReference* in_pRef)
{
    return in_pRef && (in_pRef->GetPluginClassId() == kAudioDeviceClassId ||
                       in_pRef->GetPropertyName() == BN().audioDevice);
}

// The plug-in class id of the mixer a reference named before it changed: the mixer's own while it
// exists (the reference may have recorded only the class of its object type), else the recorded.
std::uint32_t ClassIdOfOldMixer(const IZObject::ReferenceData& in_old)
{
    IDataManager* pData = IDataManager::Get();
    CSmartPtr<IZObject> mixer;
    if (pData)
        mixer.Attach(pData->GetObject(in_old.target));
    const std::uint32_t classId = mixer ? PluginHelpers::GetClassID(mixer.Get(), false) : 0xFFFFFFFFu;
    return classId != 0xFFFFFFFFu && classId != 0 ? classId : in_old.pluginClassId;
}

bool IsUserSend(const ROString& in_name)
{
    for (const ROString& name : BN().userSends)
        if (in_name == name)
            return true;
    return false;
}
} // namespace

ZBus::ZBus(std::uint32_t in_creationFlags) : Base(&kBusClassId, in_creationFlags) {}

ZBus::~ZBus()
{
    m_duckItems.clear();
}

std::list<ZBus::DuckItem>::iterator ZBus::FindDuckItem(const GUID& in_busId)
{
    for (auto it = m_duckItems.begin(); it != m_duckItems.end(); ++it)
        if (it->ref && it->ref->GetTargetGuid() == in_busId)
            return it;
    return m_duckItems.end();
}

void ZBus::FireDucking(const ROString& in_name, const GUID& in_busId)
{
    BusNotify::FireDuckingNotification(this, in_name, in_busId);
}

void ZBus::AddDuckedBus(const GUID& in_busId, const CStdStr<wchar_t>& in_busName, const DuckingParam& in_params)
{
    const CSmartPtr<IZObject> hold(this);
    if (IsUndoEnabled())
        BusDuckingUndo::RecordAddRemove(this, in_busId, in_params, true);
    DuckItem item;
    item.params = in_params;
    item.ref.Attach(new ObjectReference<IZBus>(this, in_busId, in_busName, GUID{}, 3, BN().duckedBus, GUID{},
                                               ROString(), 0));
    m_duckItems.push_back(std::move(item));
    MarkModified();
    FireDucking(BusNotify::rosDuckingBusAdded, in_busId);
}

void ZBus::AddDuckedBus(const GUID& in_busId, const DuckingParam& in_params)
{
    AddDuckedBus(in_busId, CStdStr<wchar_t>(), in_params);
}

void ZBus::AddDuckedBusWithDefaults(const GUID& in_busId)
{
    DuckingParam params;
    if (GetDuckedBusInfo(in_busId, params))
        return;
    AddDuckedBus(in_busId, DuckingParam());
}

void ZBus::RemoveDuckedBus(const GUID& in_busId)
{
    const CSmartPtr<IZObject> hold(this);
    const auto it = FindDuckItem(in_busId);
    if (it != m_duckItems.end())
    {
        // Only a listed bus is recorded: undoing a removal that did nothing adds nothing back.
        if (IsUndoEnabled())
            BusDuckingUndo::RecordAddRemove(this, in_busId, it->params, false);
        m_duckItems.erase(it);
        MarkModified();
    }
    FireDucking(BusNotify::rosDuckingBusRemoved, in_busId);
}

bool ZBus::GetDuckedBusInfo(const GUID& in_busId, CStdStr<wchar_t>& out_busName, DuckingParam& out_params)
{
    const auto it = FindDuckItem(in_busId);
    if (it == m_duckItems.end())
        return false;
    it->ref->RefreshTargetName();
    out_busName = it->ref->GetTargetName();
    out_params = it->params;
    return true;
}

bool ZBus::GetDuckedBusInfo(const GUID& in_busId, DuckingParam& out_params)
{
    const auto it = FindDuckItem(in_busId);
    if (it == m_duckItems.end())
        return false;
    out_params = it->params;
    return true;
}

void ZBus::SetDuckedBusInfo(const GUID& in_busId, const DuckingParam& in_params)
{
    const CSmartPtr<IZObject> hold(this);
    const auto it = FindDuckItem(in_busId);
    if (it != m_duckItems.end())
    {
        // Only a listed bus is recorded, with the parameters it had.
        if (IsUndoEnabled())
            BusDuckingUndo::RecordSet(this, in_busId, it->params);
        it->params = in_params;
        MarkModified();
    }
    FireDucking(BusNotify::rosDuckingBusParamChanged, in_busId);
}

void ZBus::GetDuckedBusses(std::vector<GUID>& out_busIds) const
{
    out_busIds.clear();
    for (const DuckItem& item : m_duckItems)
        out_busIds.push_back(item.ref->GetTargetGuid());
}

bool ZBus::CanDuckBus(const GUID& in_busId, bool in_bAllowListed) const
{
    if (in_busId == GetGuid())
        return false;
    // The lookup hands over a reference: held here so that asking leaves the other bus's count alone.
    CSmartPtr<IZObject> other;
    if (IDataManager* pData = IDataManager::Get())
        other.Attach(pData->GetObject(in_busId));
    if (!other || !dynamic_cast<IZBus*>(other.Get()))
        return false;
    for (IZObject* pAncestor = GetParent(); pAncestor; pAncestor = pAncestor->GetParent())
        if (pAncestor == other.Get())
            return false;
    if (!in_bAllowListed)
        for (const DuckItem& item : m_duckItems)
            if (item.ref->GetTargetGuid() == in_busId)
                return false;
    return true;
}

bool ZBus::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    if (IsObjectLoading(*this))
        return Base::SetValue(in_desc, in_value);
    const CSmartPtr<IZObject> hold(this);
    PushStateFlags(IPropertySet::State_SettingValue);
    const bool bResult = Base::SetValue(in_desc, in_value);
    if (bResult)
    {
        const ROString& name = in_desc.name;
        if (name == BN().hdrEnable)
        {
            BusNotify::FireBusNotification(this, BusNotify::rosHdrEnabled);
            BusNotify::FireBusNotification(this, BusNotify::rosIsMixingChanged);
        }
        else if (name == BN().channelConfig)
        {
            ZObjNotify::FireObjectNotification(ZObjNotify::rosChannelConfigChanged, this);
            BusNotify::FireBusNotification(this, BusNotify::rosIsMixingChanged);
        }
        else if (name == BN().listenerRelative || name == BN().useGameAuxSends)
        {
            BusNotify::FireBusNotification(this, BusNotify::rosIsMixingChanged);
        }
    }
    PopStateFlags(IPropertySet::State_SettingValue);
    return bResult;
}

bool ZBus::IsPropertyHidden(const IZObject* in_pObject, const ROString& in_name)
{
    if (!in_pObject || !in_pObject->GetParent() || !BusHelpers::IsMasterBus(in_pObject))
        return in_name == BN().audioDevice;
    for (const ROString& name : BN().masterHidden)
        if (in_name == name)
            return true;
    return false;
}

bool ZBus::GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const
{
    if (!Base::GetPropertyFlags(in_name, out_flags))
        return false;
    if (IsPropertyHidden(this, in_name))
        out_flags |= PluginPropertyFlag_Hidden;
    return true;
}

void ZBus::AssignDefaultAudioDevice(const GUID& in_platform)
{
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, PropertyDescriptor(in_platform, BN().audioDevice));
    if (!ref)
        ProjectManager::AssignAudioDeviceRefToBus(this, kDefaultDevicePluginId, in_platform);
}

void ZBus::FireLoaded()
{
    Base::FireLoaded();
    if (BusHelpers::IsMasterBus(this))
        AssignDefaultAudioDevice(GUID{});
}

void ZBus::SetParent(IZObject* in_pParent, bool in_bQuiet)
{
    const CSmartPtr<IZObject> hold(this);
    Base::SetParent(in_pParent, in_bQuiet);
    if (in_bQuiet)
        return;
    if (BusHelpers::IsMasterBus(this))
        AssignDefaultAudioDevice(GUID{});
    if (!in_pParent)
        return;
    std::vector<GUID> toRemove;
    for (const DuckItem& item : m_duckItems)
        if (!CanDuckBus(item.ref->GetTargetGuid(), true))
            toRemove.push_back(item.ref->GetTargetGuid());
    for (const GUID& bus : toRemove)
        RemoveDuckedBus(bus);
}

void ZBus::CopyDuckingListTo(IZObject* in_pTarget) const
{
    auto* pTarget = dynamic_cast<IZBus*>(in_pTarget);
    if (!pTarget)
        return;
    std::vector<GUID> existing;
    pTarget->GetDuckedBusses(existing);
    for (const GUID& bus : existing)
        pTarget->RemoveDuckedBus(bus);
    for (const DuckItem& item : m_duckItems)
    {
        const GUID bus = item.ref->GetTargetGuid();
        if (pTarget->CanDuckBus(bus, false))
            pTarget->AddDuckedBus(bus, item.ref->GetTargetName(), item.params);
    }
}

bool ZBus::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    CopyDuckingListTo(in_pTarget);
    return true;
}

bool ZBus::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!Base::CopyPropertiesTo(in_pTarget))
        return false;
    if (!in_pTarget)
        return true;
    // The effect layer below has given a bus target this bus's effect slots and their flags.
    std::vector<ROString> names;
    GetPropertyNames(names);
    for (const ROString& name : names)
        if (!IsPropertyHidden(in_pTarget, name))
            CopyValueTo(name, in_pTarget);
    std::vector<ROString> refNames;
    for (const auto& entry : GetReferences())
    {
        bool bSeen = false;
        for (const ROString& seen : refNames)
            bSeen = bSeen || seen == entry.first.name;
        if (!bSeen)
            refNames.push_back(entry.first.name);
    }
    for (const ROString& name : refNames)
    {
        if (IsPropertyHidden(in_pTarget, name))
            continue;
        ZObjectHelpers::ClearReferences(in_pTarget, name);
        ZObjectHelpers::CopyReferencesInto(this, in_pTarget, name);
    }
    if (!BusHelpers::IsMasterBus(in_pTarget))
    {
        CopyDuckingListTo(in_pTarget);
        return true;
    }
    auto* pTargetBus = dynamic_cast<ZBus*>(in_pTarget);
    bool bLinkedVisited = false;
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        const PropertyDescriptor key(platform, BN().audioDevice);
        if (in_pTarget->IsReferenceLinked(key))
        {
            if (bLinkedVisited)
                continue;
            bLinkedVisited = true;
        }
        if (pTargetBus)
            pTargetBus->AssignDefaultAudioDevice(platform);
    }
    return true;
}

bool ZBus::IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const
{
    if (in_name == BN().audioDevice)
        return BusHelpers::CanAssignAudioDevice(in_pTarget, this);
    return Base::IsValidReferenceTarget(in_name, in_pTarget);
}

void ZBus::OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                              const GUID& in_new)
{
    const CSmartPtr<IZObject> hold(this);
    if (in_key.name == BN().mixer && !(in_old.target == GUID{}) && !UndoReplay::IsUndoingOrRedoing() &&
        (GetStateFlags() & IPropertySet::State_Loading) == 0)
        ClearMixerInputsOfReplacedMixer(in_key.platform, in_old);
    if (IsUserSend(in_key.name))
        BusNotify::FireBusNotification(this, BusNotify::rosIsMixingChanged);
    Base::OnReferenceChanged(in_key, in_old, in_new);
}

void ZBus::ClearMixerInputsOfReplacedMixer(const GUID& in_platform, const IZObject::ReferenceData& in_old)
{
    const std::uint32_t inputClassId = PluginHelpers::GetMixerInputClassID(ClassIdOfOldMixer(in_old));
    IDataManager* pData = IDataManager::Get();
    if (inputClassId == 0 || !pData)
        return;
    // Collected first: clearing a reference may release the input while the repository is walked.
    std::vector<CSmartPtr<IZObject>> owners;
    pData->ForEachObjectOfType(ZObjectType_Effect, [&](IZObject* in_pEffect) {
        if (in_pEffect->GetOwner() && PluginHelpers::GetClassID(in_pEffect, false) == inputClassId)
            owners.emplace_back(in_pEffect->GetOwner());
    });
    for (const CSmartPtr<IZObject>& owner : owners)
    {
        IZObject* pMixedInto = nullptr;
        if (!BusHelpers::IsBus(owner.Get()))
            pMixedInto = BusHelpers::GetOutputBusWithSourceOfOverride(owner.Get(), in_platform);
        else if (BusHelpers::IsMixingBus(owner.Get()))
            pMixedInto = owner->GetParent();
        CSmartPtr<IZObject> carrier;
        if (pMixedInto && PluginHelpers::GetMixerPluginFromParentBus(pMixedInto, in_platform, carrier) &&
            carrier.Get() == static_cast<IZObject*>(this))
            owner->SetReference(PropertyDescriptor(in_platform, BN().mixerInput), GUID{}, CStdStr<wchar_t>());
    }
}

void ZBus::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    if (!in_pRef || in_pRef->GetStatus() != ReferenceStatus_Missing)
    {
        Base::OnReferenceUnresolved(in_pRef);
        return;
    }
    const CSmartPtr<IObjectReference> holdRef(in_pRef);
    const CSmartPtr<IZObject> hold(this);
    for (const DuckItem& item : m_duckItems)
        if (item.ref.Get() == in_pRef)
        {
            MixinLoadLog::LogNonExistingDuckedBus(this, in_pRef->GetTargetName());
            RemoveDuckedBus(in_pRef->GetTargetGuid());
            return;
        }
    if (IsDeviceReference(in_pRef))
    {
        MixinLoadLog::LogAudioDeviceNotFound(this, in_pRef->GetTargetName());
        if (BusHelpers::PointAtSystemDevice(this, in_pRef->GetPlatformGuid()))
            return;
    }
    Base::OnReferenceUnresolved(in_pRef);
}

void ZBus::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    if (IsDeviceReference(in_pRef) &&
        BusHelpers::PointAtSystemDevice(this, in_pRef->GetPlatformGuid()))
        return;
    Base::OnReferenceTargetRemoved(in_pRef);
}
