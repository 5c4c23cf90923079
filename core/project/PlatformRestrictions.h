#pragma once
// What a base platform cannot do: features, per-property value limits and plug-ins. One static
// instance per base platform lives for the whole process.
#include <cstdint>
#include <map>

#include "base/strings/ROString.h"
#include "core/project/PlatformInfo.h"

class IValueRestrictions;

class IPlatformRestrictions
{
public:
    // True when the numbered feature (numbers belong to the callers) is not available.
    virtual bool IsFeatureRestricted(int in_feature) const = 0;
    // A platform-specific limit on the property of the object type; null when none.
    virtual const IValueRestrictions* GetPropertyRestriction(int in_objectType, const ROString& in_property) const = 0;
    // Whether the plug-in of the key (its low 4 bits ignored) supports this base platform; false
    // for a key the plug-in registry does not describe.
    virtual bool IsPluginSupported(std::uint32_t in_pluginKey) const = 0;
    virtual bool IsPropertySupported(int in_objectType, const ROString& in_property) const = 0;
    virtual Platforms::BasePlatformID GetBasePlatformID() const = 0;
    virtual ~IPlatformRestrictions() = default;
};

class DefaultPlatformRestrictions : public IPlatformRestrictions
{
public:
    DefaultPlatformRestrictions() = default;
    DefaultPlatformRestrictions(const DefaultPlatformRestrictions&) = delete;
    DefaultPlatformRestrictions& operator=(const DefaultPlatformRestrictions&) = delete;
    // Destroys every value restriction it holds.
    ~DefaultPlatformRestrictions() override;

    // False for a feature number outside 0 to 31.
    bool IsFeatureRestricted(int in_feature) const override;
    const IValueRestrictions* GetPropertyRestriction(int in_objectType, const ROString& in_property) const override;
    bool IsPluginSupported(std::uint32_t in_pluginKey) const override;
    // Always true.
    bool IsPropertySupported(int, const ROString&) const override { return true; }

protected:
    using PropertyRestrictions = std::map<ROString, IValueRestrictions*, ROStringLess>;

    std::uint32_t m_restrictedFeatures = 0;
    std::map<int, PropertyRestrictions> m_propertyRestrictions;
};

namespace Platforms
{
namespace DummyPlatform
{
// Stands for a platform the project does not know; its base platform is the null id.
class PlatformRestrictions final : public DefaultPlatformRestrictions
{
public:
    BasePlatformID GetBasePlatformID() const override { return {}; }
    static const PlatformRestrictions& Instance();
};
} // namespace DummyPlatform
} // namespace Platforms

// The one restrictions instance of each base platform of the table (no feature restricted, no
// property limited).
namespace Platforms::RestrictionsOf
{
const IPlatformRestrictions& Android();
const IPlatformRestrictions& iOS();
const IPlatformRestrictions& Linux();
const IPlatformRestrictions& Stadia();
const IPlatformRestrictions& Mac();
const IPlatformRestrictions& Switch();
const IPlatformRestrictions& PS4();
const IPlatformRestrictions& PS5();
const IPlatformRestrictions& Windows();
const IPlatformRestrictions& XboxOne();
const IPlatformRestrictions& Lumin();
const IPlatformRestrictions& XboxSeriesX();
} // namespace Platforms::RestrictionsOf
