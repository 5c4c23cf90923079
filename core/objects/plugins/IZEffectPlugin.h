#pragma once
// The class interface of an effect plug-in object (object type 17): an object that hosts one
// effect plug-in, with game-parameter controls and states. It declares nothing of its own.
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/plugins/IPlugin.h"

class IZEffectPlugin : public IZObject, public IPlugin, public IParamControlAware, public IStateAware
{
};
