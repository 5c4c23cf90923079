#pragma once
// The acoustic texture (type 69): the absorption values of a surface material for the project's
// virtual acoustics. Its properties can carry game-parameter controls and randomizers, and it
// drives controls of other objects itself, over 0..1 with free curves.
#include "core/objects/modulators/IZControlInput.h"
#include "core/objects/positioning/ZVirtualAcousticsBase.h"

class IZAcousticTexture : public IZVirtualAcousticsBase
{
};

class ZAcousticTexture final : public ZVirtualAcousticsBase<IZAcousticTexture>
{
    using Base = ZVirtualAcousticsBase<IZAcousticTexture>;

public:
    explicit ZAcousticTexture(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_AcousticTexture; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_NameInType; }
    CStdStr<wchar_t> GetTypeName() const override { return L"AcousticTexture"; }
    // The name hash is the short id, so it follows the name.
    void SetName(const CStdStr<wchar_t>& in_name) override;

    void GetRange(double& out_min, double& out_max) const override
    {
        out_min = 0.0;
        out_max = 1.0;
    }
    int GetControlInputKind() const override { return Kind_GameParameter; }
    bool SupportsFreeCurve() const override { return true; }
};
