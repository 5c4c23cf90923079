#pragma once
// The interfaces of the mixing busses: the bus, which adds the auto-ducking list, and the
// auxiliary bus, which adds nothing to what every mixing object has.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IEffectAware.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IPositionAware.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZObject.h"

// How one ducked bus is ducked while the ducking bus plays.
struct DuckingParam
{
    double Volume = -6.0;
    double FadeInTime = 1.0;
    double FadeOutTime = 1.0;
    // Curve shape of the fades, 0 to 8 (4 is linear).
    std::int32_t FadeCurve = 4;
    // The ducked property: 0 "Volume" or 5 "BusVolume".
    std::int32_t TargetProp = 0;
};

class IZBus : public IZObject, public IParamControlAware, public IStateAware, public IPositionAware, public IEffectAware
{
public:
    // Appends an entry (no test for one already there) and posts "DuckingBusAdded".
    virtual void AddDuckedBus(const GUID& in_busId, const CStdStr<wchar_t>& in_busName, const DuckingParam& in_params) = 0;
    virtual void AddDuckedBus(const GUID& in_busId, const DuckingParam& in_params) = 0;
    // Adds the bus with the default parameters unless it is listed already.
    virtual void AddDuckedBusWithDefaults(const GUID& in_busId) = 0;
    // Removes the first entry of the bus; "DuckingBusRemoved" is posted even when none is found.
    virtual void RemoveDuckedBus(const GUID& in_busId) = 0;
    // False (outputs untouched) when the bus is not listed.
    virtual bool GetDuckedBusInfo(const GUID& in_busId, CStdStr<wchar_t>& out_busName, DuckingParam& out_params) = 0;
    virtual bool GetDuckedBusInfo(const GUID& in_busId, DuckingParam& out_params) = 0;
    // Replaces the parameters of a listed bus; "DuckingBusParamChanged" is posted in any case.
    virtual void SetDuckedBusInfo(const GUID& in_busId, const DuckingParam& in_params) = 0;
    // The listed busses in list order (the vector is cleared first).
    virtual void GetDuckedBusses(std::vector<GUID>& out_busIds) const = 0;
    // False for this bus, an unknown bus, an ancestor, and (unless in_bAllowListed) a listed bus.
    virtual bool CanDuckBus(const GUID& in_busId, bool in_bAllowListed) const = 0;
};

class IZAuxBus : public IZObject, public IParamControlAware, public IStateAware, public IPositionAware, public IEffectAware
{
};
