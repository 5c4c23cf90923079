#pragma once
// The Panner object (type 43) of an object: one 2-D pan position, "PanX" and "PanY" (-100 to 100).
#include "core/objects/positioning/IPositioningBase.h"

class IZPanner : public IPositioningBase
{
public:
    // Whether a game-parameter control drives "PanX" or "PanY".
    virtual bool HasPanParamControls() const = 0;
    // The current pan position; a coordinate that cannot be read leaves its output as it was.
    virtual void GetPos(double& out_x, double& out_y) const = 0;
};
