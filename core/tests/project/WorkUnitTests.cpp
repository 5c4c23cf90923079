// Work units, physical folders and virtual folders: what they may hold by category, when a
// work unit's document is dirty, which names they refuse, and the work-unit paths and look-ups
// that loaders and savers use.
#include <gtest/gtest.h>

#include "base/strings/GuidText.h"

#include "common/ObjectHelperDoubles.h"
#include "common/SoundTestDoubles.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objects/media/IZSound.h"
#include "core/objects/project/ZVirtualFolder.h"
#include "core/objects/project/ZWorkUnit.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/helpers/ZObjectAssociatedFiles.h"
#include "core/repository/helpers/ZObjectSetQueries.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
using namespace ZObjectCategories;
using ktest::Utf8;

// The project service with a project folder and a project object that counts its modifications.
class Project : public ohtest::TestProjectManager
{
public:
    class ProjectObject : public ZTestObject
    {
    public:
        ProjectObject() : ZTestObject(ZObjectType_Project) {}
        void MarkModified() override { ++m_modified; }
        int m_modified = 0;
    };

    Project() { m_project.Attach(new ProjectObject()); }
    IPropertySet* GetProjectObject() const override { return m_project.Get(); }
    CStdStr<wchar_t> GetProjectFilePath() const override { return m_folder.empty() ? m_folder : m_folder + L"\\P.zproj"; }
    CStdStr<wchar_t> GetProjectFolder() const override { return m_folder; }
    ZObjectCategories::Category CurrentlyLoadingCategory() const override { return m_loading; }

    CSmartPtr<ProjectObject> m_project;
    CStdStr<wchar_t> m_folder = L"Z:\\home\\u\\P";
    ZObjectCategories::Category m_loading = None;
};

class WorkUnits : public ohtest::HelperFixture
{
protected:
    WorkUnits()
    {
        m_pNotify->Register(WorkUnitNotifications::rosWorkUnit, NotifyHandler(this, &WorkUnits::OnWorkUnit));
    }
    void OnWorkUnit(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload());
        m_dirtyNotes.push_back(std::string(in_pItem->GetName().c_str()) + " " + Utf8(pParam->m_pObject->GetName()));
    }

    CSmartPtr<ZWorkUnit> WorkUnit(const wchar_t* in_pszName, Category in_category, IZObject* in_pParent = nullptr,
                                  bool in_bPhysicalFolder = false)
    {
        CSmartPtr<ZWorkUnit> workUnit;
        workUnit.AssignDynamicCast(Create(ZObjectType_WorkUnit, in_pszName).Detach());
        workUnit->SetCategory(in_category);
        if (in_bPhysicalFolder)
            workUnit->SetPhysicalFolder();
        if (in_pParent)
        {
            EXPECT_TRUE(in_pParent->AddChild(workUnit.Get()));
        }
        return workUnit;
    }
    // A top work unit registered with the project, its default work unit below it.
    CSmartPtr<ZWorkUnit> Top(Category in_category)
    {
        CSmartPtr<ZWorkUnit> top = WorkUnit(WorkUnitHelpers::GetTopWorkUnitName(in_category).c_str(), in_category,
                                            nullptr, true);
        m_project.m_tops[in_category] = top.Get();
        // Named before it became a folder, it was marked like a file.
        top->ClearDirty();
        return top;
    }
    CSmartPtr<IZObject> Child(IZObject* in_pParent, ZObjectType in_type, const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> child = Create(in_type, in_pszName);
        EXPECT_TRUE(in_pParent->AddChild(child.Get()));
        return child;
    }
    static std::string Path(const IZObject* in_pObject, bool in_bRelative)
    {
        CStdStr<wchar_t> path(L"unchanged");
        return WorkUnitHelpers::GetWorkUnitFilePath(in_pObject, path, in_bRelative) ? Utf8(path) : "false";
    }

    Project m_project;
    std::vector<std::string> m_dirtyNotes;
};
} // namespace

TEST_F(WorkUnits, FactoryMakesTheRealClasses)
{
    const CSmartPtr<IZObject> workUnit = Create(ZObjectType_WorkUnit, L"W");
    const CSmartPtr<IZObject> folder = Create(ZObjectType_Folder, L"F");
    ASSERT_NE(dynamic_cast<ZWorkUnit*>(workUnit.Get()), nullptr);
    ASSERT_NE(dynamic_cast<ZVirtualFolder*>(folder.Get()), nullptr);
    EXPECT_EQ(Utf8(workUnit->GetTypeName()), "WorkUnit");
    EXPECT_EQ(Utf8(folder->GetTypeName()), "Folder");
    EXPECT_EQ(folder->GetShortIdMode(), IZObject::ShortId_Generated);
    EXPECT_EQ(workUnit->GetShortIdMode(), IZObject::ShortId_None);
}

TEST_F(WorkUnits, ClassRecordsFollowCategoryAndAreBuiltOnce)
{
    const CSmartPtr<ZWorkUnit> presets = WorkUnit(L"P", Presets);
    EXPECT_EQ(presets->GetClassInfo().classId, 0x190010u);
    EXPECT_EQ(presets->GetClassInfo().childTypes.count(ZObjectType_WorkUnit), 0u);
    EXPECT_EQ(presets->GetClassInfo().childTypes.count(ZObjectType_AuxBus), 1u);
    for (std::uint8_t flag : presets->GetClassInfo().flags)
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(presets->GetClassInfo().parentTypes,
              (std::set<ZObjectType>{ZObjectType_WorkUnit, ZObjectType_ActorMixer, ZObjectType_Folder, ZObjectType_Bus}));

    const CSmartPtr<ZWorkUnit> folderOnDisk = WorkUnit(L"D", ActorMixerHierarchy, nullptr, true);
    EXPECT_EQ(folderOnDisk->GetClassInfo().childTypes, std::set<ZObjectType>{ZObjectType_WorkUnit});

    // Asked before its category is set, a folder keeps an empty record for good.
    CSmartPtr<IZObject> early = Create(ZObjectType_Folder, L"E");
    EXPECT_TRUE(early->GetClassInfo().childTypes.empty());
    dynamic_cast<IZVirtualFolder*>(early.Get())->SetCategory(ActorMixerHierarchy);
    EXPECT_FALSE(early->CanAddChild(Create(ZObjectType_Sound, L"S").Get()));

    const struct
    {
        Category category;
        std::set<ZObjectType> parents;
    } folderParents[] = {
        {ActorMixerHierarchy, {ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_ActorMixer}},
        {MasterMixerHierarchy, {ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_ActorMixer, ZObjectType_Bus}},
        {InteractiveMusicHierarchy,
         {ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_ActorMixer, ZObjectType_MusicSwitchContainer}},
    };
    for (const auto& c : folderParents)
    {
        CSmartPtr<IZObject> folder = Create(ZObjectType_Folder, L"F");
        dynamic_cast<IZVirtualFolder*>(folder.Get())->SetCategory(c.category);
        EXPECT_EQ(folder->GetClassInfo().parentTypes, c.parents) << c.category;
        EXPECT_EQ(folder->GetClassInfo().flags[ZObjectClassInfo::Flag_Renamable], 1);
    }
}

TEST_F(WorkUnits, ChildrenMustShareTheCategoryOutsideLoading)
{
    ohtest::TestPresetManager presets;
    const CSmartPtr<ZWorkUnit> presetUnit = WorkUnit(L"P", Presets);
    const CSmartPtr<ZWorkUnit> actorUnit = WorkUnit(L"A", ActorMixerHierarchy);
    const CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"B");
    EXPECT_TRUE(presetUnit->CanAddChild(bus.Get()));

    const CSmartPtr<IZObject> presetSound = Create(ZObjectType_Sound, L"S");
    presets.InsertPresetObject(presetSound.Get());
    EXPECT_FALSE(actorUnit->CanAddChild(presetSound.Get()));
    EXPECT_TRUE(actorUnit->CanAddChild(Create(ZObjectType_Sound, L"T").Get()));

    const CSmartPtr<IZObject> folder = Create(ZObjectType_Folder, L"F");
    dynamic_cast<IZVirtualFolder*>(folder.Get())->SetCategory(Presets);
    EXPECT_TRUE(folder->CanAddChild(presetSound.Get()));
    EXPECT_FALSE(folder->CanAddChild(Create(ZObjectType_Sound, L"U").Get()));

    const CSmartPtr<IZObject> musicFolder = Create(ZObjectType_Folder, L"M");
    dynamic_cast<IZVirtualFolder*>(musicFolder.Get())->SetCategory(InteractiveMusicHierarchy);
    EXPECT_FALSE(actorUnit->CanAddChild(musicFolder.Get()));
    actorUnit->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(actorUnit->CanAddChild(musicFolder.Get()));
    actorUnit->PopStateFlags(IPropertySet::State_Loading);
}

TEST_F(WorkUnits, EditsMarkTheFileDirtyAndFoldersMarkTheProject)
{
    const CSmartPtr<ZWorkUnit> top = Top(ActorMixerHierarchy);
    const CSmartPtr<ZWorkUnit> file = WorkUnit(L"Default Work Unit", ActorMixerHierarchy, top.Get());
    EXPECT_TRUE(file->IsDirty());
    file->ClearDirty();
    m_dirtyNotes.clear();
    const int projectBefore = m_project.m_project->m_modified;

    const CSmartPtr<IZObject> mixer = Child(file.Get(), ZObjectType_ActorMixer, L"M");
    EXPECT_TRUE(file->IsDirty());
    EXPECT_EQ(m_dirtyNotes, (std::vector<std::string>{"DirtyChanged Default Work Unit"}));
    EXPECT_FALSE(top->IsDirty());

    // A nested work unit moved along with its holder is rewritten too.
    const CSmartPtr<ZWorkUnit> nested = WorkUnit(L"N", ActorMixerHierarchy, mixer.Get());
    const CSmartPtr<ZWorkUnit> other = WorkUnit(L"O", ActorMixerHierarchy, top.Get());
    for (ZWorkUnit* p : {file.Get(), nested.Get(), other.Get()})
        p->ClearDirty();
    EXPECT_TRUE(other->AddChild(file.Get()));
    EXPECT_TRUE(other->IsDirty());
    EXPECT_TRUE(file->IsDirty());
    EXPECT_TRUE(nested->IsDirty());

    // A physical folder stays clean and marks the project.
    for (ZWorkUnit* p : {file.Get(), nested.Get(), other.Get()})
        p->ClearDirty();
    EXPECT_TRUE(top->AddChild(file.Get()));
    EXPECT_TRUE(file->IsDirty());
    EXPECT_FALSE(nested->IsDirty());
    top->MarkModified();
    EXPECT_FALSE(top->IsDirty());
    EXPECT_GT(m_project.m_project->m_modified, projectBefore);

    // Clean stays silent.
    file->ClearDirty();
    m_dirtyNotes.clear();
    file->ClearDirty();
    EXPECT_TRUE(m_dirtyNotes.empty());
}

class WorkUnitDirtyUndo : public ktest::KernelFixture
{
protected:
    WorkUnitDirtyUndo()
    {
        m_pRepository->Init();
        m_pUndo = new UndoMgr(UndoMgr::Hooks{});
    }
    ~WorkUnitDirtyUndo() override { m_pUndo->Destroy(); }
    UndoMgr* m_pUndo = nullptr;
    Project m_project;
};

TEST_F(WorkUnitDirtyUndo, UndoAndRedoAroundTheSavePoint)
{
    CSmartPtr<ZWorkUnit> top, file;
    top.AssignDynamicCast(Create(ZObjectType_WorkUnit, L"Actor-Mixer Hierarchy").Detach());
    top->SetCategory(ActorMixerHierarchy);
    top->SetPhysicalFolder();
    file.AssignDynamicCast(Create(ZObjectType_WorkUnit, L"W").Detach());
    file->SetCategory(ActorMixerHierarchy);
    ASSERT_TRUE(top->AddChild(file.Get()));
    const CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    ASSERT_TRUE(file->AddChild(sound.Get()));

    sound->SetName(L"S1");
    file->ClearDirty();
    sound->SetName(L"S2");
    EXPECT_TRUE(file->IsDirty());
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_FALSE(file->IsDirty());
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_TRUE(file->IsDirty());
}

TEST_F(WorkUnits, NamesThatCannotNameAFileAreRefused)
{
    const CSmartPtr<ZWorkUnit> top = Top(ActorMixerHierarchy);
    const CSmartPtr<ZWorkUnit> file = WorkUnit(L"W", ActorMixerHierarchy, top.Get());
    for (const wchar_t* pszBad : {L"..", L"..\\..\\etc", L"a/b", L"a\\b", L"CON", L"lpt1", L"a\x0001" L"b", L"",
                                  L"C:evil"})
    {
        file->SetName(pszBad);
        EXPECT_EQ(Utf8(file->GetName()), "W") << Utf8(pszBad);
    }
    file->SetName(L"Weapons");
    EXPECT_EQ(Utf8(file->GetName()), "Weapons");

    // The parent's document names the work unit: even the same name marks it.
    const CSmartPtr<ZWorkUnit> nested = WorkUnit(L"N", ActorMixerHierarchy, file.Get());
    file->ClearDirty();
    nested->SetName(L"N");
    EXPECT_TRUE(file->IsDirty());

    // A document loading keeps its names for the check after loading to repair.
    file->PushStateFlags(IPropertySet::State_Loading);
    file->SetName(L"..");
    file->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Utf8(file->GetName()), "..");
    EXPECT_EQ(Path(file.Get(), true), "false");
}

TEST_F(WorkUnits, DefaultWorkUnitRenameAndInclusion)
{
    const CSmartPtr<ZWorkUnit> top = Top(ActorMixerHierarchy);
    const CSmartPtr<ZWorkUnit> byDefault = WorkUnit(L"default work unit", ActorMixerHierarchy, top.Get());
    const CSmartPtr<ZWorkUnit> deeper = WorkUnit(L"Default Work Unit", ActorMixerHierarchy);
    const CSmartPtr<ZWorkUnit> sub = WorkUnit(L"Sub", ActorMixerHierarchy, top.Get(), true);
    ASSERT_TRUE(sub->AddChild(deeper.Get()));
    EXPECT_TRUE(byDefault->IsDefaultWorkUnit());
    EXPECT_FALSE(deeper->IsDefaultWorkUnit());
    EXPECT_FALSE(byDefault->CanRename());
    EXPECT_FALSE(top->CanRename());
    EXPECT_TRUE(deeper->CanRename());
    EXPECT_TRUE(byDefault->HasInclusion());
    EXPECT_FALSE(top->HasInclusion());
    EXPECT_FALSE(WorkUnit(L"E", Events, Top(Events).Get())->HasInclusion());

    CStdStr<wchar_t> name;
    ZObjectHelpers::GetObjectTypeName(sub.Get(), name);
    EXPECT_EQ(Utf8(name), "Physical Folder");
    EXPECT_EQ(Utf8(ZObjectHelpers::GetObjectTypeName(byDefault.Get())), "Work Unit");
}

TEST_F(WorkUnits, LoadingCategoryAndCopies)
{
    m_project.m_loading = Events;
    const CSmartPtr<IZObject> folder = Create(ZObjectType_Folder, L"F");
    dynamic_cast<IZVirtualFolder*>(folder.Get())->InheritLoadingCategory();
    EXPECT_EQ(ZObjectCategories::GetZObjectCategory(folder.Get()), Events);

    const CSmartPtr<ZWorkUnit> source = WorkUnit(L"W", Queries, nullptr, true);
    source->SetPersistMode(IZWorkUnit::PersistMode_Nested);
    const CSmartPtr<ZWorkUnit> copy = WorkUnit(L"C", None);
    ASSERT_TRUE(source->CopyTo(copy.Get(), false));
    EXPECT_EQ(copy->GetCategory(), Queries);
    EXPECT_TRUE(copy->IsPhysicalFolder());
    EXPECT_TRUE(copy->IsLoaded());
    EXPECT_EQ(copy->GetPersistMode(), 0u);

    const CSmartPtr<IZObject> folderCopy = Create(ZObjectType_Folder, L"G");
    ASSERT_TRUE(folder->CopyTo(folderCopy.Get(), false));
    EXPECT_EQ(dynamic_cast<IZVirtualFolder*>(folderCopy.Get())->GetCategory(), Events);
    EXPECT_FALSE(source->CopyTo(folderCopy.Get(), false));
}

TEST_F(WorkUnits, FilePathsStayInsideTheProject)
{
    const CSmartPtr<ZWorkUnit> top = Top(ActorMixerHierarchy);
    const CSmartPtr<ZWorkUnit> file = WorkUnit(L"Default Work Unit", ActorMixerHierarchy, top.Get());
    const CSmartPtr<IZObject> mixer = Child(file.Get(), ZObjectType_ActorMixer, L"M");
    const CSmartPtr<ZWorkUnit> nested = WorkUnit(L"N", ActorMixerHierarchy, mixer.Get());
    const CSmartPtr<IZObject> inNested = Child(nested.Get(), ZObjectType_Sound, L"S");
    const CSmartPtr<ZWorkUnit> sub = WorkUnit(L"Sub", ActorMixerHierarchy, top.Get(), true);

    EXPECT_EQ(Path(file.Get(), false), "Z:\\home\\u\\P\\Actor-Mixer Hierarchy\\Default Work Unit.zwu");
    EXPECT_EQ(Path(file.Get(), true), "Actor-Mixer Hierarchy\\Default Work Unit.zwu");
    EXPECT_EQ(Path(inNested.Get(), false), "Z:\\home\\u\\P\\Actor-Mixer Hierarchy\\N.zwu");
    EXPECT_EQ(Path(sub.Get(), false), "Z:\\home\\u\\P\\Actor-Mixer Hierarchy\\Sub");
    EXPECT_EQ(Path(top.Get(), false), "Z:\\home\\u\\P\\Actor-Mixer Hierarchy");
    EXPECT_EQ(Path(m_project.m_project.Get(), true), "Z:\\home\\u\\P\\P.zproj");
    EXPECT_EQ(Path(Create(ZObjectType_Sound, L"Loose").Get(), false), "false");
    EXPECT_EQ(Utf8(WorkUnitHelpers::GetWorkUnitFolder(ActorMixerHierarchy)), "Z:\\home\\u\\P\\Actor-Mixer Hierarchy");
    EXPECT_TRUE(WorkUnitHelpers::GetWorkUnitFolder(Events).empty());

    CStdStr<wchar_t> associated;
    EXPECT_TRUE(ZObjectHelpers::GetAssociatedWorkUnitFile(inNested.Get(), associated));
    EXPECT_EQ(Utf8(associated), "Z:\\home\\u\\P\\Actor-Mixer Hierarchy\\N.zwu");

    // A folder name from a document that escapes the project gives no path at all.
    sub->PushStateFlags(IPropertySet::State_Loading);
    sub->SetName(L"..");
    sub->PopStateFlags(IPropertySet::State_Loading);
    const CSmartPtr<ZWorkUnit> below = WorkUnit(L"X", ActorMixerHierarchy, sub.Get());
    EXPECT_EQ(Path(below.Get(), false), "false");
    // Without a project folder no absolute path is made.
    m_project.m_folder.clear();
    EXPECT_EQ(Path(file.Get(), false), "false");

    const struct
    {
        const wchar_t* folder;
        const wchar_t* path;
        bool inside;
    } cases[] = {
        {L"Z:\\p", L"Z:\\p\\a.zwu", true},     {L"Z:\\p\\", L"Z:\\P\\A\\b", true},
        {L"Z:\\p", L"Z:\\p", false},           {L"Z:\\p", L"Z:\\p\\..\\q", false},
        {L"Z:\\p", L"Z:\\pq\\a", false},       {L"Z:\\p", L"Z:\\p\\a\\..\\..\\p2", false},
        {L"", L"a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorkUnitHelpers::IsPathInsideFolder(c.folder, c.path), c.inside) << Utf8(c.path);
}

TEST_F(WorkUnits, CategoryTableAndObjectPaths)
{
    EXPECT_EQ(Utf8(WorkUnitHelpers::GetTopWorkUnitName(MasterMixerHierarchy)), "Master-Mixer Hierarchy");
    EXPECT_EQ(Utf8(WorkUnitHelpers::WorkUnitTypeToDocSection(MasterMixerHierarchy)), "Busses");
    EXPECT_EQ(WorkUnitHelpers::GetTopWorkUnitID(MasterMixerHierarchy),
              StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(L"{2388DAEA-9775-46c6-A2ED-C5222A397756}")));
    EXPECT_EQ(WorkUnitHelpers::StringToCategory(L"audioobjects"), None);
    EXPECT_EQ(WorkUnitHelpers::StringToCategory(L"AudioObjects"), ActorMixerHierarchy);
    EXPECT_EQ(WorkUnitHelpers::TopWorkUnitNameToCategory(L"Virtual Acoustics"), VirtualAcoustics);
    EXPECT_FALSE(WorkUnitHelpers::SupportsMultipleWorkUnits(Category(22)));
    EXPECT_EQ(Utf8(WorkUnitHelpers::GetDefaultWorkUnitName()), "Default Work Unit");

    const CSmartPtr<ZWorkUnit> top = Top(ActorMixerHierarchy);
    const CSmartPtr<ZWorkUnit> file = WorkUnit(L"Default Work Unit", ActorMixerHierarchy, top.Get());
    EXPECT_EQ(WorkUnitHelpers::GetTopWorkUnitFromPath(za::InternalPath(L"\\\\actor-mixer hierarchy\\x")),
              top->GetGuid());
    EXPECT_TRUE(WorkUnitHelpers::IsPathRelative(za::InternalPath(L"\\actor-mixer hierarchy\\x")));
    EXPECT_EQ(WorkUnitHelpers::GetWorkUnitFromPath(za::InternalPath(L"\\Actor-Mixer Hierarchy")), top->GetGuid());
    EXPECT_EQ(WorkUnitHelpers::GetWorkUnitFromPath(za::InternalPath(L"\\Actor-Mixer Hierarchy\\DEFAULT work unit\\z")),
              file->GetGuid());
    EXPECT_EQ(WorkUnitHelpers::GetWorkUnitFromPath(za::InternalPath(L"\\Actor-Mixer Hierarchy\\Other")), GUID{});
    EXPECT_EQ(WorkUnitHelpers::GetTopWorkUnitFromPath(za::InternalPath(L"\\Events")), GUID{});
    EXPECT_FALSE(WorkUnitHelpers::IsPathRelative(za::InternalPath(L"\\Events")));
    EXPECT_FALSE(WorkUnitHelpers::IsPathRelative(za::InternalPath(L"Events\\x")));
    EXPECT_TRUE(WorkUnitHelpers::IsPathRelative(za::InternalPath(L"Sounds\\x")));
}

TEST_F(WorkUnits, ContainersAndWorkUnitsUnder)
{
    const CSmartPtr<ZWorkUnit> top = Top(MasterMixerHierarchy);
    const CSmartPtr<ZWorkUnit> file = WorkUnit(L"Default Work Unit", MasterMixerHierarchy, top.Get());
    const CSmartPtr<IZObject> bus = Child(file.Get(), ZObjectType_Bus, L"B");
    const CSmartPtr<ZWorkUnit> nested = WorkUnit(L"N", MasterMixerHierarchy, bus.Get());
    const CSmartPtr<IZObject> inner = Child(nested.Get(), ZObjectType_Bus, L"I");

    EXPECT_TRUE(WorkUnitHelpers::IsVirtualContainer(top.Get()));
    EXPECT_TRUE(WorkUnitHelpers::IsVirtualContainer(nested.Get()));
    EXPECT_FALSE(WorkUnitHelpers::IsVirtualContainer(file.Get()));
    EXPECT_FALSE(WorkUnitHelpers::IsVirtualContainer(bus.Get()));
    EXPECT_EQ(WorkUnitHelpers::GetNonVirtualContainerParent(inner.Get()), bus.Get());
    EXPECT_EQ(WorkUnitHelpers::GetNonVirtualContainerParent(bus.Get()), nullptr);
    EXPECT_EQ(WorkUnitHelpers::GetParentWorkUnit(inner.Get()), nested.Get());
    EXPECT_EQ(WorkUnitHelpers::GetParentTopWorkUnit(inner.Get()), top.Get());
    EXPECT_EQ(WorkUnitHelpers::GetRootWorkUnitFile(inner.Get()), file.Get());
    EXPECT_EQ(WorkUnitHelpers::GetRootWorkUnitFile(top.Get()), nullptr);
    EXPECT_TRUE(WorkUnitHelpers::IsRootWorkUnitFile(file.Get()));

    std::vector<IZObject*> under{bus.Get()};
    WorkUnitHelpers::GetWorkUnitsUnder(top.Get(), under);
    EXPECT_EQ(under, (std::vector<IZObject*>{bus.Get(), top.Get(), file.Get(), nested.Get()}));
}

namespace
{
// An audio file source in a language, with its files.
class Source : public stest::TimedFileSource, public IManagedFile
{
public:
    Source(std::uint32_t in_language, const wchar_t* in_pszOriginal) : m_original(in_pszOriginal)
    {
        SetLanguageId(in_language);
    }
    CStdStr<wchar_t> GetOriginalFilePath() const override { return m_original; }
    CStdStr<wchar_t> GetConvertedFilePath(const GUID&, std::uint32_t, std::uint32_t) const override
    {
        return m_original + L".zem";
    }
    std::uint32_t GetLanguage() const override { return m_languageId; }
    CStdStr<wchar_t> m_original;
};
} // namespace

TEST_F(WorkUnits, AssociatedAudioFiles)
{
    mtest::TestClasses classes;
    classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(),
                    R"(<Property Name="IsVoice" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
    const CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    auto* pSound = dynamic_cast<IZSound*>(sound.Get());
    ASSERT_NE(pSound, nullptr);
    const CSmartPtr<Source> effects = Make<Source>(L"E", ZObjectHelpers::kSoundEffectsLanguage, L"e.wav");
    const CSmartPtr<Source> voice = Make<Source>(L"V", 7u, L"v.wav");
    ASSERT_TRUE(sound->AddChild(effects.Get()));
    ASSERT_TRUE(sound->AddChild(voice.Get()));

    // Sound effects play the source of their own language; a voice that of the language asked.
    CStdStr<wchar_t> path;
    EXPECT_TRUE(ZObjectHelpers::GetAssociatedWavFile(sound.Get(), GUID{}, 7, path));
    EXPECT_EQ(Utf8(path), "e.wav");
    pSound->SetIsVoice(true);
    EXPECT_TRUE(ZObjectHelpers::GetAssociatedZemFile(sound.Get(), GUID{}, 7, path));
    EXPECT_EQ(Utf8(path), "v.wav.zem");

    // No managed file: no success with the caller's stale text.
    path = L"stale.wav";
    EXPECT_FALSE(ZObjectHelpers::GetAssociatedWavFile(sound.Get(), GUID{}, 8, path));
    EXPECT_FALSE(ZObjectHelpers::GetAssociatedZemFile(Create(ZObjectType_Event, L"E").Get(), GUID{}, 7, path));
    EXPECT_EQ(Utf8(path), "stale.wav");
    voice->m_original.clear();
    EXPECT_FALSE(ZObjectHelpers::GetAssociatedWavFile(voice.Get(), GUID{}, 7, path));

    EXPECT_FALSE(ZObjectHelpers::IsGranularSynthSource(voice.Get()));
}

TEST_F(WorkUnits, PredicatesOverListsAndTrees)
{
    const auto isNamedB = [](IZObject* in_p) { return Utf8(in_p->GetName()) == "B"; };
    EXPECT_FALSE(ZObjectHelpers::Any({}, isNamedB));
    EXPECT_FALSE(ZObjectHelpers::All({}, isNamedB));
    const CSmartPtr<IZObject> b = Create(ZObjectType_ActorMixer, L"B");
    const CSmartPtr<IZObject> c = Child(b.Get(), ZObjectType_ActorMixer, L"C");
    const CSmartPtr<IZObject> d = Child(c.Get(), ZObjectType_Sound, L"B");
    EXPECT_TRUE(ZObjectHelpers::All({b.Get(), d.Get()}, isNamedB));
    EXPECT_FALSE(ZObjectHelpers::All({b.Get(), c.Get()}, isNamedB));

    std::vector<std::string> visited;
    const auto record = [&](IZObject* in_p)
    {
        visited.push_back(Utf8(in_p->GetName()));
        return false;
    };
    EXPECT_FALSE(ZObjectHelpers::AnyDescendant(b.Get(), record, false));
    EXPECT_EQ(visited, (std::vector<std::string>{"C", "B"}));
    EXPECT_TRUE(ZObjectHelpers::AnyAncestor(d.Get(), isNamedB, false));
    EXPECT_FALSE(ZObjectHelpers::AnyAncestor(c.Get(), [&](IZObject* in_p) { return in_p == c.Get(); }, false));

    std::vector<CSmartPtr<IZObject>> counted{d};
    DataManagerHelpers::GetSmartObjectList({c->GetGuid(), ktest::MakeGuid(0xBAD), b->GetGuid()}, counted);
    ASSERT_EQ(counted.size(), 3u);
    EXPECT_EQ(counted[0].Get(), d.Get());
    EXPECT_EQ(counted[2].Get(), b.Get());
    std::vector<IZObject*> borrowed{d.Get()};
    DataManagerHelpers::GetObjectList(std::vector<GUID>{b->GetGuid()}, borrowed);
    EXPECT_EQ(borrowed, std::vector<IZObject*>{b.Get()});
}
