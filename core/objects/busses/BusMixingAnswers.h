#pragma once
// The busses' answers to the routing layers: which busses mix and whether a mixer plug-in applies
// to a bus. The repository installs them while it runs.
#include "core/objectmodel/RoutingAnswers.h"

class BusMixingAnswers final : public IBusMixing
{
public:
    static BusMixingAnswers& Instance();

    // BusHelpers::IsMixingBus.
    bool IsMixingBus(const IZObject* in_pBus) const override;
    // Whether the first mixing bus from the bus upward has a mixer on the platform.
    bool HasMixerPlugin(const IZObject* in_pBus, const GUID& in_platform) const override;
};
