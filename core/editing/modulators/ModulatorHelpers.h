#pragma once
// Questions about modulators for the modulator view and the core library: is an object a
// modulator, and which objects use one.
#include <set>

#include "core/objectmodel/ZObjectSmartPtr.h"

class IZObject;

namespace ModulatorHelpers
{
// Objects ordered by identity, each held once.
using ClientSet = std::set<ZObjectSmartPtr, CSmartPtrLess>;

// LFO, envelope or time modulator; false for null.
bool IsModulatorType(const IZObject* in_pObject);
// Clears the set, then fills it with the objects that use the modulator: the owner of each
// game-parameter control that takes it as "ControlInput", and each object that refers to it as
// "ControlInput" or "LayerCrossFadeControlInput" itself. Empty for null or a non-modulator.
void GetModulatorClients(IZObject* in_pModulator, ClientSet& io_clients);
} // namespace ModulatorHelpers
