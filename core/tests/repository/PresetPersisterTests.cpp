// Presets of objects: listing, applying as one undo step, saving and deleting outside undo.
#include "core/repository/helpers/ZObjectPresetPersister.h"

#include <gtest/gtest.h>

#include "common/ObjectHelperDoubles.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
const PropertyDescriptor kColor{GUID{}, ROString("Color")};
const PropertyDescriptor kOverrideColor{GUID{}, ROString("OverrideColor")};

// Every class has "Color" (0) and "OverrideColor" (false).
class ColorDefaults : public IDefaultValueSets
{
public:
    ColorDefaults()
    {
        m_defaults.Attach(new PlainPropertySet<1>());
        m_defaults->PushStateFlags(IPropertySet::State_CreateOnDemand);
        m_defaults->SetValue(kColor, za::Variant(std::int32_t(0)));
        m_defaults->SetValue(kOverrideColor, za::Variant(false));
        m_defaults->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
    void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>& out_project, CSmartPtr<IPropertySet>&) const override
    {
        out_project = m_defaults.Get();
    }
    CSmartPtr<PlainPropertySet<1>> m_defaults;
};

std::int32_t Color(IZObject* in_pObject)
{
    za::Variant value;
    in_pObject->GetValue(kColor, value);
    return value.m_vt == za::VT_I4 ? value.m_value.i4 : -1;
}

// The count of references on the object now.
std::uint32_t References(IZObject* in_pObject)
{
    in_pObject->AddRef();
    return in_pObject->Release();
}

class Presets : public ktest::KernelFixture
{
protected:
    Presets()
    {
        m_pRepository->Init();
        m_pUndo = new UndoMgr(UndoMgr::Hooks{});
    }
    ~Presets() override { m_pUndo->Destroy(); }

    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }
    // A preset of the object, as the persister saves it.
    IZObject* SavePreset(IZObject* in_pObject, const wchar_t* in_pszName)
    {
        ZObjectPresetPersister(in_pObject).Save(in_pszName, L"notes");
        return m_projects.m_addedToDefault.back().Get();
    }

    ColorDefaults m_colors;
    KernelSeam<IDefaultValueSets>::Scoped m_defaultsSlot{m_colors};
    ohtest::TestPresetManager m_presets;
    ohtest::TestProjectManager m_projects;
    UndoMgr* m_pUndo = nullptr;
};
} // namespace

TEST_F(Presets, SavingAndDeletingLeaveTheHistoryAlone)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    sound->SetValue(kColor, za::Variant(std::int32_t(5)));
    m_pUndo->Clear();

    IZObject* pPreset = SavePreset(sound.Get(), L"Red door");
    EXPECT_TRUE(m_presets.IsPresetObject(pPreset));
    EXPECT_EQ(ktest::Utf8(pPreset->GetName()), "Red door");
    EXPECT_EQ(ktest::Utf8(pPreset->GetNotes()), "notes");
    EXPECT_EQ(Color(pPreset), 5);
    EXPECT_NE(pPreset->GetGuid(), sound->GetGuid());
    EXPECT_FALSE(m_pUndo->CanUndo());

    ZObjectPresetPersister persister(sound.Get());
    std::vector<IPresetPersister::PresetData> list;
    persister.GetCurrentList(list);
    ASSERT_EQ(list.size(), 1u);
    persister.Delete(list[0].name, list[0].handle); // consumes the entry's reference
    EXPECT_TRUE(pPreset->IsDeleted());
    EXPECT_EQ(References(pPreset), 1u); // only the test's record of saved presets is left
    EXPECT_FALSE(m_presets.IsPresetObject(pPreset));
    EXPECT_FALSE(m_pUndo->CanUndo());
}

TEST_F(Presets, ApplyingAPresetIsOneUndoStep)
{
    CSmartPtr<IZObject> source = Create(ZObjectType_Sound, L"Source");
    source->SetValue(kColor, za::Variant(std::int32_t(7)));
    source->SetValue(kOverrideColor, za::Variant(true));
    IZObject* pPreset = SavePreset(source.Get(), L"Seven");
    CSmartPtr<IZObject> target = Create(ZObjectType_Sound, L"Target");
    m_pUndo->Clear();

    ZObjectPresetPersister persister(target.Get());
    std::vector<IPresetPersister::PresetData> list;
    persister.GetCurrentList(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(ktest::Utf8(list[0].name), "Seven");
    EXPECT_EQ(ktest::Utf8(list[0].notes), "notes");
    persister.Load(list[0].name, list[0].handle);
    EXPECT_EQ(Color(target.Get()), 7);
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Apply Preset"});

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Color(target.Get()), 0);
    za::Variant overridden;
    target->GetValue(kOverrideColor, overridden);
    EXPECT_EQ(overridden, za::Variant(false));
    EXPECT_EQ(Color(pPreset), 7); // the handle still holds the preset

    const std::uint32_t held = References(pPreset);
    persister.ReleaseList(list);
    EXPECT_EQ(References(pPreset), held - 1);
}

TEST_F(Presets, ListsHoldThePresetsOfTheObjectsClass)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Bus");
    CSmartPtr<IZObject> reverb = Create(ZObjectType_Effect, L"Reverb");
    SavePreset(bus.Get(), L"Bus preset");
    SavePreset(reverb.Get(), L"Hall");
    // Presets of another plug-in.
    CSmartPtr<IZObject> delay = Create(ZObjectType_Effect, L"Delay");
    CSmartPtr<IZObject> echo = Create(ZObjectType_Effect, L"Echo");
    for (IZObject* pEffect : {delay.Get(), echo.Get()})
        pEffect->SetClassId(0x00770003u);
    m_presets.InsertPresetObject(echo.Get());

    ZObjectPresetPersister busPresets(bus.Get());
    std::vector<IPresetPersister::PresetData> list;
    busPresets.GetCurrentList(list);
    busPresets.GetCurrentList(list); // appends again
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(ktest::Utf8(list[1].name), "Bus preset");
    busPresets.ReleaseList(list);

    std::vector<IPresetPersister::PresetData> effects;
    ZObjectPresetPersister(delay.Get()).GetCurrentList(effects);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(ktest::Utf8(effects[0].name), "Echo");
    ZObjectPresetPersister(delay.Get()).ReleaseList(effects);

    EXPECT_EQ(ktest::Utf8(busPresets.GetWindowSecondaryName()), "Audio Bus");
    EXPECT_EQ(ktest::Utf8(busPresets.GetDefaultSaveName()), "Bus");
    EXPECT_EQ(busPresets.GetSaveNameMaxLenght(), 260u);
    EXPECT_TRUE(busPresets.ValidateSaveName(L""));
}
