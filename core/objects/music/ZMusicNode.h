#pragma once
// The media stack of the music nodes of interface I: the media mix-ins without the media-node
// layer, on routing and sends. Values may differ per platform. Music nodes always queue their
// virtual voices, announce clock and MIDI changes, and take no child that leads back to them.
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
public:
    ZMusicNode(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : ZMusicNodeStack<I>(in_pClassId, in_creationFlags)
    {
    }

    bool IsMediaNode() const override { return true; }
    bool IsChildInUse(const GUID&) const override { return true; }

    // "VirtualVoiceQueueBehavior" reads 1 whatever is stored.
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override
    {
        static const ROString s_queue("VirtualVoiceQueueBehavior");
        if (!(in_desc.name == s_queue))
            return ZMusicNodeStack<I>::GetValue(in_desc, out_value);
        za::Variant stored;
        const bool bStored = ZMusicNodeStack<I>::GetValue(in_desc, stored);
        out_value = za::Variant(std::int32_t(1));
        if (bStored && stored.m_vt != za::VT_EMPTY)
            za::VariantChangeType(out_value, stored.m_vt);
        return true;
    }
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        const bool bResult = ZMusicNodeStack<I>::SetValue(in_desc, in_value);
        if (bResult && (this->GetStateFlags() & IPropertySet::State_Loading) == 0)
            MediaNodeCore::AfterMusicValueSet(*this, in_desc.name);
        return bResult;
    }
    bool CanAddChild(IZObject* in_pChild) const override { return MediaNodeCore::MusicCanAddChild(*this, in_pChild); }

protected:
    bool IsChildCounted(IZObject* in_pChild) const override { return MediaNodeCore::IsMediaNodeChild(in_pChild); }
};
