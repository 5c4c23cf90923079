#pragma once
// The time modulator (type 73): its output spans 0 to its "TimeModDuration" on the current
// platform, and the controls it drives may have any curve. A new duration rescales them.
#include "core/objects/modulators/IZModulators.h"
#include "core/objects/modulators/ZModulatorBase.h"

class ZModulatorTime final : public ZModulatorBase<IZModulatorTime>
{
    using Base = ZModulatorBase<IZModulatorTime>;

public:
    explicit ZModulatorTime(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ModulatorTime; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ModulatorTime"; }

    // 0 to the current platform's "TimeModDuration" (0 when it cannot be read).
    void GetRange(double& out_min, double& out_max) const override;
    bool SupportsFreeCurve() const override { return true; }

    // The property set's result. A stored "TimeModDuration" outside loading announces
    // "RangeChanged" and, when the range changed, rescales every bound client from the old range
    // to the new one (mode 1).
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
};
