#include <gtest/gtest.h>

#include <string>

#include "common/ListTestDoubles.h"
#include "common/PersistTestDoubles.h"

namespace
{
using ReferenceListTest = ltest::ListHandlersTest;

GUID GuidOfReferenceText(const wchar_t* in_szText)
{
    return StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(in_szText));
}

// The record under exactly that key; null when none (or a null record).
IObjectReference* RecordOf(IZObject& in_object, const GUID& in_platform, const char* in_szName)
{
    const auto& table = in_object.GetReferences();
    const auto it = table.find(PropertyDescriptor(in_platform, ROString(in_szName)));
    return it == table.end() ? nullptr : it->second.Get();
}

bool HasEntry(IZObject& in_object, const GUID& in_platform, const char* in_szName)
{
    return in_object.GetReferences().count(PropertyDescriptor(in_platform, ROString(in_szName))) != 0;
}

const char* const kReferencesDocument =
    "<ReferenceList>\n"
    "\t<Reference Name=\"Attenuation\">\n"
    "\t\t<Custom CreatedFrom=\"{00000000-0000-0000-0000-0000000000C0}\">\n"
    "\t\t\t<Kid Name=\"Custom\" ID=\"{00000000-0000-0000-0000-0000000000C1}\"/>\n"
    "\t\t</Custom>\n"
    "\t</Reference>\n"
    "\t<Reference Name=\"Effect\" PluginName=\"Delay\" CompanyID=\"0\" PluginID=\"1\" PluginType=\"2\">\n"
    "\t\t<ObjectRef Name=\"Echo\" ID=\"{00000000-0000-0000-0000-0000000000E1}\"/>\n"
    "\t</Reference>\n"
    "\t<Reference Name=\"OutputBus\">\n"
    "\t\t<ObjectRef Name=\"Bus\" ID=\"{00000000-0000-0000-0000-0000000000B1}\" "
    "WorkUnitID=\"{00000000-0000-0000-0000-0000000000F1}\"/>\n"
    "\t</Reference>\n"
    "\t<Reference Name=\"OutputBus\" Platform=\"Windows\"/>\n"
    "</ReferenceList>\n";
} // namespace

TEST_F(ReferenceListTest, ReferencesSurviveALoadAndSaveSortedLinkedFirst)
{
    m_scope.Add(new htest::ThingPersistHandler("Kid", {L"Comment"}));
    m_scope.AddFactory(L"Kid", &m_factory);
    auto thing = ltest::MakeListThing();
    thing->SetName(L"T");
    thing->SetGuid(ltest::kListThingGuid);
    ASSERT_EQ(PersistResult::Ok, LoadThing(thing.Get(), kReferencesDocument));

    // A target in a work unit that is not loaded keeps what was read.
    IObjectReference* pBus = RecordOf(*thing, GUID{}, "OutputBus");
    ASSERT_NE(nullptr, pBus);
    EXPECT_EQ(L"Bus", pBus->GetTargetName());
    EXPECT_EQ(GuidOfReferenceText(L"{00000000-0000-0000-0000-0000000000F1}"), pBus->GetTargetWorkUnitGuid());
    // The unlinked platform points to nothing.
    EXPECT_TRUE(HasEntry(*thing, m_windows, "OutputBus"));
    EXPECT_EQ(GUID{}, RecordOf(*thing, m_windows, "OutputBus")
                          ? RecordOf(*thing, m_windows, "OutputBus")->GetTargetGuid()
                          : GUID{});
    EXPECT_FALSE(thing->IsReferenceLinked(PropertyDescriptor(m_windows, ROString("OutputBus"))));
    IObjectReference* pEffect = RecordOf(*thing, GUID{}, "Effect");
    ASSERT_NE(nullptr, pEffect);
    EXPECT_EQ(65538u, pEffect->GetPluginClassId());
    EXPECT_STREQ("Delay", pEffect->GetPluginName().c_str());
    // The custom target was made as a custom object, remembers its origin and is the target.
    IObjectReference* pCustom = RecordOf(*thing, GUID{}, "Attenuation");
    ASSERT_NE(nullptr, pCustom);
    EXPECT_EQ(GuidOfReferenceText(L"{00000000-0000-0000-0000-0000000000C1}"), pCustom->GetTargetGuid());
    CSmartPtr<IZObject> custom;
    pCustom->GetTarget(custom);
    ASSERT_TRUE(custom);
    EXPECT_NE(0u, custom->GetCreationFlags() & IZObject::Creation_Embedded);
    EXPECT_EQ(GuidOfReferenceText(L"{00000000-0000-0000-0000-0000000000C0}"), custom->GetCreatedFrom());

    const std::string saved = SaveThing(thing.Get());
    // The same text one level deeper.
    std::string expected = "\t";
    for (const char* p = kReferencesDocument; *p; ++p)
    {
        expected += *p;
        if (*p == '\n' && p[1])
            expected += '\t';
    }
    EXPECT_NE(std::string::npos, saved.find(expected)) << saved;

    // Made from no shared object: no "CreatedFrom".
    custom->SetCreatedFrom(GUID{});
    EXPECT_NE(std::string::npos, SaveThing(thing.Get()).find("<Custom>\n"));
}

TEST_F(ReferenceListTest, SkippedEntriesLeaveAnEmptyListAndNoEntriesNoList)
{
    auto thing = ltest::MakeListThing();
    thing->SetName(L"T");
    thing->SetGuid(ltest::kListThingGuid);
    EXPECT_EQ(std::string::npos, SaveThing(thing.Get()).find("ReferenceList"));
    // An unlinked platform the project no longer has is not written.
    const GUID gone = m_project.AddPlatform(L"Gone", L"Mac");
    ASSERT_EQ(
        PersistResult::Ok,
        LoadThing(thing.Get(), "<ReferenceList><Reference Name=\"OutputBus\" Platform=\"Gone\"/></ReferenceList>"));
    ASSERT_TRUE(HasEntry(*thing, gone, "OutputBus"));
    m_project.RemovePlatform(gone);
    EXPECT_NE(std::string::npos, SaveThing(thing.Get()).find("\t<ReferenceList/>\n"));
}

TEST_F(ReferenceListTest, PlatformTextsUnlinkNamedAndBasePlatformsAndDropUnknownOnes)
{
    auto thing = ltest::MakeListThing();
    thing->SetGuid(ltest::kListThingGuid);
    ASSERT_EQ(PersistResult::Ok,
              LoadThing(thing.Get(), "<ReferenceList>"
                                     "<Reference Name=\"A\" Platform=\"Linked\"><ObjectRef Name=\"X\" "
                                     "ID=\"{00000000-0000-0000-0000-0000000000A1}\"/></Reference>"
                                     "<Reference Name=\"B\" Platform=\"PS5\"><ObjectRef Name=\"Y\" "
                                     "ID=\"{00000000-0000-0000-0000-0000000000A2}\"/></Reference>"
                                     "<Reference Name=\"C\" Platform=\"Nowhere\"><ObjectRef Name=\"Z\" "
                                     "ID=\"{00000000-0000-0000-0000-0000000000A3}\"/></Reference>"
                                     "<Reference Name=\"D\" CompanyID=\"1\" PluginID=\"x\" PluginType=\"1\"><ObjectRef "
                                     "Name=\"W\" ID=\"{00000000-0000-0000-0000-0000000000A4}\"/></Reference>"
                                     "</ReferenceList>"));
    ASSERT_NE(nullptr, RecordOf(*thing, GUID{}, "A"));
    for (const GUID& platform : {m_left, m_right})
    {
        ASSERT_NE(nullptr, RecordOf(*thing, platform, "B"));
        EXPECT_EQ(GuidOfReferenceText(L"{00000000-0000-0000-0000-0000000000A2}"),
                  RecordOf(*thing, platform, "B")->GetTargetGuid());
    }
    EXPECT_EQ(nullptr, RecordOf(*thing, GUID{}, "B"));
    EXPECT_TRUE(thing->GetReferences().end() ==
                std::find_if(thing->GetReferences().begin(), thing->GetReferences().end(),
                             [](const auto& in_entry) { return std::string(in_entry.first.name.c_str()) == "C"; }));
    EXPECT_EQ(std::vector<std::string>{"Nowhere"}, m_log.m_unknown);
    EXPECT_EQ((std::vector<std::string>{"Left<-PS5", "Right<-PS5"}), m_log.m_baseUsed);
    // A plug-in field without digits: no plug-in id.
    ASSERT_NE(nullptr, RecordOf(*thing, GUID{}, "D"));
    EXPECT_EQ(0u, RecordOf(*thing, GUID{}, "D")->GetPluginClassId());
}

TEST_F(ReferenceListTest, ACustomTargetThatFailsOrUnknownContentIsLoggedAndTheLoadGoesOn)
{
    auto& kid = m_scope.Add(new ptest::TestHandler("Broken"));
    kid.m_loadResult = PersistResult::Failed;
    auto thing = ltest::MakeListThing();
    ASSERT_EQ(
        PersistResult::Ok,
        LoadThing(
            thing.Get(),
            "<ReferenceList>\n"
            "<Reference Name=\"A\"><Custom><Broken Name=\"x\"/></Custom></Reference>\n"
            "<Reference Name=\"B\"><Other/></Reference>\n"
            "<Reference Name=\"C\"><ObjectRef Name=\"Z\" ID=\"{00000000-0000-0000-0000-0000000000A3}\"/></Reference>\n"
            "</ReferenceList>"));
    EXPECT_FALSE(HasEntry(*thing, GUID{}, "A"));
    EXPECT_FALSE(HasEntry(*thing, GUID{}, "B"));
    EXPECT_NE(nullptr, RecordOf(*thing, GUID{}, "C"));
    ASSERT_EQ(2u, m_log.m_entries.size());
    EXPECT_EQ(0u, m_log.m_entries[0].rfind("UnloadedListElement|Reference|Broken|", 0)) << m_log.m_entries[0];
    EXPECT_EQ(0u, m_log.m_entries[1].rfind("UnloadedListElement|Reference|Other|", 0)) << m_log.m_entries[1];

    // No handler for a custom element at all fails the load.
    EXPECT_EQ(PersistResult::UnknownElement,
              LoadThing(ltest::MakeListThing().Get(),
                        "<ReferenceList><Reference Name=\"A\"><Custom><Nobody/></Custom></Reference></ReferenceList>"));
}
