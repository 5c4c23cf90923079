#pragma once
// The positioning objects (attenuation, panner, position); their operations come with their
// classes.
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IZObject.h"

class IPositioningBase : public IZObject, public IParamControlAware
{
};
