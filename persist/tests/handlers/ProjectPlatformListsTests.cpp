#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ListTestDoubles.h"
#include "core/project/IZPlatform.h"
#include "persist/handlers/ProjectPlatformLists.h"

namespace
{
using ProjectPlatformLists::LoadEnvironmentalSettings;
using ProjectPlatformLists::LoadPlatforms;

CSmartPtr<IZProject> NewProject()
{
    CSmartPtr<IZProject> project;
    project.Attach(dynamic_cast<IZProject*>(ZObjectFactory::CreateObject(ZObjectType_Project, 0)));
    return project;
}

// The writer's text without its line breaks and indentation.
std::string FlatPlatformText(std::string in_text)
{
    std::erase_if(in_text, [](char in_char) { return in_char == '\n' || in_char == '\t'; });
    return in_text;
}

std::string GuidTextOf(const GUID& in_guid)
{
    return htest::Narrow(StringHelp::ConvertDvGuidToString(in_guid));
}

// A curve handler whose saves fail.
class FailingCurvePersistHandler : public CurvePersistHandler
{
public:
    FailingCurvePersistHandler() : CurvePersistHandler("Curve") {}
    PersistResult Save(IPersistable*, IZorrinDocumentWriter*) override { return PersistResult::Failed; }
};

// The project of the fixture has the platforms Windows, Left and Right; curves are the real
// class, written by the real curve handler.
class ProjectPlatformListsTest : public ltest::ListHandlersTest
{
protected:
    std::string SavePlatformsOf(const IZProject& in_project)
    {
        htest::MemoryWriter writer;
        EXPECT_EQ(PersistResult::Ok, ProjectPlatformLists::SavePlatforms(in_project, &writer));
        return FlatPlatformText(writer.Text());
    }
    std::string SaveCurvesOf(const IZProject& in_project, PersistResult in_expected = PersistResult::Ok)
    {
        htest::MemoryWriter writer;
        EXPECT_EQ(in_expected, ProjectPlatformLists::SaveEnvironmentalSettings(in_project, &writer));
        return FlatPlatformText(writer.Text());
    }
    static std::vector<std::string> NamesOf(const IZProject& in_project)
    {
        std::vector<std::string> names;
        for (const auto& platform : in_project.GetPlatforms())
            names.push_back(htest::Narrow(platform->GetName()));
        return names;
    }
    static std::string Curves(const std::string& in_content)
    {
        return "<EnvironmentalSettings><ObsOccCurves><Comment>c</Comment>" + in_content +
               "</ObsOccCurves></EnvironmentalSettings>";
    }
    static std::string CurveElement(const char* in_szGuid)
    {
        return std::string("<Curve Name=\"\" ID=\"") + in_szGuid +
               "\"><PointList><Point><XPos>0</XPos><YPos>0</YPos><Flags>5</Flags></Point>"
               "<Point><XPos>100</XPos><YPos>-6</YPos><Flags>37</Flags></Point></PointList></Curve>";
    }
};

TEST(ProjectPlatformNames, NaturalOrderComparesDigitRunsAsNumbersAndLettersWithoutCase)
{
    struct Case
    {
        const wchar_t* a;
        const wchar_t* b;
        bool bLess;
    };
    for (const Case& each : std::vector<Case>{{L"Win2", L"Win10", true},
                                               {L"Win10", L"Win2", false},
                                               {L"Win02", L"Win2", true},  // more leading zeros first
                                               {L"Win2", L"Win02", false},
                                               {L"9", L"a", true},         // digits before letters
                                               {L"a", L"9", false},
                                               {L"ps4", L"PS5", true},
                                               {L"Ab", L"ab", false},      // equal
                                               {L"ab", L"Ab", false},
                                               {L"Win", L"Win1", true},    // the shorter first
                                               {L"\u00C9", L"\u00E9", true}}) // only ASCII folds
        EXPECT_EQ(each.bLess, ProjectPlatformLists::NaturalNameLess(each.a, each.b))
            << htest::Narrow(each.a) << " < " << htest::Narrow(each.b);
}

TEST(ProjectPlatformNames, BooleanTextsTakeDigitsAndWordsInAnyCase)
{
    for (const auto& [szText, bValue] : std::vector<std::pair<const char*, bool>>{
             {"1", true}, {"TRUE", true}, {"tRuE", true}, {"0", false}, {"False", false}})
    {
        bool bRead = !bValue;
        EXPECT_TRUE(ProjectPlatformLists::ParseBoolText(szText, bRead)) << szText;
        EXPECT_EQ(bValue, bRead) << szText;
    }
    for (const char* szText : {"yes", "", "true ", "2", "truex"})
    {
        bool bRead = true;
        EXPECT_FALSE(ProjectPlatformLists::ParseBoolText(szText, bRead)) << szText;
    }
}

TEST_F(ProjectPlatformListsTest, PlatformsAreWrittenInNaturalNameOrderWithBaseAndId)
{
    CSmartPtr<IZProject> project = NewProject();
    for (const wchar_t* name : {L"PS4", L"Windows", L"win2", L"Win10", L"Win02"})
        project->AddPlatform(name, Platforms::FindInfo(name == std::wstring(L"PS4") ? L"PS4" : L"Windows"), GUID{});
    const std::string text = SavePlatformsOf(*project);
    std::vector<std::string> order;
    for (std::size_t at = text.find("Name=\""); at != std::string::npos; at = text.find("Name=\"", at + 1))
        order.push_back(text.substr(at + 6, text.find('"', at + 6) - at - 6));
    EXPECT_EQ((std::vector<std::string>{"PS4", "Win02", "win2", "Win10", "Windows"}), order) << text;
    const GUID ps4 = project->GetPlatforms()[0]->GetGuid();
    EXPECT_NE(std::string::npos,
              text.find("<Platform Name=\"PS4\" ReferencePlatform=\"PS4\" ID=\"" + GuidTextOf(ps4) + "\"/>"))
        << text;

    htest::MemoryWriter empty;
    ProjectPlatformLists::SavePlatforms(*NewProject(), &empty);
    EXPECT_EQ("<Platforms/>", FlatPlatformText(empty.Text()));
}

TEST_F(ProjectPlatformListsTest, APlatformListWithoutPlatformsGetsOneDefaultPlatformPerBaseThatTheNextLoadKeeps)
{
    CSmartPtr<IZProject> project = NewProject();
    htest::MemoryDocument doc("<Platforms></Platforms>");
    EXPECT_EQ(PersistResult::Ok, LoadPlatforms(*project, &doc));
    const auto& bases = Platforms::GetBasePlatformList();
    ASSERT_EQ(bases.size(), project->GetPlatforms().size());
    for (const auto& platform : project->GetPlatforms())
    {
        const Platforms::PlatformInfo* pBase = Platforms::FindInfo(platform->GetBasePlatformID());
        ASSERT_NE(nullptr, pBase);
        EXPECT_EQ(htest::Narrow(pBase->name), htest::Narrow(platform->GetName()));
        GUID expected = pBase->id;
        expected.Data4[7] = static_cast<std::uint8_t>(expected.Data4[7] + 1);
        EXPECT_EQ(GuidTextOf(expected), GuidTextOf(platform->GetGuid()));
    }
    const std::string saved = SavePlatformsOf(*project);
    // Platform GUIDs are unique in the repository: the first project's go first.
    std::vector<GUID> platforms;
    for (const auto& platform : project->GetPlatforms())
        platforms.push_back(platform->GetGuid());
    for (const GUID& platform : platforms)
        project->RemovePlatform(platform);
    CSmartPtr<IZProject> again = NewProject();
    htest::MemoryDocument savedDoc(saved);
    EXPECT_EQ(PersistResult::Ok, LoadPlatforms(*again, &savedDoc));
    EXPECT_EQ(saved, SavePlatformsOf(*again));
    // Windows ends in EB: its platform ends in EC.
    EXPECT_NE(std::string::npos, saved.find("Name=\"Windows\" ReferencePlatform=\"Windows\" "
                                            "ID=\"{6E0CB257-C6C8-4C5C-8366-2740DFC441EC}\""))
        << saved;
    EXPECT_TRUE(m_log.m_entries.empty());
}

TEST_F(ProjectPlatformListsTest, AnUnknownBasePlatformIsLoggedOnceAndTakenAsWindows)
{
    CSmartPtr<IZProject> project = NewProject();
    htest::MemoryDocument doc("<R><Platforms><Platform Name=\"Handheld\" ReferencePlatform=\"windows\" "
                              "ID=\"{00000000-0000-0000-0000-0000000000AB}\"/>"
                              "<Platform Name=\"Desk\" ReferencePlatform=\"Windows\" "
                              "ID=\"{00000000-0000-0000-0000-0000000000AC}\"/></Platforms><Next/></R>");
    doc.Reader().Read();
    EXPECT_EQ(PersistResult::Ok, LoadPlatforms(*project, &doc));
    EXPECT_EQ((std::vector<std::string>{"Desk", "Handheld"}), NamesOf(*project));
    for (const auto& platform : project->GetPlatforms())
        EXPECT_EQ("Windows", htest::Narrow(platform->GetBasePlatformName()));
    EXPECT_EQ((std::vector<std::string>{"UnknownBasePlatform|Handheld"}), m_log.m_entries);
    EXPECT_EQ("Next", std::string(doc.Reader().GetLocalNameUtf8()));
}

TEST_F(ProjectPlatformListsTest, AProjectWithoutCurvesWritesTheCommentAndSixEmptyPairs)
{
    CSmartPtr<IZProject> project = NewProject();
    project->SetObsOccComment(L"a < b");
    EXPECT_EQ(std::string("<EnvironmentalSettings><ObsOccCurves><Comment>a &lt; b</Comment>") +
                  ltest::kEmptyObsOccCurves + "</ObsOccCurves></EnvironmentalSettings>",
              SaveCurvesOf(*project));
}

TEST_F(ProjectPlatformListsTest, CurvesLoadOntoLinkedAndNamedPlatformsAndComeBackTheSame)
{
    CSmartPtr<IZProject> project = NewProject();
    htest::MemoryDocument doc("<R>" + Curves(
        "<ObsOccCurve CurveXType=\"Occlusion\" CurveYType=\"LPF\">"
        "<PlatformCurve Platform=\"Linked\" EnableCurve=\"TRUE\">" +
        CurveElement("{00000000-0000-0000-0000-0000000000C1}") +
        "</PlatformCurve><PlatformCurve Platform=\"Left\" EnableCurve=\"yes\">" +
        CurveElement("{00000000-0000-0000-0000-0000000000C2}") + "</PlatformCurve></ObsOccCurve>") +
                              "<Next/></R>");
    doc.Reader().Read();
    ASSERT_EQ(PersistResult::Ok, LoadEnvironmentalSettings(*project, &doc));
    EXPECT_EQ("Next", std::string(doc.Reader().GetLocalNameUtf8()));
    EXPECT_EQ("c", htest::Narrow(project->GetObsOccComment()));

    IZProject::PlatformCurveMap curves;
    project->GetObsOccCurveMap(1, 1, curves);
    ASSERT_EQ(2u, curves.count(GUID{}) + curves.count(m_left));
    EXPECT_EQ("{00000000-0000-0000-0000-0000000000C1}", GuidTextOf(curves[GUID{}].curve->GetGuid()));
    EXPECT_TRUE(curves[GUID{}].enabled);
    EXPECT_FALSE(curves[m_left].enabled);
    EXPECT_EQ(2u, curves[m_left].curve->GetPointCount());

    const std::string saved = SaveCurvesOf(*project);
    EXPECT_NE(std::string::npos, saved.find("<PlatformCurve Platform=\"Linked\" EnableCurve=\"true\"><Curve"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<PlatformCurve Platform=\"Left\" EnableCurve=\"false\"><Curve"))
        << saved;
    EXPECT_TRUE(m_log.m_unknown.empty());
}

TEST_F(ProjectPlatformListsTest, AnUnknownPlatformIsRecordedOnceAndItsCurveDropped)
{
    CSmartPtr<IZProject> project = NewProject();
    htest::MemoryDocument doc(Curves("<ObsOccCurve CurveXType=\"Obstruction\" CurveYType=\"HPF\">"
                                     "<PlatformCurve Platform=\"PS5\" EnableCurve=\"true\">" +
                                     CurveElement("{00000000-0000-0000-0000-0000000000C3}") +
                                     "</PlatformCurve></ObsOccCurve>"));
    ASSERT_EQ(PersistResult::Ok, LoadEnvironmentalSettings(*project, &doc));
    EXPECT_EQ((std::vector<std::string>{"PS5"}), m_log.m_unknown);
    ASSERT_EQ(1u, m_log.m_unknownObjects.size());
    EXPECT_EQ("{00000000-0000-0000-0000-0000000000C3}", GuidTextOf(m_log.m_unknownObjects[0]));
    IZProject::PlatformCurveMap curves;
    project->GetObsOccCurveMap(0, 2, curves);
    for (const auto& [platform, info] : curves)
        EXPECT_FALSE(info.curve) << GuidTextOf(platform);
}

// A document of another writer may hold an entry with its flag and no curve: the flag is taken.
TEST_F(ProjectPlatformListsTest, AnEntryWithoutCurveSetsTheFlagOnlyAndUnknownPairsAreSkipped)
{
    CSmartPtr<IZProject> project = NewProject();
    htest::MemoryDocument doc(Curves("<ObsOccCurve CurveXType=\"Obstruction\" CurveYType=\"Volume\">"
                                     "<PlatformCurve Platform=\"Linked\" EnableCurve=\"false\"/>"
                                     "<PlatformCurve Platform=\"Linked\" EnableCurve=\"true\"></PlatformCurve>"
                                     "</ObsOccCurve>"
                                     "<ObsOccCurve CurveXType=\"Reverb\" CurveYType=\"Volume\">"
                                     "<PlatformCurve Platform=\"Linked\" EnableCurve=\"true\">" +
                                     CurveElement("{00000000-0000-0000-0000-0000000000C4}") +
                                     "</PlatformCurve></ObsOccCurve>"
                                     "<ObsOccCurve CurveXType=\"Occlusion\" CurveYType=\"HPF\">"
                                     "<PlatformCurve Platform=\"Linked\" EnableCurve=\"false\"/>"
                                     "</ObsOccCurve>"));
    ASSERT_EQ(PersistResult::Ok, LoadEnvironmentalSettings(*project, &doc));
    EXPECT_TRUE(project->IsObsOccCurveEnabled(0, 0, GUID{}));
    EXPECT_FALSE(project->IsObsOccCurveEnabled(1, 2, GUID{}));
    EXPECT_FALSE(project->GetObsOccCurve(0, 0, GUID{}));
    EXPECT_EQ(nullptr, IDataManager::Get()->GetObject(StringHelp::ConvertStringToDvGuid(
                           za::BasicStringView<wchar_t>(L"{00000000-0000-0000-0000-0000000000C4}"))));
}

TEST_F(ProjectPlatformListsTest, CurvesNeedTheirHandlerAndAFailingCurveSaveFailsTheElement)
{
    CSmartPtr<IZProject> project = NewProject();
    CSmartPtr<IZObject> curve;
    curve.Attach(ZObjectFactory::CreateObject(ZObjectType_Curve, 0));
    ASSERT_TRUE(project->SetObsOccCurve(0, 0, GUID{}, curve.Get()));
    m_scope.Registry().UnregisterHandler(m_scope.Registry().FindHandler(ROString("Curve")));
    SaveCurvesOf(*project, PersistResult::UnknownElement);
    htest::MemoryDocument doc(Curves(""));
    EXPECT_EQ(PersistResult::UnknownElement, LoadEnvironmentalSettings(*project, &doc));

    m_scope.Add(new FailingCurvePersistHandler());
    SaveCurvesOf(*project, PersistResult::Failed);
}
} // namespace
