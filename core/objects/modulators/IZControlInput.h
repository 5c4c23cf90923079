#pragma once
// What drives game-parameter controls (game parameters, MIDI parameters, modulators, acoustic
// textures), the callback of the objects bound to one, and the modulators and acoustic
// textures, which are driven themselves.
#include "base/strings/DvGuid.h"
#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IZObject.h"

class IZControlInput : public IZObject
{
public:
    // Kinds of GetControlInputKind, as banks store the input of a control.
    enum ControlInputKind : int
    {
        Kind_GameParameter = 0, // also the acoustic texture
        Kind_MidiParameter = 1,
        Kind_Modulator = 2,
    };

    // The X range that curves bound to this input span.
    virtual void GetRange(double& out_min, double& out_max) const = 0;
    virtual int GetControlInputKind() const = 0;
    // Whether the input itself carries parameter controls (loop detection follows them).
    virtual bool HasParamControls() const = 0;
    // False for inputs whose controls keep a straight two-point curve.
    virtual bool SupportsFreeCurve() const = 0;
};

// An object bound to a control input (a parameter control, a switch group using a game
// parameter).
class IControlInputClient
{
public:
    // The bound input; the null GUID when none.
    virtual GUID GetControlInputID() const = 0;
    // The input's range changed; the rescale mode is the one given to SetRange (1 stretches).
    virtual void OnControlInputRangeChanged(const double* in_pOldMin, const double* in_pOldMax,
                                            const double* in_pNewMin, const double* in_pNewMax,
                                            int in_rescaleMode) = 0;

protected:
    ~IControlInputClient() = default;
};

class IZModulatorBase : public IZControlInput, public IParamControlAware, public IModifierAware
{
};

class IZVirtualAcousticsBase : public IZControlInput, public IParamControlAware, public IModifierAware
{
};
