#pragma once
// The media stack of the nodes that play MIDI (sound and the three containers): the MIDI
// settings on top of the audio node.
#include "core/objectmodel/MixinUndo.h"
#include "core/objects/media/ZAudioNode.h"
#include "core/repository/undo/ComplexUndoEvent.h"

template <class I>
class ZMidiNode : public ZAudioNode<I>
{
public:
    ZMidiNode(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : ZAudioNode<I>(in_pClassId, in_creationFlags)
    {
    }

    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        const CSmartPtr<IZObject> hold(this);
        return SetValueHeld(in_desc, in_value);
    }
    // SetValue for a caller that holds the object for the whole call.
    using HeldValueSetLayer = ZMidiNode;
    bool SetValueHeld(const PropertyDescriptor& in_desc, const za::Variant& in_value)
    {
        MixinUndo::ScopedValueSet scope(*this, &MixinUndo::NewGroup<ComplexUndoWithFirstEventName>);
        return HeldValueSet::SetBelow<ZAudioNode<I>>(*this, in_desc, in_value);
    }
    // The MIDI groups first, then the media node's.
    void CopyOverrides(const ROString& in_overrideName, IZObject* in_pOther) override
    {
        MediaNodeCore::CopyMidiOverrides(*this, in_overrideName, in_pOther);
        ZAudioNode<I>::CopyOverrides(in_overrideName, in_pOther);
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        return ZAudioNode<I>::CopyPropertiesTo(in_pTarget) && MediaNodeCore::CopyMidiProperties(*this, in_pTarget);
    }
};
