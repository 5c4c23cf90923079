#pragma once
// What drives game-parameter controls (game parameters, MIDI parameters, modulators), and the
// modulators and acoustic textures, which are driven themselves. Their operations come with
// their classes.
#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IZObject.h"

class IZControlInput : public IZObject
{
};

class IZModulatorBase : public IZControlInput, public IParamControlAware, public IModifierAware
{
};

class IZVirtualAcousticsBase : public IZControlInput, public IParamControlAware, public IModifierAware
{
};
