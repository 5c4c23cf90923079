#pragma once
// The LFO modulator (type 61): its output spans 0..1 and the controls it drives keep a straight
// two-point curve.
#include "core/objects/modulators/IZModulators.h"
#include "core/objects/modulators/ZModulatorBase.h"

class ZModulatorLfo final : public ZModulatorBase<IZModulatorLfo>
{
    using Base = ZModulatorBase<IZModulatorLfo>;

public:
    explicit ZModulatorLfo(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ModulatorLfo; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ModulatorLfo"; }

    void GetRange(double& out_min, double& out_max) const override
    {
        out_min = 0.0;
        out_max = 1.0;
    }
    bool SupportsFreeCurve() const override { return false; }
};
