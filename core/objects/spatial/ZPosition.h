#pragma once
// The Position object (type 27): the positioning properties of its owner and up to 64 2-D
// paths as children, in the order they were added. Always an owned object.
#include "core/objects/containers/node/ZModifierAware.h"
#include "core/objects/positioning/IZPosition.h"
#include "core/objects/positioning/PositioningBase.h"

class ZPosition final : public ZModifierAware<PositioningBase<IZPosition, 1>>
{
    using Base = ZModifierAware<PositioningBase<IZPosition, 1>>;

public:
    explicit ZPosition(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Position; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Position"; }
    // The owner's dynamic name; empty without owner.
    CStdStr<wchar_t> GetDynamicName() const override;
    // Colours, game-parameter controls, modifiers, every value, then copies of the paths in
    // place of the target's. False for a null target.
    bool CopyPropertiesTo(IZObject* in_pTarget) override;

    // IZPosition.
    bool AddPath(IZObject** out_ppPath) override;
    bool RemovePath(IZObject* in_pPath) override;

protected:
    // Gives itself (and its paths) valid names, then announces "Loaded".
    void OnLoaded() override;
};
