#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fs/FileNameConstants.h"
#include "base/fs/NativePath.h"
#include "base/tests/common/TempDir.h"
#include "common/ListTestDoubles.h"
#include "common/DocumentFileHelpers.h"
#include "common/PersistTestDoubles.h"
#include "common/PluginTestDoubles.h"
#include "core/objects/project/ZUserPreferences.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/PerUserFiles.h"
#include "persist/handlers/UserPreferencesPersistHandler.h"
#include "persist/handlers/UserProjectSettingsPersistHandler.h"

namespace
{
GUID SettingsGuid(const char* in_szText)
{
    return StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(in_szText));
}

const char* const kWorkUnitA = "{0000000A-0000-0000-0000-000000000001}";
const char* const kWorkUnitB = "{0000000B-0000-0000-0000-000000000002}";

// The real settings and preferences objects, with the handlers of their lists.
class UserSettingsTest : public ltest::ListHandlersTest
{
protected:
    UserSettingsTest()
    {
        m_pSettingsHandler = &m_scope.Add(new UserProjectSettingsPersistHandler());
        m_pPreferencesHandler = &m_scope.Add(new UserPreferencesPersistHandler());
        m_scope.Add(new htest::ThingPersistHandler("PluginInnerObject", {L"Comment"}));
        m_scope.AddFactory(L"PluginInnerObject", &m_innerObjects);
        m_scope.AddFactory(L"UserProjectSettings", &m_realObjects);
        m_scope.AddFactory(L"UserPreferences", &m_realObjects);
        m_settings = Make(ZObjectType_UserProjectSettings, L"{5E771465-0000-0000-0000-000000000001}");
        m_preferences = Make(ZObjectType_UserPreferences, L"{5E771465-0000-0000-0000-000000000002}");
    }
    static CSmartPtr<IZObject> Make(ZObjectType in_type, const wchar_t* in_szGuid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(ZObjectFactory::CreateObject(in_type, 0));
        object->SetGuid(StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(in_szGuid)));
        object->SetName(L"bob");
        return object;
    }
    IZUserProjectSettings& Settings() { return *dynamic_cast<IZUserProjectSettings*>(m_settings.Get()); }
    static std::vector<GUID> Disabled(IZObject* in_pSettings)
    {
        std::vector<GUID> disabled;
        dynamic_cast<IZUserProjectSettings*>(in_pSettings)->GetDisabledWorkUnits(disabled);
        return disabled;
    }
    std::string Save(IPersistHandler& in_handler, IZObject* in_pObject)
    {
        PersistResult result = PersistResult::Failed;
        std::string text = SaveWith(in_handler, in_pObject, result);
        EXPECT_EQ(PersistResult::Ok, result) << text;
        return text;
    }

    ZObjectFactory m_realObjects;
    itest::InnerFactoryForLists m_innerObjects;
    IPersistHandler* m_pSettingsHandler = nullptr;
    IPersistHandler* m_pPreferencesHandler = nullptr;
    CSmartPtr<IZObject> m_settings;
    CSmartPtr<IZObject> m_preferences;
};
} // namespace

TEST_F(UserSettingsTest, SettingsWithNothingSetHaveOnlyTheCommonFormAndTheirProperties)
{
    const std::string text = Save(*m_pSettingsHandler, m_settings.Get());
    EXPECT_EQ(0u, text.find("<UserProjectSettings Name=\"bob\" ID=\"{5E771465-0000-0000-0000-000000000001}\""))
        << text;
    for (const char* szAbsent :
         {"DefaultOutputBus", "DefaultMotionBus", "DisabledWorkUnitList", "DefaultConversion", "PluginInnerObjectList"})
        EXPECT_EQ(std::string::npos, text.find(szAbsent)) << szAbsent << "\n" << text;
}

TEST_F(UserSettingsTest, DisabledWorkUnitsAreWrittenNamelessAndLoadingDisablesExactlyThose)
{
    Settings().SetWorkUnitEnabled(SettingsGuid(kWorkUnitB), false);
    Settings().SetWorkUnitEnabled(SettingsGuid(kWorkUnitA), false);
    const std::string text = Save(*m_pSettingsHandler, m_settings.Get());
    EXPECT_NE(std::string::npos, text.find(std::string("<DisabledWorkUnitList>\n\t\t<WorkUnit Name=\"\" ID=\"") +
                                           kWorkUnitA + "\"/>\n\t\t<WorkUnit Name=\"\" ID=\"" + kWorkUnitB +
                                           "\"/>\n\t</DisabledWorkUnitList>"))
        << text;

    // Names are not looked at; the motion bus is skipped with its content; an empty list and a
    // stray element inside the list add nothing and lose nothing after them.
    CSmartPtr<IZObject> loaded = Make(ZObjectType_UserProjectSettings, L"{5E771465-0000-0000-0000-000000000003}");
    htest::MemoryDocument doc(std::string("<UserProjectSettings Name=\"bob\" ID=\"{5E771465-0000-0000-0000-000000000004}\">"
                                          "<DefaultOutputBus Name=\"Music\" ID=\"{00000000-0000-0000-0000-0000000000B1}\"/>"
                                          "<DefaultMotionBus Name=\"M\" ID=\"\"><X/></DefaultMotionBus>"
                                          "<DisabledWorkUnitList/>"
                                          "<DisabledWorkUnitList><WorkUnit Name=\"whatever\" ID=\"") +
                              kWorkUnitB + "\"/><WorkUnit ID=\"" + kWorkUnitA +
                              "\"/><Stray><WorkUnit ID=\"{00000000-0000-0000-0000-0000000000FF}\"/></Stray>"
                              "<WorkUnit ID=\"{00000000-0000-0000-0000-0000000000FE}\"/></DisabledWorkUnitList>"
                              "<DefaultConversion Name=\"Vorbis\" ID=\"{00000000-0000-0000-0000-0000000000C1}\"/>"
                              "</UserProjectSettings>");
    ASSERT_EQ(PersistResult::Ok, m_pSettingsHandler->Load(loaded.Get(), &doc));
    EXPECT_EQ((std::vector<GUID>{SettingsGuid(kWorkUnitA), SettingsGuid(kWorkUnitB)}), Disabled(loaded.Get()));
    auto& settings = *dynamic_cast<IZUserProjectSettings*>(loaded.Get());
    GUID bus{};
    CStdStr<wchar_t> busName;
    ASSERT_TRUE(settings.GetDefaultBus(bus, busName));
    EXPECT_EQ(SettingsGuid("{00000000-0000-0000-0000-0000000000B1}"), bus);
    EXPECT_EQ(L"Music", std::wstring(busName.c_str()));
    ASSERT_TRUE(settings.GetDefaultConversion());
    EXPECT_EQ(L"Vorbis", std::wstring(settings.GetDefaultConversion()->GetTargetName().c_str()));
    EXPECT_EQ(0u, loaded->GetStateFlags() & (IPropertySet::State_CreateOnDemand | IPropertySet::State_Loading));
}

TEST_F(UserSettingsTest, ADefaultConversionWhoseTargetIsMissingIsStillWritten)
{
    Settings().SetDefaultConversion(SettingsGuid("{00000000-0000-0000-0000-0000000000C1}"), L"Vorbis");
    ASSERT_FALSE(Settings().GetDefaultConversion()->IsResolved());
    Settings().SetDefaultBus(SettingsGuid("{00000000-0000-0000-0000-0000000000B1}"), L"Music");
    const std::string text = Save(*m_pSettingsHandler, m_settings.Get());
    EXPECT_NE(std::string::npos,
              text.find("<DefaultOutputBus Name=\"Music\" ID=\"{00000000-0000-0000-0000-0000000000B1}\"/>\n\t"
                        "<DefaultConversion Name=\"Vorbis\" ID=\"{00000000-0000-0000-0000-0000000000C1}\"/>"))
        << text;
}

TEST_F(UserSettingsTest, TheSettingsOwnElementsNeedUserProjectSettings)
{
    CSmartPtr<htest::Thing> thing = htest::MakeThing(L"UserProjectSettings");
    htest::MemoryDocument doc("<UserProjectSettings Name=\"x\" ID=\"\"><DisabledWorkUnitList/></UserProjectSettings>");
    EXPECT_EQ(PersistResult::InvalidObject, m_pSettingsHandler->Load(thing.Get(), &doc));
    PersistResult result = PersistResult::Ok;
    SaveWith(*m_pSettingsHandler, thing.Get(), result);
    EXPECT_EQ(PersistResult::InvalidObject, result);
}

TEST_F(UserSettingsTest, PreferencesWriteOnlyTheirPropertiesButLoadInnerObjects)
{
    const std::string text = Save(*m_pPreferencesHandler, m_preferences.Get());
    EXPECT_EQ(0u, text.find("<UserPreferences Name=\"bob\" ID=\"{5E771465-0000-0000-0000-000000000002}\"")) << text;
    EXPECT_EQ(std::string::npos, text.find("PluginInnerObjectList")) << text;

    htest::MemoryDocument doc("<UserPreferences Name=\"bob\" ID=\"{5E771465-0000-0000-0000-000000000005}\"><PluginInnerObjectList>"
                              "<List Name=\"Presets\"><PluginInnerObject Name=\"p1\" ID=\"{5E771465-0000-0000-0000-0000000000A1}\"/>"
                              "<PluginInnerObject Name=\"p2\" ID=\"{5E771465-0000-0000-0000-0000000000A2}\"/></List>"
                              "</PluginInnerObjectList></UserPreferences>");
    ASSERT_EQ(PersistResult::Ok, m_pPreferencesHandler->Load(m_preferences.Get(), &doc));
    auto* pStore = dynamic_cast<IPluginHostObjectStore*>(m_preferences.Get());
    ASSERT_NE(nullptr, pStore);
    EXPECT_EQ(2u, pStore->CountObjects(ROString("Presets")));
}

TEST_F(UserSettingsTest, SettingsAndPreferencesDocumentsSaveLoadAndSaveAgainUnchanged)
{
    zatest::TempDir dir;
    const za::Path settingsPath =
        PerUserFiles::GetPerUserFilePath(ptest::WinPath(dir.Sub("Game.zproj")), L"bob", DVFileExtensions::k_csSettings);
    ASSERT_EQ(L"Game.bob.zsettings", std::wstring(settingsPath.GetFileName().c_str()));
    std::string settingsFile;
    za::NativePath::ToNativeText(settingsPath.c_str(), settingsFile);
    const std::string preferencesFile = dir.Sub("Zorrin.zsettings");

    Settings().SetDefaultBus(SettingsGuid("{00000000-0000-0000-0000-0000000000B1}"), L"Music");
    Settings().SetDefaultConversion(SettingsGuid("{00000000-0000-0000-0000-0000000000C1}"), L"Vorbis");
    Settings().SetWorkUnitEnabled(SettingsGuid(kWorkUnitA), false);
    Settings().SetWorkUnitEnabled(SettingsGuid(kWorkUnitB), false);
    DocumentInfo settingsInfo;
    settingsInfo.Type = Persist::DocumentType_UserProjectSettings;
    settingsInfo.ID = m_settings->GetGuid();
    DocumentInfo preferencesInfo;
    preferencesInfo.Type = Persist::DocumentType_UserPreferences;

    auto roundTrip = [&](const std::string& in_file, const DocumentInfo& in_info, IZObject* in_pObject, bool in_bLegacy)
    {
        ptest::WriteDocument(in_file, in_info, "Settings", in_pObject, in_bLegacy);
        const std::string first = ptest::ReadFile(in_file);
        ElementGroups groups = ptest::ReadDocument(in_file, !in_bLegacy);
        ASSERT_EQ(1u, groups.size());
        ASSERT_EQ(1u, groups[0].objects.size());
        ptest::WriteDocument(in_file, in_info, "Settings", groups[0].objects[0].Get(), in_bLegacy);
        EXPECT_EQ(first, ptest::ReadFile(in_file));
    };
    roundTrip(settingsFile, settingsInfo, m_settings.Get(), false);
    const std::string settingsText = ptest::ReadFile(settingsFile);
    EXPECT_NE(std::string::npos, settingsText.find("Type=\"UserProjectSettings\"")) << settingsText;
    EXPECT_NE(std::string::npos, settingsText.find("<DisabledWorkUnitList>")) << settingsText;

    roundTrip(preferencesFile, preferencesInfo, m_preferences.Get(), true);
    const std::string preferencesText = ptest::ReadFile(preferencesFile);
    EXPECT_NE(std::string::npos, preferencesText.find("Type=\"UserPreferences\"")) << preferencesText;
    EXPECT_NE(std::string::npos, preferencesText.find("SchemaVersion=\"72\"")) << preferencesText;
}
