#pragma once
// The full media stack of interface I: routing and sends on the object base, then the media
// mix-ins. Values may differ per platform. Changes of the loudness and envelope settings are
// announced and make the object's media convert again.
#include "core/objects/containers/node/HeldValueSet.h"
#include "core/objects/containers/node/ZAuxRoutable.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/containers/node/ZRoutable.h"
#include "core/objects/media/ZBaseMediaNode.h"

template <class I>
class ZAudioNode : public ZBaseMediaNode<ZRoutable<ZAuxRoutable<ZObjectBase<I, 1>>>>
{
    using Base = ZBaseMediaNode<ZRoutable<ZAuxRoutable<ZObjectBase<I, 1>>>>;

public:
    ZAudioNode(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : Base(in_pClassId, in_creationFlags)
    {
    }

    // A handler may delete the object while the value is set: it lives to the end of the call.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        const CSmartPtr<IZObject> hold(this);
        return SetValueHeld(in_desc, in_value);
    }
    // SetValue for a caller that holds the object for the whole call.
    using HeldValueSetLayer = ZAudioNode;
    bool SetValueHeld(const PropertyDescriptor& in_desc, const za::Variant& in_value)
    {
        const bool bResult = HeldValueSet::SetBelow<Base>(*this, in_desc, in_value);
        if (bResult && (this->GetStateFlags() & IPropertySet::State_Loading) == 0)
            MediaNodeCore::AfterAudioValueSet(*this, in_desc.name);
        return bResult;
    }
};
