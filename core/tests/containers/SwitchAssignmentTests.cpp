// The switch layer of the switch container: replacing the group clears the assignments and resets
// the default, announcements name the previous group, and undo restores all of it.
#include <gtest/gtest.h>

#include "common/MixinTestClasses.h"
#include "core/objects/containers/ZSwitchContainer.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
class SwitchAssignments : public ktest::KernelFixture
{
protected:
    SwitchAssignments()
    {
        const std::uint32_t classId = mtest::ClassIdOf<ZObjectType_SwitchContainer>();
        m_classes.Declare(classId, R"(<Reference Name="SwitchGroupOrStateGroup"/>)");
        m_classes.Declare(classId, R"(<Reference Name="DefaultSwitchOrState"/>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(SwitchNotify::rosSwitchContainer, NotifyHandler(this, &SwitchAssignments::OnSwitchNote));
        CSmartPtr<IZObject> container = Create(ZObjectType_SwitchContainer, L"Container");
        m_container = dynamic_cast<ZSwitchContainer*>(container.Get());
        for (const wchar_t* name : {L"First", L"Second"})
        {
            m_children.push_back(Create(ZObjectType_Sound, name));
            EXPECT_TRUE(m_container->AddChild(m_children.back().Get()));
        }
    }
    ~SwitchAssignments() override
    {
        m_pNotify->Unregister(SwitchNotify::rosSwitchContainer, NotifyHandler(this, &SwitchAssignments::OnSwitchNote));
        m_container.Reset();
        m_pUndo->Destroy();
    }

public:
    void OnSwitchNote(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (line != "SwitchGroup" && line != "DefaultSwitch")
            return; // the assignments' own announcements are the container's tests'
        if (const auto* pGroup = dynamic_cast<const SwitchNotify::SwitchContGroupChangedNotifyParam*>(in_pItem->GetPayload());
            pGroup && line == "SwitchGroup")
        {
            CSmartPtr<IZObject> previous;
            previous.Attach(m_pRepository->GetObject(pGroup->m_previousGroup));
            line += " was " + (previous ? ktest::Utf8(previous->GetName()) : std::string("none"));
        }
        m_switchNotes.push_back(line);
    }

protected:
    // The associations that assign the children, in order, to the switch.
    std::vector<CSmartPtr<IZObject>> Assign(const GUID& in_switch)
    {
        std::vector<CSmartPtr<IZObject>> assocs;
        for (const CSmartPtr<IZObject>& child : m_children)
            m_container->AssignChild(in_switch, L"Red", child->GetGuid(), child->GetName());
        std::vector<GUID> ids;
        m_container->GetAssociationIDs(in_switch, ids);
        for (const GUID& id : ids)
        {
            CSmartPtr<IZObject> assoc;
            assoc.Attach(m_pRepository->GetObject(id));
            assocs.push_back(assoc);
        }
        return assocs;
    }

    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<ZSwitchContainer> m_container;
    std::vector<CSmartPtr<IZObject>> m_children;
    std::vector<std::string> m_switchNotes;
};
} // namespace

TEST_F(SwitchAssignments, ReplacingTheGroupDeletesTheAssignmentsAndUndoBringsThemBack)
{
    CSmartPtr<IZObject> colours = Create(ZObjectType_SwitchGroup, L"Colours");
    CSmartPtr<IZObject> red = Create(ZObjectType_Switch, L"Red");
    ASSERT_TRUE(colours->AddChild(red.Get()));
    const std::vector<CSmartPtr<IZObject>> assignments = Assign(red->GetGuid());
    ASSERT_EQ(assignments.size(), 2u);

    ASSERT_TRUE(m_container->SetSwitchGroupOrStateGroup(colours->GetGuid(), L"Colours"));
    EXPECT_FALSE(m_container->HasAssociations(red->GetGuid()));
    for (const CSmartPtr<IZObject>& assignment : assignments)
        EXPECT_TRUE(assignment->IsDeleted());
    EXPECT_EQ(m_container->GetDefaultSwitchOrState(), GUID{}) << "a switch group starts without default";
    EXPECT_EQ(m_switchNotes, std::vector<std::string>{"SwitchGroup was none"});

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_container->GetSwitchGroupOrStateGroup(), GUID{});
    for (const CSmartPtr<IZObject>& assignment : assignments)
    {
        CSmartPtr<IZObject> back;
        back.Attach(m_pRepository->GetObject(assignment->GetGuid()));
        EXPECT_TRUE(back) << ktest::Utf8(assignment->GetName());
    }
    std::vector<GUID> ids;
    m_container->GetAssociationIDs(red->GetGuid(), ids);
    EXPECT_EQ(ids, (std::vector<GUID>{assignments[0]->GetGuid(), assignments[1]->GetGuid()}))
        << "undo puts them back in order and does not clear again";

    ASSERT_TRUE(m_pUndo->Redo(1));
    Assign(red->GetGuid());
    m_switchNotes.clear();
    ASSERT_TRUE(m_container->SetDefaultSwitchOrState(red->GetGuid(), L"Red"));
    EXPECT_EQ(m_switchNotes, std::vector<std::string>{"DefaultSwitch"});
    EXPECT_TRUE(m_container->HasAssociations(red->GetGuid())) << "the default alone touches no assignment";
}

TEST_F(SwitchAssignments, AStateGroupMakesItsFirstStateTheDefaultAndUndoRestoresTheFormerOnes)
{
    CSmartPtr<IZObject> colours = Create(ZObjectType_SwitchGroup, L"Colours");
    CSmartPtr<IZObject> red = Create(ZObjectType_Switch, L"Red");
    ASSERT_TRUE(colours->AddChild(red.Get()));
    CSmartPtr<IZObject> weather = Create(ZObjectType_StateGroup, L"Weather");
    ASSERT_FALSE(weather->GetChildList().empty());
    const CSmartPtr<IZObject> first(weather->GetChildList().front());
    first->SetName(L"Calm"); // the first state, whatever its name
    m_container->SetSwitchGroupOrStateGroup(colours->GetGuid(), L"Colours");
    m_container->SetDefaultSwitchOrState(red->GetGuid(), L"Red");
    m_switchNotes.clear();

    m_container->SetSwitchGroupOrStateGroup(weather->GetGuid(), L"Weather");
    EXPECT_EQ(m_container->GetDefaultSwitchOrState(), first->GetGuid());
    EXPECT_EQ(m_switchNotes, (std::vector<std::string>{"DefaultSwitch", "SwitchGroup was Colours"}));

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_container->GetSwitchGroupOrStateGroup(), colours->GetGuid());
    EXPECT_EQ(m_container->GetDefaultSwitchOrState(), red->GetGuid());

    m_switchNotes.clear();
    m_container->SetSwitchGroupOrStateGroup(GUID{}, L"");
    EXPECT_EQ(m_container->GetDefaultSwitchOrState(), GUID{});
    EXPECT_EQ(m_switchNotes, (std::vector<std::string>{"DefaultSwitch", "SwitchGroup was Colours"}));

    // A copy sets the stored group and default as they are; a null target is refused.
    CSmartPtr<IZObject> copyObject = Create(ZObjectType_SwitchContainer, L"Copy");
    auto* copy = dynamic_cast<ZSwitchContainer*>(copyObject.Get());
    ASSERT_NE(copy, nullptr);
    m_container->SetSwitchGroupOrStateGroup(weather->GetGuid(), L"Weather");
    ASSERT_TRUE(m_container->CopyTo(copy, false));
    EXPECT_EQ(copy->GetSwitchGroupOrStateGroup(), weather->GetGuid());
    EXPECT_EQ(copy->GetDefaultSwitchOrState(), first->GetGuid());
    EXPECT_FALSE(m_container->CopyTo(nullptr, false));
}
