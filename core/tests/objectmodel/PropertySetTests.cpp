#include "core/objectmodel/PropertySetImpl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/ZTestObject.h"

namespace
{
const GUID kSetP1 = ktest::MakeGuid(0x1001);
const GUID kSetP2 = ktest::MakeGuid(0x1002);

std::string Text(const za::Variant& in_value)
{
    za::Variant copy(in_value);
    if (copy.m_vt == za::VT_EMPTY)
        return "empty";
    za::VariantChangeType(copy, za::VT_BSTR);
    return za::WideToUtf8(std::wstring(copy.Text()));
}

// Project defaults for every class: Volume (float 0), Pitch (int 0), Inclusion (true).
class DefaultsEnvironment : public IDefaultValueSets
{
public:
    DefaultsEnvironment()
    {
        m_defaults.Attach(new PlainPropertySet<1>());
        m_defaults->PushStateFlags(IPropertySet::State_CreateOnDemand);
        m_defaults->SetValue({GUID{}, ROString("Volume")}, za::Variant(0.0f));
        m_defaults->SetValue({GUID{}, ROString("Pitch")}, za::Variant(std::int32_t(0)));
        m_defaults->SetValue({GUID{}, ROString("Inclusion")}, za::Variant(true));
        m_defaults->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
    void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>& out_project,
                         CSmartPtr<IPropertySet>&) const override
    {
        out_project = m_defaults.Get();
    }
    CSmartPtr<PlainPropertySet<1>> m_defaults;
};

class SetSinkRecorder
{
public:
    void OnChange(const IPropertySet::PropertyChangeInfo* in_pInfo)
    {
        m_calls.push_back(std::string(in_pInfo->descriptor.name.c_str()) + " " + Text(in_pInfo->oldValue) + "->" +
                          Text(in_pInfo->newValue) + " " + std::to_string(in_pInfo->reason));
    }
    IPropertySet::PropertySink Sink() { return IPropertySet::PropertySink(this, &SetSinkRecorder::OnChange); }
    std::vector<std::string> m_calls;
};

class PropertySets : public ktest::KernelFixture
{
protected:
    PropertySets() { m_env.m_platforms = {kSetP1, kSetP2}; }
    DefaultsEnvironment m_defaultsEnv;
    KernelSeam<IDefaultValueSets>::Scoped m_defaultsSlot{m_defaultsEnv};
    ktest::TestUndoMgr m_undo;
    ktest::TestUndoFactory m_events;
    const PropertyDescriptor kVolume{GUID{}, ROString("Volume")};
};
} // namespace

TEST_F(PropertySets, WritesAreRefusedWhenUnchangedUndeclaredOrOfAnotherType)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    SetSinkRecorder sinks;
    sound->AddPropertySink(kVolume, sinks.Sink(), false);
    m_undo.m_events.clear();

    EXPECT_TRUE(sound->SetValue(kVolume, za::Variant(3.0f)));
    EXPECT_FALSE(sound->SetValue(kVolume, za::Variant(3.0f)));
    EXPECT_FALSE(sound->SetValue({GUID{}, ROString("Undeclared")}, za::Variant(1.0f)));
    // A text where a number is stored: refused before anything is recorded.
    EXPECT_FALSE(sound->SetValue(kVolume, za::Variant(L"loud")));
    EXPECT_EQ(m_undo.m_events, (std::vector<std::string>{"SetValue Volume"}));
    EXPECT_EQ(sinks.m_calls, (std::vector<std::string>{"Volume 0->3 1"}));

    // With conversion on, a convertible text becomes the stored type.
    sound->PushStateFlags(IPropertySet::State_ConvertTypes);
    EXPECT_TRUE(sound->SetValue(kVolume, za::Variant(L"2.5")));
    sound->PopStateFlags(IPropertySet::State_ConvertTypes);
    za::Variant value;
    ASSERT_TRUE(sound->GetValue(kVolume, value));
    EXPECT_EQ(value.m_vt, za::VT_R4);
    EXPECT_EQ(value.m_value.r4, 2.5f);

    // An empty value is always written.
    EXPECT_TRUE(sound->SetValue(kVolume, za::Variant()));
    EXPECT_TRUE(sound->SetValue(kVolume, za::Variant()));

    // Undeclared names are created on demand only in that state.
    sound->PushStateFlags(IPropertySet::State_CreateOnDemand);
    EXPECT_TRUE(sound->SetValue({GUID{}, ROString("Undeclared")}, za::Variant(1.0f)));
    sound->PopStateFlags(IPropertySet::State_CreateOnDemand);
}

TEST_F(PropertySets, ValuesEqualToTheDefaultsAreNotKept)
{
    // A plain object of the sound's class: the property set alone keeps the values.
    CSmartPtr<ZTestObject> sound = Make<ZTestObject>(L"S");
    sound->SetClassId(0x10010);
    auto* pImpl = dynamic_cast<PropertySetImpl<IZObject, 1>*>(sound.Get());
    ASSERT_NE(pImpl, nullptr);
    sound->SetValue(kVolume, za::Variant(4.0f));
    EXPECT_EQ(pImpl->GetValueTable().count(ROString("Volume")), 1u);
    sound->SetValue(kVolume, za::Variant(0.0f));
    EXPECT_EQ(pImpl->GetValueTable().count(ROString("Volume")), 0u);
    za::Variant value;
    ASSERT_TRUE(sound->GetValue(kVolume, value));
    EXPECT_EQ(value.m_value.r4, 0.0f);

    // GetAllValues answers the defaults' entries for a name the defaults know.
    sound->SetValue(kVolume, za::Variant(4.0f));
    IPropertySet::ValueTable all;
    ASSERT_TRUE(sound->GetAllValues(all));
    EXPECT_EQ(all[ROString("Volume")][GUID{}].m_value.r4, 0.0f);
    EXPECT_TRUE(sound->HasNonDefaultValues());
}

TEST_F(PropertySets, LoadingStoresSilentlyKeepsTheFirstValueAndLogs)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    CSmartPtr<IZObject> state = Create(ZObjectType_State, L"On");
    SetSinkRecorder sinks;
    sound->AddPropertySink(kVolume, sinks.Sink(), false);
    m_undo.m_events.clear();
    m_notes.clear();

    sound->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(sound->SetValue(kVolume, za::Variant(5.0f)));
    EXPECT_TRUE(sound->SetValue(kVolume, za::Variant(6.0f)));
    EXPECT_FALSE(sound->SetValue({GUID{}, ROString("Pitch")}, za::Variant(L"high")));
    sound->PopStateFlags(IPropertySet::State_Loading);
    state->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(state->SetValue({kSetP1, ROString("Pitch")}, za::Variant(std::int32_t(7))));
    state->PopStateFlags(IPropertySet::State_Loading);

    za::Variant value;
    sound->GetValue(kVolume, value);
    EXPECT_EQ(value.m_value.r4, 5.0f);
    state->GetValue({kSetP2, ROString("Pitch")}, value);
    EXPECT_EQ(value.m_value.i4, 7);
    EXPECT_TRUE(sinks.m_calls.empty());
    EXPECT_TRUE(m_undo.m_events.empty());
    EXPECT_EQ(m_notes, (std::vector<std::string>{"Loaded Door", "Loaded On"}));
    EXPECT_EQ(m_env.m_log,
              (std::vector<std::string>{
                  "Sound '\\Door' had multiple values for property 'Volume'. Value '6' has been discarded.",
                  "State '\\On' had a platform-specific property 'Pitch', value '7'. This type of object doesn't have "
                  "platform-specific values.  The value for all platforms has been used instead."}));
}

TEST_F(PropertySets, LoadingWithTypeConversionStoresTheConvertedValue)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    const PropertyDescriptor pitch(GUID{}, ROString("Pitch"));
    sound->PushStateFlags(IPropertySet::State_Loading | IPropertySet::State_ConvertTypes);
    EXPECT_TRUE(sound->SetValue(pitch, za::Variant(L"12")));
    EXPECT_FALSE(sound->SetValue({GUID{}, ROString("Volume")}, za::Variant(L"loud")));
    sound->PopStateFlags(IPropertySet::State_Loading | IPropertySet::State_ConvertTypes);

    za::Variant value;
    ASSERT_TRUE(sound->GetValue(pitch, value));
    EXPECT_EQ(value.m_vt, za::VT_I4);
    EXPECT_EQ(value.m_value.i4, 12);
    ASSERT_TRUE(sound->GetValue({GUID{}, ROString("Volume")}, value));
    EXPECT_EQ(value.m_vt, za::VT_R4);
}

TEST_F(PropertySets, SinksAreKeptOncePerKeyAndMayRemoveThemselves)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    SetSinkRecorder first, second, missing;
    sound->AddPropertySink({GUID{}, ROString("NoSuchValue")}, missing.Sink(), true);
    sound->AddPropertySink(kVolume, first.Sink(), true);
    sound->AddPropertySink(kVolume, first.Sink(), false);

    struct SelfRemover
    {
        IZObject* pObject;
        PropertyDescriptor key;
        int calls = 0;
        void OnChange(const IPropertySet::PropertyChangeInfo*)
        {
            ++calls;
            pObject->RemovePropertySink(key, IPropertySet::PropertySink(this, &SelfRemover::OnChange));
        }
    } remover{sound.Get(), kVolume};
    sound->AddPropertySink(kVolume, IPropertySet::PropertySink(&remover, &SelfRemover::OnChange), false);
    sound->AddPropertySink(kVolume, second.Sink(), false);

    sound->SetValue(kVolume, za::Variant(1.0f));
    sound->SetValue(kVolume, za::Variant(2.0f));
    sound->PushStateFlags(IPropertySet::State_NotificationsOff);
    sound->SetValue(kVolume, za::Variant(3.0f));
    sound->PopStateFlags(IPropertySet::State_NotificationsOff);

    EXPECT_TRUE(missing.m_calls.empty());
    EXPECT_EQ(first.m_calls, (std::vector<std::string>{"Volume 0->0 1023", "Volume 0->1 1", "Volume 1->2 1"}));
    EXPECT_EQ(second.m_calls, (std::vector<std::string>{"Volume 0->1 1", "Volume 1->2 1"}));
    EXPECT_EQ(remover.calls, 1);
    za::Variant value;
    sound->GetValue(kVolume, value);
    EXPECT_EQ(value.m_value.r4, 3.0f);
}

TEST_F(PropertySets, AnObjectDeletedByItsOwnSinkOutlivesTheChange)
{
    const PropertyDescriptor p1{kSetP1, ROString("Volume")};
    const PropertyDescriptor p2{kSetP2, ROString("Volume")};
    struct Case
    {
        const char* name;
        PropertyDescriptor sinkKey;
        std::function<void(IZObject*)> prepare;
        std::function<void(IZObject*, const IPropertySet::PropertySink&)> act;
    };
    const Case cases[] = {
        {"set value", kVolume, nullptr,
         [](IZObject* p, const auto&) { p->SetValue({GUID{}, ROString("Volume")}, za::Variant(1.0f)); }},
        {"unlink", p2, nullptr, [&](IZObject* p, const auto&) { p->SetLinked(p1, false); }},
        {"relink", p1, [&](IZObject* p) { p->SetLinked(p1, false); },
         [&](IZObject* p, const auto&) { p->SetLinked(p1, true); }},
        {"copy platform settings", p2,
         [&](IZObject* p) {
             p->SetLinked(p1, false);
             p->SetValue(p1, za::Variant(5.0f));
         },
         [&](IZObject* p, const auto&) { p->CopyPlatformSettings(kSetP1, kSetP2); }},
        {"reset to defaults", kVolume, [](IZObject* p) { p->SetValue({GUID{}, ROString("Volume")}, za::Variant(2.0f)); },
         [](IZObject* p, const auto&) { p->ResetToDefaults({}); }},
        {"sink added with immediate call", {GUID{}, ROString()}, nullptr,
         [](IZObject* p, const auto& in_sink) { p->AddPropertySink({GUID{}, ROString()}, in_sink, true); }},
    };
    struct Deleter
    {
        IZObject* pObject = nullptr;
        int calls = 0;
        void OnChange(const IPropertySet::PropertyChangeInfo*)
        {
            if (calls++ == 0)
                pObject->Delete();
        }
    };
    struct DeclaredDefaults : DefaultsEnvironment
    {
        void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>& out_project,
                             CSmartPtr<IPropertySet>& out_declared) const override
        {
            out_project = m_defaults.Get();
            out_declared = m_defaults.Get();
        }
    } declared;
    KernelSeam<IDefaultValueSets>::Scoped declaredSlot(declared);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Deleter deleter;
        const IPropertySet::PropertySink sink(&deleter, &Deleter::OnChange);
        IZObject* pSound = nullptr;
        GUID guid{};
        {
            CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
            pSound = sound.Get();
            guid = sound->GetGuid();
        }
        // From here on the repository holds the only reference.
        deleter.pObject = pSound;
        if (c.prepare)
            c.prepare(pSound);
        if (!c.sinkKey.name.empty())
            pSound->AddPropertySink(c.sinkKey, sink, false);
        c.act(pSound, sink);
        EXPECT_GE(deleter.calls, 1);
        EXPECT_FALSE(m_pRepository->ObjectExists(guid));
        EXPECT_EQ(m_undo.m_openGroups, 0);
    }
}

TEST_F(PropertySets, PlatformValuesLinkAndUnlink)
{
    const GUID kSetP3 = ktest::MakeGuid(0x1003);
    m_env.m_platforms = {kSetP1, kSetP2, kSetP3};
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    const PropertyDescriptor keys[] = {{kSetP1, ROString("Volume")},
                                       {kSetP2, ROString("Volume")},
                                       {kSetP3, ROString("Volume")}};
    SetSinkRecorder sinks[3], shared;
    for (int i = 0; i < 3; ++i)
        sound->AddPropertySink(keys[i], sinks[i].Sink(), false);
    sound->AddPropertySink(kVolume, shared.Sink(), false);
    const auto clearSinks = [&] {
        for (SetSinkRecorder& sink : sinks)
            sink.m_calls.clear();
        shared.m_calls.clear();
    };
    const auto valueOf = [&](const PropertyDescriptor& in_key) {
        za::Variant value;
        sound->GetValue(in_key, value);
        return value.m_value.r4;
    };
    EXPECT_FALSE(sound->IsUnlinkedOnAnyPlatform(ROString("Volume")));
    EXPECT_EQ(valueOf(keys[1]), 0.0f);

    // The shared key reaches only the sinks registered with it.
    sound->SetValue(kVolume, za::Variant(1.0f));
    EXPECT_EQ(shared.m_calls, (std::vector<std::string>{"Volume 0->1 1"}));
    EXPECT_TRUE(sinks[0].m_calls.empty() && sinks[1].m_calls.empty());

    EXPECT_TRUE(sound->SetLinked(keys[0], false));
    EXPECT_FALSE(sound->SetLinked(keys[0], false));
    EXPECT_EQ(valueOf(keys[0]), 1.0f);
    EXPECT_TRUE(sound->SetValue(keys[0], za::Variant(9.0f)));
    EXPECT_EQ(valueOf(keys[1]), 1.0f);
    EXPECT_TRUE(sound->IsUnlinkedOnAnyPlatform(ROString("Volume")));

    // A write through a linked platform changes the shared value for every linked platform.
    clearSinks();
    EXPECT_TRUE(sound->SetValue(keys[1], za::Variant(2.0f)));
    EXPECT_EQ(valueOf(keys[2]), 2.0f);
    EXPECT_EQ(valueOf(keys[0]), 9.0f);
    EXPECT_TRUE(sinks[0].m_calls.empty());
    EXPECT_EQ(sinks[1].m_calls, (std::vector<std::string>{"Volume 1->2 1"}));
    EXPECT_EQ(sinks[2].m_calls, (std::vector<std::string>{"Volume 1->2 1"}));
    EXPECT_TRUE(shared.m_calls.empty());

    // Linking again drops the platform's value in one undo step: reason 3 to it, then 2 to all.
    clearSinks();
    m_undo.m_events.clear();
    EXPECT_TRUE(sound->SetLinked(keys[0], true));
    EXPECT_EQ(valueOf(keys[0]), 2.0f);
    EXPECT_EQ(sinks[0].m_calls, (std::vector<std::string>{"Volume 9->2 3", "Volume 2->2 2"}));
    EXPECT_EQ(sinks[1].m_calls, (std::vector<std::string>{"Volume 2->2 2"}));
    EXPECT_EQ(sinks[2].m_calls, (std::vector<std::string>{"Volume 2->2 2"}));
    EXPECT_EQ(m_undo.m_events, (std::vector<std::string>{"SetValue Volume", "SetLink Volume"}));
    EXPECT_EQ(m_undo.m_openGroups, 0);
    EXPECT_FALSE(sound->IsUnlinkedOnAnyPlatform(ROString("Volume")));

    // A shared-key notify reaches the linked platforms only; a name notify every platform.
    CSmartPtr<PlainPropertySet<1>> plain;
    plain.Attach(new PlainPropertySet<1>());
    plain->PushStateFlags(IPropertySet::State_CreateOnDemand);
    plain->SetValue(kVolume, za::Variant(2.0f));
    plain->SetLinked(keys[2], false);
    clearSinks();
    for (int i = 0; i < 3; ++i)
        plain->AddPropertySink(keys[i], sinks[i].Sink(), false);
    plain->AddPropertySink(kVolume, shared.Sink(), false);
    plain->NotifyPropertyChanged(kVolume, 0x20);
    EXPECT_EQ(sinks[0].m_calls, (std::vector<std::string>{"Volume 2->2 32"}));
    EXPECT_EQ(sinks[1].m_calls, sinks[0].m_calls);
    EXPECT_TRUE(sinks[2].m_calls.empty() && shared.m_calls.empty());
    clearSinks();
    plain->NotifyPropertyChangedByName(ROString("Volume"), 0x10);
    EXPECT_EQ(sinks[2].m_calls, (std::vector<std::string>{"Volume 2->2 16"}));
    EXPECT_EQ(sinks[0].m_calls, sinks[2].m_calls);
    EXPECT_TRUE(shared.m_calls.empty());

    // The last unlinked platform linked again keeps its value as the shared one.
    for (const PropertyDescriptor& key : keys)
        sound->SetLinked(key, false);
    sound->SetValue(keys[1], za::Variant(7.0f));
    EXPECT_FALSE(sound->IsLinkedOnAnyPlatform(ROString("Volume")));
    EXPECT_TRUE(sound->SetLinked(keys[1], true));
    EXPECT_EQ(valueOf(kVolume), 7.0f);
    EXPECT_EQ(valueOf(keys[0]), 2.0f);
    EXPECT_TRUE(sound->IsLinked(keys[1]));

    // Without platforms nothing is linked or unlinked anywhere.
    m_env.m_platforms.clear();
    EXPECT_FALSE(sound->IsLinkedOnAnyPlatform(ROString("Volume")));
    EXPECT_FALSE(sound->IsUnlinkedOnAnyPlatform(ROString("Volume")));

    // One value for every platform: always linked, nothing to change.
    CSmartPtr<IZObject> state = Create(ZObjectType_State, L"On");
    EXPECT_FALSE(state->SupportsPlatformLinking());
    EXPECT_TRUE(state->IsLinked({kSetP1, ROString("Pitch")}));
    EXPECT_FALSE(state->SetLinked({kSetP1, ROString("Pitch")}, true));
    EXPECT_FALSE(state->SetLinked({kSetP1, ROString("Pitch")}, false));
}

TEST(PlainPropertySets, CopyValuesNeedTheSameClass)
{
    CSmartPtr<PlainPropertySet<1>> a, b, c;
    a.Attach(new PlainPropertySet<1>(0x10010));
    b.Attach(new PlainPropertySet<1>(0x10010));
    c.Attach(new PlainPropertySet<1>(0x20010));
    a->PushStateFlags(IPropertySet::State_CreateOnDemand);
    a->SetValue({GUID{}, ROString("Volume")}, za::Variant(2.0f));
    EXPECT_TRUE(a->CopyValuesTo(b.Get()));
    EXPECT_FALSE(a->CopyValuesTo(c.Get()));
    EXPECT_FALSE(a->CopyValuesTo(nullptr));
    EXPECT_TRUE(a->IsEqualTo(b.Get()));
    EXPECT_FALSE(a->IsEqualTo(c.Get()));
}

// The tables keyed by descriptors order the platform's 16 stored bytes as unsigned bytes, then
// the name: a difference in any one byte, high bit set or not, decides before the name does.
TEST(PropertyDescriptorOrder, PlatformBytesDecideAsBytesThenTheName)
{
    // The GUID whose stored (little-endian) form is the bytes.
    auto guidOf = [](const std::array<unsigned char, 16>& in_bytes) {
        GUID guid{};
        guid.Data1 = std::uint32_t(in_bytes[0]) | std::uint32_t(in_bytes[1]) << 8 | std::uint32_t(in_bytes[2]) << 16 |
                     std::uint32_t(in_bytes[3]) << 24;
        guid.Data2 = static_cast<std::uint16_t>(in_bytes[4] | in_bytes[5] << 8);
        guid.Data3 = static_cast<std::uint16_t>(in_bytes[6] | in_bytes[7] << 8);
        for (int i = 0; i < 8; ++i)
            guid.Data4[i] = in_bytes[8 + i];
        return guid;
    };
    const ROString a("A");
    const ROString b("B");
    const PropertyDescriptorLess less;
    for (std::size_t byte = 0; byte < 16; ++byte)
    {
        for (const auto& [low, high] : {std::pair<unsigned char, unsigned char>{0x00, 0x01}, {0x7F, 0x80}, {0x80, 0xFF}})
        {
            SCOPED_TRACE(byte);
            std::array<unsigned char, 16> lowBytes;
            std::array<unsigned char, 16> highBytes;
            lowBytes.fill(0x80);
            highBytes.fill(0x80);
            lowBytes[byte] = low;
            highBytes[byte] = high;
            // A later byte the other way round does not matter.
            if (byte < 15)
            {
                lowBytes[byte + 1] = 0xFF;
                highBytes[byte + 1] = 0x00;
            }
            EXPECT_TRUE(less(PropertyDescriptor(guidOf(lowBytes), b), PropertyDescriptor(guidOf(highBytes), a)));
            EXPECT_FALSE(less(PropertyDescriptor(guidOf(highBytes), a), PropertyDescriptor(guidOf(lowBytes), b)));
        }
    }
    const GUID platform = ktest::MakeGuid(0x1234);
    EXPECT_NE(less(PropertyDescriptor(platform, a), PropertyDescriptor(platform, b)),
              less(PropertyDescriptor(platform, b), PropertyDescriptor(platform, a)));
    EXPECT_FALSE(less(PropertyDescriptor(platform, a), PropertyDescriptor(platform, a)));
}
