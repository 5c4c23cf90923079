// The switch container: its class, its play mode in the duration estimate and in copies.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objects/containers/ZSwitchContainer.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
const std::uint32_t kSwitchClass = 0xA0010u;

PropertyDescriptor SwKey(const char* in_szName)
{
    return PropertyDescriptor(GUID{}, ROString(in_szName));
}

class SwitchContainer : public ktest::KernelFixture
{
protected:
    SwitchContainer()
    {
        for (const char* element :
             {R"(<Property Name="SwitchBehavior" Type="int16"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="InitialDelay" Type="Real64"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Reference Name="SwitchGroupOrStateGroup"/>)", R"(<Reference Name="DefaultSwitchOrState"/>)"})
            m_classes.Declare(kSwitchClass, element);
        // A child setting, as the associations' definition may declare them.
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_ObjectSettingAssoc>(),
                          R"(<Property Name="FadeInTime" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_object = Create(ZObjectType_SwitchContainer, L"Surfaces");
        m_pContainer = dynamic_cast<ZSwitchContainer*>(m_object.Get());
    }
    ~SwitchContainer() override
    {
        m_object.Reset();
        m_pUndo->Destroy();
    }

    std::tuple<std::int32_t, float, float> Duration(IZObject& in_object)
    {
        std::int32_t kind = -1;
        float min = -1.0f;
        float max = -1.0f;
        in_object.GetDuration(GUID{}, 0, kind, min, max);
        return {kind, min, max};
    }

    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZObject> m_object;
    ZSwitchContainer* m_pContainer = nullptr;
};
} // namespace

TEST_F(SwitchContainer, TheFactoryMakesTheSwitchAwareContainerClass)
{
    ASSERT_NE(m_pContainer, nullptr);
    EXPECT_EQ(m_object->GetType(), ZObjectType_SwitchContainer);
    EXPECT_EQ(ktest::Utf8(m_object->GetTypeName()), "SwitchContainer");
    EXPECT_EQ(m_object->GetClassId(), kSwitchClass);
    EXPECT_TRUE(m_object->GetNodeFlag());
    EXPECT_EQ(m_object->GetSwitchAware(), static_cast<ISwitchAware*>(m_pContainer));
    EXPECT_NE(m_object->GetPositionAware(), nullptr);
    EXPECT_NE(dynamic_cast<IStateAware*>(m_object.Get()), nullptr);
    EXPECT_EQ(m_object->GetClassInfo().childTypes,
              (std::set<ZObjectType>{ZObjectType_RandomSequenceContainer, ZObjectType_SwitchContainer,
                                     ZObjectType_BlendContainer, ZObjectType_Sound}));
}

TEST_F(SwitchContainer, AContinuousContainerIsInfiniteAndCopiesCarryThePlayMode)
{
    ASSERT_TRUE(m_object->SetValue(SwKey("SwitchBehavior"), za::Variant(std::int16_t(1))));
    EXPECT_EQ(Duration(*m_object), std::make_tuple(2, 3.4028235e38f, 3.4028235e38f));

    CSmartPtr<IZObject> copy = Create(ZObjectType_SwitchContainer, L"Copy");
    ASSERT_TRUE(m_object->CopyPropertiesTo(copy.Get()));
    EXPECT_EQ(std::get<0>(Duration(*copy)), 2);
    EXPECT_FALSE(m_object->CopyPropertiesTo(nullptr));
}

namespace
{
// A container with two sound children and a switch group of two switches, with announcements
// recorded.
class SwitchAssocs : public SwitchContainer
{
protected:
    SwitchAssocs()
    {
        m_pNotify->Register(SwitchNotify::rosSwitchContainer, NotifyHandler(this, &SwitchAssocs::OnNote));
        m_group = Create(ZObjectType_SwitchGroup, L"Surface");
        for (const wchar_t* name : {L"Grass", L"Stone"})
        {
            m_switches.push_back(Create(ZObjectType_Switch, name));
            EXPECT_TRUE(m_group->AddChild(m_switches.back().Get()));
        }
        for (const wchar_t* name : {L"Step", L"Scuff"})
        {
            m_sounds.push_back(Create(ZObjectType_Sound, name));
            EXPECT_TRUE(m_object->AddChild(m_sounds.back().Get()));
        }
        m_notes.clear();
    }
    ~SwitchAssocs() override
    {
        m_pNotify->Unregister(SwitchNotify::rosSwitchContainer, NotifyHandler(this, &SwitchAssocs::OnNote));
    }

public:
    void OnNote(CNotifyItemBase* in_pItem) { m_notes.push_back(in_pItem->GetName().c_str()); }

protected:
    GUID Switch(std::size_t in_index) const { return m_switches[in_index]->GetGuid(); }
    GUID Sound(std::size_t in_index) const { return m_sounds[in_index]->GetGuid(); }
    // A new association of the sound, not yet listed.
    GUID NewAssoc(std::size_t in_sound)
    {
        const CSmartPtr<IZSettingAssoc> assoc = IZSettingAssoc::Create(m_object.Get(), Sound(in_sound), 0);
        EXPECT_TRUE(assoc);
        return assoc ? assoc->GetGuid() : GUID{};
    }
    std::vector<GUID> Ids(std::size_t in_switch) const
    {
        std::vector<GUID> ids;
        m_pContainer->GetAssociationIDs(Switch(in_switch), ids);
        return ids;
    }

    CSmartPtr<IZObject> m_group;
    std::vector<CSmartPtr<IZObject>> m_switches;
    std::vector<CSmartPtr<IZObject>> m_sounds;
    std::vector<std::string> m_notes;
};
} // namespace

TEST_F(SwitchAssocs, InsertionPositionsAreRecordedAsUsedAndTheLastRemovalDropsTheGrouping)
{
    const GUID a = NewAssoc(0), b = NewAssoc(1), c = NewAssoc(0), d = NewAssoc(1);
    m_notes.clear();
    ASSERT_TRUE(m_pContainer->AddAssociation(Switch(0), a, -1));
    ASSERT_TRUE(m_pContainer->AddAssociation(Switch(0), b, 0));
    ASSERT_TRUE(m_pContainer->AddAssociation(Switch(0), d, 1));
    ASSERT_TRUE(m_pContainer->AddAssociation(Switch(0), c, 7));
    EXPECT_EQ(Ids(0), (std::vector<GUID>{b, d, a, c}));
    EXPECT_EQ(m_notes, std::vector<std::string>(4, "AddGrouping"));
    EXPECT_EQ(m_pContainer->GetAssociationIndex(Switch(0), c), 3);
    EXPECT_EQ(m_pContainer->GetSwitchOfAssociation(d), Switch(0));
    // Refused: an id that is no association, and one already listed.
    EXPECT_FALSE(m_pContainer->AddAssociation(Switch(0), Sound(0), 0));
    EXPECT_FALSE(m_pContainer->AddAssociation(Switch(0), a, 0));
    EXPECT_EQ(Ids(0).size(), 4u);

    // Undo takes out c, then d; redo puts each back where it went.
    ASSERT_TRUE(m_pUndo->Undo(2));
    EXPECT_EQ(Ids(0), (std::vector<GUID>{b, a}));
    ASSERT_TRUE(m_pUndo->Redo(2));
    EXPECT_EQ(Ids(0), (std::vector<GUID>{b, d, a, c}));

    m_notes.clear();
    for (const GUID& assoc : {b, d, a})
        m_pContainer->RemoveAssociation(Switch(0), assoc);
    EXPECT_EQ(m_pContainer->RemoveAssociation(Switch(0), a), -1);
    EXPECT_EQ(m_pContainer->RemoveAssociation(Switch(1), c), -1);
    EXPECT_TRUE(m_pContainer->HasAssociations(Switch(0)));
    EXPECT_EQ(m_pContainer->RemoveAssociation(Switch(0), c), 0);
    EXPECT_FALSE(m_pContainer->HasAssociations(Switch(0)));
    std::map<GUID, IZSwitchContainer::Assignment, GUIDLess> assignments;
    EXPECT_FALSE(m_pContainer->GetAssignments(assignments));
    EXPECT_EQ(m_notes, std::vector<std::string>(4, "RemoveGrouping"));
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).front(), "Remove Association");
}

TEST_F(SwitchAssocs, ReorderingTakesOnlyANewPermutationAndUndoRestoresTheOldOrder)
{
    const GUID a = NewAssoc(0), b = NewAssoc(1);
    ASSERT_TRUE(m_pContainer->AddAssociation(Switch(1), a, -1));
    ASSERT_TRUE(m_pContainer->AddAssociation(Switch(1), b, -1));
    m_notes.clear();
    const std::vector<std::string> undoBefore = ktest::UndoNamesOf(*m_pUndo);

    EXPECT_TRUE(m_pContainer->ReorderAssociations(Switch(1), {a, b}));
    EXPECT_TRUE(m_notes.empty());
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo), undoBefore);
    for (const std::vector<GUID>& bad : {std::vector<GUID>{b}, std::vector<GUID>{b, a, a}, std::vector<GUID>{b, b},
                                         std::vector<GUID>{b, Sound(0)}})
        EXPECT_FALSE(m_pContainer->ReorderAssociations(Switch(1), bad));
    EXPECT_FALSE(m_pContainer->ReorderAssociations(Switch(0), {}));
    EXPECT_EQ(Ids(1), (std::vector<GUID>{a, b}));

    ASSERT_TRUE(m_pContainer->ReorderAssociations(Switch(1), {b, a}));
    EXPECT_EQ(m_notes, std::vector<std::string>{"ReorderGrouping"});
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).front(), "Reorder Associations");
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Ids(1), (std::vector<GUID>{a, b}));
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Ids(1), (std::vector<GUID>{b, a}));
}

TEST_F(SwitchAssocs, AssignedChildrenCountAndLeaveWithTheirChildInOneStep)
{
    EXPECT_NE(m_pContainer->GetChildAssocID(Sound(0)), GUID{}) << "each child gets its settings association";
    std::uint32_t reason = 9;
    EXPECT_TRUE(m_pContainer->CanAssignChild(reason, Switch(0), Sound(0)));
    EXPECT_EQ(reason, 0u);
    m_pContainer->AssignChild(Switch(0), L"Grass", Sound(0), L"Step");
    m_pContainer->AssignChild(Switch(1), L"Stone", Sound(0), L"Step");
    m_pContainer->AssignChild(Switch(1), L"Stone", Sound(1), L"Scuff");
    m_pContainer->AssignChild(Switch(1), L"Stone", m_group->GetGuid(), L"Surface"); // not a child: ignored
    EXPECT_FALSE(m_pContainer->CanAssignChild(reason, Switch(0), Sound(0)));
    EXPECT_EQ(reason, 2u);
    EXPECT_FALSE(m_pContainer->CanAssignChild(reason, Switch(0), m_group->GetGuid()));
    EXPECT_EQ(reason, 1u);
    EXPECT_TRUE(m_pContainer->IsChildInUse(Sound(1)));
    std::map<GUID, IZSwitchContainer::Assignment, GUIDLess> assignments;
    ASSERT_TRUE(m_pContainer->GetAssignments(assignments));
    ASSERT_EQ(assignments[Switch(1)].children.size(), 2u);
    EXPECT_EQ(assignments[Switch(1)].children[1].Get(), m_sounds[1].Get());
    const std::vector<GUID> stoneBefore = Ids(1);
    const GUID settings = m_pContainer->GetChildAssocID(Sound(0));
    m_notes.clear();
    const std::size_t steps = ktest::UndoNamesOf(*m_pUndo).size();

    ASSERT_TRUE(m_object->RemoveChild(m_sounds[0].Get()));
    EXPECT_FALSE(m_pContainer->HasAssociations(Switch(0)));
    EXPECT_EQ(Ids(1).size(), 1u);
    EXPECT_EQ(m_pContainer->GetChildAssocID(Sound(0)), GUID{});
    EXPECT_EQ(m_notes, (std::vector<std::string>{"RemoveGrouping", "RemoveGrouping", "RemoveChildAssoc"}));
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).size(), steps + 1);

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_object->GetChildIndexByGuid(Sound(0)), 0u);
    EXPECT_EQ(Ids(1), stoneBefore);
    EXPECT_TRUE(m_pContainer->HasAssociations(Switch(0)));
    EXPECT_EQ(m_pContainer->GetChildAssocID(Sound(0)), settings);
}

TEST_F(SwitchAssocs, ANewSwitchSourceDropsEveryAssignmentButNotWhileLoading)
{
    m_pContainer->AssignChild(Switch(0), L"Grass", Sound(0), L"Step");
    m_pContainer->AssignChild(Switch(1), L"Stone", Sound(1), L"Scuff");
    ASSERT_TRUE(m_pContainer->SetSwitchGroupOrStateGroup(m_group->GetGuid(), L"Surface"));
    EXPECT_FALSE(m_pContainer->HasAssociations(Switch(0)));
    EXPECT_FALSE(m_pContainer->HasAssociations(Switch(1)));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_TRUE(m_pContainer->HasAssociations(Switch(0)));
    EXPECT_TRUE(m_pContainer->HasAssociations(Switch(1)));

    m_object->PushStateFlags(IPropertySet::State_Loading);
    m_pContainer->SetSwitchGroupOrStateGroup(m_group->GetGuid(), L"Surface");
    m_object->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(m_pContainer->HasAssociations(Switch(1)));
}

TEST_F(SwitchAssocs, ADeepCopyRemapsAssignmentsToTheCopiedChildrenAndCarriesTheirSettings)
{
    m_pContainer->AssignChild(Switch(0), L"Grass", Sound(1), L"Scuff");
    m_pContainer->AssignChild(Switch(0), L"Grass", Sound(0), L"Step");
    // An assignment whose object is no child has no pair in a copy.
    const CSmartPtr<IZSettingAssoc> stranger = IZSettingAssoc::Create(m_object.Get(), m_group->GetGuid(), 0);
    ASSERT_TRUE(m_pContainer->AddAssociation(Switch(1), stranger->GetGuid(), -1));
    CSmartPtr<IZObject> settings = m_pContainer->GetChildAssoc(Sound(0), L"Step");
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->SetValue(SwKey("FadeInTime"), za::Variant(2.5)));

    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(m_object.Get(), 0, true, GUID{}, 0, 0, false));
    auto* pCopy = dynamic_cast<ZSwitchContainer*>(copy.Get());
    ASSERT_NE(pCopy, nullptr);
    std::vector<GUID> copiedChildren;
    copy->GetChildGuids(copiedChildren);
    ASSERT_EQ(copiedChildren.size(), 2u);
    std::map<GUID, IZSwitchContainer::Assignment, GUIDLess> assignments;
    ASSERT_TRUE(pCopy->GetAssignments(assignments));
    ASSERT_EQ(assignments.size(), 1u) << "the stranger's switch gets nothing";
    const std::vector<CSmartPtr<IZObject>>& children = assignments[Switch(0)].children;
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->GetGuid(), copiedChildren[1]);
    EXPECT_EQ(children[1]->GetGuid(), copiedChildren[0]);
    std::vector<GUID> ids;
    pCopy->GetAssociationIDs(Switch(0), ids);
    for (const GUID& id : ids)
    {
        CSmartPtr<IZObject> assoc;
        assoc.Attach(m_pRepository->GetObject(id));
        ASSERT_TRUE(assoc);
        EXPECT_EQ(assoc->GetOwner(), copy.Get());
        EXPECT_EQ(m_pContainer->GetSwitchOfAssociation(id), GUID{}) << "a copy, not the source's association";
    }

    const CSmartPtr<IZObject> copiedSettings = pCopy->GetChildAssoc(copiedChildren[0], L"Step");
    ASSERT_TRUE(copiedSettings);
    EXPECT_NE(copiedSettings.Get(), settings.Get());
    za::Variant value;
    ASSERT_TRUE(copiedSettings->GetValue(SwKey("FadeInTime"), value));
    ASSERT_TRUE(za::VariantChangeType(value, za::VT_R8));
    EXPECT_EQ(value.m_value.r8, 2.5);
}

TEST_F(SwitchAssocs, CopyingRefusesATargetThatIsNoSwitchContainerBeforeTouchingIt)
{
    ASSERT_TRUE(m_pContainer->SetSwitchGroupOrStateGroup(m_group->GetGuid(), L"Surface"));
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Other");
    EXPECT_FALSE(m_object->CopyTo(sound.Get(), true));
    EXPECT_FALSE(m_object->CopyTo(nullptr, true));
    EXPECT_EQ(ktest::Utf8(sound->GetName()), "Other");
    EXPECT_TRUE(sound->GetChildList().empty());
}

namespace
{
// Loading: the reference manager reports what did not resolve, then announces that it runs.
class SwitchLoad : public SwitchAssocs
{
protected:
    void ReportUnresolved() { m_pRepository->GetObjectReferenceMgr()->ReportUnresolved(); }
    void RaiseReferenceMgrUp()
    {
        NotifyData up(rosObjectReferenceMgrUpAndRunning);
        m_pNotify->Notify(rosObjectReferenceMgrUpAndRunning, &up);
    }
};
} // namespace

TEST_F(SwitchLoad, AMissingSwitchIsLoggedAgainstTheSourceAndItsAssignmentsGo)
{
    ASSERT_TRUE(m_pContainer->SetSwitchGroupOrStateGroup(m_group->GetGuid(), L"Surface"));
    const GUID mud = za::CreateGuid();
    m_pContainer->AssignChild(mud, L"Mud", Sound(0), L"Step");
    m_pContainer->AssignChild(mud, L"Mud", Sound(1), L"Scuff");
    m_pContainer->AssignChild(Switch(0), L"Grass", Sound(0), L"Step");
    std::vector<GUID> mudAssocs;
    m_pContainer->GetAssociationIDs(mud, mudAssocs);
    ASSERT_EQ(mudAssocs.size(), 2u);

    ReportUnresolved();
    EXPECT_FALSE(m_pContainer->HasAssociations(mud));
    EXPECT_TRUE(m_pContainer->HasAssociations(Switch(0)));
    for (const GUID& id : mudAssocs)
        EXPECT_FALSE(m_pRepository->GetObject(id)) << "deleted";
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_EQ(m_env.m_log[0], "Switch container '\\Surfaces' uses Switch 'Mud', which does not exist in Switch Group "
                              "'\\Surface'. Information related to this Switch has been discarded.");

    // Without a switch source the assignments still go, silently.
    m_pContainer->SetSwitchGroupOrStateGroup(GUID{}, L"");
    m_pContainer->AssignChild(mud, L"Mud", Sound(1), L"Scuff");
    ReportUnresolved();
    EXPECT_FALSE(m_pContainer->HasAssociations(mud));
    EXPECT_EQ(m_env.m_log.size(), 1u);
}

TEST_F(SwitchLoad, AMissingSwitchSourceIsLoggedThenResetOnceReferencesAreReady)
{
    const GUID gone = za::CreateGuid();
    CSmartPtr<IZObject> other = Create(ZObjectType_SwitchContainer, L"Other");
    auto* pOther = dynamic_cast<ZSwitchContainer*>(other.Get());
    ASSERT_TRUE(pOther->SetSwitchGroupOrStateGroup(m_group->GetGuid(), L"Surface"));
    ASSERT_TRUE(m_pContainer->SetSwitchGroupOrStateGroup(gone, L"Gone"));
    // A container that comes and goes leaves the others listening.
    Create(ZObjectType_SwitchContainer, L"Passing").Reset();

    ReportUnresolved();
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{"Switch container '\\Surfaces' uses switch/state group 'Gone', "
                                                    "which does not exist. The switch/state group in use has been "
                                                    "reset for this switch container."});
    EXPECT_EQ(m_pContainer->GetSwitchGroupOrStateGroup(), gone) << "kept until the reference manager runs";

    RaiseReferenceMgrUp();
    EXPECT_EQ(m_pContainer->GetSwitchGroupOrStateGroup(), GUID{});
    EXPECT_EQ(ktest::Utf8(m_pContainer->GetSwitchGroupOrStateGroupName()), "");
    EXPECT_EQ(pOther->GetSwitchGroupOrStateGroup(), m_group->GetGuid());
}
