#pragma once
// The interfaces of the media nodes (sound, containers, actor-mixer, music nodes): every
// awareness of the full media stack. The operations particular to media nodes come with their
// classes.
#include "core/objectmodel/IConversionAware.h"
#include "core/objectmodel/IEffectAware.h"
#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IPositionAware.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZObject.h"

class IZBaseMediaNode : public IZObject,
                        public IPositionAware,
                        public IStateAware,
                        public IEffectAware,
                        public IModifierAware,
                        public IParamControlAware,
                        public IConversionAware
{
public:
    // Whether the object plays as a media node; a media node's duration counts only such
    // children.
    virtual bool IsMediaNode() const = 0;
    // Whether the child takes part in this node's playback (a media node's duration counts only
    // children in use). True for any GUID unless the node chooses among its children.
    virtual bool IsChildInUse(const GUID& in_child) const = 0;
};

class IZAudioNode : public IZBaseMediaNode
{
};

class IZMusicNode : public IZAudioNode
{
};
