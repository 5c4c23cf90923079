// The randomizer object: its offset ranges taken from the property it randomizes, its enable
// switch, the editors' helpers and the undo of connecting it.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objectmodel/ZMultiObject.h"
#include "core/objects/modifiers/Modifier.h"
#include "core/objects/modifiers/ModifierHelper.h"
#include "core/repository/undo/ModifierUndo.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
const ROString kVolumeName("Volume");
const ROString kMin("Min");
const ROString kMax("Max");
const PropertyDescriptor kShared(GUID{}, kVolumeName);

double Number(za::Variant in_value)
{
    za::VariantChangeType(in_value, za::VT_R8);
    return in_value.m_value.r8;
}

class Randomizer : public ktest::KernelFixture
{
protected:
    Randomizer()
    {
        const std::uint32_t sound = mtest::ClassIdOf<ZObjectType_Sound>();
        m_classes.Declare(sound, R"(<Property Name="Volume" Type="Real64" DisplayName="Voice Volume" SupportModifier="true">
            <DefaultValue>0</DefaultValue>
            <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>100</Max></Range></ValueRestriction></Restrictions>
          </Property>)");
        m_classes.Declare(sound, R"(<Property Name="Pitch" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        const std::uint32_t modifier = mtest::ClassIdOf<ZObjectType_Modifier>();
        m_classes.Declare(modifier, R"(<Property Name="Enabled" Type="bool"><DefaultValue>true</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Min" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Max" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_sound = Sound(L"Door");
    }
    ~Randomizer() override { m_pUndo->Destroy(); }

    CSmartPtr<mtest::TestSound> Sound(const wchar_t* in_pszName)
    {
        CSmartPtr<mtest::TestSound> sound;
        sound.Attach(new mtest::TestSound());
        sound->SetGuid(za::CreateGuid());
        sound->SetName(in_pszName);
        m_pRepository->RegisterObject(sound.Get());
        return sound;
    }

    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<mtest::TestSound> m_sound;
};
} // namespace

TEST_F(Randomizer, OffsetsSpanTheRangeOfTheRandomizedProperty)
{
    IZModifier* pModifier = m_sound->GetOrCreateModifier(kShared);
    ASSERT_NE(pModifier, nullptr);
    za::Variant low, high;
    ASSERT_TRUE(pModifier->GetPropertyRange(kMin, low, high));
    EXPECT_EQ(Number(low), -100.0);
    EXPECT_EQ(high, za::Variant(std::int32_t(0)));
    ASSERT_TRUE(pModifier->GetPropertyRange(kMax, low, high));
    EXPECT_EQ(low, za::Variant(std::int32_t(0)));
    EXPECT_EQ(Number(high), 100.0);
    EXPECT_FALSE(pModifier->GetPropertyRange(ROString("Enabled"), low, high));

    double uiLow = 0, uiHigh = 0;
    EXPECT_EQ(pModifier->GetUIRange(kMax, uiLow, uiHigh), std::make_pair(true, true));
    EXPECT_EQ(uiHigh, 100.0);

    // User-interface bounds of the property narrow the span.
    mtest::TestClasses narrowed;
    narrowed.Declare(mtest::ClassIdOf<ZObjectType_Sound>(),
                     R"(<Property Name="Volume" Type="Real64" SupportModifier="true"><UserInterface UIMin="20" UIMax="80"/>
            <DefaultValue>50</DefaultValue>
            <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>100</Max></Range></ValueRestriction></Restrictions>
          </Property>)");
    EXPECT_EQ(pModifier->GetUIRange(kMin, uiLow, uiHigh), std::make_pair(true, true));
    EXPECT_EQ(uiLow, -60.0);
    EXPECT_EQ(uiHigh, 0.0);
}

TEST_F(Randomizer, EnableSwitchAndOwnerNotifications)
{
    IZModifier* pModifier = m_sound->GetOrCreateModifier(kShared);
    std::vector<std::int32_t> reasons;
    struct Sink
    {
        std::vector<std::int32_t>* pReasons;
        void On(const IPropertySet::PropertyChangeInfo* in_pInfo) { pReasons->push_back(in_pInfo->reason); }
    } sink{&reasons};
    // The owner tells every linked platform.
    const GUID platform = ktest::MakeGuid(0x2001);
    m_env.m_platforms = {platform};
    m_sound->AddPropertySink(PropertyDescriptor(platform, kVolumeName), IPropertySet::PropertySink(&sink, &Sink::On),
                             false);

    EXPECT_TRUE(pModifier->IsEnabled());
    pModifier->SetEnabled(true);
    EXPECT_TRUE(reasons.empty()) << "already on";
    // Disabling a new randomizer is not lost.
    pModifier->SetEnabled(false);
    EXPECT_FALSE(pModifier->IsEnabled());
    pModifier->SetValue(PropertyDescriptor(GUID{}, kMax), za::Variant(3.0));
    EXPECT_EQ(reasons, (std::vector<std::int32_t>{4, 8}));

    CSmartPtr<IZObject> owner;
    pModifier->GetParentOrOwner(owner);
    EXPECT_EQ(owner.Get(), m_sound.Get());
    EXPECT_EQ(pModifier->GetEffectiveObject(), m_sound.Get());
    EXPECT_EQ(ktest::Utf8(pModifier->GetDynamicName()), "Randomizer: Voice Volume");
    EXPECT_FALSE(pModifier->CopyTo(m_sound.Get(), true)) << "only into another modifier";
}

TEST_F(Randomizer, SettingAValueMakesTheRandomizerInOneUndoStep)
{
    m_pUndo->Clear();
    ModifierHelper::SetModifierValue(m_sound.Get(), kShared, kMax, za::Variant(4.0), 0);
    std::vector<CStdStr<wchar_t>> names;
    m_pUndo->GetUndoNames(names);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(ktest::Utf8(names[0]), "Set Randomizer for Voice Volume");
    za::Variant value;
    ModifierHelper::GetModifierValue(m_sound.Get(), kShared, kMax, value);
    EXPECT_EQ(Number(value), 4.0);

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_sound->GetModifier(kShared, true), nullptr);
    EXPECT_EQ(ModifierHelper::GetModifier(m_sound.Get(), PropertyDescriptor(GUID{}, ROString("Pitch")), true, true),
              nullptr)
        << "not randomizable";
}

TEST_F(Randomizer, UseOfAMultiSelectionIsMixedWhenItsMembersDiffer)
{
    CSmartPtr<mtest::TestSound> other = Sound(L"Bell");
    CSmartPtr<ZMultiObject> selection;
    selection.Attach(new ZMultiObject(0));
    selection->SetObjects({CSmartPtr<IZObject>(m_sound.Get()), CSmartPtr<IZObject>(other.Get())});
    za::Variant used;
    ModifierHelper::GetModifierUsed(selection.Get(), kShared, used);
    EXPECT_EQ(used, za::Variant(false));

    ASSERT_NE(ModifierHelper::GetModifier(m_sound.Get(), kShared, false, true), nullptr);
    ModifierHelper::GetModifierUsed(m_sound.Get(), kShared, used);
    EXPECT_EQ(used, za::Variant(true));
    ModifierHelper::GetModifierUsed(selection.Get(), kShared, used);
    EXPECT_EQ(used.m_vt, za::VT_EMPTY);
    ModifierHelper::GetModifierUsed(nullptr, kShared, used);
    EXPECT_EQ(used.m_vt, za::VT_EMPTY);
}

TEST_F(Randomizer, ConnectionUndoFailsWhenTheOwnerIsGone)
{
    IZModifier* pModifier = m_sound->GetOrCreateModifier(kShared);
    ModifierUndo_Connect event(pModifier, true);
    CStdStr<wchar_t> name;
    event.GetName(name);
    EXPECT_EQ(ktest::Utf8(name), "Connect Randomizer");
    EXPECT_EQ(event.GetObjectID(), pModifier->GetGuid());

    ASSERT_TRUE(event.Undo());
    EXPECT_EQ(m_sound->GetModifier(kShared, true), nullptr);
    ASSERT_TRUE(event.Redo());
    EXPECT_EQ(m_sound->GetModifier(kShared, true), pModifier);

    m_sound->Delete();
    EXPECT_FALSE(event.Undo());
    EXPECT_FALSE(event.Redo());
}
