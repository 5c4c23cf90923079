#pragma once
// The game parameter: a control input whose range the user sets.
#include "core/objects/modulators/IZControlInput.h"

class IZGameParameter : public IZControlInput
{
public:
    // Sets "Min" and "Max" in one undo step and tells every bound client with the rescale mode
    // (1 stretches the curves). False, changing nothing, for a bound that is not finite or a
    // range narrower than 0.1.
    virtual bool SetRange(const double* in_pMin, const double* in_pMax, int in_rescaleMode) = 0;
};
