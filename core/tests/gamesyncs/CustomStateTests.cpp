// Custom states: the owner's declarations with state semantics, neutral values, the name shown
// and the undo of the owner.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objects/gamesyncs/IZState.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
const ROString kCustomVolume("Volume");
const ROString kCustomPitch("Pitch");
const ROString kCustomMute("Mute");
const ROString kCustomGain("Gain");

class CustomStates : public ktest::KernelFixture
{
protected:
    CustomStates()
    {
        const std::uint32_t sound = mtest::ClassIdOf<ZObjectType_Sound>();
        m_classes.Declare(sound, R"(<Property Name="Volume" Type="Real64" SupportRTPCType="Additive" SupportLink="true"
            SupportModifier="true"><UserInterface UIMin="-96" UIMax="0"/><DefaultValue>-3</DefaultValue>
            <Restrictions><ValueRestriction><Range Type="Real64"><Min>-96</Min><Max>0</Max></Range></ValueRestriction></Restrictions></Property>)");
        m_classes.Declare(sound, R"(<Property Name="Pitch" Type="int32" SupportRTPCType="Exclusive"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(sound, R"(<Property Name="Mute" Type="bool" SupportRTPCType="Boolean"><DefaultValue>true</DefaultValue></Property>)");
        m_classes.Declare(sound, R"(<Property Name="Gain" Type="Real64" SupportRTPCType="Multiplicative"><DefaultValue>2</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);

        m_sound.Attach(new mtest::TestSound(0));
        m_sound->SetGuid(za::CreateGuid());
        m_sound->SetName(L"Door");
        m_pRepository->RegisterObject(m_sound.Get());
        m_sound->SetStateProperties({kCustomVolume, kCustomMute});
        CSmartPtr<IZObject> group = Create(ZObjectType_StateGroup, L"Mood");
        m_combat = Create(ZObjectType_State, L"Combat");
        group->AddChild(m_combat.Get());
        m_sound->AddStateGroup(group->GetGuid(), L"Mood", 0, IStateAware::SyncType_Immediate);
        CSmartPtr<IZObject> custom;
        m_sound->GetCustomState(m_combat->GetGuid(), custom);
        m_custom = dynamic_cast<IZCustomState*>(custom.Get());
    }
    ~CustomStates() override
    {
        m_custom = nullptr;
        m_pUndo->Destroy();
    }

    double Real(const ROString& in_name) const
    {
        za::Variant value;
        m_custom->GetValue(PropertyDescriptor(GUID{}, in_name), value);
        za::VariantChangeType(value, za::VT_R8);
        return value.m_value.r8;
    }

    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<mtest::TestSound> m_sound;
    CSmartPtr<IZObject> m_combat;
    CSmartPtr<IZCustomState> m_custom;
};
} // namespace

TEST_F(CustomStates, ACustomStateShowsItsOwnersPropertiesAsStateOffsets)
{
    ASSERT_NE(m_custom, nullptr);
    EXPECT_EQ(m_custom->GetClassId(), m_sound->GetClassId());
    std::vector<ROString> mine, owners;
    m_custom->GetPropertyNames(mine);
    m_sound->GetPropertyNames(owners);
    EXPECT_EQ(mine, owners);
    EXPECT_EQ(ktest::Utf8(m_custom->GetDynamicName()), "Combat (Custom)");
    EXPECT_EQ(m_custom->GetNamingOwner(), m_sound.Get());

    za::Variant min, max;
    ASSERT_TRUE(m_custom->GetPropertyRange(kCustomVolume, min, max));
    EXPECT_EQ(min.m_value.r8, -96.0);
    EXPECT_EQ(max.m_value.r8, 96.0);
    double uiMin = 0.0, uiMax = 0.0;
    EXPECT_EQ(m_custom->GetUIRange(kCustomVolume, uiMin, uiMax), std::make_pair(true, true));
    EXPECT_EQ(std::make_pair(uiMin, uiMax), std::make_pair(-96.0, 96.0));

    // Neutral defaults: an offset of 0, a factor of 1, false.
    struct Default
    {
        ROString name;
        za::VariantType type;
        double value;
    };
    for (const Default& expected : {Default{kCustomVolume, za::VT_R4, 0.0}, Default{kCustomGain, za::VT_R4, 1.0},
                                    Default{kCustomMute, za::VT_BOOL, 0.0}})
    {
        za::Variant value;
        ASSERT_TRUE(m_custom->GetDeclaredDefaultValue(PropertyDescriptor(GUID{}, expected.name), value));
        EXPECT_EQ(value.m_vt, expected.type) << expected.name.c_str();
        za::VariantChangeType(value, za::VT_R8);
        EXPECT_EQ(value.m_value.r8, expected.value) << expected.name.c_str();
    }

    // No linking, randomizing, binding or states of its own; what states do not change is hidden.
    for (const ROString& name : {kCustomVolume, kCustomMute, kCustomGain, kCustomPitch})
    {
        std::uint32_t flags = 0;
        ASSERT_TRUE(m_custom->GetPropertyFlags(name, flags)) << name.c_str();
        EXPECT_EQ(flags & 0x26fu, 0u) << name.c_str();
        EXPECT_EQ((flags & 0x10u) != 0, name == kCustomPitch || name == kCustomGain) << name.c_str();
    }
}

TEST_F(CustomStates, StatePropertiesStartNeutralAndAChangeCounts)
{
    EXPECT_EQ(Real(kCustomVolume), 0.0) << "not the owner's -3";
    EXPECT_FALSE(m_custom->HasModifiedValues());
    m_custom->SetValue(PropertyDescriptor(GUID{}, kCustomVolume), za::Variant(3.0));
    EXPECT_TRUE(m_custom->HasModifiedValues());
    // The owner's declared default, as declared.
    m_custom->SetPropertiesToDefault({kCustomVolume});
    EXPECT_EQ(Real(kCustomVolume), -3.0);
}

TEST_F(CustomStates, UndoingSetOwnerRestoresThePreviousOwner)
{
    CSmartPtr<IZObject> object = Create(ZObjectType_CustomState);
    auto* pLoose = dynamic_cast<IZCustomState*>(object.Get());
    ASSERT_NE(pLoose, nullptr);
    EXPECT_EQ(ktest::Utf8(pLoose->GetDynamicName()), "");
    EXPECT_EQ(pLoose->GetNamingOwner(), pLoose);
    EXPECT_FALSE(pLoose->HasModifiedValues());

    m_pUndo->Clear();
    pLoose->SetOwner(m_sound.Get());
    CStdStr<wchar_t> name;
    m_pUndo->GetUndoName(name);
    EXPECT_EQ(ktest::Utf8(name), "Set State Owner");
    EXPECT_EQ(pLoose->GetClassId(), m_sound->GetClassId());
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(pLoose->GetOwner(), nullptr);
    EXPECT_EQ(pLoose->GetClassId(), mtest::ClassIdOf<ZObjectType_CustomState>());
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(pLoose->GetOwner(), m_sound.Get());
}
