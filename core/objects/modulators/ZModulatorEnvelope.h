#pragma once
// The envelope modulator (type 62, grouped under the LFO's type 61): its output spans 0..1 and
// the controls it drives keep a straight two-point curve.
#include "core/objects/modulators/IZModulators.h"
#include "core/objects/modulators/ZModulatorBase.h"

class ZModulatorEnvelope final : public ZModulatorBase<IZModulatorEnvelope>
{
    using Base = ZModulatorBase<IZModulatorEnvelope>;

public:
    explicit ZModulatorEnvelope(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ModulatorEnvelope; }
    ZObjectType GetBaseType() const override { return ZObjectType_ModulatorLfo; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ModulatorEnvelope"; }

    void GetRange(double& out_min, double& out_max) const override
    {
        out_min = 0.0;
        out_max = 1.0;
    }
    bool SupportsFreeCurve() const override { return false; }

    float GetAutoReleaseTime(const GUID& in_platform) const override;
};
