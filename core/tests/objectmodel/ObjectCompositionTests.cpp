// How object classes are composed from the layers: the class every type builds, the accessors
// and casts each layer answers, construction and destruction.
#include <gtest/gtest.h>

#include <functional>

#include "common/MixinTestClasses.h"
#include "core/audiofiles/MediaIdPersistable.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objectmodel/ZStandInObject.h"
#include "core/objects/modifiers/Modifier.h"
#include "core/repository/notify/CNotifyMgr.h"

namespace
{
// The awarenesses a class answers through its accessors.
constexpr unsigned kParam = 0x1;
constexpr unsigned kModifier = 0x2;
constexpr unsigned kState = 0x4;
constexpr unsigned kPosition = 0x8;
constexpr unsigned kEffect = 0x10;
constexpr unsigned kStinger = 0x20;
constexpr unsigned kSwitch = 0x40;
constexpr unsigned kMultiSwitch = 0x80;
constexpr unsigned kPlugin = 0x100;
constexpr unsigned kMedia = kParam | kModifier | kState | kPosition | kEffect;
constexpr unsigned kBus = kParam | kState | kPosition | kEffect;
constexpr unsigned kPluginObject = kParam | kState | kPlugin;

unsigned AccessorsOf(IZObject* in_pObject)
{
    const IZObject* pConst = in_pObject;
    unsigned mask = 0;
    EXPECT_EQ(in_pObject->GetModifierAware() != nullptr, pConst->GetModifierAware() != nullptr);
    EXPECT_EQ(in_pObject->GetParamControlAware() != nullptr, pConst->GetParamControlAware() != nullptr);
    EXPECT_EQ(in_pObject->GetStateAware() != nullptr, pConst->GetStateAware() != nullptr);
    mask |= in_pObject->GetParamControlAware() ? kParam : 0;
    mask |= in_pObject->GetModifierAware() ? kModifier : 0;
    mask |= in_pObject->GetStateAware() ? kState : 0;
    mask |= in_pObject->GetPositionAware() ? kPosition : 0;
    mask |= in_pObject->GetEffectAware() ? kEffect : 0;
    mask |= in_pObject->GetMusicStingerAware() ? kStinger : 0;
    mask |= in_pObject->GetSwitchAware() ? kSwitch : 0;
    mask |= in_pObject->GetMultiSwitchAware() ? kMultiSwitch : 0;
    mask |= in_pObject->GetPlugin() ? kPlugin : 0;
    return mask;
}

// The casts that agree with the accessors.
unsigned CastsOf(IZObject* in_pObject)
{
    unsigned mask = 0;
    mask |= dynamic_cast<IParamControlAware*>(in_pObject) ? kParam : 0;
    mask |= dynamic_cast<IModifierAware*>(in_pObject) ? kModifier : 0;
    mask |= dynamic_cast<IStateAware*>(in_pObject) ? kState : 0;
    mask |= dynamic_cast<IPositionAware*>(in_pObject) ? kPosition : 0;
    mask |= dynamic_cast<IEffectAware*>(in_pObject) ? kEffect : 0;
    mask |= dynamic_cast<IMusicStingerAware*>(in_pObject) ? kStinger : 0;
    mask |= dynamic_cast<ISwitchAware*>(in_pObject) ? kSwitch : 0;
    mask |= dynamic_cast<IMultiSwitchAware*>(in_pObject) ? kMultiSwitch : 0;
    return mask;
}

struct ClassRow
{
    int type;
    unsigned classNumber;
    int flavour;
    int baseType;
    unsigned aware;
    // What a new object of the class holds; null for none beyond the above.
    std::function<void(IZObject*)> checkFields;
};

void ModifierFields(IZObject* in_pObject)
{
    auto* pModifier = dynamic_cast<IZModifier*>(in_pObject);
    ASSERT_NE(pModifier, nullptr);
    EXPECT_EQ(pModifier->GetOwnerId(), GUID{});
    EXPECT_TRUE(pModifier->GetTargetDescriptor().name.empty());
    EXPECT_EQ(pModifier->GetModifierKind(), 1u);
    EXPECT_TRUE(pModifier->IsEnabled());
    EXPECT_NE(dynamic_cast<IZObjectLocal*>(in_pObject), nullptr);
    EXPECT_NE(dynamic_cast<IPropertySetImplPrivate*>(in_pObject), nullptr);
}

// One row per object type: class number, storage flavour, base type and the awarenesses of
// its class. A type still built as a stand-in is checked for the first three only.
const ClassRow kClasses[] = {
    {1, 3, 1, 1, 0, {}},           {2, 25, 1, 2, 0, {}},          {3, 2, 1, 3, 0, {}},
    {4, 8, 1, 4, kMedia, {}},      {5, 9, 1, 5, kMedia, {}},      {6, 10, 1, 6, kMedia | kSwitch, {}},
    {7, 29, 1, 7, kMedia, {}},     {8, 0, 1, 8, 0, {}},           {9, 1, 1, 9, kMedia, {}},
    {10, 4, 1, 10, 0, {}},         {11, 5, 1, 11, kModifier, {}}, {12, 19, 0, 12, 0, {}},
    {13, 20, 0, 13, 0, {}},        {14, 7, 0, 14, 0, {}},         {15, 6, 0, 15, 0, {}},
    {16, 16, 1, 16, kPluginObject, {}}, {17, 17, 1, 17, kPluginObject, {}}, {18, 18, 1, 18, 0, {}},
    {19, 21, 1, 19, kBus, {}},     {20, 61, 1, 19, kBus, {}},     {21, 22, 0, 21, 0, {}},
    {22, 23, 0, 22, 0, {}},        {23, 24, 1, 23, kModifier, {}}, {24, 26, 0, 24, 0, {}},
    {25, 15, 0, 25, 0, ModifierFields}, {26, 11, 0, 26, 0, {}}, {27, 12, 1, 27, kParam | kModifier, {}},
    {28, 14, 0, 28, 0, {}},        {29, 35, 1, 29, kMedia | kStinger | kMultiSwitch, {}},
    {30, 34, 1, 30, kMedia | kStinger, {}}, {31, 27, 1, 31, kMedia | kStinger, {}},
    {32, 28, 1, 32, kMedia | kSwitch, {}}, {33, 36, 1, 33, kModifier, {}}, {34, 30, 0, 34, kParam, {}},
    {35, 31, 1, 35, kModifier, {}}, {36, 32, 0, 36, 0, {}},       {37, 33, 0, 37, 0, {}},
    {38, 37, 1, 38, 0, {}},        {39, 38, 1, 39, 0, {}},        {40, 39, 1, 40, 0, {}},
    {41, 40, 0, 41, 0, {}},        {42, 41, 1, 42, kParam, {}},   {43, 42, 0, 43, kParam, {}},
    {44, 43, 0, 44, 0, {}},        {45, 46, 1, 45, kMultiSwitch, {}}, {49, 51, 1, 49, 0, {}},
    {50, 52, 0, 50, 0, {}},        {51, 53, 0, 51, 0, {}},        {52, 54, 1, 52, 0, {}},
    {53, 55, 1, 53, 0, {}},        {54, 56, 1, 54, 0, {}},        {55, 57, 1, 55, 0, {}},
    {56, 58, 1, 56, 0, {}},        {57, 59, 1, 57, 0, {}},        {58, 60, 1, 58, 0, {}},
    {59, 62, 1, 59, 0, {}},        {60, 63, 0, 22, 0, {}},        {61, 64, 1, 61, kParam | kModifier, {}},
    {62, 65, 1, 61, kParam | kModifier, {}}, {63, 66, 0, 63, 0, {}}, {64, 68, 0, 64, 0, {}},
    {65, 67, 0, 65, 0, {}},        {66, 69, 1, 66, 0, {}},        {67, 70, 1, 67, 0, {}},
    {68, 71, 1, 68, kPluginObject, {}}, {69, 72, 1, 69, kParam | kModifier, {}}, {70, 74, 1, 70, kParam | kState, {}},
    {71, 75, 1, 71, 0, {}},        {72, 76, 0, 72, 0, {}},        {73, 78, 1, 73, kParam | kModifier, {}},
    {74, 77, 1, 74, 0, {}},        {75, 79, 0, 75, 0, {}},        {76, 80, 1, 76, 0, {}},
};

bool IsStandIn(IZObject* in_pObject)
{
    return dynamic_cast<ZStandInObject<0>*>(in_pObject) || dynamic_cast<ZStandInObject<1>*>(in_pObject);
}
} // namespace

TEST(ObjectComposition, EveryTypeBuildsItsClassWithClassIdFlavourAndAwarenesses)
{
    ASSERT_EQ(std::size(kClasses), 73u);
    for (const ClassRow& row : kClasses)
    {
        SCOPED_TRACE(row.type);
        CSmartPtr<IZObject> object;
        object.Attach(ZObjectFactory::CreateObject(static_cast<ZObjectType>(row.type), 0));
        ASSERT_NE(object, nullptr);
        // The multi-selection object is built with the bare class id 70.
        EXPECT_EQ(object->GetClassId(), row.type == ZObjectType_MultiObject ? 70u : (row.classNumber << 16) | 0x10u);
        EXPECT_EQ(object->SupportsPlatformLinking(), row.flavour == 1);
        EXPECT_EQ(object->GetBaseType(), static_cast<ZObjectType>(row.baseType));
        EXPECT_EQ(int(object->GetShortIdMode()),
                  GetShortIdModeOfType(static_cast<ZObjectType>(row.type), object->GetCreationFlags()));
        // The persistence handlers take the accessor for the cross-cast.
        IPersistable* pPersistable = object.Get();
        EXPECT_EQ(pPersistable->AsObject(), object.Get());
        EXPECT_EQ(static_cast<const IPersistable*>(pPersistable)->AsObject(), object.Get());
        if (IsStandIn(object.Get()))
            continue;
        EXPECT_EQ(object->GetType(), static_cast<ZObjectType>(row.type));
        EXPECT_EQ(AccessorsOf(object.Get()), row.aware);
        EXPECT_EQ(CastsOf(object.Get()), row.aware & ~kPlugin);
        EXPECT_EQ(object->AsControlInput(), dynamic_cast<IZControlInput*>(object.Get()));
        EXPECT_NE(dynamic_cast<IRefCount*>(object.Get()), nullptr);
        if (row.checkFields)
            row.checkFields(object.Get());
    }
}

TEST(ObjectComposition, WhatIsNotAnObjectHasNoObjectBehindIt)
{
    CSmartPtr<PlainPropertySet<1>> plain;
    plain.Attach(new PlainPropertySet<1>());
    MediaIdPersistable mediaIds;
    for (IPersistable* pPersistable : {static_cast<IPersistable*>(plain.Get()), static_cast<IPersistable*>(&mediaIds)})
    {
        SCOPED_TRACE(ktest::Utf8(pPersistable->GetTypeName()));
        EXPECT_EQ(pPersistable->AsObject(), nullptr);
        EXPECT_EQ(static_cast<const IPersistable*>(pPersistable)->AsObject(), nullptr);
        EXPECT_EQ(dynamic_cast<IZObject*>(pPersistable), nullptr);
    }
}

TEST(ObjectComposition, CreateObjectBuildsTheModifierClass)
{
    CSmartPtr<IZObject> object;
    object.Attach(ZObjectFactory::CreateObject(ZObjectType_Modifier, 0));
    EXPECT_NE(dynamic_cast<Modifier*>(object.Get()), nullptr);
    EXPECT_EQ(object->GetTypeName(), L"Modifier");
}

namespace
{
struct LayerRow
{
    const char* name;
    std::function<IZObject*()> make;
    unsigned aware;
};

template <class C>
IZObject* Make()
{
    return new C();
}

const LayerRow kLayers[] = {
    {"sound", Make<mtest::TestSound>, kMedia},
    {"actor-mixer", Make<mtest::TestActorMixer>, kMedia},
    {"switch container", Make<mtest::TestSwitchContainer>, kMedia | kSwitch},
    {"bus", Make<mtest::TestBus>, kBus},
    {"event action", Make<mtest::TestEventAction>, kModifier},
    {"blend track", Make<mtest::TestBlendTrack>, kParam},
    {"music segment", Make<mtest::TestSegment>, kMedia | kStinger},
    {"music playlist", Make<mtest::TestPlaylist>, kMedia | kStinger},
    {"music switch", Make<mtest::TestMusicSwitch>, kMedia | kStinger | kMultiSwitch},
    {"music track", Make<mtest::TestTrack>, kMedia | kSwitch},
    {"dialogue event", Make<mtest::TestDialogueEvent>, kMultiSwitch},
    {"game parameter", Make<mtest::TestGameParameter>, 0},
    {"attenuation", Make<mtest::TestAttenuation>, kParam},
    {"position", Make<mtest::TestPosition>, kParam | kModifier},
    {"modulator", Make<mtest::TestModulator>, kParam | kModifier},
    {"acoustic texture", Make<mtest::TestAcousticTexture>, kParam | kModifier},
    {"audio source", Make<mtest::TestAudioSource>, 0},
    {"music clip", Make<mtest::TestMusicClip>, 0},
    {"setting association", Make<mtest::TestSettingAssoc>, kModifier},
};
} // namespace

TEST(ObjectComposition, EachLayerAnswersItsAccessorAndCastAndNothingElse)
{
    for (const LayerRow& row : kLayers)
    {
        SCOPED_TRACE(row.name);
        CSmartPtr<IZObject> object;
        object.Attach(row.make());
        EXPECT_EQ(AccessorsOf(object.Get()), row.aware);
        EXPECT_EQ(CastsOf(object.Get()), row.aware);
        EXPECT_EQ(object->AsControlInput(), dynamic_cast<IZControlInput*>(object.Get()));
        EXPECT_EQ(dynamic_cast<ZPositionAwareBase*>(object.Get()) != nullptr, (row.aware & kPosition) != 0);
        EXPECT_EQ(dynamic_cast<IConversionAware*>(object.Get()) != nullptr, (row.aware & kMedia) == kMedia);
        // One count, whichever interface it is reached through.
        IRefCount* pRef = object.Get();
        EXPECT_EQ(pRef->AddRef(), 2u);
        if (auto* pState = dynamic_cast<IStateAware*>(object.Get()))
            EXPECT_EQ(static_cast<IRefCount*>(pState)->Release(), 1u);
        else
            EXPECT_EQ(pRef->Release(), 1u);
    }
}

TEST(ObjectComposition, NewObjectHasOneReferenceAndTheDefaultsOfItsClassId)
{
    mtest::TestClasses classes;
    classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(), R"(<Property Name="Volume" Type="Real64"><DefaultValue>-3</DefaultValue></Property>)");
    auto* pSound = new mtest::TestSound();
    EXPECT_EQ(pSound->AddRef(), 2u);
    EXPECT_EQ(pSound->Release(), 1u);
    EXPECT_EQ(pSound->GetClassId(), 0x10010u);
    za::Variant volume;
    EXPECT_TRUE(pSound->GetValue(PropertyDescriptor(GUID{}, ROString("Volume")), volume));
    pSound->Release();

    const std::uint32_t none = 0xFFFFFFFFu;
    CSmartPtr<IZObject> plain;
    plain.Attach(new mtest::TestSound(0, &none));
    EXPECT_EQ(plain->GetClassId(), 0xFFFFFFFFu);
    EXPECT_FALSE(plain->HasProperty(ROString("Volume")));
}

namespace
{
template <class C>
class ExposedOwned : public C
{
public:
    using C::C;
    CSmartPtr<IZObject>& Position() { return this->m_pPosition; }
    CSmartPtr<IZObject>& Panner() { return this->m_pPanner; }
};

class CountingDialogueEvent : public mtest::TestDialogueEvent
{
public:
    explicit CountingDialogueEvent(int& io_calls) : m_calls(io_calls) {}
    void OnReferenceMgrUpAndRunning(CNotifyItemBase*) override { ++m_calls; }
    int& m_calls;
};
} // namespace

TEST(ObjectComposition, OwnedSubObjectsHeldElsewhereSurviveTheirOwnerWithoutOwner)
{
    CSmartPtr<IZObject> position, panner;
    position.Attach(new ZTestObject(ZObjectType_Position));
    panner.Attach(new ZTestObject(ZObjectType_Panner));
    {
        CSmartPtr<ExposedOwned<mtest::TestSound>> sound;
        sound.Attach(new ExposedOwned<mtest::TestSound>());
        sound->Position() = position;
        sound->Panner() = panner;
        position->SetOwner(sound.Get());
        panner->SetOwner(sound.Get());
    }
    EXPECT_EQ(position->GetOwner(), nullptr);
    EXPECT_EQ(panner->GetOwner(), nullptr);
}

TEST(ObjectComposition, EachMultiSwitchObjectListensForTheReferenceManagerWhileItLives)
{
    CNotifyMgr* pNotify = CNotifyMgr::Create();
    pNotify->SetMainThreadTest([] { return true; });
    int first = 0, second = 0;
    const ROString channel("ObjectReferenceMgrUpAndRunning");
    NotifyData up(channel);
    {
        CSmartPtr<IZObject> one, two;
        one.Attach(new CountingDialogueEvent(first));
        two.Attach(new CountingDialogueEvent(second));
        pNotify->Notify(channel, &up);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
        one.Reset();
        pNotify->Notify(channel, &up);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 2);
    }
    pNotify->Notify(channel, &up);
    EXPECT_EQ(second, 2);
    pNotify->Destroy();
}

TEST(ObjectComposition, InitialFieldsOfTheClassFamilyLayers)
{
    CSmartPtr<mtest::TestAudioSource> source;
    source.Attach(new mtest::TestAudioSource());
    EXPECT_EQ(source->GetLanguageID(), 0x17705D3Eu);
    EXPECT_EQ(source->GetLanguageName(), L"SFX");

    // A dialogue event's first interface is not IZObject, yet the casts round-trip.
    CSmartPtr<mtest::TestDialogueEvent> event;
    event.Attach(new mtest::TestDialogueEvent());
    IZObject* pObject = event.Get();
    auto* pMulti = dynamic_cast<IMultiSwitchAware*>(pObject);
    ASSERT_NE(pMulti, nullptr);
    EXPECT_EQ(dynamic_cast<IZObject*>(pMulti), pObject);
    EXPECT_NE(static_cast<void*>(pMulti), static_cast<void*>(pObject));
}
