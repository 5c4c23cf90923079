// Property values of objects and selections, override sources and object facts.
#include "core/repository/helpers/ZObjectPropertyAccess.h"

#include <gtest/gtest.h>

#include "common/ObjectHelperDoubles.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
const GUID kPlatform = ktest::MakeGuid(0x2002);

// An object with declarations of its own.
class Declared : public ZTestObject
{
public:
    explicit Declared(ZObjectType in_type = ZObjectType_Sound) : ZTestObject(in_type) {}
    PluginProperty* GetPluginProperty(const ROString& in_name) const override
    {
        const auto it = m_declarations.find(in_name);
        return it == m_declarations.end() ? nullptr : it->second.Get();
    }
    void Declare(const char* in_pszName, std::uint32_t in_flags)
    {
        CSmartPtr<PluginProperty> declaration;
        declaration.Attach(new PluginProperty());
        declaration->SetName(ROString(in_pszName));
        declaration->SetFlags(in_flags);
        declaration->SetDisplayName(L"Shown " + CStdStr<wchar_t>(std::string(in_pszName)));
        m_declarations[ROString(in_pszName)] = declaration;
    }
    std::map<ROString, CSmartPtr<PluginProperty>, ROStringLess> m_declarations;
};

// A selection of the objects, in order.
template <class... P> std::vector<ZObjectSmartPtr> Sel(const P&... in_objects)
{
    return {ZObjectSmartPtr(in_objects.Get())...};
}

class PropertyAccess : public ohtest::HelperFixture
{
protected:
    template <class T = ZTestObject> CSmartPtr<T> Object(ZObjectType in_type = ZObjectType_Sound)
    {
        CSmartPtr<T> object;
        object.Attach(new T(in_type));
        return object;
    }
    static void Set(IZObject* in_pObject, const char* in_pszName, const za::Variant& in_value,
                    const GUID& in_platform = GUID{})
    {
        in_pObject->PushStateFlags(IPropertySet::State_CreateOnDemand);
        in_pObject->SetValue({in_platform, ROString(in_pszName)}, in_value);
        in_pObject->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }

    ohtest::TestProjectManager m_projects;
};
} // namespace

TEST_F(PropertyAccess, TypedReadsOnTheCurrentPlatform)
{
    CSmartPtr<ZTestObject> object = Object();
    Set(object.Get(), "Volume", za::Variant(-3.5));
    Set(object.Get(), "Flags", za::Variant(std::int32_t(0x1FF)));
    EXPECT_EQ(ktest::Utf8(ZObjectHelpers::GetValue<CStdStr<wchar_t>>(object.Get(), ROString("Volume"), GUID{})),
              "-3.5");
    PropertyDescriptor desc(GUID{}, ROString("Other"));
    EXPECT_EQ(ktest::Utf8(ZObjectHelpers::GetValue<CStdStr<wchar_t>>(object.Get(), ROString("Flags"), desc)), "511");
    EXPECT_EQ(desc.name, ROString("Flags"));
    EXPECT_TRUE(ZObjectHelpers::GetValue<CStdStr<wchar_t>>(object.Get(), ROString("Missing"), GUID{}).empty());

    // The lowest byte decides a boolean, the low 32 bits an integer: no conversion.
    bool bValue = true;
    std::int32_t iValue = 7;
    EXPECT_TRUE(ZObjectHelpers::GetBool(object.Get(), ROString("Flags"), bValue));
    EXPECT_TRUE(bValue);
    Set(object.Get(), "Flags", za::Variant(std::int32_t(0x100)));
    EXPECT_TRUE(ZObjectHelpers::GetBool(object.Get(), ROString("Flags"), bValue));
    EXPECT_FALSE(bValue);
    EXPECT_TRUE(ZObjectHelpers::GetINT32(object.Get(), ROString("Flags"), iValue));
    EXPECT_EQ(iValue, 0x100);
    EXPECT_FALSE(ZObjectHelpers::GetINT32(object.Get(), ROString("Missing"), iValue));
    EXPECT_EQ(iValue, 0x100);
}

TEST_F(PropertyAccess, ValuesOfSelections)
{
    const ROString pitch("Pitch");
    CSmartPtr<ZTestObject> a = Object(), b = Object(), bare = Object();
    Set(a.Get(), "Pitch", za::Variant(std::int32_t(1)));
    Set(b.Get(), "Pitch", za::Variant(std::int32_t(2)));
    za::Variant value(std::int32_t(9));
    EXPECT_TRUE(ZObjectHelpers::GetCommonValue(pitch, GUID{}, Sel(bare, a, b), value));
    EXPECT_EQ(value.m_vt, za::VT_EMPTY); // mixed
    EXPECT_TRUE(ZObjectHelpers::GetCommonValue(pitch, GUID{}, Sel(bare, b, bare), value));
    EXPECT_EQ(value, za::Variant(std::int32_t(2)));
    EXPECT_FALSE(ZObjectHelpers::GetCommonValue(pitch, GUID{}, Sel(bare), value));
    EXPECT_FALSE(ZObjectHelpers::GetCommonValue(pitch, GUID{}, std::vector<ZObjectSmartPtr>{}, value));

    std::size_t position = 99;
    EXPECT_TRUE(ZObjectHelpers::GetFirstValue(pitch, Sel(bare, b, a), GUID{}, value, position));
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(value, za::Variant(std::int32_t(2)));
    EXPECT_FALSE(ZObjectHelpers::GetFirstValue(pitch, Sel(bare), GUID{}, value, position));
    EXPECT_EQ(ktest::Utf8(ZObjectHelpers::DisplayNameForProp(Sel(bare), pitch)), "Pitch");
}

TEST_F(PropertyAccess, DescriptionsAndVisibility)
{
    const ROString volume("Volume");
    CSmartPtr<Declared> hidden = Object<Declared>(), shown = Object<Declared>(), bare = Object<Declared>();
    hidden->Declare("Volume", 0x10);
    shown->Declare("Volume", 0x800);
    EXPECT_EQ(ZObjectHelpers::GetFirstObjectWithProperty(volume, Sel(bare, hidden, shown)).Get(), shown.Get());
    EXPECT_EQ(ZObjectHelpers::GetFirstObjectWithProperty(volume, Sel(bare, hidden)).Get(), hidden.Get());
    EXPECT_FALSE(ZObjectHelpers::GetFirstObjectWithProperty(volume, Sel(bare)));

    EXPECT_FALSE(ZObjectHelpers::IsPropertyVisible(hidden.Get(), volume));
    EXPECT_TRUE(ZObjectHelpers::IsPropertyVisible(shown.Get(), volume));
    EXPECT_FALSE(ZObjectHelpers::IsPropertyVisible(bare.Get(), volume)); // no flags
    EXPECT_FALSE(ZObjectHelpers::IsPropertyVisible(static_cast<IPropertySet*>(nullptr), volume));
    EXPECT_TRUE(ZObjectHelpers::IsPropertyVisible(Sel(hidden, shown), volume));
    EXPECT_FALSE(ZObjectHelpers::IsPropertyVisible(std::vector<ZObjectSmartPtr>{}, volume));

    Set(shown.Get(), "Volume", za::Variant(1.0));
    EXPECT_EQ(ktest::Utf8(ZObjectHelpers::DisplayNameForProp(Sel(bare, shown), volume)), "Shown Volume");
}

TEST_F(PropertyAccess, TheSourceOfAnOverrideWalksUpToTheNearestSetFlag)
{
    const PropertyDescriptor output(kPlatform, ROString("OverrideOutput"));
    CSmartPtr<ZTestObject> top = Object(ZObjectType_ActorMixer), middle = Object(ZObjectType_ActorMixer);
    CSmartPtr<ZTestObject> gap = Object(ZObjectType_ActorMixer), leaf = Object();
    top->AddChild(middle.Get());
    middle->AddChild(gap.Get());
    gap->AddChild(leaf.Get());
    for (ZTestObject* p : {top.Get(), middle.Get(), leaf.Get()})
        Set(p, "OverrideOutput", za::Variant(false), kPlatform);

    std::vector<const IZObject*> met;
    EXPECT_EQ(ZObjectHelpers::GetSourceOfOverride(leaf.Get(), output, &met), top.Get());
    EXPECT_EQ(met, (std::vector<const IZObject*>{leaf.Get(), middle.Get(), top.Get()}));
    EXPECT_FALSE(ZObjectHelpers::IsSourceOfOverride(leaf.Get(), output));
    EXPECT_TRUE(ZObjectHelpers::IsSourceOfOverride(top.Get(), output)); // no ancestor has it
    Set(middle.Get(), "OverrideOutput", za::Variant(true), kPlatform);
    EXPECT_EQ(leaf->GetSourceOfOverride(output), middle.Get());
    Set(leaf.Get(), "OverrideOutput", za::Variant(true), kPlatform);
    EXPECT_TRUE(leaf->IsSourceOfOverride(output));
    EXPECT_EQ(ZObjectHelpers::GetSourceOfOverride(gap.Get(), output), nullptr); // cannot read it
    EXPECT_FALSE(ZObjectHelpers::IsSourceOfOverride(nullptr, output));

    // The mixer input follows the output: the object that decides its output decides it too.
    const PropertyDescriptor input(kPlatform, ROString("OverrideAttachableMixerInput"));
    for (ZTestObject* p : {top.Get(), middle.Get(), leaf.Get()})
        Set(p, "OverrideAttachableMixerInput", za::Variant(false), kPlatform);
    EXPECT_EQ(ZObjectHelpers::GetSourceOfOverride(leaf.Get(), input), leaf.Get());
    Set(leaf.Get(), "OverrideOutput", za::Variant(false), kPlatform);
    EXPECT_EQ(ZObjectHelpers::GetSourceOfOverride(leaf.Get(), input), middle.Get());

    // A music clip steps to the track that owns its track sequence.
    CSmartPtr<ZTestObject> track = Object(ZObjectType_MusicTrack), sequence = Object(ZObjectType_MusicTrackSequence);
    CSmartPtr<ZTestObject> clip = Object(ZObjectType_MusicClip);
    sequence->SetOwner(track.Get());
    clip->SetOwner(sequence.Get());
    Set(track.Get(), "OverrideOutput", za::Variant(true), kPlatform);
    Set(clip.Get(), "OverrideOutput", za::Variant(false), kPlatform);
    EXPECT_EQ(ZObjectHelpers::GetSourceOfOverride(clip.Get(), output), track.Get());
}

TEST_F(PropertyAccess, ObjectFacts)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    const std::uint32_t id = ZObjectHelpers::GetOrGenerateShortID(sound.Get());
    EXPECT_NE(id, 0u);
    EXPECT_EQ(sound->GetShortId(false), id);
    EXPECT_EQ(ZObjectHelpers::GetOrGenerateShortID(nullptr), 0u);

    m_projects.m_platform = kPlatform;
    CSmartPtr<ZTestObject> parent = Object(ZObjectType_ActorMixer), plain = Object(), included = Object();
    parent->AddChild(plain.Get());
    parent->AddChild(included.Get());
    Set(parent.Get(), "Inclusion", za::Variant(false), kPlatform);
    Set(included.Get(), "Inclusion", za::Variant(true), kPlatform);
    EXPECT_TRUE(ZObjectHelpers::IsPFActive(plain.Get(), kPlatform, 0));
    EXPECT_FALSE(ZObjectHelpers::IsPFActive(included.Get(), kPlatform, 0)); // its parent is excluded
    EXPECT_FALSE(ZObjectHelpers::IsPFActive(nullptr, kPlatform, 0));
    plain->RegenerateGuid();
    included->RegenerateGuid();
    std::set<GUID, GuidLess> active;
    ZObjectHelpers::GetPFActiveChildren(parent.Get(), active);
    EXPECT_EQ(active, (std::set<GUID, GuidLess>{plain->GetGuid()}));
}
