#pragma once
// A randomizer: gives one numeric property of its owner a random offset range ("Min" below and
// "Max" above the value), on all platforms or on one. Its own values are ordinary properties.
#include <cstdint>

#include "base/data/Variant.h"
#include "core/objectmodel/IZObject.h"

class IZModifier : public IZObject
{
public:
    // Stores the owner and the property (with its platform) the modifier randomizes.
    virtual void Connect(const GUID& in_owner, const PropertyDescriptor& in_target) = 0;
    // Empty name while not connected.
    virtual const PropertyDescriptor& GetTargetDescriptor() const = 0;
    // Replaces the descriptor only; the owner stays.
    virtual void SetTargetDescriptor(const PropertyDescriptor& in_target) = 0;
    // The null GUID while not connected.
    virtual const GUID& GetOwnerId() const = 0;
    // Always 1 (a randomizer).
    virtual std::uint32_t GetModifierKind() const = 0;
    // The stored "Enabled" value; false (out unchanged) when there is none.
    virtual bool GetEnabledValue(const GUID& in_platform, za::Variant& out_value) const = 0;
    virtual bool GetEnabledValue(za::Variant& out_value) const = 0;
    // True when "Enabled" is absent or true.
    virtual bool IsEnabled() const = 0;
    // Stores "Enabled" when it differs from the stored state (a missing value counts as false).
    virtual void SetEnabled(bool in_bEnabled, const GUID& in_platform) = 0;
    virtual void SetEnabled(bool in_bEnabled) = 0;
};
