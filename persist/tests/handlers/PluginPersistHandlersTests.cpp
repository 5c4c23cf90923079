// The plug-in object elements (identity attributes, "PluginData" with and without the plug-in
// installed, the source plug-in's language), the conversion settings' per-platform plug-ins and
// the plug-in media source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/MediaIdTestDoubles.h"
#include "common/ObjectHandlerTestSupport.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objects/conversion/IZConversionSettings.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/objects/plugins/IZPluginMediaSource.h"
#include "core/project/ProjectPlatformAnswers.h"
#include "core/project/ProjectPlatforms.h"
#include "core/tests/common/PluginBridgeDoubles.h"
#include "persist/handlers/AudioDevicePersistHandler.h"
#include "persist/handlers/ConversionPersistHandler.h"
#include "persist/handlers/ConversionPluginPersistHandler.h"
#include "persist/handlers/EffectPersistHandler.h"
#include "persist/handlers/PluginInnerObjectPersistHandler.h"
#include "persist/handlers/PluginMediaSourcePersistHandler.h"
#include "persist/handlers/SourcePluginPersistHandler.h"
#include "persist/handlers/StateInfoPersistHandler.h"

namespace
{
const char* const kPluginObjectId = "{0000F000-0000-0000-0000-000000000000}";

// The plug-in object classes and their handlers.
class PluginHandlersTest : public otest::ObjectHandlersTest
{
protected:
    PluginHandlersTest()
    {
        UseClasses({L"Effect", L"AudioDevice", L"SourcePlugin", L"PluginInnerObject", L"ConversionPlugin",
                    L"Conversion", L"PluginMediaSource"});
        m_scope.Add(new EffectPersistHandler());
        m_scope.Add(new AudioDevicePersistHandler());
        m_scope.Add(new SourcePluginPersistHandler());
        m_scope.Add(new PluginInnerObjectPersistHandler());
        m_scope.Add(new ConversionPluginPersistHandler());
        m_scope.Add(new ConversionPersistHandler());
        m_scope.Add(new PluginMediaSourcePersistHandler());
        m_scope.Add(new StateInfoPersistHandler());
    }
    // An element of that name with the common attributes, the given ones and the content.
    static std::string Element(const std::string& in_name, const std::string& in_attributes,
                               const std::string& in_content = {})
    {
        return "<" + in_name + " Name=\"P\" ID=\"" + kPluginObjectId + "\" " + in_attributes + ">" + in_content +
               "</" + in_name + ">";
    }
    static std::uint32_t IdentityOf(IPersistable* in_pObject)
    {
        if (auto* pObject = dynamic_cast<IZObject*>(in_pObject); pObject && pObject->GetPlugin())
            return pObject->GetPlugin()->GetClassID();
        if (auto* pInner = dynamic_cast<IZPluginInnerObject*>(in_pObject))
            return pInner->GetClassID();
        if (auto* pConversion = dynamic_cast<IZConversionPlugin*>(in_pObject))
            return static_cast<std::uint32_t>(pConversion->GetPluginID());
        return 0;
    }
    // As ExpectStable, for an object that keeps its GUIDs registered while it is held: the
    // loaded object is deleted and released before the saved text is read again.
    std::string ExpectStableReleased(const char* in_szHandler, CSmartPtr<IPersistable>& io_loaded)
    {
        const std::string saved = Save(in_szHandler, io_loaded.Get());
        EXPECT_EQ("", otest::SchemaRefusal(saved)) << saved;
        Delete(io_loaded.Get());
        io_loaded = nullptr;
        const CSmartPtr<IPersistable> again = Load(in_szHandler, saved);
        EXPECT_TRUE(again);
        if (again)
        {
            EXPECT_EQ(saved, Save(in_szHandler, again.Get()));
            Delete(again.Get());
        }
        return saved;
    }
    static void Delete(IPersistable* in_pObject)
    {
        if (auto* pObject = dynamic_cast<IZObject*>(in_pObject))
            pObject->Delete();
    }

    idtest::MediaIdManagerDouble m_ids;
    // The platforms of the project, as the project manager answers them while a project is open.
    KernelSeam<IProjectPlatforms>::Scoped m_platforms{ProjectPlatformAnswers::Instance()};
};
} // namespace

TEST_F(PluginHandlersTest, IdentityAttributesAreReadStrictlyAndComposedWithoutMasking)
{
    const struct
    {
        const char* element;
        const char* attributes;
        std::uint32_t identity; // 0: the load fails
        const char* written;
    } cases[] = {
        {"Effect", "CompanyID=\"12abc\" PluginID=\"0\"", 0xC3, "CompanyID=\"12\" PluginID=\"0\" PluginType=\"3\""},
        {"Effect", "CompanyID=\"4096\" PluginID=\"0\" PluginType=\"3\"", 0x10003,
         "CompanyID=\"0\" PluginID=\"1\" PluginType=\"3\""},
        {"Effect", "CompanyID=\"64\" PluginID=\"7\" PluginType=\"x\"", 0x70403, "PluginType=\"3\""},
        {"AudioDevice", "CompanyID=\"64\" PluginID=\"8\" PluginType=\"7\"", 0x80407, "PluginType=\"7\""},
        {"AudioDevice", "CompanyID=\"64\" PluginID=\"8\"", 0x80403, "PluginType=\"3\""},
        {"SourcePlugin", "CompanyID=\"64\" PluginID=\"9\" PluginType=\"7\"", 0x90402, "PluginID=\"9\">"},
        {"PluginInnerObject", "CompanyID=\"64\" PluginID=\"5\" PluginType=\"7\"", 0x50400, "PluginID=\"5\"/>"},
        {"ConversionPlugin", "CompanyID=\"0\" PluginID=\"4\"", 0x40001, "CompanyID=\"0\" PluginID=\"4\"/>"},
        {"Effect", "CompanyID=\"\" PluginID=\"7\"", 0, nullptr},
        {"Effect", "PluginID=\"7\"", 0, nullptr},
        {"Effect", "CompanyID=\"+1\" PluginID=\"7\"", 0, nullptr},
        {"SourcePlugin", "CompanyID=\" 1\" PluginID=\"7\"", 0, nullptr},
        {"AudioDevice", "CompanyID=\"4294967296\" PluginID=\"7\"", 0, nullptr},
        {"PluginInnerObject", "CompanyID=\"1\" PluginID=\"x\"", 0, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.element) + " " + c.attributes);
        const std::string xml = Element(c.element, std::string("PluginName=\"Old Echo\" ") + c.attributes);
        int errors = 0;
        const CSmartPtr<IPersistable> loaded =
            Load(c.element, xml, c.identity ? PersistResult::Ok : PersistResult::XmlError, &errors);
        if (c.identity == 0)
        {
            EXPECT_EQ(1, errors);
            continue;
        }
        ASSERT_TRUE(loaded);
        EXPECT_EQ(c.identity, IdentityOf(loaded.Get()));
        const std::string saved = Save(c.element, loaded.Get());
        EXPECT_NE(std::string::npos, saved.find(std::string("PluginName=\"Old Echo\" "))) << saved;
        EXPECT_NE(std::string::npos, saved.find(c.written)) << saved;
        Delete(loaded.Get());
    }
}

TEST_F(PluginHandlersTest, AnUnreadableIdIsReportedWithThePluginName)
{
    htest::MemoryDocument doc(Element("Effect", "PluginName=\"Delay\" CompanyID=\"1\""));
    CSmartPtr<IPersistable> loaded;
    EXPECT_EQ(PersistResult::XmlError, PersistXml::CreateAndLoad(Handler("Effect"), &doc, 0, loaded));
    EXPECT_EQ(PersistResult::XmlError, doc.m_error.code);
    EXPECT_EQ(CStdStr<wchar_t>(L"Delay"), doc.m_error.message);
    EXPECT_EQ(1, doc.m_error.line);
}

TEST_F(PluginHandlersTest, AConversionPluginWithoutReadableIdsHoldsNoPluginAndWritesNoIds)
{
    for (const char* attributes : {"", "CompanyID=\"1\"", "CompanyID=\"x\" PluginID=\"4\""})
    {
        SCOPED_TRACE(attributes);
        const CSmartPtr<IPersistable> loaded =
            Load("ConversionPlugin", Element("ConversionPlugin", std::string("PluginName=\"Vorbis\" ") + attributes));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(0xFFFFFFFFu, IdentityOf(loaded.Get())) << "not the unmasked 0xFFFEFFF1";
        const std::string saved = Save("ConversionPlugin", loaded.Get());
        EXPECT_EQ(std::string::npos, saved.find("PluginID")) << saved;
        Delete(loaded.Get());
        // What was written reads back as no plug-in again.
        const CSmartPtr<IPersistable> again = Load("ConversionPlugin", saved);
        EXPECT_EQ(0xFFFFFFFFu, IdentityOf(again.Get()));
        Delete(again.Get());
    }
}

TEST_F(PluginHandlersTest, WithoutThePluginEveryTopLevelNodeOfItsDataComesBack)
{
    const std::string data = "<PluginData>\n\t<Band Freq=\"100\"/>\n\t<Band Freq=\"200\">text &amp; more<Gain Db=\"-3\"/>"
                             "</Band>\n\tloose text\n</PluginData>\n";
    const CSmartPtr<IPersistable> loaded = Load(
        "Effect", Element("Effect", "PluginName=\"Old Echo\" CompanyID=\"64\" PluginID=\"99\" PluginType=\"3\"", data));
    ASSERT_TRUE(loaded);
    EXPECT_NE(m_log.m_entries.end(), std::find_if(m_log.m_entries.begin(), m_log.m_entries.end(), [](const std::string& e) {
                  return e.rfind("EffectPluginNotInstalled", 0) == 0;
              }));
    auto* pEffect = dynamic_cast<IZObject*>(loaded.Get());
    const std::string saved = ExpectStable("Effect", pEffect);
    EXPECT_NE(std::string::npos, saved.find("\t" + data)) << saved;
    EXPECT_NE(std::string::npos, saved.find("PluginName=\"Old Echo\" CompanyID=\"64\" PluginID=\"99\" PluginType=\"3\""))
        << saved;
}

TEST_F(PluginHandlersTest, PluginDataNeverSubstitutesEntitiesFromFiles)
{
    zatest::TempDir dir;
    const std::string secret = dir.Sub("secret.txt");
    ptest::WriteFile(secret, "SECRET");
    const CSmartPtr<IPersistable> loaded =
        Load("Effect", "<!DOCTYPE Effect [<!ENTITY ext SYSTEM \"file://" + secret + "\">]>" +
                           Element("Effect", "CompanyID=\"64\" PluginID=\"99\"", "<PluginData><A>&ext;</A></PluginData>"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(std::string::npos, Save("Effect", loaded.Get()).find("SECRET"));
    Delete(loaded.Get());
}

TEST_F(PluginHandlersTest, EmptyOrAbsentPluginDataWritesNone)
{
    for (const char* content : {"", "<PluginData/>", "<PluginData></PluginData>"})
    {
        SCOPED_TRACE(content);
        const CSmartPtr<IPersistable> loaded =
            Load("Effect", Element("Effect", "CompanyID=\"64\" PluginID=\"99\"", content));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(std::string::npos, Save("Effect", loaded.Get()).find("PluginData"));
        Delete(loaded.Get());
    }
}

TEST_F(PluginHandlersTest, AnInstalledPluginReadsFromItsFirstNodeAndWritesInsideItsElement)
{
    pltest::TestPluginRegistry registry;
    registry.Write("Plugins/Fx.xml", R"(<PluginModule><EffectPlugin Name="Echo" CompanyID="64" PluginID="7"/></PluginModule>)");
    registry.Start();
    const CSmartPtr<IPersistable> loaded =
        Load("Effect", Element("Effect", "PluginName=\"Echo\" CompanyID=\"64\" PluginID=\"7\"",
                               "<Comment>c</Comment><PluginData>\n\t<Settings Mode=\"wet\"/>\n\t<More/>\n</PluginData>"));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(m_log.m_entries.empty());
    const std::vector<std::string>& calls = registry.m_script->calls;
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "Load wet"));

    const std::string saved = ExpectStable("Effect", dynamic_cast<IZObject*>(loaded.Get()));
    // Below "PluginData" the block carries only its own indentation.
    EXPECT_NE(std::string::npos, saved.find("<Comment>c</Comment>\n\t<PluginData>\n\t<Recorded/>\n</PluginData>\n"))
        << saved;

    registry.m_script->calls.clear();
    const CSmartPtr<IPersistable> empty =
        Load("Effect", Element("Effect", "CompanyID=\"64\" PluginID=\"7\"", "<PluginData/>"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(calls.end(), std::find_if(calls.begin(), calls.end(), [](const std::string& in_call) {
                  return in_call.rfind("Load", 0) == 0;
              })) << "an empty element hands nothing to the plug-in";
    Delete(empty.Get());
}

TEST_F(PluginHandlersTest, ASourcePluginWithAnEmptyLanguageLoadsAndKeepsItsOwn)
{
    for (const char* language : {"<Language/>", "<Language></Language>"})
    {
        SCOPED_TRACE(language);
        const CSmartPtr<IPersistable> loaded =
            Load("SourcePlugin", Element("SourcePlugin", "CompanyID=\"64\" PluginID=\"9\"", language));
        ASSERT_TRUE(loaded);
        Delete(loaded.Get());
    }
    const CSmartPtr<IPersistable> loaded = Load(
        "SourcePlugin", Element("SourcePlugin", "CompanyID=\"64\" PluginID=\"9\"", "<Language>SFX</Language>"));
    ASSERT_TRUE(loaded);
    const std::string saved = ExpectStable("SourcePlugin", dynamic_cast<IZObject*>(loaded.Get()));
    EXPECT_NE(std::string::npos, saved.find("<Language>SFX</Language>")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("PluginType")) << saved;
}

namespace
{
const char* const kConversionId = "{0000C100-0000-0000-0000-000000000000}";

std::string ConversionInfo(const char* in_szPlatform, std::uint32_t in_uGuid, const char* in_szName)
{
    const std::string platform = in_szPlatform ? std::string(" Platform=\"") + in_szPlatform + "\"" : std::string();
    char guid[64];
    std::snprintf(guid, sizeof(guid), "{%08X-0000-0000-0000-000000000000}", in_uGuid);
    return "<ConversionPluginInfo" + platform + "><ConversionPlugin Name=\"" + in_szName + "\" ID=\"" + guid +
           "\" PluginName=\"" + in_szName + "\" CompanyID=\"0\" PluginID=\"4\"/></ConversionPluginInfo>";
}

std::string ConversionXml(const std::string& in_entries)
{
    return std::string("<Conversion Name=\"Conv\" ID=\"") + kConversionId + "\" ShortID=\"100\"><ConversionPluginInfoList>" +
           in_entries + "</ConversionPluginInfoList></Conversion>";
}
} // namespace

TEST_F(PluginHandlersTest, ConversionPlatformNamesFindTheirPlatformsAndBasePlatformsGiveEachItsOwnPlugin)
{
    CSmartPtr<IPersistable> loaded = Load(
        "Conversion", ConversionXml(ConversionInfo("windows", 0xC201, "ForWindows") +
                                    ConversionInfo("PS5", 0xC202, "ForPS5") + ConversionInfo("LINKED", 0xC203, "Lost1") +
                                    ConversionInfo("NotApplicable", 0xC204, "Lost2") +
                                    ConversionInfo("Nowhere", 0xC205, "Lost3")));
    auto* pConversion = dynamic_cast<IZConversionSettings*>(loaded.Get());
    ASSERT_NE(nullptr, pConversion);
    const auto plugin = [&](const GUID& in_platform) {
        const CSmartPtr<IZConversionPlugin> p = pConversion->GetConversionPlugin(in_platform);
        return p ? htest::Narrow(p->GetName()) : std::string("none");
    };
    EXPECT_EQ("ForWindows", plugin(m_windows)) << "platform names match ignoring case";
    EXPECT_EQ("ForPS5", plugin(m_left));
    EXPECT_EQ("ForPS5", plugin(m_right));
    EXPECT_NE(pConversion->GetConversionPlugin(m_left).Get(), pConversion->GetConversionPlugin(m_right).Get())
        << "each platform owns its plug-in object";
    EXPECT_EQ((std::vector<std::string>{"LINKED", "NotApplicable", "Nowhere"}), m_log.m_unknown);
    EXPECT_EQ(2u, m_log.m_baseUsed.size());

    // Entries follow the GUID order of the platforms.
    std::vector<std::string> expected;
    for (const auto& [platform, entry] : pConversion->GetConversionPlugins())
        expected.push_back(htest::Narrow(Platforms::GetPlatformName(platform)));
    const std::string saved = ExpectStableReleased("Conversion", loaded);
    std::vector<std::string> written;
    for (std::size_t at = saved.find("Platform=\""); at != std::string::npos; at = saved.find("Platform=\"", at + 1))
        written.push_back(saved.substr(at + 10, saved.find('"', at + 10) - at - 10));
    EXPECT_EQ(expected, written) << saved;
    EXPECT_EQ(3u, written.size()) << saved;
}

TEST_F(PluginHandlersTest, TheSharedConversionPluginIsReadButNeverWritten)
{
    for (const char* platform : std::initializer_list<const char*>{"Linked", "", nullptr})
    {
        SCOPED_TRACE(platform ? platform : "(absent)");
        const CSmartPtr<IPersistable> loaded = Load("Conversion", ConversionXml(ConversionInfo(platform, 0xC201, "Shared")));
        auto* pConversion = dynamic_cast<IZConversionSettings*>(loaded.Get());
        ASSERT_NE(nullptr, pConversion);
        EXPECT_TRUE(m_log.m_unknown.empty());
        const std::string saved = Save("Conversion", loaded.Get());
        EXPECT_EQ(std::string::npos, saved.find("Platform=\"Linked\"")) << saved;
        EXPECT_EQ(std::string::npos, saved.find("Platform=\"\"")) << saved;
        pConversion->Delete();
    }
}

TEST_F(PluginHandlersTest, ConversionSettingsWithoutPlatformPluginsWriteAnEmptyList)
{
    auto bare = otest::MakeObject<IZConversionSettings>(ZObjectType_Conversion);
    bare->SetName(L"Conv");
    EXPECT_NE(std::string::npos, Save("Conversion", bare.Get()).find("<ConversionPluginInfoList/>"));
    const CSmartPtr<IPersistable> loaded = Load(
        "Conversion", std::string("<Conversion Name=\"Conv\" ID=\"") + kConversionId +
                          "\"><ConversionPluginInfoList/><Comment>after</Comment></Conversion>");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(CStdStr<wchar_t>(L"after"), dynamic_cast<IZObject*>(loaded.Get())->GetNotes());
    Delete(loaded.Get());
}

TEST_F(PluginHandlersTest, APlatformTheProjectNoLongerHasIsNotWritten)
{
    const CSmartPtr<IPersistable> loaded = Load(
        "Conversion", ConversionXml(ConversionInfo("Windows", 0xC201, "W") + ConversionInfo("Right", 0xC202, "R")));
    ASSERT_TRUE(loaded);
    m_project.RemovePlatform(m_right);
    const std::string saved = Save("Conversion", loaded.Get());
    EXPECT_NE(std::string::npos, saved.find("Platform=\"Windows\"")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("Name=\"R\"")) << saved;
    Delete(loaded.Get());
}

TEST_F(PluginHandlersTest, AConversionEntryOfAnotherKindOrWithoutHandlerFails)
{
    Load("Conversion",
         ConversionXml("<ConversionPluginInfo Platform=\"Windows\"><Nothing/></ConversionPluginInfo>"),
         PersistResult::UnknownElement);
    Load("Conversion",
         ConversionXml("<ConversionPluginInfo Platform=\"Windows\"><Effect Name=\"E\" "
                       "ID=\"{0000C201-0000-0000-0000-000000000000}\" CompanyID=\"1\" PluginID=\"1\"/>"
                       "</ConversionPluginInfo>"),
         PersistResult::InvalidObject);
}

namespace
{
std::string MediaSourceXml(const std::string& in_content)
{
    return std::string("<PluginMediaSource Name=\"M\" ID=\"{0000F100-0000-0000-0000-000000000000}\">") + in_content +
           "</PluginMediaSource>";
}
} // namespace

TEST_F(PluginHandlersTest, ParentPluginIdTakesLeadingDigitsAndRefusesTheRest)
{
    const struct
    {
        const char* text;
        PersistResult result;
        std::uint32_t id;
    } cases[] = {
        {"7x", PersistResult::Ok, 7},
        {"4294967295", PersistResult::Ok, 4294967295u},
        {"x7", PersistResult::Failed, 0},
        {"", PersistResult::Failed, 0},
        {"-1", PersistResult::Failed, 0},
        {"4294967296", PersistResult::Failed, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const CSmartPtr<IPersistable> loaded =
            Load("PluginMediaSource", MediaSourceXml(std::string("<ParentPluginID>") + c.text + "</ParentPluginID>"),
                 c.result);
        if (c.result != PersistResult::Ok)
            continue;
        ASSERT_TRUE(loaded);
        EXPECT_EQ(c.id, dynamic_cast<IZPluginMediaSource*>(loaded.Get())->GetLanguageID());
        Delete(loaded.Get());
    }
}

TEST_F(PluginHandlersTest, APluginMediaSourceKeepsItsParentAndMediaIdsButWritesNoComment)
{
    const CSmartPtr<IPersistable> loaded =
        Load("PluginMediaSource",
             MediaSourceXml("<Comment>dropped</Comment><ParentPluginID>459779</ParentPluginID>"
                            "<MediaIDList><MediaID ID=\"10\"/><MediaID Platform=\"Right\" ID=\"20\"/></MediaIDList>"));
    auto* pSource = dynamic_cast<IZPluginMediaSource*>(loaded.Get());
    ASSERT_NE(nullptr, pSource);
    EXPECT_EQ(10u, pSource->GetMediaId(GUID{}));
    EXPECT_EQ(20u, pSource->GetMediaId(m_right));
    pSource->SetNotes(L"a note");
    const std::string saved = ExpectStable("PluginMediaSource", pSource);
    EXPECT_EQ(std::string::npos, saved.find("Comment")) << saved;
    EXPECT_NE(std::string::npos,
              saved.find("<ParentPluginID>459779</ParentPluginID>\n\t<MediaIDList>\n\t\t<MediaID ID=\"10\"/>\n"
                         "\t\t<MediaID Platform=\"Right\" ID=\"20\"/>\n\t</MediaIDList>"))
        << saved;
}
