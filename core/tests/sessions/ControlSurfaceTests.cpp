// Control-surface sessions, binding groups and bindings: the content of a new session, what each
// level accepts as a child, the "PassMidiNote" rule with its undo, the "ControlSurface"
// announcements and the one-line description of a binding.
#include <gtest/gtest.h>

#include "common/KernelTestDoubles.h"
#include "common/MixinTestClasses.h"
#include "common/ProjectManagerDouble.h"
#include "core/objects/controlsurface/ZControlSurfaceBinding.h"
#include "core/objects/controlsurface/ZControlSurfaceBindingGroup.h"
#include "core/objects/controlsurface/ZControlSurfaceSession.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
using ktest::Utf8;

const GUID kSurfacePlatform = ktest::MakeGuid(0x6301);

class ControlSurfaceTest : public ktest::KernelFixture
{
protected:
    ControlSurfaceTest()
    {
        const std::uint32_t group = mtest::ClassIdOf<ZObjectType_ControlSurfaceBindingGroup>();
        const std::uint32_t binding = mtest::ClassIdOf<ZObjectType_ControlSurfaceBinding>();
        m_classes.Declare(group, R"(<Property Name="GroupType" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(binding, R"(<Property Name="TargetName" Type="string"><DefaultValue></DefaultValue></Property>)");
        m_classes.Declare(binding, R"(<Property Name="TargetType" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(binding,
                          R"(<Property Name="HardwareControllerKey" Type="string"><DefaultValue></DefaultValue></Property>)");
        m_classes.Declare(binding, R"(<Property Name="ObjectIndexInView" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(binding, R"(<Reference Name="TargetObject"/>)");
        m_project.m_platform = kSurfacePlatform;
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(ControlSurfaceNotify::rosControlSurface,
                            NotifyHandler(this, &ControlSurfaceTest::OnControlSurface));
    }
    ~ControlSurfaceTest() override
    {
        m_pNotify->Unregister(ControlSurfaceNotify::rosControlSurface,
                              NotifyHandler(this, &ControlSurfaceTest::OnControlSurface));
        m_pUndo->Destroy();
    }

    void OnControlSurface(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const ControlSurfaceNotify::BindingObjectNotification*>(in_pItem->GetPayload());
        ASSERT_NE(pParam, nullptr);
        m_surfaceNotes.push_back(std::string(in_pItem->GetName().c_str()) + " " + pParam->m_propertyName.c_str());
    }

    static bool Set(IZObject* in_pObject, const char* in_szName, const za::Variant& in_value)
    {
        return in_pObject->SetValue(PropertyDescriptor(GUID{}, ROString(in_szName)), in_value);
    }
    static std::string Text(const IZObject* in_pObject, const char* in_szName)
    {
        za::Variant value;
        if (!in_pObject->GetValue(PropertyDescriptor(GUID{}, ROString(in_szName)), value))
            return "<none>";
        return Utf8(value.Text());
    }
    static std::int32_t Number(const IZObject* in_pObject, const char* in_szName)
    {
        za::Variant value;
        if (!in_pObject->GetValue(PropertyDescriptor(GUID{}, ROString(in_szName)), value) ||
            !za::VariantChangeType(value, za::VT_I4))
            return -1;
        return value.m_value.i4;
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }

    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    mtest::TestClasses m_classes;
    ktest::ProjectManagerDouble m_project;
    std::uint32_t m_uNow = 0;
    UndoMgr* m_pUndo = nullptr;
    std::vector<std::string> m_surfaceNotes;
};
} // namespace

TEST_F(ControlSurfaceTest, NewSessionHasTheThreeGroupsAndThePassMidiNoteBinding)
{
    CSmartPtr<IZObject> session = Create(ZObjectType_ControlSurfaceSession, L"Surface");
    ASSERT_NE(dynamic_cast<ZControlSurfaceSession*>(session.Get()), nullptr);
    const std::vector<IZObject*>& groups = session->GetChildList();
    ASSERT_EQ(groups.size(), 3u);
    const std::vector<std::pair<std::string, std::int32_t>> expected{
        {"Global", 0}, {"Current Selection", 4}, {"View Groups", 3}};
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        EXPECT_EQ(groups[i]->GetType(), ZObjectType_ControlSurfaceBindingGroup);
        EXPECT_EQ(Utf8(groups[i]->GetName()), expected[i].first);
        EXPECT_EQ(Number(groups[i], "GroupType"), expected[i].second) << expected[i].first;
        EXPECT_EQ(groups[i]->GetChildCount(), i == 1 ? 1u : 0u) << expected[i].first;
    }
    const IZObject* pBinding = groups[1]->GetChildList().front();
    EXPECT_EQ(pBinding->GetType(), ZObjectType_ControlSurfaceBinding);
    EXPECT_EQ(Utf8(pBinding->GetName()), "Binding");
    EXPECT_EQ(Text(pBinding, "TargetName"), "PassMidiNote");
    EXPECT_EQ(Number(pBinding, "TargetType"), 1);
    EXPECT_EQ(pBinding->GetStateFlags(), 0u);
    EXPECT_FALSE(pBinding->IsTemporary());
}

// A temporary session's content is temporary too: it records no undo, and the session's creation
// flags never become state bits of the content.
TEST_F(ControlSurfaceTest, TemporarySessionMakesTemporaryContentThatRecordsNoUndo)
{
    const std::size_t steps = UndoNames().size();
    CSmartPtr<IZObject> session = Create(ZObjectType_ControlSurfaceSession, nullptr, IZObject::Creation_Temporary);
    ASSERT_EQ(session->GetChildCount(), 3u);
    for (IZObject* pGroup : session->GetChildList())
    {
        EXPECT_TRUE(pGroup->IsTemporary()) << Utf8(pGroup->GetName());
        EXPECT_EQ(pGroup->GetStateFlags(), 0u) << Utf8(pGroup->GetName());
    }
    IZObject* pBinding = session->GetChildList()[1]->GetChildList().front();
    EXPECT_TRUE(pBinding->IsTemporary());
    EXPECT_EQ(pBinding->GetStateFlags(), 0u);
    EXPECT_EQ(UndoNames().size(), steps);
    Set(pBinding, "HardwareControllerKey", za::Variant(L"K1"));
    EXPECT_EQ(UndoNames().size(), steps);
}

TEST_F(ControlSurfaceTest, EachLevelAcceptsItsOwnChildren)
{
    CSmartPtr<IZObject> session = Create(ZObjectType_ControlSurfaceSession, L"Surface");
    CSmartPtr<IZObject> group = Create(ZObjectType_ControlSurfaceBindingGroup, L"Mine");
    CSmartPtr<IZObject> nested = Create(ZObjectType_ControlSurfaceBindingGroup, L"Nested");
    CSmartPtr<IZObject> binding = Create(ZObjectType_ControlSurfaceBinding, L"Fader");

    Set(group.Get(), "GroupType", za::Variant(std::int16_t(1)));
    EXPECT_FALSE(session->CanAddChild(group.Get())) << "group type 1 never sits in a session";
    EXPECT_FALSE(session->AddChild(group.Get()));
    Set(group.Get(), "GroupType", za::Variant(std::int16_t(2)));
    EXPECT_TRUE(session->AddChild(group.Get()));

    EXPECT_TRUE(group->AddChild(nested.Get())) << "groups hold groups";
    EXPECT_TRUE(nested->AddChild(binding.Get()));
    EXPECT_FALSE(nested->CanAddChild(group.Get())) << "never its own ancestor";
    EXPECT_FALSE(nested->CanAddChild(nested.Get()));
    EXPECT_FALSE(nested->CanAddChild(nullptr));

    CSmartPtr<IZObject> other = Create(ZObjectType_ControlSurfaceBinding, L"Other");
    EXPECT_FALSE(binding->CanAddChild(other.Get()));
    EXPECT_FALSE(binding->AddChild(other.Get()));
}

TEST_F(ControlSurfaceTest, PassMidiNoteFreesTheKeyInTheSameStepAndUndoKeepsBoth)
{
    CSmartPtr<IZObject> binding = Create(ZObjectType_ControlSurfaceBinding, L"Fader");
    ASSERT_TRUE(Set(binding.Get(), "TargetName", za::Variant(L"Volume")));
    ASSERT_TRUE(Set(binding.Get(), "HardwareControllerKey", za::Variant(L"K1")));
    const std::size_t steps = UndoNames().size();

    ASSERT_TRUE(Set(binding.Get(), "TargetName", za::Variant(L"PassMidiNote")));
    EXPECT_EQ(Text(binding.Get(), "HardwareControllerKey"), "");
    EXPECT_EQ(UndoNames().size(), steps + 1) << "one step";

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Text(binding.Get(), "TargetName"), "Volume");
    EXPECT_EQ(Text(binding.Get(), "HardwareControllerKey"), "K1");
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Text(binding.Get(), "TargetName"), "PassMidiNote");
    EXPECT_EQ(Text(binding.Get(), "HardwareControllerKey"), "");

    // Undoing a change away from "PassMidiNote" sets it again; the key of that time stays.
    ASSERT_TRUE(Set(binding.Get(), "HardwareControllerKey", za::Variant(L"K2")));
    ASSERT_TRUE(Set(binding.Get(), "TargetName", za::Variant(L"Pitch")));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Text(binding.Get(), "TargetName"), "PassMidiNote");
    EXPECT_EQ(Text(binding.Get(), "HardwareControllerKey"), "K2");
}

TEST_F(ControlSurfaceTest, EveryAttemptIsAnnouncedEvenWhenRefused)
{
    CSmartPtr<IZObject> group = Create(ZObjectType_ControlSurfaceBindingGroup, L"Group");
    CSmartPtr<IZObject> binding = Create(ZObjectType_ControlSurfaceBinding, L"Fader");
    CSmartPtr<IZObject> target = Create(ZObjectType_ControlSurfaceBindingGroup, L"Target");
    m_surfaceNotes.clear();

    EXPECT_FALSE(Set(binding.Get(), "Undeclared", za::Variant(1.0)));
    EXPECT_FALSE(Set(group.Get(), "Undeclared", za::Variant(1.0)));
    EXPECT_TRUE(Set(group.Get(), "GroupType", za::Variant(std::int16_t(3))));
    EXPECT_TRUE(Set(binding.Get(), "TargetName", za::Variant(L"PassMidiNote")));
    EXPECT_TRUE(binding->SetReference(PropertyDescriptor(GUID{}, ROString("TargetObject")), target->GetGuid(),
                                      target->GetName()));
    EXPECT_EQ(m_surfaceNotes, (std::vector<std::string>{
                                  "BindingObjectModified Undeclared", "BindingObjectModified Undeclared",
                                  "BindingObjectModified GroupType", "BindingObjectModified HardwareControllerKey",
                                  "BindingObjectModified TargetName", "BindingObjectModified TargetObject"}));
}

TEST_F(ControlSurfaceTest, DescriptionNamesTheTargetByTheGroupType)
{
    CSmartPtr<IZObject> hero = Create(ZObjectType_ControlSurfaceBindingGroup, L"Hero");
    CSmartPtr<IZObject> binding = Create(ZObjectType_ControlSurfaceBinding, L"Fader");
    Set(binding.Get(), "TargetName", za::Variant(L"Volume"));
    Set(binding.Get(), "HardwareControllerKey", za::Variant(L"CC7"));
    Set(binding.Get(), "ObjectIndexInView", za::Variant(std::int32_t(5)));
    EXPECT_EQ(Utf8(binding->GetInfoText()), "Target:  | Property: Volume  | Key: CC7") << "no parent";

    struct Case
    {
        std::int16_t groupType;
        bool bWithTarget;
        const char* expected;
    };
    const Case cases[] = {
        {4, true, "Target: Current Selection | Property: Volume  | Key: CC7"},
        {3, true, "Target: Object in position : 5 | Property: Volume  | Key: CC7"},
        {2, false, "Target: Object in position : 5 | Property: Volume  | Key: CC7"},
        {0, false, "Target:  | Property: Volume  | Key: CC7"},
        {0, true, "Target: Hero | Property: Volume  | Key: CC7"},
    };
    CSmartPtr<IZObject> group = Create(ZObjectType_ControlSurfaceBindingGroup, L"Group");
    ASSERT_TRUE(group->AddChild(binding.Get()));
    for (const Case& c : cases)
    {
        Set(group.Get(), "GroupType", za::Variant(c.groupType));
        binding->SetReference(PropertyDescriptor(GUID{}, ROString("TargetObject")),
                              c.bWithTarget ? hero->GetGuid() : GUID{}, c.bWithTarget ? hero->GetName() : L"");
        EXPECT_EQ(Utf8(binding->GetInfoText()), c.expected) << c.groupType;
    }
    EXPECT_EQ(Utf8(group->GetInfoText()), "");
}
