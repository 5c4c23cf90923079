#include "core/objects/containers/node/EffectAwareCore.h"

#include <array>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/BusNotifications.h"
#include "core/objectmodel/IEffectAware.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/MixinLoadLog.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/MixinValues.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/RoutingAnswers.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objectmodel/ZObjectReferenceHelpers.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
struct EffectNames
{
    ROString overrideEffect{"OverrideEffect"};
    ROString bypassAll{"BypassEffect"};
    ROString mixer{"Mixer"};
    std::array<ROString, 4> effect{ROString("Effect0"), ROString("Effect1"), ROString("Effect2"), ROString("Effect3")};
    std::array<ROString, 4> bypass{ROString("BypassEffect0"), ROString("BypassEffect1"), ROString("BypassEffect2"),
                                   ROString("BypassEffect3")};
    std::array<ROString, 4> render{ROString("RenderEffect0"), ROString("RenderEffect1"), ROString("RenderEffect2"),
                                   ROString("RenderEffect3")};
};

const EffectNames& EN()
{
    static const EffectNames s_names;
    return s_names;
}

int EffectSlotOf(const std::array<ROString, 4>& in_names, const ROString& in_name)
{
    for (int slot = 0; slot < 4; ++slot)
        if (in_name == in_names[slot])
            return slot;
    return -1;
}

// Only a bus (not an auxiliary bus) tells its mixing changed when its rack or mixer changes.
bool IsMixingEffectBus(const IZObject& in_object)
{
    return in_object.GetType() == ZObjectType_Bus;
}

GUID EffectPlatform()
{
    return KernelSeam<IProjectRouting>::Get().GetCurrentPlatform();
}

void InvalidateEffectMedia(IZObject* in_pObject)
{
    MediaIdInvalidation::InvalidateObjectsMediaIDs({in_pObject});
}

// What every handled flag change ends with: the converted media are out of date.
void EffectCacheChanged(IZObject& io_self)
{
    NotifyHelper::FireCacheChanged();
    InvalidateEffectMedia(&io_self);
}
} // namespace

bool EffectAwareCore::SetValue(IZObject& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_value,
                               FunctionRef<bool()> in_setBelow)
{
    MixinUndo::ScopedGroup group(io_self.IsUndoEnabled(), &MixinUndo::NewGroup<ComplexUndoWithFirstEventName>);
    const bool bResult = in_setBelow();
    if (!bResult || IsObjectLoading(io_self))
        return bResult;
    const ROString& name = in_desc.name;
    if (name == EN().overrideEffect)
    {
        ZObjNotify::FireObjectNotification(ZObjNotify::rosOverrideEffectChanged, &io_self);
        EffectCacheChanged(io_self);
    }
    else if (name == EN().bypassAll || EffectSlotOf(EN().bypass, name) >= 0)
    {
        ZObjNotify::FireObjectNotification(ZObjNotify::rosEffectBypassed, &io_self);
        EffectCacheChanged(io_self);
    }
    else if (const int slot = EffectSlotOf(EN().render, name); slot >= 0)
    {
        // The rendered slots form a prefix: turning one on turns on the one before, turning one
        // off turns off the one after, each through SetValue so the change runs to the end. A
        // replayed undo step already holds those changes.
        if (!MixinUndo::IsBusy())
        {
            const bool bOn = MixinValues::IsTrue(in_value);
            if (bOn && slot > 0)
                io_self.SetValue(PropertyDescriptor(in_desc.platform, EN().render[slot - 1]), za::Variant(true));
            else if (!bOn && slot < 3)
                io_self.SetValue(PropertyDescriptor(in_desc.platform, EN().render[slot + 1]), za::Variant(false));
        }
        EffectCacheChanged(io_self);
    }
    return bResult;
}

bool EffectAwareCore::HasUnlinkedEffects(const IZObject& in_self)
{
    return in_self.HasUnlinkedReference(EN().effect[0]);
}

bool EffectAwareCore::AreEffectsLinked(const IZObject& in_self, const GUID& in_platform)
{
    return in_self.IsReferenceLinked(PropertyDescriptor(in_platform, EN().effect[0]));
}

void EffectAwareCore::SetEffectsLinked(IZObject& io_self, const GUID& in_platform, bool in_bLinked)
{
    const CSmartPtr<IZObject> hold(&io_self);
    auto* pGroup = new ComplexUndoEvent();
    pGroup->SetName(StringHelp::Localize(in_bLinked ? L"Link" : L"Unlink"));
    MixinUndo::ScopedGroup group(io_self.IsUndoEnabled(), pGroup);
    for (int slot = 0; slot < 4; ++slot)
    {
        io_self.SetReferenceLinked(PropertyDescriptor(in_platform, EN().effect[slot]), in_bLinked);
        io_self.SetLinked(PropertyDescriptor(in_platform, EN().bypass[slot]), in_bLinked);
        if (io_self.IsPropertyDeclared(EN().render[slot]))
            io_self.SetLinked(PropertyDescriptor(in_platform, EN().render[slot]), in_bLinked);
    }
}

void EffectAwareCore::RepairAfterLoad(IZObject& io_self)
{
    bool bRepaired = false;
    const EffectNames& names = EN();
    const std::vector<GUID> platforms = Platforms::GetPlatformList();
    // What the class declares is the same on every platform.
    std::array<bool, 4> renderDeclared{};
    if (!platforms.empty())
        for (int slot = 0; slot < 4; ++slot)
            renderDeclared[slot] = io_self.IsPropertyDeclared(names.render[slot]);
    for (const GUID& platform : platforms)
    {
        bool bLinked = false;
        bool bUnlinked = false;
        const auto see = [&](bool in_bLinked) { (in_bLinked ? bLinked : bUnlinked) = true; };
        for (int slot = 0; slot < 4 && !(bLinked && bUnlinked); ++slot)
        {
            see(io_self.IsReferenceLinked(PropertyDescriptor(platform, names.effect[slot])));
            see(io_self.IsLinked(PropertyDescriptor(platform, names.bypass[slot])));
            if (renderDeclared[slot])
                see(io_self.IsLinked(PropertyDescriptor(platform, names.render[slot])));
        }
        if (bLinked && bUnlinked)
        {
            // A repair of what was read is no user action: nothing to undo.
            io_self.PushStateFlags(IPropertySet::State_UndoOff);
            if (IEffectAware* pAware = io_self.GetEffectAware())
                pAware->SetEffectsLinked(platform, false);
            else
                SetEffectsLinked(io_self, platform, false);
            io_self.PopStateFlags(IPropertySet::State_UndoOff);
            bRepaired = true;
        }
    }
    if (bRepaired)
        MixinLoadLog::LogObjectRepaired("EffectUnlinkPersist", &io_self);
}

void EffectAwareCore::OnReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_new)
{
    if (IsObjectLoading(io_self))
        return;
    if (EffectSlotOf(EN().effect, in_key.name) >= 0)
    {
        // A custom effect belongs to this object: its rendered output is converted anew.
        CSmartPtr<IObjectReference> ref;
        io_self.GetReference(ref, in_key);
        CSmartPtr<IZObject> effect;
        if (ref)
            ref->GetTarget(effect);
        if (effect && !effect->IsReferenceable())
            InvalidateEffectMedia(effect.Get());
        ZObjNotify::FireEffectChanged(&io_self, {in_new});
        if (IsMixingEffectBus(io_self))
            BusNotify::FireBusNotification(&io_self, BusNotify::rosIsMixingChanged);
        else if (KernelSeam<IEditingQueries>::Get().IsObjectRootOfRenderedEffect(&io_self, in_key.name))
            InvalidateEffectMedia(&io_self);
        NotifyHelper::FireCacheChanged();
    }
    else if (in_key.name == EN().mixer && IsMixingEffectBus(io_self))
    {
        BusNotify::FireBusNotification(&io_self, BusNotify::rosIsMixingChanged);
    }
}

void EffectAwareCore::CopyEffectReferences(const IZObject& in_from, IZObject* in_pTo)
{
    if (!in_pTo)
        return;
    for (const ROString& name : EN().effect)
    {
        ZObjectHelpers::ClearReferences(in_pTo, name);
        ZObjectHelpers::CopyReferencesInto(&in_from, in_pTo, name);
    }
}

void EffectAwareCore::CopyOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther)
{
    if (!in_pOther || !(in_overrideName.empty() || in_overrideName == EN().overrideEffect))
        return;
    IZObject* pSource = io_self.GetSourceOfOverride(PropertyDescriptor(EffectPlatform(), EN().overrideEffect));
    if (pSource && pSource != &io_self)
        CopyEffectReferences(*pSource, in_pOther);
}

void EffectAwareCore::CopyProperties(IZObject& io_self, IZObject* in_pTarget)
{
    if (!in_pTarget || in_pTarget->GetType() != io_self.GetType() || !in_pTarget->GetEffectAware())
        return;
    CopyEffectReferences(io_self, in_pTarget);
    for (int slot = 0; slot < 4; ++slot)
    {
        io_self.CopyValueTo(EN().bypass[slot], in_pTarget);
        io_self.CopyValueTo(EN().render[slot], in_pTarget);
    }
    io_self.CopyValueTo(EN().bypassAll, in_pTarget);
}

bool EffectAwareCore::IsReferenceInEffect(IZObject& io_self, IObjectReference* in_pRef, bool& out_bHandled)
{
    out_bHandled = in_pRef && io_self.IsPropertyDeclared(EN().overrideEffect) &&
                   EffectSlotOf(EN().effect, in_pRef->GetPropertyName()) >= 0;
    return out_bHandled && io_self.IsSourceOfOverride(PropertyDescriptor(EffectPlatform(), EN().overrideEffect));
}
