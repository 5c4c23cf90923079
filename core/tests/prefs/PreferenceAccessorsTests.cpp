// The typed preference accessors: documentation language and source, event-naming settings,
// the game profiler's performance graph and 3-D viewer, and the loudness meter.
#include "common/UserPrefsTestDoubles.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/project/DocumentationHelpers.h"
#include "core/project/EditorPreferences.h"
#include "core/project/GameProfilingUserPrefs.h"
#include "core/project/LoudnessMeterUserPref.h"
#include "core/repository/props/CProp.h"

namespace
{
using uptest::Utf8;
namespace gp = GameProfilingUserPrefs;

class PreferenceAccessors : public uptest::PrefsFixture
{
protected:
    PreferenceAccessors()
    {
        m_env.m_bConsole = true; // no file
        Start();
    }
    static constexpr const wchar_t* k_sz3D = L"Game Profiling\\GameObject\\3DGameObjectViewSettings.2";
};

TEST_F(PreferenceAccessors, DocumentationLanguageAndSource)
{
    EXPECT_EQ(Utf8(DocumentationHelpers::GetUserLanguageCode(L"fr_FR.UTF-8", L"fr_CA")), "en");
    EXPECT_EQ(Utf8(DocumentationHelpers::GetUserLanguageCode(L"fr_FR.UTF-8", L"ja_JP.UTF-8")), "ja");
    EXPECT_EQ(Utf8(DocumentationHelpers::GetUserLanguageCode(L"ko:en", L"")), "ko");
    DocumentationHelpers::SetUserLanguageCode(L"de");
    EXPECT_EQ(Utf8(DocumentationHelpers::GetUserLanguageCode(L"fr_FR.UTF-8", L"fr_FR")), "de")
        << "a stored value is returned as it is";

    EXPECT_EQ(DocumentationHelpers::GetSupportedLanguages().size(), 4u);
    EXPECT_EQ(Utf8(DocumentationHelpers::GetSupportedLanguages()[2].name), "Simplified Chinese");
    EXPECT_EQ(DocumentationHelpers::GetDocumentationSource(), DocumentationHelpers::Online);
    DocumentationHelpers::SetDocumentationSource(DocumentationHelpers::Local);
    EXPECT_EQ(DocumentationHelpers::GetDocumentationSource(), DocumentationHelpers::Local);
    EXPECT_EQ(m_pPrefs->GetDword(L"", L"DocumentationSource", 9), 0u);
    EXPECT_EQ(Utf8(DocumentationHelpers::GetDocumentationServer()), Utf8(UserPrefNames::k_szDefaultDocumentationServer));
    EXPECT_EQ(Utf8(DocumentationHelpers::GetDocumentationVersion()).substr(0, 1), "v");
}

TEST_F(PreferenceAccessors, EventNamingFollowsTheOverride)
{
    EXPECT_TRUE(EditorPreferences::IsEventActionNamePrefix()) << "no project manager";
    EXPECT_TRUE(EditorPreferences::IsEventNameCaseAllLower());
    EXPECT_FALSE(EditorPreferences::IsEventActionNameSuffix());
    EXPECT_FALSE(EditorPreferences::IsUseActionNameForEvent());

    CSmartPtr<PlainPropertySet<1>> project;
    project.Attach(new PlainPropertySet<1>());
    CSmartPtr<PlainPropertySet<1>> user;
    user.Attach(new PlainPropertySet<1>());
    auto set = [](IPropertySet* io_pSet, const char* in_szName, const za::Variant& in_value) {
        io_pSet->PushStateFlags(IPropertySet::State_CreateOnDemand);
        io_pSet->SetValue(PropertyDescriptor(GUID{}, ROString(in_szName)), in_value);
        io_pSet->PopStateFlags(IPropertySet::State_CreateOnDemand);
    };
    set(project.Get(), "EventActionNamePosition", za::Variant(std::int16_t(1)));
    set(project.Get(), "EventNameModifyCase", za::Variant(true));
    set(user.Get(), "EventNameCaseType", za::Variant(std::int16_t(1)));
    uptest::TestPrefsProjects projects;
    projects.m_pProjectObject = project.Get();
    projects.m_pSettings = user.Get();
    EXPECT_TRUE(EditorPreferences::IsEventActionNameSuffix());
    EXPECT_TRUE(EditorPreferences::IsModifyEventNameCase());
    EXPECT_TRUE(EditorPreferences::IsEventNameCaseAllLower());

    set(user.Get(), "EventCreationSettingsOverride", za::Variant(true));
    EXPECT_TRUE(EditorPreferences::IsEventActionNamePrefix());
    EXPECT_FALSE(EditorPreferences::IsModifyEventNameCase());
    EXPECT_TRUE(EditorPreferences::IsEventNameCaseAllUpper());
}

TEST_F(PreferenceAccessors, PerformanceGraphRecordsByName)
{
    CSmartPtr<PlainPropertySet<1>> settings;
    settings.Attach(new PlainPropertySet<1>());
    uptest::TestPrefsProjects projects;
    projects.m_pSettings = settings.Get();
    CSmartPtr<IZObject> platform = Create(ZObjectType_Platform, L"Windows");
    projects.m_platform = platform->GetGuid();

    auto record = [](const char* in_szName, std::uint8_t in_tail) {
        std::vector<std::uint8_t> bytes(gp::ObservableSetting::kSize, 0);
        for (std::size_t i = 0; in_szName[i]; ++i)
            bytes[2 * i] = static_cast<std::uint8_t>(in_szName[i]);
        bytes.back() = in_tail;
        return bytes;
    };
    std::vector<std::uint8_t> value = record("CPU", 1);
    for (const auto& more : {record("Voices", 2), record("CPU", 3)})
        value.insert(value.end(), more.begin(), more.end());
    m_pPrefs->SetBinary(UserPrefNames::k_szPerformanceGraphSection, L"ObservableSettings4", value.data(),
                        static_cast<std::uint32_t>(value.size()));
    EXPECT_TRUE(settings->HasProperty(ROString("Game Profiling\\Performance\\Graph\\Windows\\x64_ObservableSettings4")));

    std::map<CStdStr<wchar_t>, gp::ObservableSetting> graph;
    graph[L"Kept"] = {};
    gp::GetPerformanceGraphSettings(graph);
    ASSERT_EQ(graph.size(), 3u);
    EXPECT_EQ(graph[L"CPU"].graphData[31], 3) << "a later record of the same name wins";
    EXPECT_EQ(Utf8(graph[L"Voices"].GetName()), "Voices");
    std::uint8_t back[gp::ObservableSetting::kSize];
    graph[L"Voices"].ToBytes(back);
    EXPECT_EQ(std::vector<std::uint8_t>(back, back + sizeof(back)), record("Voices", 2));

    value.push_back(0); // 289 bytes past the last whole record
    m_pPrefs->SetBinary(UserPrefNames::k_szPerformanceGraphSection, L"ObservableSettings4", value.data(),
                        static_cast<std::uint32_t>(value.size()));
    std::map<CStdStr<wchar_t>, gp::ObservableSetting> none;
    gp::GetPerformanceGraphSettings(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(PreferenceAccessors, ThreeDSettingsReadWithTheirTypes)
{
    m_pPrefs->SetString(k_sz3D, L"ShowGameObjectName", L"VT_BOOL:True");
    m_pPrefs->SetString(k_sz3D, L"ShowGrid", L"VT_INT:0");
    m_pPrefs->SetString(k_sz3D, L"GridSize", L"VT_R4:abc");
    m_pPrefs->SetString(k_sz3D, L"CameraSpeed", L"VT_R4:2.500000");
    m_pPrefs->SetString(k_sz3D, L"FloorPlane", L"VT_INT:2");
    m_pPrefs->SetString(k_sz3D, L"InvertMouse", L"VT_BOOL:true");
    m_pPrefs->SetString(k_sz3D, L"Unknown", L"VT_BOOL:true");

    gp::Settings3D settings;
    gp::Get3DSettings(settings);
    EXPECT_EQ(settings.size(), 33u) << "every setting, and the unknown key under id 32";
    EXPECT_FALSE(settings[gp::ShowGameObjectName].m_value.ui1) << "the comparison is exact";
    EXPECT_EQ(settings[gp::ShowGrid].m_vt, za::VT_BOOL);
    EXPECT_TRUE(settings[gp::ShowGrid].m_value.ui1) << "another type gives the default";
    EXPECT_EQ(settings[gp::GridSize].m_value.r4, 50.0f);
    EXPECT_EQ(settings[gp::CameraSpeed].m_value.r4, 2.5f);
    EXPECT_EQ(settings[gp::FloorPlane].m_value.i4, 2);
    EXPECT_TRUE(settings[gp::InvertMouse].m_value.ui1);
    EXPECT_EQ(settings[gp::ShowVisibleEdges].m_value.r4, -1.0f);

    m_changes.clear();
    gp::Settings3D toWrite{{gp::ShowGrid, za::Variant(false)}, {gp::GridUnits, za::Variant(12.5f)},
                           {gp::FloorPlane, za::Variant(std::int32_t(-1))}};
    gp::Set3DSettings(toWrite);
    EXPECT_EQ(Utf8(m_pPrefs->GetString(k_sz3D, L"ShowGrid", L"")), "VT_BOOL:false");
    EXPECT_EQ(Utf8(m_pPrefs->GetString(k_sz3D, L"GridUnits", L"")), "VT_R4:12.500000");
    EXPECT_EQ(Utf8(m_pPrefs->GetString(k_sz3D, L"FloorPlane", L"")), "VT_INT:-1");
    EXPECT_EQ(m_changes.back(), "Game Profiling\\GameObject|3DGameObjectViewSettings.2");
    EXPECT_EQ(m_changes.size(), 4u);

    m_changes.clear();
    gp::Set3DSettings({});
    std::vector<CStdStr<wchar_t>> keys;
    EXPECT_FALSE(m_pPrefs->GetKeys(k_sz3D, keys)) << "every stored value removed";
    EXPECT_EQ(m_changes, std::vector<std::string>{"Game Profiling\\GameObject|3DGameObjectViewSettings.2"});
    EXPECT_EQ(gp::GetSetting3DDefaultValue(gp::Setting3DCount).m_vt, za::VT_BOOL);
    EXPECT_EQ(Utf8(gp::GetSetting3DStoredName(gp::WorldScaling)), "WorldScalling");
}

TEST_F(PreferenceAccessors, ThreeDEditingPropertyIsAFloatWithItsRange)
{
    CSmartPtr<CProp> prop;
    prop.Attach(new CProp());
    gp::InitPropForSetting3D(gp::GridSize, prop.Get());
    EXPECT_TRUE(prop->IsType(za::VT_R4));
    EXPECT_EQ(prop->Data(false).m_value.r4, 0.0f);
    EXPECT_EQ(prop->AttrPtr(ROString("Max"))->Data(false).m_value.i4, 5000);
    EXPECT_EQ(prop->AttrPtr(ROString("Default"))->Data(false).m_value.r4, 50.0f);

    CSmartPtr<CProp> speed;
    speed.Attach(new CProp());
    *speed = za::Variant(std::int32_t(3));
    gp::InitPropForSetting3D(gp::CameraSpeed, speed.Get());
    EXPECT_TRUE(speed->IsType(za::VT_R4));
    EXPECT_EQ(speed->Data(false).m_value.r4, 3.0f);
    EXPECT_EQ(speed->AttrPtr(ROString("SliderType"))->Data(false).m_value.i4, 7);
    EXPECT_EQ(speed->AttrPtr(ROString("Min"))->Data(false).m_value.r8, 0.01);
}

TEST_F(PreferenceAccessors, LoudnessMeterValuesKeepTheirTypes)
{
    const za::Variant scale = LoudnessMeterUserPref::GetValue(ROString("Scale"));
    EXPECT_EQ(scale.m_vt, za::VT_UI4);
    EXPECT_EQ(scale.m_value.ui4, 1u);
    EXPECT_EQ(LoudnessMeterUserPref::GetValue(ROString("LoudnessTarget")).m_value.r8, -23.0);
    EXPECT_EQ(LoudnessMeterUserPref::GetValue(ROString("Nope")).m_vt, za::VT_EMPTY);
    EXPECT_EQ(LoudnessMeterUserPref::GetDefaultValue(ROString("Nope")).m_vt, za::VT_EMPTY);

    LoudnessMeterUserPref::SetValue(ROString("Scale"), za::Variant(std::uint32_t(3)));
    LoudnessMeterUserPref::SetValue(ROString("LoudnessTarget"), za::Variant(-16.0));
    LoudnessMeterUserPref::SetValue(ROString("Unit"), za::Variant(std::int32_t(1)));
    EXPECT_EQ(LoudnessMeterUserPref::GetValue(ROString("Scale")).m_value.ui4, 3u);
    EXPECT_EQ(LoudnessMeterUserPref::GetValue(ROString("LoudnessTarget")).m_value.r8, -16.0);
    EXPECT_FALSE(m_pPrefs->Exists(L"LoudnessMeterUserPref", L"Unit")) << "other types are ignored";
    EXPECT_EQ(SoundEngineUserPrefs::GetDefaultChannelMask(), 0u);
}
} // namespace
