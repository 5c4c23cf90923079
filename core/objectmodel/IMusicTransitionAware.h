#pragma once
// The transitions of a music object: an owned root transition. An object that has the layer
// answers its accessor with it; the others with null.
#include <cstdint>

#include "core/objectmodel/SmartPtr.h"

class IZObject;

class IMusicTransitionAware
{
public:
    // What a transition's "SourceContextType" and "DestinationContextType" name.
    enum TransitionSourceDestinationType : std::int16_t
    {
        TransitionContext_Any = 0,
        TransitionContext_None = 1,
        TransitionContext_Object = 2,
    };

    // Counted; null when the object has none yet.
    virtual void GetTransitionRoot(CSmartPtr<IZObject>& out_root) const = 0;
    // Nothing when it is the current root; anything but a music transition leaves no root.
    virtual void SetTransitionRoot(IZObject* in_pRoot) = 0;
    // Whether the object plays its transitions (each final class answers).
    virtual bool UsesTransitions() const = 0;

protected:
    virtual ~IMusicTransitionAware() = default;
};
