#include "core/project/PlatformRestrictions.h"

#include "base/strings/GuidText.h"
#include "core/services/plugins/IValueRestrictions.h"
#include "core/services/plugins/PluginMgr.h"

DefaultPlatformRestrictions::~DefaultPlatformRestrictions()
{
    for (auto& byType : m_propertyRestrictions)
        for (auto& byName : byType.second)
            if (byName.second)
                byName.second->Destroy();
}

bool DefaultPlatformRestrictions::IsFeatureRestricted(int in_feature) const
{
    if (in_feature < 0 || in_feature >= 32)
        return false;
    return (m_restrictedFeatures >> in_feature) & 1u;
}

const IValueRestrictions* DefaultPlatformRestrictions::GetPropertyRestriction(int in_objectType,
                                                                              const ROString& in_property) const
{
    const auto byType = m_propertyRestrictions.find(in_objectType);
    if (byType == m_propertyRestrictions.end())
        return nullptr;
    const auto byName = byType->second.find(in_property);
    return byName == byType->second.end() ? nullptr : byName->second;
}

bool DefaultPlatformRestrictions::IsPluginSupported(std::uint32_t in_pluginKey) const
{
    const PluginMgr* pRegistry = PluginMgr::m_pInstance;
    if (!pRegistry)
        return false;
    const std::uint32_t key = in_pluginKey & ~0xFu;
    const PluginMgr::PluginTable& table = pRegistry->GetPluginTable();
    const auto it = table.lower_bound(key);
    if (it == table.end() || (it->first & ~0xFu) != key || !it->second)
        return false;
    return it->second->IsSupported(GetBasePlatformID());
}

namespace
{
// One class per base platform of the table; each only knows its own id.
#define ZORRIN_PLATFORM_RESTRICTIONS(ClassName, IdText)                                                       \
    class ClassName final : public DefaultPlatformRestrictions                                               \
    {                                                                                                        \
    public:                                                                                                  \
        Platforms::BasePlatformID GetBasePlatformID() const override                                         \
        {                                                                                                    \
            static const Platforms::BasePlatformID s_id =                                                    \
                StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(IdText));                     \
            return s_id;                                                                                     \
        }                                                                                                    \
    };

ZORRIN_PLATFORM_RESTRICTIONS(AndroidPlatformRestrictions, L"{A2D401DE-B8B6-4FEB-8142-137C34D507CA}")
ZORRIN_PLATFORM_RESTRICTIONS(iOSPlatformRestrictions, L"{ECE03DB4-F948-462D-B2BB-A9173012B1F8}")
ZORRIN_PLATFORM_RESTRICTIONS(LinuxPlatformRestrictions, L"{BD0BDF13-3125-454F-8BFD-319537169F81}")
ZORRIN_PLATFORM_RESTRICTIONS(StadiaPlatformRestrictions, L"{EBDCC377-12EE-4FFE-A545-8588F83CAC94}")
ZORRIN_PLATFORM_RESTRICTIONS(MacPlatformRestrictions, L"{9C6217D5-DD11-4795-87C1-6CE02853C540}")
ZORRIN_PLATFORM_RESTRICTIONS(SwitchPlatformRestrictions, L"{874F26D2-416D-4698-BFB6-3427CAFCFF9C}")
ZORRIN_PLATFORM_RESTRICTIONS(PS4PlatformRestrictions, L"{3AF9B9B6-6EF1-47E9-B5FE-E30C9E602C77}")
ZORRIN_PLATFORM_RESTRICTIONS(PS5PlatformRestrictions, L"{662A5E67-9D35-48DA-B6A8-B77C7F1D84E0}")
ZORRIN_PLATFORM_RESTRICTIONS(WindowsPlatformRestrictions, L"{6E0CB257-C6C8-4C5C-8366-2740DFC441EB}")
ZORRIN_PLATFORM_RESTRICTIONS(XboxOnePlatformRestrictions, L"{B131584B-9961-4BB5-9C58-A3E9ABFFBBF6}")
ZORRIN_PLATFORM_RESTRICTIONS(LuminPlatformRestrictions, L"{2EBB8232-E286-4962-A676-D15590AB9647}")
ZORRIN_PLATFORM_RESTRICTIONS(XboxSeriesXPlatformRestrictions, L"{26352FC0-7716-4F97-8DAF-3665EC2BB501}")
#undef ZORRIN_PLATFORM_RESTRICTIONS

template <class T>
const IPlatformRestrictions& Single()
{
    static const T s_instance;
    return s_instance;
}

// Every instance exists from the library's start until the process ends.
[[maybe_unused]] const bool s_restrictionsBuiltAtStart = [] {
    Single<AndroidPlatformRestrictions>();
    Single<iOSPlatformRestrictions>();
    Single<LinuxPlatformRestrictions>();
    Single<StadiaPlatformRestrictions>();
    Single<MacPlatformRestrictions>();
    Single<SwitchPlatformRestrictions>();
    Single<PS4PlatformRestrictions>();
    Single<PS5PlatformRestrictions>();
    Single<WindowsPlatformRestrictions>();
    Single<XboxOnePlatformRestrictions>();
    Single<LuminPlatformRestrictions>();
    Single<XboxSeriesXPlatformRestrictions>();
    Platforms::DummyPlatform::PlatformRestrictions::Instance();
    return true;
}();
} // namespace

const Platforms::DummyPlatform::PlatformRestrictions& Platforms::DummyPlatform::PlatformRestrictions::Instance()
{
    static const PlatformRestrictions s_instance;
    return s_instance;
}

namespace Platforms::RestrictionsOf
{
const IPlatformRestrictions& Android() { return Single<AndroidPlatformRestrictions>(); }
const IPlatformRestrictions& iOS() { return Single<iOSPlatformRestrictions>(); }
const IPlatformRestrictions& Linux() { return Single<LinuxPlatformRestrictions>(); }
const IPlatformRestrictions& Stadia() { return Single<StadiaPlatformRestrictions>(); }
const IPlatformRestrictions& Mac() { return Single<MacPlatformRestrictions>(); }
const IPlatformRestrictions& Switch() { return Single<SwitchPlatformRestrictions>(); }
const IPlatformRestrictions& PS4() { return Single<PS4PlatformRestrictions>(); }
const IPlatformRestrictions& PS5() { return Single<PS5PlatformRestrictions>(); }
const IPlatformRestrictions& Windows() { return Single<WindowsPlatformRestrictions>(); }
const IPlatformRestrictions& XboxOne() { return Single<XboxOnePlatformRestrictions>(); }
const IPlatformRestrictions& Lumin() { return Single<LuminPlatformRestrictions>(); }
const IPlatformRestrictions& XboxSeriesX() { return Single<XboxSeriesXPlatformRestrictions>(); }
} // namespace Platforms::RestrictionsOf
