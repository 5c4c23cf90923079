#pragma once
// What the MIDI sources ask of the interactive-music hierarchy above them. The music owner
// installs its answers; the neutral one is "no tempo".
#include "core/objectmodel/KernelSeam.h"

class IZObject;

class IHierarchyTempo
{
public:
    virtual ~IHierarchyTempo() = default;
    // Beats per minute that apply to the object from its hierarchy; 0 when none.
    virtual double GetHierarchyTempo(const IZObject*) const { return 0.0; }
};

namespace MidiHelpers
{
inline double GetHierarchyTempo(const IZObject* in_pObject)
{
    return KernelSeam<IHierarchyTempo>::Get().GetHierarchyTempo(in_pObject);
}
} // namespace MidiHelpers
