// Plug-in object questions: plug-in types, class ids and names for reports.
#include <gtest/gtest.h>

#include "core/objects/plugins/IPluginNameHolder.h"
#include "core/services/plugins/PluginHelpers.h"
#include "core/services/plugins/PluginObjectModelQueries.h"
#include "core/tests/plugins/PluginTestObject.h"

namespace
{
class PluginHelpersTests : public ::testing::Test
{
};

// A plug-in object of any kind holding the plug-in name "Delay".
class NamedPluginObject : public PluginTestObject, public IPluginNameHolder
{
public:
    using PluginTestObject::PluginTestObject;
    CStdStr<wchar_t> GetPluginName() const override { return L"Delay"; }
};

std::uint32_t ClassId(std::uint32_t in_pluginId, std::uint32_t in_companyId, std::uint32_t in_kind)
{
    return in_pluginId * 65536 + in_companyId * 16 + in_kind;
}
} // namespace

TEST_F(PluginHelpersTests, PluginTypes)
{
    for (int i = 0; i <= 80; ++i)
    {
        const auto type = static_cast<ZObjectType>(i);
        const bool bExpected = i == 16 || i == 17 || i == 50 || i == 68;
        EXPECT_EQ(PluginHelpers::IsPluginType(type), bExpected) << i;
    }
    auto effect = MakeTestObject(ZObjectType_Effect);
    auto conversion = MakeTestObject(ZObjectType_ConversionPlugin);
    EXPECT_TRUE(PluginHelpers::IsPluginZObject(effect.Get()));
    EXPECT_FALSE(PluginHelpers::IsPluginZObject(conversion.Get()));
    EXPECT_FALSE(PluginHelpers::IsPluginZObject(nullptr));
}

TEST_F(PluginHelpersTests, ClassIds)
{
    auto effect = MakeTestObject(ZObjectType_Effect);
    effect->m_uClassId = ClassId(118, 0, 3);
    auto sound = MakeTestObject(ZObjectType_Sound);
    EXPECT_EQ(PluginHelpers::GetClassID(nullptr, true), 0xFFFFFFFFu);
    EXPECT_EQ(PluginHelpers::GetClassID(sound.Get(), false), 0u);
    EXPECT_EQ(PluginHelpers::GetClassID(sound.Get(), true), 0x00010010u); // the type table's class of sounds
    EXPECT_EQ(PluginHelpers::GetClassID(effect.Get(), false), ClassId(118, 0, 3));

    std::vector<std::uint32_t> ids{1, 2, 3};
    PluginHelpers::GetClassIDVector({effect.Get(), nullptr, sound.Get()}, false, ids);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{ClassId(118, 0, 3), 0xFFFFFFFFu, 0u}));
}

TEST_F(PluginHelpersTests, AnonymousNamesHideCompanies64To255)
{
    const struct
    {
        ZObjectType type;
        std::uint32_t uCompany;
        bool bAnonymous;
    } cases[] = {
        {ZObjectType_Effect, 0, false},           {ZObjectType_Effect, 63, false},
        {ZObjectType_Effect, 64, true},           {ZObjectType_Effect, 255, true},
        {ZObjectType_Effect, 256, false},         {ZObjectType_Effect, 3000, false},
        {ZObjectType_ConversionPlugin, 64, true}, {ZObjectType_PluginInnerObject, 100, true},
        {ZObjectType_SourcePlugin, 1, false},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.uCompany);
        auto object = MakeTestObject<NamedPluginObject>(entry.type);
        object->m_uClassId = ClassId(7, entry.uCompany, 3);
        const CStdStr<wchar_t> expected =
            entry.bAnonymous ? CStdStr<wchar_t>(std::to_string(object->m_uClassId)) : CStdStr<wchar_t>(L"Delay");
        EXPECT_EQ(PluginHelpers::GetAnonymousPluginName(object.Get()), expected);
    }
    auto sound = MakeTestObject<NamedPluginObject>(ZObjectType_Sound);
    EXPECT_TRUE(PluginHelpers::GetAnonymousPluginName(sound.Get()).empty());
    EXPECT_TRUE(PluginHelpers::GetAnonymousPluginName(nullptr).empty());
}
