#include "core/services/constants/RefNames.h"

#include "core/services/constants/NameConstantInit.h"

namespace RefNames
{
ZORRIN_NAME_CONSTANT_INIT const ROString AttachableMixerInput("AttachableMixerInput");
ZORRIN_NAME_CONSTANT_INIT const ROString Attenuation("Attenuation");
ZORRIN_NAME_CONSTANT_INIT const ROString AudioDevice("AudioDevice");
ZORRIN_NAME_CONSTANT_INIT const ROString ControlInput("ControlInput");
ZORRIN_NAME_CONSTANT_INIT const ROString Conversion("Conversion");
ZORRIN_NAME_CONSTANT_INIT const ROString DefaultSwitchOrState("DefaultSwitchOrState");
ZORRIN_NAME_CONSTANT_INIT const ROString DestinationContextObject("DestinationContextObject");
ZORRIN_NAME_CONSTANT_INIT const ROString Effect0("Effect0");
ZORRIN_NAME_CONSTANT_INIT const ROString Effect1("Effect1");
ZORRIN_NAME_CONSTANT_INIT const ROString Effect2("Effect2");
ZORRIN_NAME_CONSTANT_INIT const ROString Effect3("Effect3");
ZORRIN_NAME_CONSTANT_INIT const ROString HdrPeakOutputGameParameter("HdrPeakOutputGameParameter");
ZORRIN_NAME_CONSTANT_INIT const ROString LayerCrossFadeControlInput("LayerCrossFadeControlInput");
ZORRIN_NAME_CONSTANT_INIT const ROString MidiTarget("MidiTarget");
ZORRIN_NAME_CONSTANT_INIT const ROString Mixer("Mixer");
ZORRIN_NAME_CONSTANT_INIT const ROString OutputBus("OutputBus");
ZORRIN_NAME_CONSTANT_INIT const ROString PostEventTarget("PostEventTarget");
ZORRIN_NAME_CONSTANT_INIT const ROString ReflectionsAuxSend("ReflectionsAuxSend");
ZORRIN_NAME_CONSTANT_INIT const ROString SourceContextObject("SourceContextObject");
ZORRIN_NAME_CONSTANT_INIT const ROString StartObject("StartObject");
ZORRIN_NAME_CONSTANT_INIT const ROString SwitchGroupOrStateGroup("SwitchGroupOrStateGroup");
ZORRIN_NAME_CONSTANT_INIT const ROString Target("Target");
ZORRIN_NAME_CONSTANT_INIT const ROString TargetObject("TargetObject");
ZORRIN_NAME_CONSTANT_INIT const ROString TrackSequenceSwitch("TrackSequenceSwitch");
ZORRIN_NAME_CONSTANT_INIT const ROString UserAuxSend0("UserAuxSend0");
ZORRIN_NAME_CONSTANT_INIT const ROString UserAuxSend1("UserAuxSend1");
ZORRIN_NAME_CONSTANT_INIT const ROString UserAuxSend2("UserAuxSend2");
ZORRIN_NAME_CONSTANT_INIT const ROString UserAuxSend3("UserAuxSend3");
} // namespace RefNames
