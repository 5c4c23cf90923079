#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/tests/common/TempDir.h"
#include "common/DocumentFileHelpers.h"
#include "common/ListTestDoubles.h"
#include "common/PersistTestDoubles.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/IZProject.h"
#include "core/repository/DefaultPropertySet.h"
#include "core/repository/DefaultValuesManager.h"
#include "persist/handlers/FolderPersistHandler.h"
#include "persist/handlers/LanguagePersistHandler.h"
#include "persist/handlers/PlaybenchSessionPersistHandler.h"
#include "persist/handlers/ProjectPersistHandler.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objects/project/IZPlaybenchSession.h"

namespace
{
// The writer's text without its line breaks and indentation.
std::string FlatProjectText(std::string in_text)
{
    std::erase_if(in_text, [](char in_char) { return in_char == '\n' || in_char == '\t'; });
    return in_text;
}

// Takes the project's platforms, curves and languages out of the repository, so that a document
// holding their GUIDs can be read again.
void ForgetProject(IZProject& io_project)
{
    std::vector<GUID> platforms;
    for (const auto& platform : io_project.GetPlatforms())
        platforms.push_back(platform->GetGuid());
    for (const GUID& platform : platforms)
        io_project.RemovePlatform(platform);
    for (int kind = 0; kind < 2; ++kind)
        for (int axis = 0; axis < 3; ++axis)
        {
            IZProject::PlatformCurveMap curves;
            io_project.GetObsOccCurveMap(kind, axis, curves);
            for (const auto& [platform, info] : curves)
                if (info.curve)
                    info.curve->Delete();
        }
    for (const auto& language : io_project.GetLanguages())
        language->Delete();
    io_project.Delete();
}

const char* const kProjectStart = "<Project Name=\"Game\" ID=\"{00000000-0000-0000-0000-0000000000F1}\">";

// Projects, languages, work units and folders are the real classes, written by their real
// handlers; the fixture's project manager serves the defaults of plug-in classes.
class ProjectHandlerTest : public ltest::ListHandlersTest
{
protected:
    ProjectHandlerTest()
    {
        m_pProjects = &m_scope.Add(new ProjectPersistHandler());
        m_scope.Add(new LanguagePersistHandler());
        m_scope.Add(new FolderPersistHandler());
        m_scope.Add(new WorkUnitPersistHandler());
        for (const wchar_t* szName : {L"Project", L"Language", L"WorkUnit", L"Folder"})
            m_scope.AddFactory(szName, &m_realObjects);
        m_project.m_pDefaults = &m_defaults;
    }

    std::string Save(IPersistable* in_pProject)
    {
        PersistResult result = PersistResult::Failed;
        std::string text = FlatProjectText(SaveWith(*m_pProjects, in_pProject, result));
        EXPECT_EQ(PersistResult::Ok, result) << text;
        return text;
    }
    CSmartPtr<IZProject> Load(const std::string& in_content, PersistResult in_expected = PersistResult::Ok)
    {
        htest::MemoryDocument doc(kProjectStart + in_content + "</Project>");
        CSmartPtr<IPersistable> loaded;
        EXPECT_EQ(in_expected, PersistXml::CreateAndLoad(*m_pProjects, &doc, 0, loaded))
            << htest::Narrow(doc.m_error.message);
        return CSmartPtr<IZProject>(dynamic_cast<IZProject*>(loaded.Get()));
    }
    static std::string Between(const std::string& in_text, const std::string& in_start, const std::string& in_end)
    {
        const std::size_t start = in_text.find(in_start);
        if (start == std::string::npos)
            return "(none)";
        const std::size_t end = in_text.find(in_end, start);
        return end == std::string::npos ? "(open)" : in_text.substr(start, end + in_end.size() - start);
    }

    ZObjectFactory m_realObjects;
    DefaultValuesManager m_defaults;
    IPersistHandler* m_pProjects = nullptr;
};

TEST_F(ProjectHandlerTest, ABareProjectWritesPlatformsAndCurvesAndLoadsWithoutAddingPlatforms)
{
    const char* const kCurves = "<EnvironmentalSettings><ObsOccCurves><Comment/></ObsOccCurves></EnvironmentalSettings>";
    CSmartPtr<IZProject> project = Load(kCurves);
    ASSERT_TRUE(project);
    EXPECT_TRUE(project->GetPlatforms().empty());
    const std::string saved = Save(project.Get());
    EXPECT_EQ(std::string(kProjectStart) +
                  "<Platforms/><EnvironmentalSettings><ObsOccCurves><Comment></Comment>" + ltest::kEmptyObsOccCurves +
                  "</ObsOccCurves></EnvironmentalSettings></Project>",
              saved);

    // An empty language list and an old output bus change nothing.
    ForgetProject(*project);
    CSmartPtr<IZProject> again =
        Load(std::string("<LanguageList/><DefaultOutputBus><Any Deep=\"1\"><x/></Any></DefaultOutputBus>") + kCurves);
    ASSERT_TRUE(again);
    EXPECT_EQ(saved, Save(again.Get()));

    // The project's lists need a project.
    CSmartPtr<IZObject> thing;
    thing.Attach(m_factory.CreatePersistable(L"Thing", 0));
    htest::MemoryDocument doc(std::string(kProjectStart) + "<MiscSettings/></Project>");
    EXPECT_EQ(PersistResult::InvalidObject, m_pProjects->Load(thing.Get(), &doc));
}

TEST_F(ProjectHandlerTest, ListsComeBackTheSameWithTheirEdgeValues)
{
    CSmartPtr<IZProject> project = Load(
        "<Platforms><Platform Name=\"Windows\" ReferencePlatform=\"Windows\" "
        "ID=\"{00000000-0000-0000-0000-0000000000E1}\"/></Platforms>"
        "<LanguageList><Language Name=\"English(US)\" ID=\"{00000000-0000-0000-0000-0000000000E2}\"/>"
        "<Language Name=\"French\" ID=\"{00000000-0000-0000-0000-0000000000E3}\"/></LanguageList>"
        "<MiscSettings><MiscSettingEntry Name=\"Odd\"><![CDATA[a<b&c]]]]><![CDATA[>d]]></MiscSettingEntry>"
        "<MiscSettingEntry Name=\"Plain\">text</MiscSettingEntry></MiscSettings>"
        "<EnvironmentalSettings><ObsOccCurves><Comment/></ObsOccCurves></EnvironmentalSettings>"
        "<LogCentralIgnoreList><IgnoreItem MessageId=\"A\"/><IgnoreItem MessageId=\"A\"/></LogCentralIgnoreList>"
        "<LogCentralSeverityOverrideList><SeverityOverride MessageId=\"B\" Severity=\"Fatal\"/>"
        "<SeverityOverride MessageId=\"C\" Severity=\"FatalError\"/></LogCentralSeverityOverrideList>"
        "<DefaultConversion Name=\"Missing\" ID=\"{00000000-0000-0000-0000-0000000000E4}\"/>");
    ASSERT_TRUE(project);

    CStdStr<wchar_t> odd;
    ASSERT_TRUE(project->GetMiscSetting(L"Odd", odd));
    EXPECT_EQ("a<b&c]]>d", htest::Narrow(odd));
    std::int32_t severity = 5;
    ASSERT_TRUE(project->GetLogCentralSeverityOverride(ROString("B"), severity));
    EXPECT_EQ(-1, severity);
    ASSERT_EQ(2u, project->GetLanguages().size());

    const std::string saved = Save(project.Get());
    EXPECT_EQ("<LanguageList><Language Name=\"English(US)\" ID=\"{00000000-0000-0000-0000-0000000000E2}\"",
              Between(saved, "<LanguageList>", "\""  "{00000000-0000-0000-0000-0000000000E2}\""));
    EXPECT_EQ("<MiscSettings><MiscSettingEntry Name=\"Odd\"><![CDATA[a<b&c]]]]><![CDATA[>d]]></MiscSettingEntry>"
              "<MiscSettingEntry Name=\"Plain\"><![CDATA[text]]></MiscSettingEntry></MiscSettings>",
              Between(saved, "<MiscSettings>", "</MiscSettings>"));
    EXPECT_EQ("<LogCentralIgnoreList><IgnoreItem MessageId=\"A\"/></LogCentralIgnoreList>",
              Between(saved, "<LogCentralIgnoreList>", "</LogCentralIgnoreList>"));
    const std::string overrides =
        Between(saved, "<LogCentralSeverityOverrideList>", "</LogCentralSeverityOverrideList>");
    EXPECT_NE(std::string::npos, overrides.find("<SeverityOverride MessageId=\"B\" Severity=\"\"/>")) << overrides;
    EXPECT_NE(std::string::npos, overrides.find("<SeverityOverride MessageId=\"C\" Severity=\"FatalError\"/>"))
        << overrides;
    // A default conversion that is not loaded keeps its setting.
    EXPECT_NE(std::string::npos,
              saved.find("<DefaultConversion Name=\"Missing\" ID=\"{00000000-0000-0000-0000-0000000000E4}\"/>"))
        << saved;

    ForgetProject(*project);
    const std::size_t start = std::string(kProjectStart).size();
    CSmartPtr<IZProject> again = Load(saved.substr(start, saved.size() - start - std::string("</Project>").size()));
    ASSERT_TRUE(again);
    EXPECT_EQ(saved, Save(again.Get()));
    ForgetProject(*again);
}

TEST_F(ProjectHandlerTest, SharedValuesSplitTheClassIdAndReadItBack)
{
    const std::uint32_t classId = (100u << 16) | (1u << 4) | 2u;
    m_defaults.SetProjectDefaults(m_defaults.CreateDefaultPropertySet(classId).Get());
    CSmartPtr<IZProject> project = Load("");
    ASSERT_TRUE(project);
    const std::string shared = Between(Save(project.Get()), "<SharedValues>", "</SharedValues>");
    ForgetProject(*project);
    EXPECT_NE(std::string::npos, shared.find("PluginType=\"2\" CompanyID=\"1\" PluginID=\"100\"")) << shared;

    m_defaults.Clear();
    CSmartPtr<IZProject> loaded =
        Load("<SharedValues><SharedPropertyList ClassName=\"Delay\" PluginType=\"2\" CompanyID=\"1\" "
             "PluginID=\"100\"><PropertyList><Property Name=\"Gain\" Type=\"Real64\" Value=\"-3\"/>"
             "</PropertyList></SharedPropertyList></SharedValues>");
    ASSERT_TRUE(loaded);
    ForgetProject(*loaded);
    EXPECT_TRUE(m_defaults.GetProjectDefaults(classId));

    // Numbers that are not numbers are refused with the class name.
    Load("<SharedValues><SharedPropertyList ClassName=\"Delay\" PluginType=\"x\" CompanyID=\"0\" "
         "PluginID=\"1\"/></SharedValues>",
         PersistResult::XmlError);
}

TEST_F(ProjectHandlerTest, APhysicalFolderOutsideTheProjectIsLoggedAndNotUsed)
{
    zatest::TempDir dir;
    m_project.m_projectFolder = ptest::WinText(dir.Native());
    CSmartPtr<IZProject> project = Load("<PhysicalFolderList>"
                                        "<PhysicalFolder Path=\"..\\Elsewhere\">"
                                        "<WorkUnit Name=\"Elsewhere\" ID=\"{00000000-0000-0000-0000-0000000000D1}\" "
                                        "PersistMode=\"Reference\"/></PhysicalFolder>"
                                        "<PhysicalFolder Path=\"Events\">"
                                        "<WorkUnit Name=\"Events\" ID=\"{00000000-0000-0000-0000-0000000000D2}\" "
                                        "PersistMode=\"Reference\"/></PhysicalFolder>"
                                        "</PhysicalFolderList>");
    ASSERT_TRUE(project);
    EXPECT_EQ((std::vector<std::string>{"PhysicalFolderOutsideProject|..\\Elsewhere"}), m_log.m_entries);
    EXPECT_FALSE(project->TakePhysicalFolder(L"..\\Elsewhere"));
    CSmartPtr<IZObject> events = project->TakePhysicalFolder(L"Events");
    ASSERT_TRUE(events);
    events->Delete();
}

// The project document and a work unit holding a folder with a session go through their files
// (each validated against the shipped schema on reading) and are written again byte for byte.
TEST_F(ProjectHandlerTest, AProjectAndASessionWorkUnitSaveLoadAndSaveAgainUnchanged)
{
    zatest::TempDir dir;
    const CStdStr<wchar_t> folder = ptest::WinText(dir.Native());
    m_project.m_projectFolder = folder;
    m_project.m_projectFile = folder + L"\\Game.zproj";
    m_project.m_loadingCategory = ZObjectCategories::PlaybenchSessions;
    m_scope.Add(new PlaybenchSessionPersistHandler());
    m_scope.AddFactory(L"PlaybenchSession", &m_realObjects);

    CSmartPtr<IZProject> project = Load(
        "<Platforms><Platform Name=\"Windows\" ReferencePlatform=\"Windows\" "
        "ID=\"{00000000-0000-0000-0000-0000000000E1}\"/></Platforms>"
        "<LanguageList><Language Name=\"English(US)\" ID=\"{00000000-0000-0000-0000-0000000000E2}\"/></LanguageList>"
        "<MiscSettings><MiscSettingEntry Name=\"Odd\"><![CDATA[<&]]></MiscSettingEntry></MiscSettings>"
        "<EnvironmentalSettings><ObsOccCurves><Comment>Walls</Comment>"
        "<ObsOccCurve CurveXType=\"Occlusion\" CurveYType=\"Volume\"><PlatformCurve Platform=\"Linked\" "
        "EnableCurve=\"true\"><Curve Name=\"\" ID=\"{00000000-0000-0000-0000-0000000000C1}\"><PointList>"
        "<Point><XPos>0</XPos><YPos>0</YPos><Flags>5</Flags></Point>"
        "<Point><XPos>100</XPos><YPos>-40</YPos><Flags>37</Flags></Point></PointList></Curve></PlatformCurve>"
        "</ObsOccCurve></ObsOccCurves></EnvironmentalSettings>"
        "<LogCentralSeverityOverrideList><SeverityOverride MessageId=\"B\" Severity=\"Warning\"/>"
        "</LogCentralSeverityOverrideList>"
        "<DefaultConversion Name=\"Default\" ID=\"{00000000-0000-0000-0000-0000000000E4}\"/>");
    ASSERT_TRUE(project);

    auto make = [](ZObjectType in_type, const wchar_t* in_szName, const wchar_t* in_szGuid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(ZObjectFactory::CreateObject(in_type, 0));
        if (auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(object.Get()))
            pWorkUnit->SetCategory(ZObjectCategories::PlaybenchSessions);
        else if (auto* pFolder = dynamic_cast<IZVirtualFolder*>(object.Get()))
            pFolder->SetCategory(ZObjectCategories::PlaybenchSessions);
        object->SetGuid(StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(in_szGuid)));
        object->SetName(in_szName);
        object->RegisterInRepository();
        return object;
    };
    CSmartPtr<IZObject> top = make(ZObjectType_WorkUnit, L"Playbench Sessions", L"{00000000-0000-0000-0000-000000000010}");
    dynamic_cast<IZWorkUnit*>(top.Get())->SetPhysicalFolder();
    CSmartPtr<IZObject> unit = make(ZObjectType_WorkUnit, L"Default Work Unit", L"{00000000-0000-0000-0000-000000000011}");
    CSmartPtr<IZObject> box = make(ZObjectType_Folder, L"F", L"{00000000-0000-0000-0000-000000000012}");
    CSmartPtr<IZObject> session = make(ZObjectType_PlaybenchSession, L"S", L"{00000000-0000-0000-0000-000000000013}");
    ASSERT_TRUE(top->AddChild(unit.Get()));
    ASSERT_TRUE(unit->AddChild(box.Get()));
    ASSERT_TRUE(box->AddChild(session.Get()));
    dynamic_cast<IZPlaybenchSession*>(session.Get())
        ->AddModule(ModulePosition{-5, 7}, StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(
                                               L"{00000000-0000-0000-0000-000000000014}")),
                    L"Shot", GUID{});

    auto write = [](IZObject* in_pObject, Persist::DocumentType in_type, const std::string& in_native)
    {
        DocumentInfo info;
        info.Type = in_type;
        info.ID = in_pObject->GetGuid();
        ptest::WriteDocument(in_native, info,
                             in_type == Persist::DocumentType_Project ? "ProjectInfo" : "PlaybenchSessions", in_pObject);
    };
    const std::string projectFile = dir.Sub("Game.zproj");
    const std::string unitFile = dir.Sub("Playbench Sessions/Default Work Unit.zwu");
    std::filesystem::create_directories(dir.Sub("Playbench Sessions"));
    write(project.Get(), Persist::DocumentType_Project, projectFile);
    write(unit.Get(), Persist::DocumentType_WorkUnit, unitFile);
    const std::string firstProject = ptest::ReadFile(projectFile);
    const std::string firstUnit = ptest::ReadFile(unitFile);
    EXPECT_NE(std::string::npos, firstProject.find("<PhysicalFolder Path=\"")) << firstProject;
    EXPECT_NE(std::string::npos, firstUnit.find("<Position X=\"-5\" Y=\"7\"/>")) << firstUnit;

    // The saved objects go (the physical folder stays, as the project manager keeps it); the
    // documents bring them back.
    top->RemoveChild(unit.Get());
    for (IZObject* pObject : {session.Get(), box.Get(), unit.Get()})
        pObject->Delete();
    ForgetProject(*project);
    session = nullptr;
    box = nullptr;
    unit = nullptr;
    project = nullptr;
    CSmartPtr<IZObject> loadedProject = ptest::ReadOnlyObject(projectFile);
    CSmartPtr<IZObject> loadedUnit = ptest::ReadOnlyObject(unitFile);
    ASSERT_TRUE(loadedProject && loadedUnit);
    ASSERT_TRUE(top->AddChild(loadedUnit.Get()));
    write(loadedProject.Get(), Persist::DocumentType_Project, projectFile);
    write(loadedUnit.Get(), Persist::DocumentType_WorkUnit, unitFile);
    EXPECT_EQ(firstProject, ptest::ReadFile(projectFile));
    EXPECT_EQ(firstUnit, ptest::ReadFile(unitFile));
    ForgetProject(*dynamic_cast<IZProject*>(loadedProject.Get()));
}
} // namespace
