#include "core/objects/containers/node/RoutingCore.h"

#include <array>

#include "core/objectmodel/BusNotifications.h"
#include "core/objectmodel/MixinLoadLog.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/RoutingAnswers.h"
#include "core/objectmodel/ZObjectReferenceHelpers.h"
#include "core/repository/IDataManager.h"

namespace
{
struct Names
{
    ROString outputBus{"OutputBus"};
    ROString overrideOutput{"OverrideOutput"};
    ROString outputVolume{"OutputBusVolume"};
    ROString outputLowpass{"OutputBusLowpass"};
    ROString outputHighpass{"OutputBusHighpass"};
    ROString mixerInput{"OverrideAttachableMixerInput"};
    ROString overrideUser{"OverrideUserAuxSends"};
    ROString overrideGame{"OverrideGameAuxSends"};
    ROString overrideReflections{"OverrideEarlyReflections"};
    ROString reflectionsSend{"ReflectionsAuxSend"};
    ROString reflectionsVolume{"ReflectionsVolume"};
    ROString useGame{"UseGameAuxSends"};
    ROString gameVolume{"GameAuxSendVolume"};
    ROString gameLpf{"GameAuxSendLPF"};
    ROString gameHpf{"GameAuxSendHPF"};
    ROString color{"Color"};
    ROString overrideColor{"OverrideColor"};
    std::array<ROString, 4> userSend{ROString("UserAuxSend0"), ROString("UserAuxSend1"), ROString("UserAuxSend2"),
                                     ROString("UserAuxSend3")};
    std::array<ROString, 4> userVolume{ROString("UserAuxSendVolume0"), ROString("UserAuxSendVolume1"),
                                       ROString("UserAuxSendVolume2"), ROString("UserAuxSendVolume3")};
    std::array<ROString, 4> userLpf{ROString("UserAuxSendLPF0"), ROString("UserAuxSendLPF1"),
                                    ROString("UserAuxSendLPF2"), ROString("UserAuxSendLPF3")};
    std::array<ROString, 4> userHpf{ROString("UserAuxSendHPF0"), ROString("UserAuxSendHPF1"),
                                    ROString("UserAuxSendHPF2"), ROString("UserAuxSendHPF3")};
};

const Names& N()
{
    static const Names s_names;
    return s_names;
}

bool IsBus(const IZObject& in_object)
{
    return in_object.GetType() == ZObjectType_Bus || in_object.GetType() == ZObjectType_AuxBus;
}

// The value before a write, and whether the write would change it.
bool WouldChange(const IZObject& in_self, const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    za::Variant current;
    in_self.GetValue(in_desc, current);
    return !(current == in_value);
}

// The user send slot of a reference name; -1 for other names.
int UserSendSlot(const ROString& in_name)
{
    for (int slot = 0; slot < 4; ++slot)
        if (in_name == N().userSend[slot])
            return slot;
    return -1;
}

// Copies the names' values from the source to the target.
void CopyValues(const IZObject* in_pSource, IZObject* in_pTarget, std::initializer_list<ROString> in_names)
{
    for (const ROString& name : in_names)
        in_pSource->CopyValueTo(name, in_pTarget);
}

void CopyUserSendValues(const IZObject* in_pSource, IZObject* in_pTarget)
{
    for (int slot = 0; slot < 4; ++slot)
        CopyValues(in_pSource, in_pTarget, {N().userVolume[slot], N().userHpf[slot], N().userLpf[slot]});
}

// The source of override of the shared override flag, when it is another object than this one.
IZObject* OtherSource(IZObject& io_self, const ROString& in_override)
{
    IZObject* pSource = io_self.GetSourceOfOverride(PropertyDescriptor(GUID{}, in_override));
    return pSource == &io_self ? nullptr : pSource;
}

bool Applies(const ROString& in_requested, const ROString& in_override, const IZObject* in_pOther)
{
    return (in_requested.empty() || in_requested == in_override) && in_pOther->IsPropertyDeclared(in_override);
}
} // namespace

const GUID& RoutingCore::DefaultMasterAudioBus()
{
    static const GUID s_bus{0x1514A4D8, 0x1DA6, 0x412A, {0xA1, 0x7E, 0x75, 0xCA, 0x0C, 0x21, 0x49, 0xF3}};
    return s_bus;
}

GUID RoutingCore::DefaultAudioBus()
{
    const GUID bus = KernelSeam<IProjectRouting>::Get().GetDefaultAudioBus();
    return bus == GUID{} ? DefaultMasterAudioBus() : bus;
}

GUID RoutingCore::ReferenceTarget(const IZObject* in_pObject, const PropertyDescriptor& in_key)
{
    if (!in_pObject)
        return {};
    CSmartPtr<IObjectReference> ref;
    in_pObject->GetReference(ref, in_key);
    return ref ? ref->GetTargetGuid() : GUID{};
}

GUID RoutingCore::EffectiveOutputBus(const IZObject& in_object, const GUID& in_platform)
{
    const IZObject* pSource = in_object.GetSourceOfOverride(PropertyDescriptor(in_platform, N().overrideOutput));
    return ReferenceTarget(pSource ? pSource : &in_object, PropertyDescriptor(in_platform, N().outputBus));
}

bool RoutingCore::SetAuxValue(IZObject& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_value,
                              FunctionRef<bool()> in_setBelow)
{
    const bool bUser = in_desc.name == N().overrideUser;
    if (!bUser && !(in_desc.name == N().overrideReflections))
        return in_setBelow();
    const CSmartPtr<IZObject> hold(&io_self);
    // Nothing is announced while the object loads, so the state before is not read then.
    const bool bChange = !IsObjectLoading(io_self) && WouldChange(io_self, in_desc, in_value);
    std::array<GUID, 4> previous{};
    if (bChange)
    {
        const IZObject* pSource = io_self.GetSourceOfOverride(in_desc);
        if (bUser)
        {
            for (int slot = 0; slot < 4; ++slot)
                previous[slot] = ReferenceTarget(pSource, PropertyDescriptor(in_desc.platform, N().userSend[slot]));
        }
        else if (pSource)
        {
            previous[0] = ReferenceTarget(pSource, PropertyDescriptor(in_desc.platform, N().reflectionsSend));
        }
    }
    const bool bResult = in_setBelow();
    if (!bResult || !bChange || IsObjectLoading(io_self))
        return bResult;
    if (bUser)
        for (std::uint32_t slot = 0; slot < 4; ++slot)
            BusNotify::FireAuxBusSendChanged(&io_self, slot, previous[slot]);
    else
        BusNotify::FireReflectionsAuxBusChanged(&io_self, previous[0]);
    return bResult;
}

bool RoutingCore::SetOutputValue(IZObject& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_value,
                                 FunctionRef<bool()> in_setBelow)
{
    if (!(in_desc.name == N().overrideOutput))
        return in_setBelow();
    const CSmartPtr<IZObject> hold(&io_self);
    // Nothing is announced while the object loads, so the state before is not read then.
    const bool bChange = !IsObjectLoading(io_self) && WouldChange(io_self, in_desc, in_value);
    const GUID previous = bChange ? EffectiveOutputBus(io_self, in_desc.platform) : GUID{};
    const bool bResult = in_setBelow();
    if (bResult && bChange && !IsObjectLoading(io_self))
        BusNotify::FireObjectRoutingChanged(&io_self, previous);
    return bResult;
}

bool RoutingCore::CanReadMixerInput(const IZObject& in_self, const GUID& in_platform)
{
    const IBusMixing& busses = KernelSeam<IBusMixing>::Get();
    CSmartPtr<IZObject> bus;
    if (!IsBus(in_self))
    {
        const IZObject* pSource = in_self.GetSourceOfOverride(PropertyDescriptor(in_platform, N().overrideOutput));
        CSmartPtr<IObjectReference> ref;
        (pSource ? pSource : &in_self)->GetReference(ref, PropertyDescriptor(in_platform, N().outputBus));
        if (ref)
            ref->GetTarget(bus);
    }
    else if (busses.IsMixingBus(&in_self))
    {
        bus = in_self.GetParent();
    }
    return bus && busses.HasMixerPlugin(bus.Get(), in_platform);
}

void RoutingCore::CopyAuxSendOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther)
{
    if (!in_pOther)
        return;
    if (Applies(in_overrideName, N().overrideReflections, in_pOther))
    {
        if (IZObject* pSource = OtherSource(io_self, N().overrideReflections))
        {
            ZObjectHelpers::CopyReferencesInto(pSource, in_pOther, N().reflectionsSend);
            CopyValues(pSource, in_pOther, {N().reflectionsVolume});
        }
    }
    if (Applies(in_overrideName, N().overrideGame, in_pOther))
    {
        if (IZObject* pSource = OtherSource(io_self, N().overrideGame))
            CopyValues(pSource, in_pOther, {N().useGame, N().gameVolume, N().gameLpf, N().gameHpf});
    }
    if (Applies(in_overrideName, N().overrideUser, in_pOther))
    {
        if (IZObject* pSource = OtherSource(io_self, N().overrideUser))
        {
            for (const ROString& send : N().userSend)
                ZObjectHelpers::CopyReferencesInto(pSource, in_pOther, send);
            CopyUserSendValues(pSource, in_pOther);
        }
    }
}

void RoutingCore::CopyOutputOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther)
{
    if (!in_pOther || !in_pOther->IsPropertyDeclared(N().outputBus) ||
        !(in_overrideName.empty() || in_overrideName == N().overrideOutput))
        return;
    if (IZObject* pSource = OtherSource(io_self, N().overrideOutput))
    {
        ZObjectHelpers::CopyReferencesInto(pSource, in_pOther, N().outputBus);
        CopyValues(pSource, in_pOther, {N().outputLowpass, N().outputHighpass, N().outputVolume});
    }
}

void RoutingCore::CopyAuxProperties(IZObject& io_self, IZObject* in_pTarget)
{
    if (!in_pTarget)
        return;
    CopyValues(&io_self, in_pTarget, {N().color, N().overrideColor});
    for (const ROString& send : N().userSend)
        ZObjectHelpers::ClearReferences(in_pTarget, send);
    for (const ROString& send : N().userSend)
        ZObjectHelpers::CopyReferencesInto(&io_self, in_pTarget, send);
    ZObjectHelpers::CopyReferencesInto(&io_self, in_pTarget, N().reflectionsSend);
    CopyValues(&io_self, in_pTarget, {N().useGame, N().gameVolume, N().gameLpf, N().gameHpf});
    CopyUserSendValues(&io_self, in_pTarget);
    CopyValues(&io_self, in_pTarget, {N().reflectionsVolume});
}

void RoutingCore::CopyOutputProperties(IZObject& io_self, IZObject* in_pTarget)
{
    if (!in_pTarget)
        return;
    ZObjectHelpers::ClearReferences(in_pTarget, N().outputBus);
    ZObjectHelpers::CopyReferencesInto(&io_self, in_pTarget, N().outputBus);
    CopyValues(&io_self, in_pTarget, {N().outputLowpass, N().outputHighpass, N().outputVolume});
}

// A reference repaired at load posts too: only quiet or temporary objects stay silent.
void RoutingCore::OnAuxReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_old)
{
    const int slot = UserSendSlot(in_key.name);
    if (slot >= 0)
        BusNotify::FireAuxBusSendChanged(&io_self, static_cast<std::uint32_t>(slot), in_old);
    else if (in_key.name == N().reflectionsSend)
        BusNotify::FireReflectionsAuxBusChanged(&io_self, in_old);
}

void RoutingCore::OnOutputReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_old)
{
    if (in_key.name == N().outputBus)
        BusNotify::FireObjectRoutingChanged(&io_self, in_old);
}

bool RoutingCore::IsAuxReferenceInEffect(IZObject& io_self, IObjectReference* in_pRef, bool& out_bHandled)
{
    out_bHandled = false;
    if (!in_pRef)
        return false;
    const ROString& name = in_pRef->GetPropertyName();
    const ROString* pGuard = nullptr;
    if (name == N().reflectionsSend)
        pGuard = &N().overrideReflections;
    else if (UserSendSlot(name) >= 0)
        pGuard = &N().overrideUser;
    if (!pGuard || !io_self.IsPropertyDeclared(*pGuard))
        return false;
    out_bHandled = true;
    const GUID platform = KernelSeam<IProjectRouting>::Get().GetCurrentPlatform();
    return io_self.IsSourceOfOverride(PropertyDescriptor(platform, *pGuard));
}

bool RoutingCore::IsOutputReferenceInEffect(IZObject& io_self, IObjectReference* in_pRef, bool& out_bHandled)
{
    out_bHandled = in_pRef && in_pRef->GetPropertyName() == N().outputBus;
    if (!out_bHandled)
        return false;
    const GUID platform = KernelSeam<IProjectRouting>::Get().GetCurrentPlatform();
    return io_self.IsSourceOfOverride(PropertyDescriptor(platform, N().overrideOutput));
}

void RoutingCore::SetDefaultOutputBus(IZObject& io_self)
{
    constexpr std::uint32_t kQuiet = IPropertySet::State_NotificationsOff | IPropertySet::State_UndoOff;
    io_self.PushStateFlags(kQuiet);
    io_self.SetReference(PropertyDescriptor(GUID{}, N().outputBus), DefaultAudioBus(), CStdStr<wchar_t>());
    io_self.PopStateFlags(kQuiet);
}

void RoutingCore::RepairOutputBusses(IZObject& io_self)
{
    constexpr std::uint32_t kQuiet = IPropertySet::State_NotificationsOff | IPropertySet::State_UndoOff;
    // The shared bus first, then each platform's.
    const std::vector<GUID> platforms = Platforms::GetPlatformList();
    for (std::size_t i = 0; i <= platforms.size(); ++i)
    {
        const GUID platform = i == 0 ? GUID{} : platforms[i - 1];
        const PropertyDescriptor key(platform, N().outputBus);
        const bool bShared = platform == GUID{};
        if ((!bShared && io_self.IsReferenceLinked(key)) || !(ReferenceTarget(&io_self, key) == GUID{}))
            continue;
        io_self.PushStateFlags(kQuiet);
        if (bShared)
        {
            io_self.SetReference(key, DefaultAudioBus(), CStdStr<wchar_t>());
        }
        else if (!io_self.SetReferenceLinked(key, true))
        {
            // An unlinked platform left without a bus would stay broken: it uses the default.
            io_self.SetReference(key, DefaultAudioBus(), CStdStr<wchar_t>());
        }
        io_self.PopStateFlags(kQuiet);
        MixinLoadLog::LogOutputBusNotFound(&io_self, platform);
    }
}

bool RoutingCore::ReRouteRemovedOutputBus(IZObject& io_self, IObjectReference* in_pRef)
{
    if (!in_pRef || !(in_pRef->GetPropertyName() == N().outputBus))
        return false;
    CSmartPtr<IZObject> bus;
    in_pRef->GetTarget(bus);
    if (!bus)
    {
        if (IDataManager* pRepository = IDataManager::Get())
            bus.Attach(pRepository->GetObject(in_pRef->GetTargetGuid()));
    }
    // A top-level bus without a parent leaves its users on the master bus rather than on a
    // reference to an object that no longer exists.
    IZObject* pParent = bus ? bus->GetParent() : nullptr;
    const GUID target =
        pParent && pParent->GetType() == ZObjectType_Bus ? pParent->GetGuid() : DefaultMasterAudioBus();
    io_self.SetReference(PropertyDescriptor(in_pRef->GetPlatformGuid(), N().outputBus), target, CStdStr<wchar_t>());
    return true;
}

bool RoutingCore::ReRouteUnresolvedOutputBus(IZObject& io_self, IObjectReference* in_pRef)
{
    if (!in_pRef || !(in_pRef->GetPropertyName() == N().outputBus))
        return false;
    io_self.SetReference(PropertyDescriptor(in_pRef->GetPlatformGuid(), N().outputBus), DefaultAudioBus(),
                         CStdStr<wchar_t>());
    return true;
}
