// Project tree nodes bound to objects: refreshing them from their objects, the kinds they offer,
// creating, moving and copying objects through them, new parents, and the capabilities that the
// node factory's classes give.
#include "base/tests/common/TempDir.h"
#include "common/QuietProjectEnvironment.h"
#include "core/project/TreeNodeWithObject.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>

#include "base/fs/NativePath.h"
#include "base/system/CreateGuid.h"
#include "base/system/SystemFolders.h"
#include "common/LogTestDoubles.h"
#include "common/ProjectTestDoubles.h"
#include "common/WorkUnitDocumentDoubles.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/GenericObjectNode.h"
#include "core/project/NodeFactory.h"
#include "core/project/ProjectManager.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/constants/PropNames.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

namespace
{
using namespace ptest;
using Kind = PMTreeNode::NodeType;
using Strings = std::vector<std::string>;

const char kInclusionDeclaration[] =
    R"(<Property Name="Inclusion" Type="bool" SupportLink="true"><DefaultValue>true</DefaultValue></Property>)";

std::vector<std::string> NodeNames(const PMTreeNode& in_parent)
{
    std::vector<std::string> names;
    for (const PMTreeNode* pChild : in_parent.ChildrenList())
        names.push_back(Utf8(pChild->Name()));
    return names;
}

std::vector<std::string> ObjectNames(const IZObject& in_parent)
{
    std::vector<std::string> names;
    for (const IZObject* pChild : in_parent.GetChildList())
        names.push_back(Utf8(pChild->GetName()));
    return names;
}

std::unique_ptr<TreeNodeWithObject> NodeOf(IZObject* in_pObject, PMTreeNode* in_pParent = nullptr)
{
    return std::unique_ptr<TreeNodeWithObject>(NodeFactory::CreateNode(in_pParent, in_pObject));
}

class ObjectNodes : public ProjectFixture
{
protected:
    ObjectNodes()
    {
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_RandomSequenceContainer>(),
                          R"(<Property Name="RandomOrSequence" Type="int16" SupportLink="true"><DefaultValue>1</DefaultValue></Property>)");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_ActorMixer>(), kInclusionDeclaration);
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_RandomSequenceContainer>(), kInclusionDeclaration);
        m_projects.m_platform = za::CreateGuid();
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
    }
    ~ObjectNodes() override { m_pUndo->Destroy(); }

    // An object of the type named so, added under the parent when one is given.
    CSmartPtr<IZObject> Child(IZObject* in_pParent, ZObjectType in_type, const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> object = Create(in_type, in_pszName);
        if (in_pParent)
        {
            EXPECT_TRUE(in_pParent->AddChild(object.Get())) << Utf8(in_pszName);
        }
        return object;
    }

    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    KernelSeam<IObjectNameRules>::Scoped m_nameRules{ObjectNameRules::Instance()};
    std::uint32_t m_uNow = 0;
    UndoMgr* m_pUndo = nullptr;
};
} // namespace

TEST_F(ObjectNodes, ACollapsedNodeRefreshesItsNameAndInclusionButNotItsChildren)
{
    CSmartPtr<IZObject> mixer = Child(nullptr, ZObjectType_ActorMixer, L"Mixer");
    Child(mixer.Get(), ZObjectType_RandomSequenceContainer, L"Steps");
    std::unique_ptr<TreeNodeWithObject> node = NodeOf(mixer.Get());
    ASSERT_TRUE(node);
    EXPECT_EQ(Utf8(node->Name()), "Mixer");
    EXPECT_TRUE(node->IsInCurrentPlatform());
    EXPECT_EQ(node->GetChildrenCount(), 1u);

    mixer->SetName(L"Renamed");
    mixer->SetExcluded(m_projects.m_platform);
    node->Refresh(true, TreeNodeWithObject::Refresh_All);
    EXPECT_EQ(Utf8(node->Name()), "Renamed");
    EXPECT_FALSE(node->IsInCurrentPlatform());
    EXPECT_FALSE(node->IsAllAncestorInCurrentPlatform());
    EXPECT_TRUE(node->ChildrenList().empty());
}

TEST_F(ObjectNodes, AnExpandedNodeAddsAndRemovesChildNodesByMask)
{
    CSmartPtr<IZObject> mixer = Child(nullptr, ZObjectType_ActorMixer, L"Mixer");
    Child(mixer.Get(), ZObjectType_RandomSequenceContainer, L"Item10");
    CSmartPtr<IZObject> gone = Child(mixer.Get(), ZObjectType_RandomSequenceContainer, L"item2");
    std::unique_ptr<TreeNodeWithObject> node = NodeOf(mixer.Get());
    node->SetExpanded(true);
    node->Refresh(true, TreeNodeWithObject::Refresh_Children);
    EXPECT_EQ(NodeNames(*node), (Strings{"item2", "Item10"}));
    for (const PMTreeNode* pChild : node->ChildrenList())
        EXPECT_EQ(pChild->Parent(), node.get());

    ASSERT_TRUE(mixer->RemoveChild(gone.Get()));
    Child(mixer.Get(), ZObjectType_ActorMixer, L"Item1");
    node->Refresh(true, TreeNodeWithObject::Refresh_AddChildren);
    EXPECT_EQ(NodeNames(*node), (Strings{"Item1", "item2", "Item10"}));
    node->Refresh(true, TreeNodeWithObject::Refresh_RemoveChildren);
    EXPECT_EQ(NodeNames(*node), (Strings{"Item1", "Item10"}));

    mixer->RemoveAllChildren();
    node->Refresh(true, TreeNodeWithObject::Refresh_Children);
    EXPECT_TRUE(node->ChildrenList().empty());
}

TEST_F(ObjectNodes, InclusionFollowsTheObjectAndItsAncestors)
{
    CSmartPtr<IZObject> mixer = Child(nullptr, ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> steps = Child(mixer.Get(), ZObjectType_RandomSequenceContainer, L"Steps");
    std::unique_ptr<TreeNodeWithObject> node = NodeOf(mixer.Get());
    node->SetExpanded(true);
    node->Refresh(true, TreeNodeWithObject::Refresh_All);
    ASSERT_EQ(node->ChildrenList().size(), 1u);
    const PMTreeNode* pChild = node->ChildrenList().front();
    EXPECT_TRUE(pChild->IsAllAncestorInCurrentPlatform());
    EXPECT_TRUE(pChild->Capabilities().test(PMTreeNode::Capability_ParentIncluded));

    ASSERT_TRUE(node->InclInPlatform(false, false));
    EXPECT_FALSE(mixer->IsIncluded(m_projects.m_platform, false));
    const GUID stranger = za::CreateGuid();
    PMTreeNode::GuidSet visited{node->ID(), pChild->ID(), stranger};
    node->RefreshInclusion(&visited);
    EXPECT_EQ(visited, PMTreeNode::GuidSet{stranger});
    EXPECT_FALSE(node->IsActiveInPlatform());
    EXPECT_TRUE(pChild->IsInCurrentPlatform());
    EXPECT_FALSE(pChild->IsAllAncestorInCurrentPlatform());
    EXPECT_FALSE(pChild->Capabilities().test(PMTreeNode::Capability_ParentIncluded));

    ASSERT_TRUE(node->InclInPlatform(true, false));
    node->RefreshInclusion(nullptr);
    EXPECT_TRUE(pChild->IsAllAncestorInCurrentPlatform());
}

TEST_F(ObjectNodes, KindsOfObjectsAndTheKindsTheyOffer)
{
    EXPECT_EQ(TreeNodeWithObject::ConvertObjectType(ZObjectType_WorkUnit), PMTreeNode::NodeType_WorkUnit);
    EXPECT_EQ(TreeNodeWithObject::ConvertObjectType(ZObjectType_RandomSequenceContainer),
              PMTreeNode::NodeType_RandomContainer);
    EXPECT_EQ(TreeNodeWithObject::ConvertObjectType(ZObjectType_Project), PMTreeNode::NodeType_Other);
    EXPECT_EQ(TreeNodeWithObject::ConvertObjectType(PMTreeNode::NodeType_SequenceContainer),
              ZObjectType_RandomSequenceContainer);
    EXPECT_EQ(TreeNodeWithObject::ConvertObjectType(PMTreeNode::NodeType_Other), ZObjectType_None);
    EXPECT_EQ(TreeNodeWithObject::GetNodeType(nullptr), PMTreeNode::NodeType_Other);

    CSmartPtr<IZObject> mixer = Child(nullptr, ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> steps = Child(mixer.Get(), ZObjectType_RandomSequenceContainer, L"Steps");
    std::unique_ptr<TreeNodeWithObject> mixerNode = NodeOf(mixer.Get());
    for (Kind kind : {PMTreeNode::NodeType_RandomContainer, PMTreeNode::NodeType_SequenceContainer,
                      PMTreeNode::NodeType_SoundSFX, PMTreeNode::NodeType_SoundVoice})
        EXPECT_EQ(mixerNode->PossibleChildType().count(kind), 1u) << kind;
    std::unique_ptr<TreeNodeWithObject> stepsNode = NodeOf(steps.Get(), mixerNode.get());
    EXPECT_EQ(stepsNode->Type(), PMTreeNode::NodeType_RandomContainer);
    EXPECT_EQ(stepsNode->PossibleParentType().count(PMTreeNode::NodeType_SequenceContainer), 1u);
    EXPECT_TRUE(stepsNode->Capabilities().test(PMTreeNode::Capability_NewParent));
}

TEST_F(ObjectNodes, NewChildrenAreMadeOfTheirKindOrRefused)
{
    CSmartPtr<IZObject> mixer = Child(nullptr, ZObjectType_ActorMixer, L"Mixer");
    std::unique_ptr<TreeNodeWithObject> node = NodeOf(mixer.Get());

    GUID sequence{};
    ASSERT_TRUE(node->AddChild(PMTreeNode::NodeType_SequenceContainer, L"Footsteps", sequence));
    CSmartPtr<IZObject> created;
    created.Attach(m_pRepository->GetObject(sequence));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetParent(), mixer.Get());
    EXPECT_EQ(Utf8(created->GetName()), "Footsteps");
    za::Variant mode;
    ASSERT_TRUE(created->GetValue(PropertyDescriptor(m_projects.m_platform, PropNames::RandomOrSequence), mode));
    EXPECT_EQ(mode.m_value.i2, 0);
    EXPECT_EQ(TreeNodeWithObject::GetNodeType(created.Get()), PMTreeNode::NodeType_SequenceContainer);

    GUID random{};
    ASSERT_TRUE(node->AddChild(PMTreeNode::NodeType_RandomContainer, L"Steps", random));
    CSmartPtr<IZObject> randomObject;
    randomObject.Attach(m_pRepository->GetObject(random));
    EXPECT_EQ(TreeNodeWithObject::GetNodeType(randomObject.Get()), PMTreeNode::NodeType_RandomContainer);

    // An actor-mixer holds no bus, and "any other object" names no type.
    GUID refused = za::CreateGuid();
    const GUID before = refused;
    EXPECT_FALSE(node->AddChild(PMTreeNode::NodeType_Bus, L"Bus", refused));
    EXPECT_FALSE(node->AddChild(PMTreeNode::NodeType_Other, L"Other", refused));
    EXPECT_TRUE(refused == before);
    EXPECT_EQ(ObjectNames(*mixer), (Strings{"Footsteps", "Steps"}));
}

TEST_F(ObjectNodes, MovingANodeMovesItsObject)
{
    CSmartPtr<IZObject> mixer = Child(nullptr, ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> other = Child(nullptr, ZObjectType_ActorMixer, L"Other");
    CSmartPtr<IZObject> steps = Child(mixer.Get(), ZObjectType_RandomSequenceContainer, L"Steps");
    std::unique_ptr<TreeNodeWithObject> mixerNode = NodeOf(mixer.Get());
    std::unique_ptr<TreeNodeWithObject> otherNode = NodeOf(other.Get());
    mixerNode->SetExpanded(true);
    mixerNode->Refresh(true, TreeNodeWithObject::Refresh_All);
    ASSERT_EQ(mixerNode->ChildrenList().size(), 1u);
    PMTreeNode* pSteps = mixerNode->ChildrenList().front();
    const std::size_t undoSteps = ktest::UndoNamesOf(*m_pUndo).size();

    EXPECT_FALSE(pSteps->Move(pSteps));
    EXPECT_FALSE(pSteps->Move(nullptr));
    EXPECT_TRUE(pSteps->Move(mixerNode.get()));
    EXPECT_EQ(steps->GetParent(), mixer.Get());
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).size(), undoSteps);

    EXPECT_TRUE(pSteps->Move(otherNode.get()));
    EXPECT_EQ(steps->GetParent(), other.Get());
    EXPECT_EQ(ObjectNames(*mixer), Strings{});
    // A container cannot hold an actor-mixer.
    std::unique_ptr<TreeNodeWithObject> stepsNode = NodeOf(steps.Get());
    EXPECT_FALSE(mixerNode->Move(stepsNode.get()));
    EXPECT_EQ(mixer->GetParent(), nullptr);
}

TEST_F(ObjectNodes, ACopiedExpandedNodeOpensExpanded)
{
    CSmartPtr<IZObject> mixer = Child(nullptr, ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> target = Child(nullptr, ZObjectType_ActorMixer, L"Target");
    CSmartPtr<IZObject> steps = Child(mixer.Get(), ZObjectType_RandomSequenceContainer, L"Steps");
    Child(target.Get(), ZObjectType_RandomSequenceContainer, L"Steps");
    std::unique_ptr<TreeNodeWithObject> stepsNode = NodeOf(steps.Get());
    std::unique_ptr<TreeNodeWithObject> targetNode = NodeOf(target.Get());

    EXPECT_FALSE(stepsNode->Copy(stepsNode.get()));
    EXPECT_FALSE(stepsNode->Copy(nullptr));
    EXPECT_TRUE(stepsNode->Copy(targetNode.get()));
    EXPECT_TRUE(targetNode->GetExpandedChildren().empty());

    stepsNode->SetExpanded(true);
    EXPECT_TRUE(stepsNode->Copy(targetNode.get()));
    ASSERT_EQ(target->GetChildCount(), 3u);
    const std::vector<IZObject*>& copies = target->GetChildList();
    EXPECT_EQ(targetNode->GetExpandedChildren(), (PMTreeNode::GuidSet{copies[2]->GetGuid()}));
    // Each copy is named apart from its siblings; the original stays where it was.
    EXPECT_NE(Utf8(copies[1]->GetName()), Utf8(copies[2]->GetName()));
    EXPECT_NE(Utf8(copies[1]->GetName()), "Steps");
    EXPECT_EQ(ObjectNames(*mixer), Strings{"Steps"});

    // A container refuses an actor-mixer: no copy is left behind.
    std::unique_ptr<TreeNodeWithObject> mixerNode = NodeOf(mixer.Get());
    EXPECT_FALSE(mixerNode->Copy(stepsNode.get()));
    EXPECT_EQ(steps->GetChildCount(), 0u);
}

TEST_F(ObjectNodes, FactoryClassesGiveTheirCapabilities)
{
    using C = PMTreeNode::CapabilityTypes;
    struct Case
    {
        ZObjectType type;
        const wchar_t* pszName;
        std::vector<C> with;
        std::vector<C> without;
    };
    const Case cases[] = {
        {ZObjectType_AuxBus, L"Reverb",
         {C::Capability_Delete, C::Capability_NewChild, C::Capability_NewParent, C::Capability_NewEvent,
          C::Capability_Cut, C::Capability_AudioObject, C::Capability_TypedNode},
         {C::Capability_ChangeInclusion, C::Capability_ParentIncluded}},
        {ZObjectType_Effect, L"Echo",
         {C::Capability_Delete, C::Capability_ChangeInclusion, C::Capability_NewParent, C::Capability_Cut,
          C::Capability_TypedNode},
         {C::Capability_NewChild, C::Capability_NewEvent, C::Capability_AudioObject}},
        {ZObjectType_ActorMixer, L"Mixer",
         {C::Capability_NewEvent, C::Capability_AudioObject, C::Capability_TypedNode, C::Capability_NewChild},
         {C::Capability_AudioObjectNotActorMixer}},
        {ZObjectType_RandomSequenceContainer, L"Steps", {C::Capability_AudioObjectNotActorMixer}, {}},
        {ZObjectType_AudioDevice, L"Speakers",
         {C::Capability_Delete, C::Capability_ChangeInclusion, C::Capability_Cut, C::Capability_TypedNode,
          C::Capability_NewParent},
         {C::Capability_NewChild, C::Capability_NewEvent, C::Capability_AudioObject}},
        {ZObjectType_AudioDevice, L"System", {C::Capability_TypedNode}, {C::Capability_NewParent, C::Capability_Rename}},
        {ZObjectType_Folder, L"Folder", {C::Capability_Delete, C::Capability_Cut}, {C::Capability_TypedNode}},
    };
    for (const Case& c : cases)
    {
        CSmartPtr<IZObject> object = Create(c.type, c.pszName);
        std::unique_ptr<TreeNodeWithObject> node = NodeOf(object.Get());
        ASSERT_TRUE(node) << c.type;
        EXPECT_TRUE(node->ID() == object->GetGuid());
        EXPECT_EQ(Utf8(node->Name()), Utf8(c.pszName));
        for (C bit : c.with)
            EXPECT_TRUE(node->Capabilities().test(bit)) << Utf8(c.pszName) << " lacks " << bit;
        for (C bit : c.without)
            EXPECT_FALSE(node->Capabilities().test(bit)) << Utf8(c.pszName) << " has " << bit;
    }

    // An effect has no child nodes; sounds and work units get their nodes from their own classes.
    CSmartPtr<IZObject> effect = Create(ZObjectType_Effect, L"Echo");
    EXPECT_EQ(NodeOf(effect.Get())->GetChildrenCount(), 0u);
    EXPECT_FALSE(NodeOf(Create(ZObjectType_Sound, L"Sound").Get()));
    EXPECT_FALSE(NodeOf(nullptr));
}

namespace
{
// Work units on disk: a project manager with a temporary project folder whose documents are
// recorded, and work-unit nodes of the generic kind until their own class is installed.
class NewParents : public ObjectNodes
{
protected:
    NewParents()
    {
        const std::wstring folder = za::NativePath::FromNative(m_root.string()).c_str();
        m_env.m_services.Serve(ServiceId::PersistService, &m_documents);
        m_env.m_services.Serve(ServiceId::UiHost, &m_ui);
        m_manager.m_project = m_project.Get();
        m_manager.m_projectFolder = folder + L"\\";
        m_manager.m_projectPath = folder + L"\\Game.zproj";
        m_project->SetProjectFolder(m_manager.m_projectFolder);
        m_manager.CreateTopWorkUnits();
        m_manager.CreateDefaultWorkUnit(ZObjectCategories::ActorMixerHierarchy);
        m_previousMaker = NodeFactory::SetNodeMaker(ZObjectType_WorkUnit, [](PMTreeNode* in_pParent, IZObject* in_pObject) {
            return new GenericObjectNode<3>(in_pParent, in_pObject);
        });
        EXPECT_TRUE(m_manager.GetDefaultWorkUnit(ZObjectCategories::ActorMixerHierarchy, m_workUnit));
        m_first = Child(m_workUnit.Get(), ZObjectType_ActorMixer, L"First");
        m_second = Child(m_workUnit.Get(), ZObjectType_ActorMixer, L"Second");
        m_workUnitNode = NodeOf(m_workUnit.Get());
        m_workUnitNode->SetExpanded(true);
        m_workUnitNode->Refresh(true, TreeNodeWithObject::Refresh_All);
        m_pUndo->Clear();
        Child(nullptr, ZObjectType_ActorMixer, L"Recorded"); // a history to keep or clear
        m_history = ktest::UndoNamesOf(*m_pUndo);
        m_documents.m_written.clear();
    }
    ~NewParents() override
    {
        m_workUnitNode.reset();
        NodeFactory::SetNodeMaker(ZObjectType_WorkUnit, m_previousMaker);
        m_documents.m_written.clear();
        m_first = nullptr;
        m_second = nullptr;
        m_workUnit = nullptr;
        m_manager.m_project = nullptr;
        m_manager.m_topWorkUnits.clear();
        m_env.m_services.Serve(ServiceId::PersistService, nullptr);
        m_env.m_services.Serve(ServiceId::UiHost, nullptr);
    }

    std::vector<std::string> WrittenFiles() const
    {
        std::vector<std::string> files;
        for (const wutest::Written& written : m_documents.m_written)
            files.push_back(Utf8(CStdStr<wchar_t>(written.path.substr(written.path.rfind(L'\\') + 1).c_str())));
        return files;
    }

    zatest::TempDir m_scratch;
    std::filesystem::path m_root{m_scratch.Native()};
    wutest::TestDocuments m_documents;
    ktest::TestUiHost m_ui;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
    NodeFactory::NodeMaker m_previousMaker;
    CSmartPtr<IZObject> m_workUnit;
    CSmartPtr<IZObject> m_first;
    CSmartPtr<IZObject> m_second;
    std::unique_ptr<TreeNodeWithObject> m_workUnitNode;
    std::vector<std::string> m_history;
};
} // namespace

TEST_F(NewParents, NodesOfDifferentParentsAreRefusedAndNothingIsTouched)
{
    std::unique_ptr<TreeNodeWithObject> stranger = NodeOf(Child(nullptr, ZObjectType_ActorMixer, L"Stranger").Get());
    const std::vector<PMTreeNode*> children = m_workUnitNode->ChildrenList();
    ASSERT_EQ(children.size(), 2u);
    m_history = ktest::UndoNamesOf(*m_pUndo);

    GUID created{};
    for (const PMTreeNode::NodeList& nodes : {PMTreeNode::NodeList{children[0], m_workUnitNode.get()},
                                             PMTreeNode::NodeList{}, PMTreeNode::NodeList{stranger.get()}})
        for (Kind kind : {PMTreeNode::NodeType_WorkUnit, PMTreeNode::NodeType_ActorMixer})
            EXPECT_FALSE(TreeNodeWithObject::AddParentToNodes(nodes, kind, L"Group", created));
    EXPECT_TRUE(created == GUID{});
    EXPECT_EQ(ObjectNames(*m_workUnit), (Strings{"First", "Second"}));
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo), m_history);
    EXPECT_EQ(WrittenFiles(), Strings{});
}

TEST_F(NewParents, ANewParentTakesTheNodesAsOneUndoStep)
{
    const PMTreeNode::NodeList nodes = m_workUnitNode->ChildrenList();
    GUID created{};
    ASSERT_TRUE(TreeNodeWithObject::AddParentToNodes(nodes, PMTreeNode::NodeType_ActorMixer, L"Group", created));
    CSmartPtr<IZObject> group;
    group.Attach(m_pRepository->GetObject(created));
    ASSERT_TRUE(group);
    EXPECT_EQ(ObjectNames(*m_workUnit), Strings{"Group"});
    EXPECT_EQ(ObjectNames(*group), (Strings{"First", "Second"}));
    EXPECT_EQ(m_workUnitNode->GetExpandedChildren().count(created), 1u);
    Strings history = m_history;
    history.insert(history.begin(), "New Parent");
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo), history);
    EXPECT_EQ(WrittenFiles(), Strings{});

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(ObjectNames(*m_workUnit), (Strings{"First", "Second"}));
}

TEST_F(NewParents, ANewWorkUnitIsSavedAndClearsTheHistoryOnceTheNodesMoved)
{
    const PMTreeNode::NodeList nodes = m_workUnitNode->ChildrenList();
    GUID created{};
    ASSERT_TRUE(TreeNodeWithObject::AddParentToNodes(nodes, PMTreeNode::NodeType_WorkUnit, L"Nested", created));
    CSmartPtr<IZObject> nested;
    nested.Attach(m_pRepository->GetObject(created));
    ASSERT_TRUE(nested);
    EXPECT_EQ(ObjectNames(*nested), (Strings{"First", "Second"}));
    EXPECT_EQ(dynamic_cast<IZWorkUnit*>(nested.Get())->GetCategory(), ZObjectCategories::ActorMixerHierarchy);
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo), Strings{});
    // Written when it was made, then with the project once the nodes had left their work unit.
    const Strings written = WrittenFiles();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), "Nested.zwu");
    EXPECT_NE(std::find(written.begin() + 1, written.end(), "Default Work Unit.zwu"), written.end());
}

TEST_F(NewParents, NewFoldersAreMadeOnDiskAndUnsavedWorkUnitsAreReported)
{
    std::unique_ptr<TreeNodeWithObject> top =
        NodeOf(m_manager.m_topWorkUnits.at(ZObjectCategories::ActorMixerHierarchy).Get());

    GUID created{};
    ASSERT_TRUE(top->AddChild(PMTreeNode::NodeType_PhysicalFolder, L"Weapons", created));
    CSmartPtr<IZObject> folder;
    folder.Attach(m_pRepository->GetObject(created));
    const auto* pFolder = dynamic_cast<const IZWorkUnit*>(folder.Get());
    ASSERT_TRUE(pFolder);
    EXPECT_TRUE(pFolder->IsPhysicalFolder());
    EXPECT_EQ(pFolder->GetCategory(), ZObjectCategories::ActorMixerHierarchy);
    EXPECT_EQ(TreeNodeWithObject::GetNodeType(folder.Get()), PMTreeNode::NodeType_PhysicalFolder);
    EXPECT_TRUE(std::filesystem::is_directory(m_root / "Actor-Mixer Hierarchy" / "Weapons"));

    m_documents.m_closeResult = -1;
    std::unique_ptr<TreeNodeWithObject> folderNode = NodeOf(folder.Get());
    ASSERT_TRUE(folderNode->AddChild(PMTreeNode::NodeType_WorkUnit, L"Guns", created));
    CSmartPtr<IZObject> workUnit;
    workUnit.Attach(m_pRepository->GetObject(created));
    ASSERT_TRUE(workUnit);
    EXPECT_EQ(workUnit->GetParent(), folder.Get());
    CStdStr<wchar_t> path;
    ASSERT_TRUE(WorkUnitHelpers::GetWorkUnitFilePath(workUnit.Get(), path, false));
    EXPECT_EQ(m_ui.m_messages, Strings{"Error saving Work Unit: Unable to save this Work Unit file:\r\n\r\n        " +
                                     Utf8(path)});
    // Neither creation can be undone: both are on disk (or meant to be) at once.
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo), m_history);
}

TEST_F(NewParents, WithoutAutomaticAddSourceControlIsAskedBeforeAndToldAfterANewWorkUnit)
{
    zatest::FakeUserPreferences prefs;
    prefs.SetString(L"General", L"AutomaticAddToSourceControl", L"0");
    std::string program;
    za::NativePath::ToNative(za::GetExecutablePath().GetParent().c_str(), program);
    std::filesystem::create_directories(m_root / "SourceControl");
    const std::filesystem::path plugin = m_root / "SourceControl" / "Test.so";
    std::filesystem::copy_file(std::filesystem::path(program) / "TestSourceControl.so", plugin);
    SourceControlMgr* pSourceControl =
        SourceControlMgr::CreateForFolder(za::NativePath::FromNative((m_root / "SourceControl").string()));
    ASSERT_TRUE(pSourceControl->LoadDefaultPlugin());
    const auto calls = [&plugin] {
        void* pLibrary = ::dlopen(plugin.c_str(), RTLD_NOW | RTLD_NOLOAD);
        auto* pCount = pLibrary ? reinterpret_cast<void (*)(int*, int*)>(::dlsym(pLibrary, "TestSourceControlModifyCalls"))
                                : nullptr;
        std::pair<int, int> counts{-1, -1};
        if (pCount)
            pCount(&counts.first, &counts.second);
        if (pLibrary)
            ::dlclose(pLibrary);
        return counts;
    };

    GUID created{};
    EXPECT_TRUE(m_workUnitNode->AddChild(PMTreeNode::NodeType_WorkUnit, L"Guns", created));
    EXPECT_EQ(calls(), std::make_pair(1, 1));
    // The plug-in's refusal skips only its after-step: the work unit is made and written.
    EXPECT_TRUE(m_workUnitNode->AddChild(PMTreeNode::NodeType_WorkUnit, L"refuse", created));
    EXPECT_EQ(calls(), std::make_pair(2, 1));
    EXPECT_EQ(WrittenFiles(), (Strings{"Guns.zwu", "refuse.zwu"}));
    EXPECT_EQ(ObjectNames(*m_workUnit), (Strings{"First", "Second", "Guns", "refuse"}));

    pSourceControl->Term();
    pSourceControl->Destroy();
}
