// The base-platform table and the lookups over the open project's platforms.
#include "base/strings/GuidText.h"
#include "common/ProjectTestDoubles.h"
#include "core/project/ProjectPlatforms.h"
#include "core/services/plugins/IPluginPlatforms.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"

namespace
{
using namespace ptest;

GUID PlatformTableId(const wchar_t* in_pszText)
{
    return StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(in_pszText));
}

const GUID kPlatformTableWindows = PlatformTableId(L"{6E0CB257-C6C8-4C5C-8366-2740DFC441EB}");
const GUID kPlatformTableMac = PlatformTableId(L"{9C6217D5-DD11-4795-87C1-6CE02853C540}");

TEST(PlatformTable, RowsInTheirFixedOrderWithIdsAndUiNames)
{
    const struct
    {
        const char* name;
        const wchar_t* uiName;
        const wchar_t* id;
    } rows[] = {
        {"Android", L"Android\u2122", L"{A2D401DE-B8B6-4FEB-8142-137C34D507CA}"},
        {"iOS", L"iOS", L"{ECE03DB4-F948-462D-B2BB-A9173012B1F8}"},
        {"Linux", L"Linux", L"{BD0BDF13-3125-454F-8BFD-319537169F81}"},
        {"Stadia", L"Stadia", L"{EBDCC377-12EE-4FFE-A545-8588F83CAC94}"},
        {"Mac", L"Mac\u00AE", L"{9C6217D5-DD11-4795-87C1-6CE02853C540}"},
        {"Switch", L"Switch\u2122", L"{874F26D2-416D-4698-BFB6-3427CAFCFF9C}"},
        {"PS4", L"PlayStation\u00AE4", L"{3AF9B9B6-6EF1-47E9-B5FE-E30C9E602C77}"},
        {"PS5", L"PS5", L"{662A5E67-9D35-48DA-B6A8-B77C7F1D84E0}"},
        {"Windows", L"Windows\u00AE", L"{6E0CB257-C6C8-4C5C-8366-2740DFC441EB}"},
        {"XboxOne", L"Xbox One\u2122", L"{B131584B-9961-4BB5-9C58-A3E9ABFFBBF6}"},
        {"Lumin", L"Lumin\u00AEOS", L"{2EBB8232-E286-4962-A676-D15590AB9647}"},
        {"XboxSeriesX", L"XboxSeriesX", L"{26352FC0-7716-4F97-8DAF-3665EC2BB501}"},
    };
    const std::vector<Platforms::PlatformInfo>& table = Platforms::GetBasePlatformList();
    ASSERT_EQ(table.size(), std::size(rows));
    for (std::uint32_t i = 0; i < table.size(); ++i)
    {
        const Platforms::PlatformInfo& info = table[i];
        EXPECT_EQ(Utf8(info.name), rows[i].name);
        EXPECT_EQ(std::wstring(info.uiName), std::wstring(rows[i].uiName)) << rows[i].name;
        EXPECT_EQ(info.id, PlatformTableId(rows[i].id)) << rows[i].name;
        EXPECT_EQ(info.index, i);
        ASSERT_NE(info.restrictions, nullptr);
        EXPECT_EQ(info.restrictions->GetBasePlatformID(), info.id) << rows[i].name;
        EXPECT_FALSE(info.restrictions->IsFeatureRestricted(0));
        EXPECT_EQ(info.restrictions->GetPropertyRestriction(16, ROString("Volume")), nullptr);
        EXPECT_EQ(Platforms::GetBasePlatformIndex(info.id), i);
    }
    EXPECT_EQ(&Platforms::GetBasePlatformList(), &table) << "built once";
    EXPECT_EQ(Platforms::GetDefaultNativeAuthoringPlaybackPlatform(), kPlatformTableWindows);
}

TEST(PlatformTable, LookupsByNameFoldOnlyAsciiAndUnknownsGiveTheirFixedAnswers)
{
    const Platforms::PlatformInfo* pWindows = Platforms::FindInfo(L"windows");
    ASSERT_NE(pWindows, nullptr);
    EXPECT_EQ(pWindows->index, 8u);
    EXPECT_EQ(Platforms::GetBasePlatformID(L"WINDOWS"), kPlatformTableWindows);
    // U+0130 and U+0131 fold to "i" under locale-aware rules, which names do not use.
    EXPECT_EQ(Platforms::FindInfo(L"W\u0130ndows"), nullptr);
    EXPECT_EQ(Platforms::FindInfo(L"W\u0131ndows"), nullptr);
    EXPECT_EQ(Platforms::FindInfo(L"Windows "), nullptr);
    EXPECT_EQ(Platforms::GetBasePlatformID(L"Saturn"), Platforms::BasePlatformID{});

    const GUID unknown = ktest::MakeGuid(0x1234);
    EXPECT_EQ(std::wstring(Platforms::GetBasePlatformName(unknown)), L" ");
    EXPECT_EQ(std::wstring(Platforms::GetBasePlatformUIName(unknown)), L" ");
    EXPECT_EQ(Platforms::GetBasePlatformIndex(unknown), 0u);
    EXPECT_EQ(Platforms::GetBasePlatformRestrictions(unknown), nullptr);
    EXPECT_EQ(Platforms::FindInfo(kPlatformTableMac)->name, L"Mac");
}

TEST(PlatformTable, WithoutAProjectEveryListIsEmpty)
{
    ASSERT_EQ(IProjectManager::m_pInstance, nullptr);
    EXPECT_EQ(Platforms::GetPlatformCount(), 0u);
    EXPECT_TRUE(Platforms::GetPlatformObjectList().empty());
    EXPECT_EQ(Platforms::GetAuthoringPlaybackPlatform(), GUID{});
    EXPECT_EQ(Platforms::GetAuthoringPlaybackPlatformObject(), nullptr);
    EXPECT_TRUE(Platforms::GetPlatformName(ktest::MakeGuid(5)).empty());
    const IPlatformRestrictions* pDummy = Platforms::GetPlatformRestrictions(GUID{});
    ASSERT_NE(pDummy, nullptr);
    EXPECT_EQ(pDummy->GetBasePlatformID(), Platforms::BasePlatformID{});
    EXPECT_EQ(Platforms::GetPlatformRestrictions(ktest::MakeGuid(5)), pDummy);
}

class ProjectPlatformsTest : public ProjectFixture
{
protected:
    GUID Add(const wchar_t* in_pszName, const wchar_t* in_pszBase)
    {
        return m_project->AddPlatform(in_pszName, in_pszBase ? Platforms::FindInfo(in_pszBase) : nullptr, GUID{});
    }
};

TEST_F(ProjectPlatformsTest, PlaybackPlatformPrefersTheCurrentThenTheFirstWindowsPlatform)
{
    // Names keep the list in this order: Mac, Windows, Windows.
    const GUID mac = Add(L"A Mac", L"Mac");
    const GUID firstWindows = Add(L"B Windows", L"Windows");
    const GUID secondWindows = Add(L"C Windows", L"Windows");

    m_projects.m_platform = mac;
    EXPECT_EQ(Platforms::GetAuthoringPlaybackPlatform(), firstWindows);
    m_projects.m_platform = secondWindows;
    EXPECT_EQ(Platforms::GetAuthoringPlaybackPlatform(), secondWindows);

    std::vector<GUID> guids{ktest::MakeGuid(99)};
    Platforms::GetPlatformList(guids);
    EXPECT_EQ(guids, (std::vector<GUID>{ktest::MakeGuid(99), mac, firstWindows, secondWindows}));
    EXPECT_EQ(Platforms::GetPlatformCount(), 3u);
    EXPECT_EQ(Platforms::GetPlatformsIDFromReferencePlatform(L"windows"), (std::vector<GUID>{firstWindows, secondWindows}));
    EXPECT_EQ(Platforms::GetPlatformIndex(mac), 4u);
    EXPECT_EQ(Platforms::GetPlatformRestrictions(mac), Platforms::GetBasePlatformRestrictions(kPlatformTableMac));
}

TEST_F(ProjectPlatformsTest, WithoutAWindowsPlatformAuditioningUsesThePlaybackObject)
{
    const GUID mac = Add(L"Mac", L"Mac");
    const GUID orphan = Add(L"Orphan", nullptr);
    m_projects.m_platform = mac;

    const TypedZObjectSmartPtr<IZPlatform> playback = Platforms::GetAuthoringPlaybackPlatformObject();
    ASSERT_NE(playback, nullptr);
    EXPECT_EQ(Utf8(playback->GetName()), "ZorrinAuthoringPlayback");
    EXPECT_EQ(playback->GetBasePlatformID(), kPlatformTableWindows);
    EXPECT_EQ(Platforms::GetAuthoringPlaybackPlatform(), playback->GetGuid());
    EXPECT_EQ(Platforms::GetPlatformCount(), 2u) << "the playback object is not in the list";

    // Only the playback object's own name names it, never as a base platform name.
    EXPECT_EQ(Platforms::GetPlatformsIDFromReferencePlatform(L"ZorrinAuthoringPlayback"),
              std::vector<GUID>{playback->GetGuid()});
    EXPECT_EQ(Platforms::GetPlatformID(L"zorrinauthoringplayback"), playback->GetGuid());
    EXPECT_EQ(Platforms::GetPlatformID(L"MAC"), mac);
    EXPECT_EQ(Platforms::GetPlatformID(L"Nowhere"), GUID{});
    EXPECT_EQ(Utf8(Platforms::GetPlatformName(playback->GetGuid())), "ZorrinAuthoringPlayback");
    EXPECT_TRUE(Platforms::GetPlatformName(ktest::MakeGuid(77)).empty());

    // A platform whose base platform has no row.
    EXPECT_EQ(Platforms::GetPlatformRestrictions(orphan), nullptr);
    EXPECT_EQ(Platforms::GetBasePlatformID(orphan), Platforms::BasePlatformID{});
    EXPECT_EQ(Platforms::GetPlatformIndex(orphan), 0u);
    EXPECT_FALSE(Platforms::IsPlatformBigEndian(mac));
    EXPECT_FALSE(Platforms::IsPlatformBigEndian(GUID{}));
}

TEST_F(ProjectPlatformsTest, PluginAnswersAndLoadLogNamesComeFromTheTableAndTheList)
{
    const GUID pc = Add(L"PC", L"Windows");
    const IPluginPlatforms& answers = Platforms::GetPluginPlatforms();
    GUID base{};
    EXPECT_TRUE(answers.FindBasePlatform(L"mac", base));
    EXPECT_EQ(base, kPlatformTableMac);
    EXPECT_FALSE(answers.FindBasePlatform(L"Any", base));
    EXPECT_EQ(answers.GetBasePlatform(pc), kPlatformTableWindows);
    EXPECT_EQ(answers.GetBasePlatform(ktest::MakeGuid(3)), GUID{});

    const struct
    {
        GUID platform;
        const char* text;
    } cases[] = {{pc, "PC"}, {GUID{}, "Linked"}, {ktest::MakeGuid(3), ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(ProjectLoadLogSubItems::PlatformLogSubItem(c.platform).GetString()), c.text);
}
} // namespace
