#pragma once
// The Panner object (type 43): the 2-D pan position "PanX", "PanY" of its owner. Always an
// owned object; a pan change is announced as "PannerMoved" on "Panner".
#include "core/objects/positioning/IZPanner.h"
#include "core/objects/positioning/PositioningBase.h"

class ZPanner final : public PositioningBase<IZPanner, 0>
{
    using Base = PositioningBase<IZPanner, 0>;

public:
    explicit ZPanner(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Panner; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Panner"; }
    CStdStr<wchar_t> GetDynamicName() const override;
    // Outside loading a stored "PanX" or "PanY" is announced as "PannerMoved".
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // Colours, game-parameter controls and every value. False for a null target.
    bool CopyPropertiesTo(IZObject* in_pTarget) override;

    // IZPanner.
    bool HasPanParamControls() const override;
    void GetPos(double& out_x, double& out_y) const override;

protected:
    // A position outside [-100, 100] (at five decimals) is clamped and logged; then "Loaded".
    void OnLoaded() override;
};
