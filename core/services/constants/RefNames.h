#pragma once
// Reference names: the keys of object references held by data-model objects.
// "Attenuation", "Conversion" and "OutputBus" are also property names and share their interned entries.
// Built before the library's other static initialisers (see NameConstantInit.h), so every
// initialiser of the library may use them; compared by identity of the interned text.
#include "base/strings/ROString.h"

namespace RefNames
{
extern const ROString AttachableMixerInput;
extern const ROString Attenuation;
extern const ROString AudioDevice;
extern const ROString ControlInput;
extern const ROString Conversion;
extern const ROString DefaultSwitchOrState;
extern const ROString DestinationContextObject;
extern const ROString Effect0;
extern const ROString Effect1;
extern const ROString Effect2;
extern const ROString Effect3;
extern const ROString HdrPeakOutputGameParameter;
extern const ROString LayerCrossFadeControlInput;
extern const ROString MidiTarget;
extern const ROString Mixer;
extern const ROString OutputBus;
extern const ROString PostEventTarget;
extern const ROString ReflectionsAuxSend;
extern const ROString SourceContextObject;
extern const ROString StartObject;
extern const ROString SwitchGroupOrStateGroup;
extern const ROString Target;
extern const ROString TargetObject;
extern const ROString TrackSequenceSwitch;
extern const ROString UserAuxSend0;
extern const ROString UserAuxSend1;
extern const ROString UserAuxSend2;
extern const ROString UserAuxSend3;
} // namespace RefNames
