#pragma once
// The class interface of an audio-device plug-in object (object type 68): an output device that
// master busses are routed to. It declares nothing of its own.
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/plugins/IPlugin.h"

class IZAudioDevicePlugin : public IZObject, public IPlugin, public IParamControlAware, public IStateAware
{
};
