#pragma once
// The actions that can be bound to an object (control surfaces, MIDI bindings). Their
// identifiers are stored in bindings and compared by identity. Main thread only.
#include <vector>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"

namespace ObjectActions
{
extern const ROString ToggleMute;
extern const ROString ToggleSolo;
extern const ROString Inspect;
extern const ROString TransportPlay;
extern const ROString TransportPlayDirectly;
extern const ROString TransportPlayStop;
extern const ROString TransportStop;
extern const ROString Delete;
extern const ROString Rename;
extern const ROString PassMidiNote;
extern const ROString PassMidiMessage;

// Appends every action identifier (in no meaningful order) without clearing the vector.
void GetActions(std::vector<ROString>& io_actions);
// The action's localized display name; an unknown identifier leaves out_name unchanged.
void GetDisplayName(const ROString& in_action, CStdStr<wchar_t>& out_name);
} // namespace ObjectActions
