// Property proxies: user input written into the inspected object, dependency rules followed
// once each, the current platform followed, and the flags the controls draw from.
#include <gtest/gtest.h>

#include "common/MixinTestClasses.h"
#include "core/objectmodel/ZMultiObject.h"
#include "common/ProjectManagerDouble.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/props/CPropType.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/repository/props/PropProxyEx.h"
#include "core/services/globals/GlobalNames.h"

namespace
{
const GUID kP1 = ktest::MakeGuid(0xB1);
const GUID kP2 = ktest::MakeGuid(0xB2);

class ProxyTestProject : public ktest::ProjectManagerDouble
{
public:
    ProxyTestProject() { m_platform = kP1; }
};

// Counts the dependency notifications its control would get.
class CountingProxy : public PropProxyEx
{
public:
    using PropProxyEx::PropProxyEx;
    void OnDependencyChange() override { ++m_changes; }
    int m_changes = 0;
};

class PropertyProxy : public ktest::KernelFixture
{
protected:
    PropertyProxy()
    {
        const std::uint32_t sound = mtest::ClassIdOf<ZObjectType_Sound>();
        for (const char* element : {
                 R"(<Property Name="Volume" Type="Real64" SupportLink="true"><DefaultValue>10</DefaultValue></Property>)",
                 R"(<Property Name="Label" Type="string"><DefaultValue>door</DefaultValue></Property>)",
                 R"(<Property Name="Flag" Type="bool"><DefaultValue>true</DefaultValue></Property>)",
                 R"(<Property Name="BypassEffect2" Type="bool" SupportLink="true"><DefaultValue>false</DefaultValue></Property>)",
                 R"(<Property Name="A" Type="int32"><DefaultValue>0</DefaultValue>
                      <Dependencies><PropertyDependency Name="B"/></Dependencies></Property>)",
                 R"(<Property Name="B" Type="int32"><DefaultValue>0</DefaultValue>
                      <Dependencies><PropertyDependency Name="A"/></Dependencies></Property>)"})
            m_classes.Declare(sound, element);
        m_env.m_platforms = {kP1, kP2};
        m_sound = Create(ZObjectType_Sound, L"S");
    }
    ~PropertyProxy() override
    {
        m_sound.Reset();
        m_pGlobals->Destroy();
    }

    za::Variant Value(const char* in_name, const GUID& in_platform = kP1)
    {
        za::Variant value;
        m_sound->GetValue(PropertyDescriptor(in_platform, ROString(in_name)), value);
        return value;
    }

    GlobalPropMgr* m_pGlobals = GlobalPropMgr::Create();
    ProxyTestProject m_project;
    ktest::TestEnvironment m_env;
    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    mtest::TestClasses m_classes;
    CSmartPtr<IZObject> m_sound;
};
} // namespace

TEST_F(PropertyProxy, RelativeInputAddsInTheCurrentTypeAndSkipsTypesWithoutAddition)
{
    PropProxyEx volume(ROString("Volume"), kP1);
    volume.SetValueFromUI(za::Variant(1.0), IUIPropHandler::Absolute); // unbound: nothing
    EXPECT_EQ(Value("Volume"), za::Variant(10.0));
    volume.SetObject(m_sound.Get());
    volume.SetValueFromUI(za::Variant(std::int32_t(3)), IUIPropHandler::Relative);
    EXPECT_EQ(Value("Volume"), za::Variant(13.0));
    volume.SetValueFromUI(za::Variant(2.0), IUIPropHandler::Absolute);
    EXPECT_EQ(Value("Volume"), za::Variant(2.0));

    PropProxyEx label(ROString("Label"), kP1);
    label.SetObject(m_sound.Get());
    label.SetValueFromUI(za::Variant(L"x"), IUIPropHandler::Relative);
    EXPECT_EQ(Value("Label"), za::Variant(L"door")) << "text is not emptied";
    PropProxyEx flag(ROString("Flag"), kP1);
    flag.SetObject(m_sound.Get());
    flag.SetValueFromUI(za::Variant(true), IUIPropHandler::Relative);
    EXPECT_EQ(Value("Flag"), za::Variant(true)) << "a boolean is not reset";
}

TEST_F(PropertyProxy, LinkSupportFollowsFlagsButNeverEffectSlots)
{
    PropProxyEx volume(ROString("Volume"), kP1);
    volume.SetObject(m_sound.Get());
    EXPECT_TRUE(volume.SupportsLink());
    PropProxyEx bypass(ROString("BypassEffect2"), kP1);
    bypass.SetObject(m_sound.Get());
    EXPECT_EQ(bypass.PropFlags() & 0x20u, 0x20u);
    EXPECT_FALSE(bypass.SupportsLink());
    volume.SetLinkedFromUI(false);
    EXPECT_FALSE(m_sound->IsLinked(PropertyDescriptor(kP1, ROString("Volume"))));
}

TEST_F(PropertyProxy, CyclicDependenciesRegisterEachSinkOnceAndNotifyOnce)
{
    CountingProxy a(ROString("A"), kP1);
    a.SetObject(m_sound.Get());
    EXPECT_EQ(a.m_changes, 1) << "binding tells the control once";
    m_sound->SetValue(PropertyDescriptor(kP1, ROString("B")), za::Variant(std::int32_t(4)));
    EXPECT_EQ(a.m_changes, 2);
    m_sound->SetValue(PropertyDescriptor(kP1, ROString("A")), za::Variant(std::int32_t(5)));
    EXPECT_EQ(a.m_changes, 3);
    a.IgnoreDependencies(true);
    m_sound->SetValue(PropertyDescriptor(kP1, ROString("B")), za::Variant(std::int32_t(6)));
    EXPECT_EQ(a.m_changes, 3);
    a.SetObject(nullptr);
    a.IgnoreDependencies(false);
    m_sound->SetValue(PropertyDescriptor(kP1, ROString("B")), za::Variant(std::int32_t(7)));
    EXPECT_EQ(a.m_changes, 3) << "unbound: no sink left";
}

TEST_F(PropertyProxy, NullPlatformFollowsTheCurrentPlatform)
{
    m_sound->SetLinked(PropertyDescriptor(kP2, ROString("B")), false);
    // Unlinked, so that a write through the old platform does not reach the new one.
    m_sound->SetLinked(PropertyDescriptor(kP1, ROString("A")), false);
    CountingProxy b(ROString("B"), GUID{});
    EXPECT_TRUE(b.UseCurrentPlatform());
    EXPECT_EQ(b.Platform(), kP1);
    b.SetObject(m_sound.Get());
    const int bound = b.m_changes;

    m_project.m_platform = kP2;
    CPropType<GUID> current(m_pGlobals->Base().NewProp(GlobalPropNames::CurrentPlatform, 0, 0));
    current = kP2;
    EXPECT_EQ(b.Platform(), kP2);
    m_sound->SetValue(PropertyDescriptor(kP1, ROString("A")), za::Variant(std::int32_t(1)));
    EXPECT_EQ(b.m_changes, bound) << "the old platform's sinks are gone";
    m_sound->SetValue(PropertyDescriptor(kP2, ROString("A")), za::Variant(std::int32_t(2)));
    EXPECT_EQ(b.m_changes, bound + 1);
}

TEST_F(PropertyProxy, MultiSelectionOfOtherThanOneObjectDisablesControlsAndStates)
{
    CSmartPtr<IZObject> other = Create(ZObjectType_Sound, L"T");
    CSmartPtr<ZMultiObject> multi;
    multi.Attach(new ZMultiObject(0));
    PropProxyEx volume(ROString("Volume"), kP1, true);
    for (std::size_t count : {2u, 1u})
    {
        std::vector<CSmartPtr<IZObject>> selection{m_sound};
        if (count == 2)
            selection.push_back(other);
        multi->SetObjects(selection);
        volume.SetObject(nullptr);
        volume.SetObject(multi.Get());
        volume.UpdateRTPC();
        volume.UpdateState();
        EXPECT_EQ(volume.IsRTPCDisabled(), count == 2) << count;
        EXPECT_EQ(volume.IsStateDisabled(), count == 2) << count;
    }
    volume.SetObject(nullptr);
}

TEST_F(PropertyProxy, OverriddenPropertyFollowsTheSourceOfOverride)
{
    for (std::uint32_t classId : {mtest::ClassIdOf<ZObjectType_Sound>(), mtest::ClassIdOf<ZObjectType_ActorMixer>()})
    {
        m_classes.Declare(classId, R"(<Property Name="OverrideX" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_classes.Declare(classId, R"(<Property Name="X" Type="Real64"><DefaultValue>1</DefaultValue>
            <Dependencies><OverrideDependency Name="OverrideX"/></Dependencies></Property>)");
    }
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
    CSmartPtr<IZObject> child = Create(ZObjectType_Sound, L"C");
    ASSERT_TRUE(parent->AddChild(child.Get()));

    CountingProxy x(ROString("X"), kP1);
    x.SetObject(child.Get());
    EXPECT_EQ(x.OverridePropertyName(), ROString("OverrideX"));
    EXPECT_EQ(x.Inspected(), child.Get());
    EXPECT_EQ(x.PropertySet(), parent.Get()) << "the child does not override";
    x.SetValueFromUI(za::Variant(7.0), IUIPropHandler::Absolute);
    za::Variant value;
    parent->GetValue(PropertyDescriptor(kP1, ROString("X")), value);
    EXPECT_EQ(value, za::Variant(7.0));

    const int before = x.m_changes;
    child->SetValue(PropertyDescriptor(kP1, ROString("OverrideX")), za::Variant(true));
    EXPECT_EQ(x.PropertySet(), child.Get());
    EXPECT_EQ(x.m_changes, before + 1);
    x.SetObject(nullptr);
    parent->RemoveChild(child.Get());
}
