// Top work units, global names, API vocabularies and small object tables.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "base/strings/GuidText.h"
#include "core/services/globals/ApiKeys.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/globals/ObjectTables.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/globals/TopWorkUnits.h"

using ZObjectCategories::Category;

namespace
{
CStdStr<wchar_t> GuidText(const DV::ZorrinAuthoringAPI::DvGuid& in_guid)
{
    return StringHelp::ConvertDvGuidToString(in_guid);
}

TEST(TopWorkUnits, TableAndLookups)
{
    const auto& table = TopWorkUnits::GetTable();
    ASSERT_EQ(21u, table.size());
    EXPECT_EQ(1, table.begin()->first);
    EXPECT_EQ(21, table.rbegin()->first);

    EXPECT_EQ(CStdStr<wchar_t>(L"{2388DAEA-9775-46C6-A2ED-C5222A397756}"),
              GuidText(TopWorkUnits::GetTopWorkUnitID(ZObjectCategories::MasterMixerHierarchy)));
    EXPECT_EQ(CStdStr<wchar_t>(L"{27092F88-225A-1154-6725-C8A34F3D4482}"),
              GuidText(TopWorkUnits::GetTopWorkUnitID(ZObjectCategories::AudioDevices)));
    EXPECT_EQ(DV::ZorrinAuthoringAPI::DvGuid(), TopWorkUnits::GetTopWorkUnitID(ZObjectCategories::None));
    EXPECT_TRUE(TopWorkUnits::GetTopWorkUnitName(ZObjectCategories::None).empty());
    EXPECT_TRUE(TopWorkUnits::WorkUnitTypeToDocSection(Category(22)).empty());
    EXPECT_EQ(CStdStr<wchar_t>(L"Presets"), TopWorkUnits::WorkUnitTypeToDocSection(ZObjectCategories::Presets));
    EXPECT_EQ(CStdStr<wchar_t>(L"Conversions"),
              TopWorkUnits::WorkUnitTypeToDocSection(ZObjectCategories::ConversionSettings));

    EXPECT_EQ(ZObjectCategories::MasterMixerHierarchy, TopWorkUnits::StringToCategory(L"Busses"));
    EXPECT_EQ(ZObjectCategories::None, TopWorkUnits::StringToCategory(L"busses"));
    // Events share one text for both names: the first category wins.
    EXPECT_EQ(ZObjectCategories::Events, TopWorkUnits::StringToCategory(L"Events"));
    EXPECT_EQ(ZObjectCategories::InteractiveMusicHierarchy,
              TopWorkUnits::TopWorkUnitNameToCategory(L"Interactive Music Hierarchy"));
    EXPECT_EQ(ZObjectCategories::None, TopWorkUnits::TopWorkUnitNameToCategory(L"InteractiveMusic"));

    const std::vector<Category> active = {ZObjectCategories::MasterMixerHierarchy,
                                          ZObjectCategories::ActorMixerHierarchy, ZObjectCategories::Events};
    EXPECT_EQ(ZObjectCategories::ActorMixerHierarchy,
              TopWorkUnits::CategoryOfPath(L"actor-mixer hierarchy\\Default Work Unit\\Sound", active));
    EXPECT_EQ(ZObjectCategories::Events, TopWorkUnits::CategoryOfPath(L"EVENTS", active));
    // A category that is not active in this program is not tried.
    EXPECT_EQ(ZObjectCategories::None, TopWorkUnits::CategoryOfPath(L"Queries\\q", active));
    // Letter case is ignored for ASCII letters only.
    EXPECT_EQ(ZObjectCategories::None, TopWorkUnits::CategoryOfPath(L"\u00C9vents", active));
}

TEST(GlobalNames, OriginalExtensionsLanguagesAndNameCharacters)
{
    EXPECT_TRUE(FileSystemNames::IsOriginalFileExtension(L".WAV"));
    EXPECT_TRUE(FileSystemNames::IsOriginalFileExtension(L".Mid"));
    EXPECT_TRUE(FileSystemNames::IsOriginalFileExtension(L".amb"));
    EXPECT_FALSE(FileSystemNames::IsOriginalFileExtension(L".caf"));
    EXPECT_FALSE(FileSystemNames::IsOriginalFileExtension(L"wav"));

    EXPECT_TRUE(FileSystemNames::IsInternalLanguage(L"Mixed"));
    EXPECT_FALSE(FileSystemNames::IsInternalLanguage(L"mixed"));
    EXPECT_FALSE(FileSystemNames::IsInternalLanguage(L"English(US)"));
    EXPECT_EQ(CStdStr<wchar_t>(L"English(US)"), FileSystemNames::GetNewProjectLanguages().front());

    EXPECT_EQ(CStdStr<wchar_t>(L":<>*?\"\\/|.%"), CStdStr<wchar_t>(ObjectNameChars::k_szInvalidNameChars));
    EXPECT_TRUE(ObjectNameChars::IsValidName(L"Footstep_01 (left)"));
    for (const wchar_t* szName : {L"a.b", L"50%", L"a:b", L"a/b", L"a\\b", L"a|b", L"\"q\"", L"<", L">", L"*", L"?"})
        EXPECT_FALSE(ObjectNameChars::IsValidName(szName)) << std::wstring(szName).size();

    EXPECT_EQ(std::wstring(L"https://"), std::wstring(UserPrefNames::k_szDefaultDocumentationServer).substr(0, 8));
    EXPECT_STREQ(L"Flat", UserPrefNames::ListModeText(1));
    EXPECT_STREQ(L"Tree", UserPrefNames::ListModeText(0));
    EXPECT_EQ(5u, UserPrefNames::GetLoudnessMeterDefaults().size());
    EXPECT_DOUBLE_EQ(-23.0, UserPrefNames::GetLoudnessMeterDefaults().at(ROString("LoudnessTarget")).m_value.r8);
    EXPECT_EQ(1u, UserPrefNames::GetLoudnessMeterDefaults().at(ROString("Scale")).m_value.ui4);
    EXPECT_EQ(9u, UserPrefNames::GetMeterDefaults().size());
    EXPECT_DOUBLE_EQ(-16.0, UserPrefNames::GetMeterDefaults().at(ROString("VolumeTarget3")).m_value.r8);
}

TEST(GlobalNames, MidiNoteNames)
{
    struct Case
    {
        int note;
        int middleC;
        const wchar_t* szName;
    };
    const Case cases[] = {{60, 1, L"C4"},  {60, 0, L"C3"},   {60, 2, L"C5"},    {0, 2, L"C0"},
                          {127, 2, L"G10"}, {0, 0, L"C-2"},  {200, 1, L"G9"},   {-5, 1, L"C-1"},
                          {61, 1, L"C#4"}, {71, 1, L"B4"}};
    for (const Case& c : cases)
        EXPECT_EQ(CStdStr<wchar_t>(c.szName), MidiNoteNames::GetNoteName(c.note, c.middleC)) << c.note;
    // Without a preference service the default shows middle C as C4.
    EXPECT_EQ(CStdStr<wchar_t>(L"C4"), MidiNoteNames::GetNoteName(60));
    MidiNoteNames::SetDisplayMiddleC(0);
    EXPECT_EQ(CStdStr<wchar_t>(L"C3"), MidiNoteNames::GetNoteName(60));
    MidiNoteNames::SetDisplayMiddleC(1);
}

TEST(GlobalNames, DocumentationLanguage)
{
    EXPECT_EQ(CStdStr<wchar_t>(L"ja"), DocumentationNames::ChooseDefaultLanguage(L"ja", L"ko"));
    EXPECT_EQ(CStdStr<wchar_t>(L"ko"), DocumentationNames::ChooseDefaultLanguage(L"fr", L"ko"));
    EXPECT_EQ(CStdStr<wchar_t>(L"en"), DocumentationNames::ChooseDefaultLanguage(L"fr", L"de"));
}

TEST(ApiKeys, VocabulariesHoldTheirWordsOnce)
{
    EXPECT_EQ(67u, ApiKeys::GetAll().size());
    EXPECT_STREQ("id", ApiKeys::GetAll().front()->c_str());
    EXPECT_STREQ("rect", ApiKeys::GetAll().back()->c_str());
    EXPECT_STREQ("return", ApiKeys::rosReturn.c_str());
    EXPECT_STREQ("autoAddToSourceControl", ApiKeys::rosAutoAddToSourceControl.c_str());
    EXPECT_STREQ("name:contains", QueryConditions::rosNameContains.c_str());
    EXPECT_STREQ("referencesTo", QueryNavigations::rosReferencesTo.c_str());
    EXPECT_STREQ("playDirectly", TransportApiActions::rosPlayDirectly.c_str());
    EXPECT_STREQ("AssocParent", DependencyWords::rosAssocParent.c_str());
    std::set<std::string> keys;
    for (const ROString* pKey : ApiKeys::GetAll())
        keys.insert(pKey->c_str());
    EXPECT_EQ(ApiKeys::GetAll().size(), keys.size());
}

TEST(ObjectTables, ActionsStatePropertiesOverridesAndSlots)
{
    ASSERT_EQ(11u, ObjectActionTable::GetActions().size());
    CStdStr<wchar_t> name;
    ASSERT_TRUE(ObjectActionTable::GetDisplayName(ROString("TransportPlayDirectly"), name));
    EXPECT_EQ(CStdStr<wchar_t>(L"Play - Bypass properties"), name);
    EXPECT_FALSE(ObjectActionTable::GetDisplayName(ROString("Explode"), name));

    EXPECT_EQ(std::vector<ROString>{ROString("BusVolume")}, StateDefaultProperties::Get(ZObjectType_AuxBus));
    EXPECT_EQ(5u, StateDefaultProperties::Get(ZObjectType_Bus).size());
    EXPECT_EQ(ROString("MakeUpGain"), StateDefaultProperties::Get(ZObjectType_Sound).back());
    EXPECT_EQ(5u, StateDefaultProperties::Get(ZObjectType_ExternalSource).size());
    EXPECT_EQ(4u, StateDefaultProperties::Get(ZObjectType_MusicSegment).size());
    EXPECT_TRUE(StateDefaultProperties::Get(ZObjectType_SourcePlugin).empty());
    EXPECT_TRUE(StateDefaultProperties::Get(ZObjectType_Effect).empty());

    EXPECT_EQ(6u, OverrideGroups::GetGoverned(ROString("OverrideClockSettings"), ZObjectType_MusicSegment).size());
    EXPECT_TRUE(OverrideGroups::GetGoverned(ROString("OverrideClockSettings"), ZObjectType_MusicTrack).empty());
    EXPECT_TRUE(OverrideGroups::GetGoverned(ROString("Volume"), ZObjectType_Sound).empty());

    EXPECT_STREQ("RenderEffect3", EffectSlots::RenderEffect[3].c_str());
    EXPECT_STREQ("BypassEffect0", EffectSlots::BypassEffect[0].c_str());

    EXPECT_EQ(32u, StaticAccessorNames::GetAll().size());
    EXPECT_TRUE(StaticAccessorNames::IsStaticAccessor(ROString("switchContainerChild:context")));
    EXPECT_FALSE(StaticAccessorNames::IsStaticAccessor(ROString("color")));
}
} // namespace
