#pragma once
// The four effect slots of an object. The slots of one platform are always linked or unlinked
// together, so slot 0 answers for all of them. An object that has the layer answers its accessor
// with it; the others with null.
#include "core/objectmodel/PropertyDescriptor.h"

class IEffectAware
{
public:
    virtual bool HasUnlinkedEffects() const = 0;
    virtual bool AreEffectsLinked(const GUID& in_platform) const = 0;
    // Links or unlinks every slot (reference, bypass and render flags) as one undo step.
    virtual void SetEffectsLinked(const GUID& in_platform, bool in_bLinked) = 0;

protected:
    virtual ~IEffectAware() = default;
};
