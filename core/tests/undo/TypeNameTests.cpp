// Display names of object types, actions and severities.
#include <gtest/gtest.h>

#include "core/repository/helpers/SeverityHelpers.h"
#include "core/repository/helpers/ZObjectTypeNames.h"

using namespace ZObjectHelpers;

namespace
{
TEST(ObjectTypeNameTest, SingularAndPluralTables)
{
    struct Case
    {
        std::int32_t type;
        bool known;
        const wchar_t* singular;
        const wchar_t* plural;
    };
    const Case cases[] = {
        {0, true, L"Object", L"Objects"},
        {5, true, L"Container", L"Containers"},
        {6, true, L"Switch Container", L"Containers"},
        {19, true, L"Audio Bus", L"Audio Busses"},
        {30, true, L"Music Playlist Container", L"Music Random-Sequence Containers"},
        {46, true, L"", L""},
        {47, true, L"", L""},
        {48, true, L"", L""},
        {49, true, L"User Project Settings", L"User Project Settings"},
        {76, true, L"Midi Audio Source", L"Midi Audio Sources"},
        {77, false, L"Object", L"Objects"},
        {-1, false, L"Object", L"Objects"},
    };
    for (const Case& c : cases)
    {
        CStdStr<wchar_t> name = L"stale";
        EXPECT_EQ(GetObjectTypeName(static_cast<ZObjectType>(c.type), false, name), c.known) << c.type;
        EXPECT_EQ(name, CStdStr<wchar_t>(c.singular)) << c.type;
        EXPECT_EQ(GetObjectTypeName(static_cast<ZObjectType>(c.type), true, name), c.known) << c.type;
        EXPECT_EQ(name, CStdStr<wchar_t>(c.plural)) << c.type;
    }
    for (std::int32_t type = 1; type <= 76; ++type)
    {
        if (type < 46 || type > 48)
        {
            EXPECT_FALSE(GetObjectTypeName(static_cast<ZObjectType>(type), false).empty()) << type;
        }
    }
}

TEST(ObjectTypeNameTest, ActionTexts)
{
    struct Case
    {
        std::int32_t action;
        std::int32_t scope;
        const wchar_t* text;
    };
    const Case cases[] = {
        {1, 0, L"Play"},
        {2, 3, L"Stop All Except"},
        {2, 2, L"Stop All"},
        {16, 2, L"Set Switch"},
        {15, 3, L"Set State"},
        {31, 1, L"Reset Playlist"},
        {0, 2, L" All"},
        {32, 0, L""},
        {19, 4, L"Set Voice Low-pass Filter"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertActionTypeToString(c.action, c.scope), CStdStr<wchar_t>(c.text)) << c.action << "/" << c.scope;
}

TEST(ObjectTypeNameTest, InnerTypesAndGlobalActionDefaults)
{
    EXPECT_EQ(GetInnerObjectTypeName(ROString("Marker"), true), CStdStr<wchar_t>(L"Markers"));
    EXPECT_EQ(GetInnerObjectTypeName(ROString("BatchRenameSettings"), true), CStdStr<wchar_t>(L"Batch Rename Settings"));
    EXPECT_TRUE(GetInnerObjectTypeName(ROString("Sound"), false).empty());

    EXPECT_TRUE(GetDefaultActionIsGlobalValue(15, ZObjectType_Sound, false));
    EXPECT_TRUE(GetDefaultActionIsGlobalValue(1, ZObjectType_AuxBus, false));
    EXPECT_FALSE(GetDefaultActionIsGlobalValue(30, ZObjectType_Sound, true));
    EXPECT_TRUE(GetDefaultActionIsGlobalValue(2, ZObjectType_Sound, true));
    EXPECT_FALSE(GetDefaultActionIsGlobalValue(2, ZObjectType_Sound, false));
}

TEST(SeverityTextTest, SingularAndPlural)
{
    EXPECT_EQ(SeverityHelpers::GetSeverityString(-1, true), CStdStr<wchar_t>(L"Success"));
    EXPECT_EQ(SeverityHelpers::GetSeverityString(0, true), CStdStr<wchar_t>(L"Message(s)"));
    EXPECT_EQ(SeverityHelpers::GetSeverityString(3, false), CStdStr<wchar_t>(L"Fatal Error"));
    EXPECT_EQ(SeverityHelpers::GetSeverityString(3, true), CStdStr<wchar_t>(L"Fatal Error(s)"));
    EXPECT_TRUE(SeverityHelpers::GetSeverityString(4, false).empty());
    EXPECT_TRUE(SeverityHelpers::GetSeverityString(4, true).empty());
    EXPECT_TRUE(SeverityHelpers::GetSeverityString(-2, false).empty());
}
} // namespace
