#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/tests/common/TempDir.h"
#include "common/DocumentFileHelpers.h"
#include "common/ListTestDoubles.h"
#include "common/PersistTestDoubles.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "persist/document/PersistFileReader.h"
#include "persist/document/PersistFileWriter.h"

namespace
{
GUID GuidOfWorkUnitText(const wchar_t* in_szText)
{
    return StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(in_szText));
}

// Writes to memory under a target path of the test's choice.
class PathWriter : public htest::MemoryWriter
{
public:
    explicit PathWriter(CStdStr<wchar_t> in_path) : m_path(std::move(in_path)) {}
    CStdStr<wchar_t> GetFilePath() const override { return m_path; }

private:
    CStdStr<wchar_t> m_path;
};

// Folders take the category being loaded, as their own handler will have them do.
class FolderPersistHandlerForWorkUnits : public htest::ThingPersistHandler
{
public:
    FolderPersistHandlerForWorkUnits()
        : htest::ThingPersistHandler("Folder", {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList"})
    {
    }
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override
    {
        if (auto* pFolder = dynamic_cast<IZVirtualFolder*>(in_pObject))
            pFolder->SetCategory(IProjectManager::m_pInstance->CurrentlyLoadingCategory());
        return htest::ThingPersistHandler::LoadAttributes(in_pObject, in_pReader);
    }
};

// A project in a temporary folder whose actor-mixer hierarchy (a physical folder) holds the
// work unit "A"; "A" holds the folder "F", which holds the work unit "B" saved in its own file.
// Folders are written by a double of their handler; work units and folders are the real classes.
class WorkUnitTest : public ltest::ListHandlersTest
{
protected:
    WorkUnitTest()
    {
        m_folder = ptest::WinText(m_dir.Native());
        m_project.m_projectFolder = m_folder;
        m_project.m_projectFile = m_folder + L"\\Game.zproj";
        m_project.m_loadingCategory = ZObjectCategories::ActorMixerHierarchy;
        m_pWorkUnits = &m_scope.Add(new WorkUnitPersistHandler());
        m_scope.Add(new FolderPersistHandlerForWorkUnits());
        m_scope.AddFactory(L"WorkUnit", &m_realObjects);
        m_scope.AddFactory(L"Folder", &m_realObjects);

        m_top = Make(ZObjectType_WorkUnit, L"Actor-Mixer Hierarchy", L"{00000000-0000-0000-0000-000000000001}", true);
        m_a = Make(ZObjectType_WorkUnit, L"A", L"{00000000-0000-0000-0000-00000000000A}");
        m_f = Make(ZObjectType_Folder, L"F", L"{00000000-0000-0000-0000-00000000000F}");
        m_b = Make(ZObjectType_WorkUnit, L"B", L"{00000000-0000-0000-0000-00000000000B}");
        EXPECT_TRUE(m_top->AddChild(m_a.Get()));
        EXPECT_TRUE(m_a->AddChild(m_f.Get()));
        EXPECT_TRUE(m_f->AddChild(m_b.Get()));
    }

    // Work units and folders of the actor-mixer hierarchy (the category comes before anything
    // asks the class information).
    CSmartPtr<IZObject> Make(ZObjectType in_type, const wchar_t* in_szName, const wchar_t* in_szGuid,
                             bool in_bPhysicalFolder = false)
    {
        CSmartPtr<IZObject> object;
        object.Attach(ZObjectFactory::CreateObject(in_type, 0));
        if (IZWorkUnit* pWorkUnit = dynamic_cast<IZWorkUnit*>(object.Get()))
        {
            pWorkUnit->SetCategory(ZObjectCategories::ActorMixerHierarchy);
            if (in_bPhysicalFolder)
                pWorkUnit->SetPhysicalFolder();
        }
        else if (auto* pFolder = dynamic_cast<IZVirtualFolder*>(object.Get()))
            pFolder->SetCategory(ZObjectCategories::ActorMixerHierarchy);
        object->SetGuid(GuidOfWorkUnitText(in_szGuid));
        object->SetName(in_szName);
        object->RegisterInRepository();
        return object;
    }
    static IZWorkUnit* AsWorkUnit(const CSmartPtr<IZObject>& in_object)
    {
        return dynamic_cast<IZWorkUnit*>(in_object.Get());
    }
    CStdStr<wchar_t> FileOf(const wchar_t* in_szName) const
    {
        return m_folder + L"\\Actor-Mixer Hierarchy\\" + in_szName;
    }
    std::string SaveAs(const CSmartPtr<IZObject>& in_workUnit, const CStdStr<wchar_t>& in_path)
    {
        PathWriter writer(in_path);
        EXPECT_EQ(PersistResult::Ok, m_pWorkUnits->Save(in_workUnit.Get(), &writer));
        return writer.Text();
    }

    zatest::TempDir m_dir;
    CStdStr<wchar_t> m_folder;
    ZObjectFactory m_realObjects;
    IPersistHandler* m_pWorkUnits = nullptr;
    CSmartPtr<IZObject> m_top, m_a, m_f, m_b;
};
} // namespace

TEST_F(WorkUnitTest, EachDocumentWritesTheWorkUnitInItsOwnMode)
{
    m_a->SetNotes(L"note");
    // In its own file under a physical folder: Standalone, with everything.
    EXPECT_EQ(
        "<WorkUnit Name=\"A\" ID=\"{00000000-0000-0000-0000-00000000000A}\" PersistMode=\"Standalone\">\n"
        "\t<Comment>note</Comment>\n"
        "\t<ChildrenList>\n"
        "\t\t<Folder Name=\"F\" ID=\"{00000000-0000-0000-0000-00000000000F}\" ShortID=\"" +
            std::to_string(m_f->GetShortId(false)) +
            "\">\n"
            "\t\t\t<ChildrenList>\n"
            "\t\t\t\t<WorkUnit Name=\"B\" ID=\"{00000000-0000-0000-0000-00000000000B}\" PersistMode=\"Reference\"/>\n"
            "\t\t\t</ChildrenList>\n"
            "\t\t</Folder>\n"
            "\t</ChildrenList>\n"
            "</WorkUnit>\n",
        SaveAs(m_a, FileOf(L"A.zwu")));
    // Paths and extensions compare without ASCII case.
    EXPECT_EQ(
        0u,
        SaveAs(m_a, m_folder + L"\\ACTOR-MIXER HIERARCHY\\a.ZWU")
            .find("<WorkUnit Name=\"A\" ID=\"{00000000-0000-0000-0000-00000000000A}\" PersistMode=\"Standalone\">"));
    // Under a folder of another work unit: Nested, its owner's ID first.
    m_b->SetNotes(L"b");
    EXPECT_EQ("<WorkUnit Name=\"B\" ID=\"{00000000-0000-0000-0000-00000000000B}\" "
              "OwnerID=\"{00000000-0000-0000-0000-00000000000F}\" PersistMode=\"Nested\">\n"
              "\t<Comment>b</Comment>\n"
              "</WorkUnit>\n",
              SaveAs(m_b, FileOf(L"B.zwu")));
    // A physical folder in the project document: Standalone, never its children.
    m_top->SetNotes(L"top");
    EXPECT_EQ("<WorkUnit Name=\"Actor-Mixer Hierarchy\" ID=\"{00000000-0000-0000-0000-000000000001}\" "
              "PersistMode=\"Standalone\">\n"
              "\t<Comment>top</Comment>\n"
              "</WorkUnit>\n",
              SaveAs(m_top, m_folder + L"\\Game.ZPROJ"));
    // Anything that is no work unit.
    PathWriter writer(FileOf(L"A.zwu"));
    EXPECT_EQ(PersistResult::InvalidObject, m_pWorkUnits->Save(m_f.Get(), &writer));
}

TEST_F(WorkUnitTest, PlaceholdersTakeNewIdsAndKeepTheirLinkNestedKeepsItsOwner)
{
    const char* placeholder =
        "<WorkUnit Name=\"B\" ID=\"{00000000-0000-0000-0000-00000000000B}\" PersistMode=\"Reference\"/>";
    CSmartPtr<IZObject> first, second;
    for (CSmartPtr<IZObject>* pLoaded : {&first, &second})
    {
        pLoaded->Attach(ZObjectFactory::CreateObject(ZObjectType_WorkUnit, 0));
        htest::MemoryDocument doc(placeholder);
        ASSERT_EQ(PersistResult::Ok, m_pWorkUnits->Load(pLoaded->Get(), &doc));
        EXPECT_EQ(IZWorkUnit::PersistMode_Reference, AsWorkUnit(*pLoaded)->GetPersistMode());
        EXPECT_EQ(m_b->GetGuid(), AsWorkUnit(*pLoaded)->GetLinkedID());
        EXPECT_EQ(L"B", (*pLoaded)->GetName());
        EXPECT_NE(m_b->GetGuid(), (*pLoaded)->GetGuid());
    }
    EXPECT_NE(first->GetGuid(), second->GetGuid());

    struct Case
    {
        const char* mode;
        std::uint32_t stored;
        bool linked;
    };
    const Case cases[] = {{" PersistMode=\"Nested\" OwnerID=\"{00000000-0000-0000-0000-00000000000F}\"", 1, true},
                          {" PersistMode=\"Standalone\" OwnerID=\"{00000000-0000-0000-0000-00000000000F}\"", 0, false},
                          {" PersistMode=\"nested\"", 0, false},
                          {"", 0, false}};
    for (const Case& c : cases)
    {
        CSmartPtr<IZObject> loaded;
        loaded.Attach(ZObjectFactory::CreateObject(ZObjectType_WorkUnit, 0));
        const std::string id = "{00000000-0000-0000-0000-0000000000" + std::to_string(10 + (&c - cases)) + "}";
        htest::MemoryDocument doc("<WorkUnit Name=\"N\" ID=\"" + id + "\"" + c.mode + "/>");
        ASSERT_EQ(PersistResult::Ok, m_pWorkUnits->Load(loaded.Get(), &doc)) << c.mode;
        EXPECT_EQ(c.stored, AsWorkUnit(loaded)->GetPersistMode()) << c.mode;
        EXPECT_EQ(c.linked ? m_f->GetGuid() : GUID{}, AsWorkUnit(loaded)->GetLinkedID()) << c.mode;
        EXPECT_EQ(StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(id.c_str())), loaded->GetGuid())
            << c.mode;
    }
    htest::MemoryDocument doc(placeholder);
    EXPECT_EQ(PersistResult::InvalidObject, m_pWorkUnits->Load(ltest::MakeListThing().Get(), &doc));
}

// A nested work unit holding a control with a curve, a custom 2-D path, a custom object made from
// a shared one, unlinked values and references and a property without type goes through its
// own file and its parent's, is put back in place of its placeholder, and is written again
// byte for byte; the reader validates each file against the shipped schema.
TEST_F(WorkUnitTest, AWorkUnitTreeSavesLoadsAndSavesAgainUnchanged)
{
    m_scope.Add(new htest::ThingPersistHandler("Kid", {L"Comment", L"PropertyList"}));
    m_factory.m_prepare = [](ltest::ListThing& io_thing)
    {
        io_thing.Declare("Volume", za::VT_I2, 0);
        io_thing.Declare("Pitch", za::VT_R8, 0x20);
    };
    CSmartPtr<IZObject> mixer;
    mixer.Attach(m_factory.CreatePersistable(L"Thing", 0));
    auto* pMixer = dynamic_cast<ltest::ListThing*>(mixer.Get());
    mixer->SetGuid(GuidOfWorkUnitText(L"{00000000-0000-0000-0000-0000000000A1}"));
    mixer->SetName(L"Mixer");
    mixer->RegisterInRepository();
    ASSERT_TRUE(m_b->AddChild(mixer.Get()));
    pMixer->m_values[ROString("Volume")][GUID{}].SetInt16(1);
    pMixer->m_values[ROString("Pitch")][GUID{}] = za::Variant(-3.0);
    pMixer->m_values[ROString("Pitch")][m_windows] = za::Variant(-6.5);

    // A control on a property of a plug-in that is not installed: no type, only the control.
    CSmartPtr<ltest::HeldParamControl> control;
    control.Attach(new ltest::HeldParamControl());
    control->SetGuid(GuidOfWorkUnitText(L"{00000000-0000-0000-0000-0000000000C1}"));
    static_cast<IZObject&>(*control).SetReference(PropertyDescriptor(GUID{}, ROString("ControlInput")),
                                                  GuidOfWorkUnitText(L"{00000000-0000-0000-0000-0000000000C2}"),
                                                  L"Distance",
                                                  GuidOfWorkUnitText(L"{00000000-0000-0000-0000-0000000000C3}"));
    CSmartPtr<IZObject> curve;
    curve.Attach(ZObjectFactory::CreateObject(ZObjectType_Curve, 0));
    curve->SetGuid(GuidOfWorkUnitText(L"{00000000-0000-0000-0000-0000000000C4}"));
    dynamic_cast<IZCurve*>(curve.Get())->InitDefault(0.0, -96.3, 100.0, 0.5);
    dynamic_cast<IZCurve*>(curve.Get())->SetSegmentShape(0, 7, true);
    control->SetCurve(curve.Get());
    ASSERT_TRUE(pMixer->AddParamControl(ROString("Gain"), control.Get()));

    // References: linked into a work unit that is not loaded, an unlinked platform to nothing,
    // a custom object made from a shared one and a custom 2-D path.
    mixer->SetReference(PropertyDescriptor(GUID{}, ROString("OutputBus")),
                        GuidOfWorkUnitText(L"{00000000-0000-0000-0000-0000000000D1}"), L"Bus",
                        GuidOfWorkUnitText(L"{00000000-0000-0000-0000-0000000000D2}"));
    mixer->SetReferenceLinked(PropertyDescriptor(m_windows, ROString("OutputBus")), false);
    mixer->SetReference(PropertyDescriptor(m_windows, ROString("OutputBus")), GUID{}, CStdStr<wchar_t>());
    CSmartPtr<IZObject> custom;
    custom.Attach(m_factory.CreatePersistable(L"Kid", IZObject::Creation_Embedded));
    custom->SetGuid(GuidOfWorkUnitText(L"{00000000-0000-0000-0000-0000000000E1}"));
    custom->SetName(L"Custom");
    custom->SetCreatedFrom(GuidOfWorkUnitText(L"{00000000-0000-0000-0000-0000000000E2}"));
    custom->RegisterInRepository();
    mixer->SetReference(PropertyDescriptor(GUID{}, ROString("Attenuation")), custom->GetGuid(), custom->GetName());
    CSmartPtr<IZObject> path;
    path.Attach(ZObjectFactory::CreateObject(ZObjectType_Path2D, IZObject::Creation_Embedded));
    path->SetGuid(GuidOfWorkUnitText(L"{00000000-0000-0000-0000-0000000000F1}"));
    dynamic_cast<IZ2DPath*>(path.Get())->AddPoint(IBaseCurve::kAllPoints, 0.0, 50.0, 0.0);
    dynamic_cast<IZ2DPath*>(path.Get())->AddPoint(IBaseCurve::kAllPoints, 10.0, 20.0, 0.5);
    // The first point as a loaded path has it: time-locked and undeletable.
    dynamic_cast<IZ2DPath*>(path.Get())->SetPointFlags(0, IZ2DPath::kPointTimeLocked | IBaseCurve::kPointUndeletable);
    path->RegisterInRepository();
    mixer->SetReference(PropertyDescriptor(GUID{}, ROString("Trajectory")), path->GetGuid(), path->GetName());

    std::filesystem::create_directories(m_dir.Sub("Actor-Mixer Hierarchy"));
    auto write = [](const CSmartPtr<IZObject>& in_workUnit, const std::string& in_native)
    {
        DocumentInfo info;
        info.Type = Persist::DocumentType_WorkUnit;
        info.ID = in_workUnit->GetGuid();
        ptest::WriteDocument(in_native, info, "AudioObjects", in_workUnit.Get());
    };
    const std::string fileA = m_dir.Sub("Actor-Mixer Hierarchy/A.zwu");
    const std::string fileB = m_dir.Sub("Actor-Mixer Hierarchy/B.zwu");
    write(m_a, fileA);
    write(m_b, fileB);
    const std::string firstA = ptest::ReadFile(fileA);
    const std::string firstB = ptest::ReadFile(fileB);
    EXPECT_NE(std::string::npos, firstB.find("<Property Name=\"Gain\">")) << firstB;

    // The saved tree goes; the documents bring it back.
    m_top->RemoveChild(m_a.Get());
    for (IZObject* pObject : {mixer.Get(), static_cast<IZObject*>(control.Get()), curve.Get(), custom.Get(), path.Get(),
                              m_b.Get(), m_f.Get(), m_a.Get()})
        pObject->Delete();
    mixer = nullptr;
    control = nullptr;
    curve = nullptr;
    custom = nullptr;
    path = nullptr;
    m_a = nullptr;
    m_f = nullptr;
    m_b = nullptr;
    CSmartPtr<IZObject> loadedA = ptest::ReadOnlyObject(fileA);
    CSmartPtr<IZObject> loadedB = ptest::ReadOnlyObject(fileB);
    ASSERT_TRUE(loadedA && loadedB);
    ASSERT_TRUE(m_top->AddChild(loadedA.Get()));

    // What the project manager does with a placeholder: the work unit it names takes its place.
    ASSERT_EQ(1u, loadedA->GetChildCount());
    IZObject* pFolder = loadedA->GetChildList()[0];
    ASSERT_EQ(1u, pFolder->GetChildCount());
    CSmartPtr<IZObject> placeholder(pFolder->GetChildList()[0]);
    ASSERT_EQ(IZWorkUnit::PersistMode_Reference, AsWorkUnit(placeholder)->GetPersistMode());
    ASSERT_EQ(loadedB->GetGuid(), AsWorkUnit(placeholder)->GetLinkedID());
    ASSERT_EQ(pFolder->GetGuid(), AsWorkUnit(loadedB)->GetLinkedID());
    pFolder->RemoveChild(placeholder.Get());
    ASSERT_TRUE(pFolder->AddChild(loadedB.Get()));

    write(loadedA, fileA);
    write(loadedB, fileB);
    EXPECT_EQ(firstA, ptest::ReadFile(fileA));
    EXPECT_EQ(firstB, ptest::ReadFile(fileB));

    // The schema does check the lists: a property without its name is refused.
    std::string broken = firstB;
    broken.replace(broken.find("<Property Name=\"Gain\">"), 23, "<Property>");
    ptest::WriteFile(fileB, broken);
    CSmartPtr<IPersistFileReader> reader;
    reader.Attach(new PersistFileReader(ptest::WinText(fileB)));
    ASSERT_EQ(PersistResult::Ok, reader->Open());
    ElementGroups groups;
    EXPECT_EQ(PersistResult::ValidationFailed, reader->Read(groups, true));
    reader->Close();
}
