#pragma once
// The music node layer over the audio-node chain of interface I (routing and sends, then the
// media mix-ins; values may differ per platform). Music nodes have no media-node, audio-node or
// MIDI-node layer: this one announces clock, MIDI and envelope changes, always queues virtual
// voices, copies the music settings groups and takes no child that leads back to it.
#include "core/objectmodel/MusicAwareCore.h"
#include "core/objects/containers/node/ZAuxRoutable.h"
#include "core/objects/containers/node/ZConversionAware.h"
#include "core/objects/containers/node/ZEffectAware.h"
#include "core/objects/containers/node/ZModifierAware.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/containers/node/ZParamControlAware.h"
#include "core/objects/containers/node/ZPositionAware.h"
#include "core/objects/containers/node/ZRoutable.h"
#include "core/objects/containers/node/ZStateAware.h"

template <class I>
using ZMusicNodeStack = ZConversionAware<ZEffectAware<
    ZPositionAware<ZStateAware<ZModifierAware<ZParamControlAware<ZRoutable<ZAuxRoutable<ZObjectBase<I, 1>>>>>>>>>;

template <class I>
class ZMusicNode : public ZMusicNodeStack<I>
{
    using Base = ZMusicNodeStack<I>;

public:
    ZMusicNode(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : Base(in_pClassId, in_creationFlags)
    {
    }

    bool IsMediaNode() const override { return true; }
    bool IsChildInUse(const GUID&) const override { return true; }

    // "VirtualVoiceQueueBehavior" reads 1 (a 16-bit integer) whatever is stored.
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override
    {
        static const ROString s_queue("VirtualVoiceQueueBehavior");
        if (!(in_desc.name == s_queue))
            return Base::GetValue(in_desc, out_value);
        out_value = za::Variant(std::int16_t(1));
        return true;
    }
    // The node is marked as setting a value while the chain sets it; a failed set announces
    // nothing. Announcements follow even while loading (the loading bit mutes nothing).
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        const CSmartPtr<IZObject> hold(this);
        this->PushStateFlags(IPropertySet::State_SettingValue);
        const bool bResult = Base::SetValue(in_desc, in_value);
        this->PopStateFlags(IPropertySet::State_SettingValue);
        if (bResult)
            MediaNodeCore::AfterMusicValueSet(*this, in_desc.name);
        return bResult;
    }
    bool CanAddChild(IZObject* in_pChild) const override { return MediaNodeCore::MusicCanAddChild(*this, in_pChild); }
    void CopyOverrides(const ROString& in_overrideName, IZObject* in_pOther) override
    {
        Base::CopyOverrides(in_overrideName, in_pOther);
        MediaNodeCore::CopyMusicOverrides(*this, in_overrideName, in_pOther);
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        return Base::CopyPropertiesTo(in_pTarget) && MediaNodeCore::CopyMusicProperties(*this, in_pTarget);
    }
    void OnReferenceResolved(IObjectReference* in_pRef) override
    {
        MediaNodeCore::OnMusicReferenceEvent(*this, in_pRef);
        Base::OnReferenceResolved(in_pRef);
    }
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override
    {
        MediaNodeCore::OnMusicReferenceEvent(*this, in_pRef);
        Base::OnReferenceTargetRemoved(in_pRef);
    }

protected:
    bool IsChildCounted(IZObject* in_pChild) const override { return MediaNodeCore::IsMediaNodeChild(in_pChild); }
};
