// The project tree node model: the sibling order, expansion and selection state, copies of
// subtrees and the names of node kinds.
#include "core/project/PMTreeNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "common/ObjectHelperDoubles.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/services/constants/PropNames.h"

namespace
{
using ohtest::TestWorkUnit;
using Cat = ZObjectCategories::Category;
using Kind = PMTreeNode::NodeType;

// A node that counts its refreshes and deletions and clones itself with its object's GUID.
class TestNode : public PMTreeNode
{
public:
    TestNode(PMTreeNode* in_pParent, Kind in_kind, const wchar_t* in_pszName, const GUID& in_guid = GUID{},
             int* in_pDeaths = nullptr)
        : PMTreeNode(in_pParent), m_pDeaths(in_pDeaths)
    {
        SetType(in_kind);
        SetName(in_pszName);
        NodeGUID(in_guid);
    }
    ~TestNode() override
    {
        if (m_pDeaths)
            ++*m_pDeaths;
    }
    void Refresh(bool in_bRecurse, std::uint32_t in_uMask) override
    {
        m_refreshes.push_back(in_bRecurse && in_uMask == 3);
    }
    PMTreeNode* CloneUnder(PMTreeNode* in_pParent) const override
    {
        auto* pCopy = new TestNode(in_pParent, Type(), Name().c_str(), ID(), m_pDeaths);
        CopyInto(*pCopy);
        return pCopy;
    }
    TestNode* Add(Kind in_kind, const wchar_t* in_pszName, const GUID& in_guid = GUID{})
    {
        auto* pChild = new TestNode(this, in_kind, in_pszName, in_guid, m_pDeaths);
        ChildrenList().push_back(pChild);
        return pChild;
    }

    int* m_pDeaths;
    std::vector<bool> m_refreshes;
};

std::vector<std::string> ChildNames(const PMTreeNode& in_parent)
{
    std::vector<std::string> names;
    for (const PMTreeNode* pChild : in_parent.ChildrenList())
        names.push_back(ktest::Utf8(pChild->Name()));
    return names;
}
using Strings = std::vector<std::string>;

class TreeNodes : public ohtest::HelperFixture
{
protected:
    ohtest::TestProjectManager m_projects;
};
} // namespace

TEST_F(TreeNodes, SiblingsSortByKindWeightThenNaturalName)
{
    TestNode root(nullptr, PMTreeNode::NodeType_ActorMixer, L"root");
    root.Add(PMTreeNode::NodeType_AudioDevice, L"Device");
    root.Add(PMTreeNode::NodeType_SoundSFX, L"Item10");
    root.Add(PMTreeNode::NodeType_AuxBus, L"Aux");
    root.Add(PMTreeNode::NodeType_SoundSFX, L"item2");
    root.Add(PMTreeNode::NodeType_Bus, L"Bus");
    root.Add(PMTreeNode::NodeType_SoundSFX, L"Item1");
    root.SortChildrenList();
    EXPECT_EQ(ChildNames(root), (Strings{"Item1", "item2", "Item10", "Bus", "Aux", "Device"}));
    EXPECT_EQ(PMTreeNode::GetTypeCompWeight(PMTreeNode::NodeType_Bus), 58);
    EXPECT_EQ(PMTreeNode::GetTypeCompWeight(PMTreeNode::NodeType_AuxBus), 57);
    EXPECT_EQ(PMTreeNode::GetTypeCompWeight(PMTreeNode::NodeType_AudioDevice), 9);
    EXPECT_EQ(PMTreeNode::GetTypeCompWeight(PMTreeNode::NodeType_Other), 77);
}

TEST_F(TreeNodes, KindsOfEqualWeightSortTheSameWhateverTheInputOrder)
{
    // Random and sequence containers, sound effects and voices weigh the same two by two.
    std::vector<std::unique_ptr<TestNode>> nodes;
    const std::pair<Kind, const wchar_t*> made[] = {
        {PMTreeNode::NodeType_SequenceContainer, L"A"}, {PMTreeNode::NodeType_RandomContainer, L"B"},
        {PMTreeNode::NodeType_SoundVoice, L"A"},        {PMTreeNode::NodeType_SoundSFX, L"B"},
        {PMTreeNode::NodeType_RandomContainer, L"a"},   {PMTreeNode::NodeType_SoundSFX, L"C"},
    };
    for (const auto& [kind, pszName] : made)
        nodes.push_back(std::make_unique<TestNode>(nullptr, kind, pszName));
    std::vector<PMTreeNode*> order;
    for (const auto& node : nodes)
        order.push_back(node.get());

    // Irreflexive and asymmetric; no two of these nodes are equivalent.
    for (PMTreeNode* pA : order)
        for (PMTreeNode* pB : order)
        {
            EXPECT_FALSE(PMTreeNode::CompareNode(pA, pB) && PMTreeNode::CompareNode(pB, pA));
            EXPECT_EQ(PMTreeNode::CompareNode(pA, pB) || PMTreeNode::CompareNode(pB, pA), pA != pB);
        }

    std::sort(order.begin(), order.end());
    std::vector<std::string> first;
    do
    {
        TestNode root(nullptr, PMTreeNode::NodeType_ActorMixer, L"root");
        root.ChildrenList() = order;
        root.SortChildrenList();
        std::vector<std::string> sorted;
        for (const PMTreeNode* pChild : root.ChildrenList())
            sorted.push_back(std::to_string(pChild->Type()) + ktest::Utf8(pChild->Name()));
        root.ChildrenList().clear(); // the nodes belong to the list above
        if (first.empty())
            first = sorted;
        ASSERT_EQ(sorted, first);
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(first, (Strings{"7a", "7B", "8A", "10B", "10C", "11A"}));
}

TEST_F(TreeNodes, WorkUnitsPutPhysicalFoldersThenTheDefaultWorkUnitFirst)
{
    CSmartPtr<TestWorkUnit> top = Make<TestWorkUnit>(L"Actor-Mixer Hierarchy", Cat::ActorMixerHierarchy, true);
    CSmartPtr<TestWorkUnit> folder = Make<TestWorkUnit>(L"Zeta", Cat::ActorMixerHierarchy, true);
    CSmartPtr<TestWorkUnit> defaultUnit = Make<TestWorkUnit>(L"Default Work Unit", Cat::ActorMixerHierarchy, false);
    CSmartPtr<TestWorkUnit> alpha = Make<TestWorkUnit>(L"Alpha", Cat::ActorMixerHierarchy, false);
    CSmartPtr<TestWorkUnit> beta = Make<TestWorkUnit>(L"beta", Cat::ActorMixerHierarchy, false);
    for (TestWorkUnit* pUnit : {folder.Get(), defaultUnit.Get(), alpha.Get(), beta.Get()})
        top->AddChild(pUnit);

    TestNode root(nullptr, PMTreeNode::NodeType_WorkUnit, L"Actor-Mixer Hierarchy", top->GetGuid());
    root.Add(PMTreeNode::NodeType_WorkUnit, L"beta", beta->GetGuid());
    root.Add(PMTreeNode::NodeType_WorkUnit, L"Alpha", alpha->GetGuid());
    root.Add(PMTreeNode::NodeType_WorkUnit, L"Default Work Unit", defaultUnit->GetGuid());
    root.Add(PMTreeNode::NodeType_WorkUnit, L"Zeta", folder->GetGuid());
    root.Add(PMTreeNode::NodeType_PhysicalFolder, L"Yonder");
    root.SortChildrenList();
    EXPECT_EQ(ChildNames(root), (Strings{"Yonder", "Zeta", "Default Work Unit", "Alpha", "beta"}));
}

TEST_F(TreeNodes, ExpansionAndSelectionState)
{
    TestNode root(nullptr, PMTreeNode::NodeType_ActorMixer, L"root", ktest::MakeGuid(1));
    TestNode* pA = root.Add(PMTreeNode::NodeType_ActorMixer, L"a", ktest::MakeGuid(2));
    TestNode* pB = root.Add(PMTreeNode::NodeType_ActorMixer, L"b", ktest::MakeGuid(3));
    TestNode* pA1 = pA->Add(PMTreeNode::NodeType_SoundSFX, L"a1", ktest::MakeGuid(4));

    // Two empty sets change nothing.
    root.ExpandAndSelectChildrenNode({}, {});
    EXPECT_TRUE(pB->GetExpandedChildren().empty());

    // A set that names no child is kept by that child, for descendants made later.
    const PMTreeNode::GuidSet expanded{ktest::MakeGuid(2), ktest::MakeGuid(9)};
    root.ExpandAndSelectChildrenNode(expanded, {ktest::MakeGuid(4)});
    EXPECT_TRUE(pA->IsExpanded());
    EXPECT_EQ(pA->m_refreshes, std::vector<bool>{true});
    EXPECT_TRUE(pA->GetExpandedChildren().empty());
    EXPECT_FALSE(pB->IsExpanded());
    EXPECT_EQ(pB->GetExpandedChildren(), expanded);
    EXPECT_EQ(pA1->GetExpandedChildren(), expanded);
    EXPECT_TRUE(pA1->IsSelected());

    PMTreeNode::GuidSet gotExpanded;
    PMTreeNode::GuidSet gotSelected;
    root.GetExpandedAndSelectedChildren(gotExpanded, gotSelected);
    EXPECT_EQ(gotExpanded, expanded);
    EXPECT_EQ(gotSelected, PMTreeNode::GuidSet{ktest::MakeGuid(4)});

    root.SetExpandedForAllChildren(true);
    EXPECT_TRUE(pB->IsExpanded() && pA1->IsExpanded());
    root.SetExpandedForAllChildren(false);
    EXPECT_FALSE(pA->IsExpanded() || pB->IsExpanded() || pA1->IsExpanded());
    EXPECT_EQ(pA1->m_refreshes.size(), 2u);

    EXPECT_TRUE(root.IsAllChildren({}));
    EXPECT_TRUE(root.IsAllChildren({pA, pB}));
    EXPECT_FALSE(root.IsAllChildren({pA, pA1}));
    EXPECT_FALSE(root.IsAllChildren({nullptr}));
}

TEST_F(TreeNodes, CopiesTakeEveryLevel)
{
    int deaths = 0;
    {
        TestNode root(nullptr, PMTreeNode::NodeType_ActorMixer, L"root", ktest::MakeGuid(1), &deaths);
        TestNode* pA = root.Add(PMTreeNode::NodeType_ActorMixer, L"a", ktest::MakeGuid(2));
        TestNode* pB = pA->Add(PMTreeNode::NodeType_RandomContainer, L"b", ktest::MakeGuid(3));
        pB->Add(PMTreeNode::NodeType_SoundSFX, L"c", ktest::MakeGuid(4));
        pB->Add(PMTreeNode::NodeType_SoundSFX, L"d", ktest::MakeGuid(5));
        pA->SetExpanded(true);
        pB->SetSelected(true);
        pB->GetExpandedChildren().insert(ktest::MakeGuid(7));

        std::unique_ptr<PMTreeNode> copy(pA->CloneUnder(nullptr));
        ASSERT_EQ(copy->GetChildrenCount(), 1u);
        const PMTreeNode* pCopyB = copy->ChildrenList()[0];
        EXPECT_TRUE(copy->IsExpanded());
        EXPECT_EQ(pCopyB->Parent(), copy.get());
        EXPECT_EQ(pCopyB->ID(), ktest::MakeGuid(3));
        EXPECT_TRUE(pCopyB->IsSelected());
        EXPECT_EQ(pCopyB->GetExpandedChildren(), PMTreeNode::GuidSet{ktest::MakeGuid(7)});
        ASSERT_EQ(ChildNames(*pCopyB), (Strings{"c", "d"}));
        EXPECT_EQ(pCopyB->ChildrenList()[1]->ID(), ktest::MakeGuid(5));
        EXPECT_EQ(pCopyB->ChildrenList()[1]->Parent(), pCopyB);

        // A copy into the node itself appends one copy of each child, once.
        pB->CopyInto(*pB);
        EXPECT_EQ(ChildNames(*pB), (Strings{"c", "d", "c", "d"}));
        copy.reset();
        EXPECT_EQ(deaths, 4);
    }
    EXPECT_EQ(deaths, 4 + 7); // the copy's four nodes, then the original's seven
}

TEST_F(TreeNodes, NamesOfKinds)
{
    EXPECT_EQ(ktest::Utf8(PMTreeNode::GetNodeTypeName(PMTreeNode::NodeType_None)), "");
    EXPECT_EQ(ktest::Utf8(PMTreeNode::GetNodeTypeName(PMTreeNode::NodeType_Other)), "");
    EXPECT_EQ(ktest::Utf8(PMTreeNode::GetNodeTypeName(PMTreeNode::NodeType_PhysicalFolder)), "Physical Folder");
    EXPECT_EQ(ktest::Utf8(PMTreeNode::GetNodeTypeName(PMTreeNode::NodeType_SoundVoice)), "Sound Voice");
    EXPECT_EQ(PMTreeNode::GetNodeTypeName(PMTreeNode::NodeType_Bus),
              ZObjectHelpers::GetObjectTypeName(ZObjectType_Bus, false));

    PMTreeNode::NodeType kind = PMTreeNode::NodeType_None;
    EXPECT_TRUE(PMTreeNode::GetNodeTypeFromName(L"Sequence Container", kind));
    EXPECT_EQ(kind, PMTreeNode::NodeType_SequenceContainer);
    EXPECT_TRUE(PMTreeNode::GetNodeTypeFromName(PMTreeNode::GetNodeTypeName(PMTreeNode::NodeType_AuxBus), kind));
    EXPECT_EQ(kind, PMTreeNode::NodeType_AuxBus);
    EXPECT_FALSE(PMTreeNode::GetNodeTypeFromName(L"sequence container", kind));
    EXPECT_EQ(kind, PMTreeNode::NodeType_AuxBus);

    const std::pair<const wchar_t*, Kind> typeNames[] = {
        {L"Sound", PMTreeNode::NodeType_SoundSFX},
        {L"SoundVoice", PMTreeNode::NodeType_SoundVoice},
        {L"RandomContainer", PMTreeNode::NodeType_RandomContainer},
        {L"SequenceContainer", PMTreeNode::NodeType_SequenceContainer},
        {L"Bus", PMTreeNode::NodeType_Bus},
        {L"WorkUnit", PMTreeNode::NodeType_WorkUnit},
        {L"Project", PMTreeNode::NodeType_Other},
    };
    for (const auto& [pszName, expected] : typeNames)
    {
        EXPECT_TRUE(PMTreeNode::GetNodeTypeFromTypeName(pszName, kind)) << ktest::Utf8(pszName);
        EXPECT_EQ(kind, expected) << ktest::Utf8(pszName);
    }
    EXPECT_FALSE(PMTreeNode::GetNodeTypeFromTypeName(L"sound", kind));
}

TEST_F(TreeNodes, TypeNamesOfObjects)
{
    auto Set = [](IZObject* in_pObject, const ROString& in_name, const za::Variant& in_value) {
        in_pObject->PushStateFlags(IPropertySet::State_CreateOnDemand);
        in_pObject->SetValue({GUID{}, in_name}, in_value);
        in_pObject->PopStateFlags(IPropertySet::State_CreateOnDemand);
    };
    CSmartPtr<ZTestObject> sound;
    sound.Attach(new ZTestObject(ZObjectType_Sound));
    CSmartPtr<ZTestObject> container;
    container.Attach(new ZTestObject(ZObjectType_RandomSequenceContainer));
    CSmartPtr<ZTestObject> bus;
    bus.Attach(new ZTestObject(ZObjectType_Bus));

    CStdStr<wchar_t> name;
    PMTreeNode::GetTypeNameFromWObject(name, sound.Get());
    EXPECT_EQ(ktest::Utf8(name), "Sound");
    Set(sound.Get(), PropNames::IsVoice, za::Variant(true));
    PMTreeNode::GetTypeNameFromWObject(name, sound.Get());
    EXPECT_EQ(ktest::Utf8(name), "SoundVoice");

    Set(container.Get(), PropNames::RandomOrSequence, za::Variant(std::int32_t(1)));
    PMTreeNode::GetTypeNameFromWObject(name, container.Get());
    EXPECT_EQ(ktest::Utf8(name), "RandomContainer");
    Set(container.Get(), PropNames::RandomOrSequence, za::Variant(std::int32_t(0)));
    PMTreeNode::GetTypeNameFromWObject(name, container.Get());
    EXPECT_EQ(ktest::Utf8(name), "SequenceContainer");

    PMTreeNode::GetTypeNameFromWObject(name, bus.Get());
    EXPECT_EQ(ktest::Utf8(name), "Bus");
    PMTreeNode::GetTypeNameFromWObject(name, nullptr);
    EXPECT_TRUE(name.empty());
}
