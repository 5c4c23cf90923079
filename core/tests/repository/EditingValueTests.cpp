// Editing values: typing, clamping, firing and blocks, binding to a property set through a
// manager, following the current platform, custom blocks and the global values.
#include <gtest/gtest.h>

#include <cstring>
#include <typeinfo>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/ZTestObject.h"
#include "common/ProjectManagerDouble.h"
#include "core/repository/props/CPropMgr.h"
#include "core/repository/props/CPropType.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/services/constants/AttrNames.h"
#include "core/services/globals/GlobalNames.h"
#include "core/tests/plugins/PluginTestSupport.h"

namespace
{
const ROString kEditedVolume("Volume");
const ROString kName("Label");

// Counts the firings of the values it is registered on and remembers the last changed value.
struct Listener
{
    void OnChange(CProp& in_changed)
    {
        ++m_count;
        m_pLast = &in_changed;
        if (m_pUnregisterFrom)
            m_pUnregisterFrom->UnRegister(Callback());
    }
    PropFuncPtrType Callback() { return PropFuncPtrType::Method<&Listener::OnChange>(this); }
    int m_count = 0;
    CProp* m_pLast = nullptr;
    CProp* m_pUnregisterFrom = nullptr;
};

using TestProject = ktest::ProjectManagerDouble;

// A manager without property set, owned by the test.
class EditingValues : public ::testing::Test
{
protected:
    ~EditingValues() override { m_pMgr->Release(); }
    CProp& Value(const ROString& in_name, std::uint32_t in_type)
    {
        return m_pMgr->Base().NewProp(in_name, in_type, CProp::PropState::Enable);
    }
    CPropMgr* m_pMgr = new CPropMgr(nullptr, ktest::MakeGuid(1));
};

// A manager bound to a plain set that creates names on demand.
class BoundValues : public ::testing::Test
{
protected:
    BoundValues()
    {
        m_set.Attach(new PlainPropertySet<1>());
        m_set->PushStateFlags(IPropertySet::State_CreateOnDemand);
        m_set->SetValue(PropertyDescriptor(GUID{}, kEditedVolume), za::Variant(4.0));
    }
    ~BoundValues() override
    {
        if (m_pMgr)
            m_pMgr->Release();
    }
    CSmartPtr<PlainPropertySet<1>> m_set;
    CPropMgr* m_pMgr = nullptr;
};
} // namespace

TEST_F(EditingValues, AssignmentClampsToMinAndMaxInTheValuesType)
{
    CProp& value = Value(kEditedVolume, za::VT_R8);
    value.Attr(AttrNames::Min, za::VT_I4, 0) = std::int32_t(0);
    value.Attr(AttrNames::Max, za::VT_I4, 0) = std::int32_t(100);
    value = 150.0;
    EXPECT_EQ(static_cast<double>(value), 100.0);
    value = -5.0;
    EXPECT_EQ(static_cast<double>(value), 0.0);
    EXPECT_TRUE(value.AttrPtr(AttrNames::Min)->IsType(za::VT_R8)) << "the bound took the value's type";
    EXPECT_TRUE(value.AttrPtr(AttrNames::Max)->IsType(za::VT_R8));

    // Unsigned values compare as unsigned numbers: a signed comparison would raise this one.
    CProp& count = Value(ROString("Count"), za::VT_UI4);
    count.Attr(AttrNames::Min, za::VT_UI4, 0) = std::uint32_t(10);
    count = std::uint32_t(5);
    EXPECT_EQ(static_cast<std::uint32_t>(count), 10u);
    count = std::uint32_t(0xFFFFFFF0u);
    EXPECT_EQ(static_cast<std::uint32_t>(count), 0xFFFFFFF0u);
}

TEST_F(EditingValues, UntypedValueTakesTheAssignedTypeAndRefusedConversionsChangeNothing)
{
    CProp& label = m_pMgr->Base()[kName];
    EXPECT_TRUE(label.IsNode());
    label = CStdStr<wchar_t>(L"Door");
    EXPECT_TRUE(label.IsType(za::VT_BSTR));
    EXPECT_EQ(static_cast<CStdStr<wchar_t>>(label), L"Door");

    Listener listener;
    CProp& volume = Value(kEditedVolume, za::VT_I4);
    volume = std::int32_t(7);
    volume.Register(listener.Callback(), false);
    volume = CStdStr<wchar_t>(L"loud");
    EXPECT_EQ(static_cast<std::int32_t>(volume), 7) << "refused, not stored as zero";
    EXPECT_TRUE(volume.IsType(za::VT_I4));
    EXPECT_EQ(listener.m_count, 0);
    volume = CStdStr<wchar_t>(L"12");
    EXPECT_EQ(static_cast<std::int32_t>(volume), 12);
    EXPECT_EQ(listener.m_count, 1);
}

TEST_F(EditingValues, SameValueFiresOnlyWhenMixed)
{
    Listener listener;
    CProp& volume = Value(kEditedVolume, za::VT_R8);
    volume = 3.0;
    volume.Register(listener.Callback(), false);
    volume = 3.0;
    EXPECT_EQ(listener.m_count, 0);
    EXPECT_FALSE(volume.IsDirty());
    volume.State(volume.State() | CProp::PropState::Mixed);
    listener.m_count = 0;
    volume = 3.0;
    EXPECT_EQ(listener.m_count, 1);
    EXPECT_FALSE(volume.IsMixed());
}

TEST_F(EditingValues, ChangesBubbleToNodesAndAttributesToTheirOwner)
{
    Listener rootListener, ownerListener;
    m_pMgr->Base().Register(rootListener.Callback(), false);
    CProp& volume = Value(kEditedVolume, za::VT_R8);
    volume.Register(ownerListener.Callback(), false);
    volume = 1.0;
    EXPECT_EQ(rootListener.m_count, 1);
    EXPECT_EQ(rootListener.m_pLast, &volume);

    CProp& step = volume.Attr(AttrNames::Step, za::VT_R8, 0);
    ownerListener.m_count = 0;
    volume.BeginBlock();
    step = 0.5;
    EXPECT_EQ(ownerListener.m_count, 0) << "held while the owner is blocked";
    EXPECT_TRUE(step.IsDirtyData());
    volume.TermBlock();
    EXPECT_EQ(ownerListener.m_count, 0) << "ending a block fires nothing";
    step = 0.25;
    EXPECT_EQ(ownerListener.m_count, 1);
    EXPECT_EQ(ownerListener.m_pLast, &step);
    EXPECT_FALSE(step.IsDirty());
}

TEST_F(EditingValues, BlocksOnANodeNestAndReachTheChildren)
{
    CProp& group = m_pMgr->Base()[ROString("Group")];
    CProp& child = group.NewProp(kEditedVolume, za::VT_R8, 1);
    group.BeginBlock();
    group.BeginBlock();
    EXPECT_TRUE(child.IsBlocked());
    group.TermBlock();
    EXPECT_TRUE(child.IsBlocked());
    group.TermBlock();
    EXPECT_FALSE(child.IsBlocked());
    EXPECT_FALSE(group.IsBlocked());
}

TEST_F(EditingValues, CallbackUnregisteredWhileFiringIsNotCalledAgainAndIsRemovedAfterwards)
{
    CProp& volume = Value(kEditedVolume, za::VT_R8);
    Listener first, second;
    first.m_pUnregisterFrom = &volume;
    volume.Register(first.Callback(), false);
    volume.Register(second.Callback(), false);
    volume.Register(first.Callback(), false); // already there: not added twice
    volume = 1.0;
    EXPECT_EQ(first.m_count, 1);
    EXPECT_EQ(second.m_count, 1);
    volume = 2.0;
    EXPECT_EQ(first.m_count, 1);
    EXPECT_EQ(second.m_count, 2);
}

TEST_F(EditingValues, PlaceholderForAMissingChildIsSharedAndIgnoresWrites)
{
    CProp& missing = m_pMgr->Base().NewProp(ROString("Missing"), 0, 0);
    EXPECT_TRUE(missing.IsPlaceholder());
    EXPECT_EQ(&m_pMgr->Base().NewProp(ROString("Other"), 0, 0), &missing);
    missing = 42.0;
    missing.CustomData("int", nullptr, 4);
    missing.Attr(AttrNames::Min, za::VT_I4, 0) = std::int32_t(3);
    EXPECT_EQ(static_cast<double>(missing), 0.0);
    EXPECT_EQ(missing.AttrPtr(AttrNames::Min), nullptr);
    EXPECT_FALSE(m_pMgr->Base().Exists(ROString("Missing")));
}

TEST_F(EditingValues, CustomBlocksCheckTheirTypeAndCopyAtMostTheGivenSize)
{
    CProp& block = Value(ROString("Block"), CProp::PropType::Custom);
    const char* const u64 = typeid(std::uint64_t).name();
    std::uint64_t stored = 0x1122334455667788u;
    ASSERT_TRUE(block.CustomData(u64, &stored, sizeof(stored)));
    EXPECT_TRUE(block.IsCustom());

    std::uint8_t small[4] = {};
    std::uint8_t guard = 0xAB;
    struct
    {
        std::uint8_t bytes[4];
        std::uint8_t guard;
    } target{{}, guard};
    EXPECT_TRUE(block.CustomData(u64, target.bytes, sizeof(target.bytes)));
    EXPECT_EQ(target.guard, guard) << "nothing written past the size given";
    std::memcpy(small, &stored, sizeof(small));
    EXPECT_EQ(std::memcmp(target.bytes, small, sizeof(small)), 0);

    std::uint64_t other = 0;
    EXPECT_FALSE(block.CustomData("float", &other, sizeof(other)));
    EXPECT_EQ(other, 0u);
    EXPECT_EQ(block.CustomData("float"), nullptr);
    ASSERT_NE(block.CustomData(u64), nullptr);

    CPropType<std::uint64_t> view(block);
    EXPECT_EQ(view.Get(), stored);
    Listener listener;
    block.Register(listener.Callback(), false);
    view = 5u;
    EXPECT_EQ(listener.m_count, 1);
    EXPECT_EQ(CPropType<std::uint64_t>(block).Get(), 5u);
}

TEST_F(BoundValues, BoundValueReadsWritesThroughAndHearsOtherWriters)
{
    m_pMgr = new CPropMgr(m_set.Get(), ktest::MakeGuid(1));
    CProp& volume = m_pMgr->Base()[kEditedVolume];
    EXPECT_TRUE(volume.IsPSet());
    EXPECT_TRUE(volume.IsType(za::VT_R8)) << "an untyped child takes the type read from the set";
    EXPECT_EQ(static_cast<double>(volume), 4.0);

    volume.Attr(AttrNames::Max, za::VT_R8, 0) = 10.0;
    Listener listener;
    volume.Register(listener.Callback(), false);
    volume = 12.0;
    za::Variant stored;
    ASSERT_TRUE(m_set->GetValue(PropertyDescriptor(GUID{}, kEditedVolume), stored));
    EXPECT_EQ(stored, za::Variant(10.0)) << "clamped, then written through";
    EXPECT_EQ(listener.m_count, 1) << "the set's notification fires the value";

    m_set->SetValue(PropertyDescriptor(ktest::MakeGuid(1), kEditedVolume), za::Variant(2.0));
    EXPECT_EQ(listener.m_count, 2);
    EXPECT_EQ(static_cast<double>(volume), 2.0);

    volume = CStdStr<wchar_t>(L"not a number");
    ASSERT_TRUE(m_set->GetValue(PropertyDescriptor(GUID{}, kEditedVolume), stored));
    EXPECT_EQ(stored, za::Variant(2.0)) << "a refused conversion writes nothing to the object";

    m_pMgr->PSet(nullptr);
    m_set->SetValue(PropertyDescriptor(ktest::MakeGuid(1), kEditedVolume), za::Variant(3.0));
    EXPECT_EQ(listener.m_count, 2) << "unbound: no sink left";
}

TEST_F(BoundValues, ManagerFollowingThePlatformRereadsAndFiresEvenBlockedValues)
{
    TestProject project;
    const GUID first = ktest::MakeGuid(0xA1), second = ktest::MakeGuid(0xA2);
    ktest::TestPlatforms platforms;
    platforms.m_platforms = {first, second};
    KernelSeam<IProjectPlatforms>::Scoped slot(platforms);
    m_set->SetLinked(PropertyDescriptor(second, kEditedVolume), false);
    m_set->SetValue(PropertyDescriptor(second, kEditedVolume), za::Variant(9.0));
    project.m_platform = first;
    GlobalPropMgr* pGlobals = GlobalPropMgr::Create();
    EXPECT_EQ(IGlobalPropMgr::m_pInstance, pGlobals);

    m_pMgr = new CPropMgr(m_set.Get(), GUID{});
    EXPECT_EQ(m_pMgr->CurPlat(), first);
    CProp& volume = m_pMgr->Base()[kEditedVolume];
    EXPECT_EQ(static_cast<double>(volume), 4.0);
    Listener listener;
    volume.Register(listener.Callback(), false);
    volume.BeginBlock();

    project.m_platform = second;
    CPropType<GUID> current(pGlobals->Base().NewProp(GlobalPropNames::CurrentPlatform, 0, 0));
    current = second;
    EXPECT_EQ(m_pMgr->CurPlat(), second);
    EXPECT_EQ(listener.m_count, 1);
    EXPECT_EQ(static_cast<double>(volume), 9.0);
    volume.TermBlock();

    m_pMgr->Release();
    m_pMgr = nullptr;
    current = first; // nobody left to call
    pGlobals->Destroy();
    EXPECT_EQ(IGlobalPropMgr::m_pInstance, nullptr);
    EXPECT_EQ(GlobalPropMgr::m_pInstance, nullptr);
}

TEST(GlobalProperties, IntegersReadAndWriteThroughTheReaderInterface)
{
    GlobalPropMgr* pGlobals = GlobalPropMgr::Create();
    std::int32_t value = -1;
    ASSERT_TRUE(pGlobals->GetInt32(GlobalPropNames::LockUIUpdate, value));
    EXPECT_EQ(value, 0);
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 2);
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
    EXPECT_EQ(GlobalProps::GetInt32(GlobalPropNames::LockUIUpdate), 1);
    EXPECT_FALSE(pGlobals->GetInt32(ROString("NoSuchGlobal"), value));
    EXPECT_FALSE(pGlobals->GetInt32(GlobalPropNames::CurrentPlatform, value)) << "a GUID block is no integer";
    pGlobals->Destroy();
}

TEST_F(EditingValues, ObjectsGiveEditingValuesTheirDeclaredInterfaceAttributes)
{
    class DeclaredObject : public ZTestObject
    {
    public:
        PluginProperty* GetPluginProperty(const ROString& in_name) const override
        {
            return in_name == m_decl->Name() ? m_decl.Get() : nullptr;
        }
        CSmartPtr<PluginProperty> m_decl = PluginTestSupport::ReadDefinition(
            "<Property Name=\"Mode\" Type=\"int32\"><Restrictions><ValueRestriction><Enumeration Type=\"int32\">"
            "<Value DisplayName=\"Off\">0</Value><Value DisplayName=\"On\">1</Value></Enumeration></ValueRestriction>"
            "</Restrictions><UserInterface Decimals=\"2\" UIMax=\"5\" AutoUpdate=\"true\"/></Property>");
    };
    CSmartPtr<DeclaredObject> object;
    object.Attach(new DeclaredObject());
    CProp& mode = Value(ROString("Mode"), za::VT_I4);
    object->SetUserInterfaceAttributesToProp(ROString("Mode"), &mode);
    ASSERT_NE(mode.AttrPtr(AttrNames::Options), nullptr);
    EXPECT_EQ(static_cast<CStdStr<wchar_t>>(*mode.AttrPtr(AttrNames::Options)), L"0:Off,1:On");
    EXPECT_EQ(static_cast<std::uint32_t>(*mode.AttrPtr(AttrNames::Decimals)), 2u);
    EXPECT_EQ(static_cast<double>(*mode.AttrPtr(AttrNames::UIMax)), 5.0);
    EXPECT_TRUE(static_cast<bool>(*mode.AttrPtr(AttrNames::AutoUpdate)));

    CProp& other = Value(ROString("Other"), za::VT_I4);
    object->SetUserInterfaceAttributesToProp(ROString("Other"), &other);
    object->SetUserInterfaceAttributesToProp(ROString("Mode"), nullptr);
    EXPECT_EQ(other.AttrPtr(AttrNames::Options), nullptr);
}
