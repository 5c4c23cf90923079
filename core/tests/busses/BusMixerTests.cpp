// Mixing busses, their mixer plug-ins and the inputs those mixers attach to the objects they mix;
// which audio devices a bus may take.
#include <functional>
#include <map>
#include <optional>

#include "busses/BusFixture.h"
#include "common/PluginTestDoubles.h"
#include "common/ProjectManagerDouble.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/busses/BusHelpers.h"
#include "core/objects/busses/BusMixingAnswers.h"
#include "core/objects/plugins/ZAudioDevicePlugin.h"
#include "core/objects/plugins/ZEffectPlugin.h"
#include "core/project/ZProject.h"
#include "core/services/plugins/PluginHelpers.h"

using btest::Key;
using btest::TargetOf;

namespace
{
// Mixer class ids: plug-in id x 65536 + the mixer type code 6; the input is an attachable (code 3).
constexpr std::uint32_t kMixerWithInput = 40u * 65536u + 6u;
constexpr std::uint32_t kOtherMixerWithInput = 42u * 65536u + 6u;
constexpr std::uint32_t kMixerInput = 41u * 65536u + 3u;
constexpr std::uint32_t kOtherMixerInput = 43u * 65536u + 3u;
constexpr std::uint32_t kSinkDevice = 50u * 65536u + 7u;
constexpr std::uint32_t kPlainDevice = 51u * 65536u + 7u;

const char* const kDescriptions = R"(<?xml version="1.0" encoding="utf-8"?>
<PluginModule>
  <MixerPlugin Name="Spatial" CompanyID="0" PluginID="40">
    <Attachables><Attachable Name="AttachableMixerInput" CompanyID="0" PluginID="41"/></Attachables>
  </MixerPlugin>
  <MixerPlugin Name="Other" CompanyID="0" PluginID="42">
    <Attachables><Attachable Name="AttachableMixerInput" CompanyID="0" PluginID="43"/></Attachables>
  </MixerPlugin>
  <SinkPlugin Name="Sink" CompanyID="0" PluginID="50"><PluginInfo CanBeMasterSink="true"/></SinkPlugin>
  <SinkPlugin Name="Plain" CompanyID="0" PluginID="51"><PluginInfo CanBeMasterSink="false"/></SinkPlugin>
</PluginModule>)";

// An undo manager whose state the test sets (replaying or not), with the open-group flag.
class StatefulUndo final : public ktest::TestUndoMgr
{
public:
    std::uint32_t GetState() override { return m_state | (m_openGroups > 0 ? State_GroupOpen : 0u); }
    std::uint32_t m_state = 0;
};

// The project whose template objects the mixers' inputs are copied from.
class TemplateProject final : public ZProject
{
public:
    TemplateProject() : ZProject(0) {}
    CSmartPtr<IZObject> GetAttachedPlugin(std::uint32_t in_classId) const override
    {
        const auto it = m_templates.find(in_classId);
        return it == m_templates.end() ? CSmartPtr<IZObject>() : it->second;
    }
    std::map<std::uint32_t, CSmartPtr<IZObject>> m_templates;
};

class BusMixers : public btest::BusFixture
{
protected:
    BusMixers()
    {
        for (ZObjectType type : {ZObjectType_Sound, ZObjectType_ActorMixer})
        {
            const std::uint32_t classId = GetZObjectTypeInfo(type)->ClassId();
            for (const char* flag : {"OverrideOutput", "OverrideAttachableMixerInput"})
                m_classes.Declare(classId, std::string("<Property Name=\"") + flag +
                                               "\" Type=\"bool\"><DefaultValue>false</DefaultValue></Property>");
            for (const char* reference : {"OutputBus", "AttachableMixerInput"})
                m_classes.Declare(classId, std::string("<Reference Name=\"") + reference + "\" SupportLink=\"true\"/>");
        }
        for (std::uint32_t busClass : {0x150010u, 0x3D0010u})
        {
            m_classes.Declare(busClass, "<Reference Name=\"AttachableMixerInput\" SupportLink=\"true\"/>");
            m_classes.Declare(
                busClass, "<Property Name=\"SpeakerPanning\" Type=\"int16\"><DefaultValue>0</DefaultValue></Property>");
        }
        m_registry.Write("Plugins/Mixers.xml", kDescriptions);
        m_registry.Start();
        // The registry answers for the declarations from now on; the test's classes take over again.
        m_declarations.emplace(m_classes);
        m_pProject.Attach(new TemplateProject());
        m_projects.m_pProject = m_pProject.Get();
        m_master = NewBus(L"Master", m_unit.Get());
    }

    CSmartPtr<IZObject> NewEffect(const wchar_t* in_pszName, std::uint32_t in_classId)
    {
        CSmartPtr<IZObject> effect = Create(ZObjectType_Effect, in_pszName);
        if (auto* pEffect = dynamic_cast<ZEffectPlugin*>(effect.Get()))
            pEffect->SetClassID(in_classId);
        return effect;
    }
    CSmartPtr<IZObject> NewSound(const wchar_t* in_pszName, IZObject* in_pOutputBus)
    {
        CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, in_pszName);
        Refer(sound.Get(), "OutputBus", in_pOutputBus);
        return sound;
    }
    static void Refer(IZObject* in_pObject, const char* in_szName, IZObject* in_pTarget)
    {
        in_pObject->SetReference(Key(in_szName), in_pTarget ? in_pTarget->GetGuid() : GUID{},
                                 in_pTarget ? in_pTarget->GetName() : CStdStr<wchar_t>());
    }
    // An input of the mixer class attached to the object (owned by it, as attachments are).
    CSmartPtr<IZObject> Attach(IZObject* in_pObject, std::uint32_t in_inputClass)
    {
        CSmartPtr<IZObject> input = NewEffect(L"Input", in_inputClass);
        input->SetOwner(in_pObject);
        Refer(in_pObject, "AttachableMixerInput", input.Get());
        return input;
    }

    StatefulUndo m_replay;
    KernelSeam<IBusMixing>::Scoped m_busMixing{BusMixingAnswers::Instance()};
    pltest::TestPluginRegistry m_registry;
    std::optional<KernelSeam<IPropertyDeclarations>::Scoped> m_declarations;
    ktest::ProjectManagerDouble m_projects;
    CSmartPtr<TemplateProject> m_pProject;
    CSmartPtr<IZObject> m_unit = CreateWorkUnit(L"Busses", ZObjectCategories::MasterMixerHierarchy);
    CSmartPtr<ZBus> m_master;
};
} // namespace

TEST_F(BusMixers, AMixingBusIsAnAuxBusAMasterBusOrABusWithItsOwnMixingSettings)
{
    EXPECT_TRUE(BusHelpers::IsMixingBus(m_master.Get()));
    EXPECT_TRUE(BusHelpers::IsMixingBus(NewAuxBus(L"Aux", NewBus(L"Parent", m_master.Get()).Get()).Get()));
    EXPECT_FALSE(BusHelpers::IsMixingBus(nullptr));
    EXPECT_FALSE(BusHelpers::IsMixingBus(Create(ZObjectType_Sound, L"Sound").Get()));

    CSmartPtr<IZObject> effect = NewEffect(L"Effect", 0x10003u);
    CSmartPtr<ZAuxBus> aux = NewAuxBus(L"Send", m_master.Get());
    struct Row
    {
        const char* szSetting;
        bool bMixes;
        std::function<void(IZObject*)> apply;
    };
    const std::vector<Row> rows{
        {"nothing of its own", false, [](IZObject*) {}},
        {"HdrEnable", true, [](IZObject* in_pBus) { in_pBus->SetValue(Key("HdrEnable"), za::Variant(true)); }},
        {"BusChannelConfig", true,
         [](IZObject* in_pBus) { in_pBus->SetValue(Key("BusChannelConfig"), za::Variant(std::int32_t(3))); }},
        {"ListenerRelativeRouting", true,
         [](IZObject* in_pBus) { in_pBus->SetValue(Key("ListenerRelativeRouting"), za::Variant(true)); }},
        {"SpeakerPanning", true,
         [](IZObject* in_pBus) { in_pBus->SetValue(Key("SpeakerPanning"), za::Variant(std::int16_t(1))); }},
        {"Effect3", true, [&](IZObject* in_pBus) { Refer(in_pBus, "Effect3", effect.Get()); }},
        {"dangling Effect1", false,
         [](IZObject* in_pBus) { in_pBus->SetReference(Key("Effect1"), ktest::MakeGuid(0xDEAD), L"Gone"); }},
        {"dangling Mixer", true,
         [](IZObject* in_pBus) { in_pBus->SetReference(Key("Mixer"), ktest::MakeGuid(0xDEAD), L"Gone"); }},
        {"UseGameAuxSends", true,
         [](IZObject* in_pBus) { in_pBus->SetValue(Key("UseGameAuxSends"), za::Variant(true)); }},
        {"UserAuxSend2", true, [&](IZObject* in_pBus) { Refer(in_pBus, "UserAuxSend2", aux.Get()); }},
    };
    for (const Row& row : rows)
    {
        CSmartPtr<ZBus> bus = NewBus(L"Child", m_master.Get());
        row.apply(bus.Get());
        EXPECT_EQ(BusHelpers::IsMixingBus(bus.Get()), row.bMixes) << row.szSetting;
    }
}

TEST_F(BusMixers, TheMixerIsTakenFromTheFirstMixingBusOnTheWayOut)
{
    CSmartPtr<IZObject> spatial = NewEffect(L"Spatial", kMixerWithInput);
    CSmartPtr<ZBus> mixing = NewBus(L"Mixing", m_master.Get());
    Refer(mixing.Get(), "Mixer", spatial.Get());
    CSmartPtr<ZBus> plain = NewBus(L"Plain", mixing.Get());
    CSmartPtr<IZObject> sound = NewSound(L"Sound", plain.Get());

    CSmartPtr<IZObject> bus;
    CSmartPtr<IObjectReference> mixer = PluginHelpers::GetMixerPlugin(sound.Get(), GUID{}, bus);
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->GetTargetGuid(), spatial->GetGuid());
    EXPECT_EQ(bus.Get(), static_cast<IZObject*>(mixing.Get()));

    // A bus that does not mix has no mixer of its own to look for.
    bus = nullptr;
    EXPECT_FALSE(PluginHelpers::GetMixerPlugin(plain.Get(), GUID{}, bus));
    EXPECT_FALSE(bus);
    // A mixing bus is mixed by its parent's mixer.
    CSmartPtr<ZBus> hdr = NewBus(L"Hdr", mixing.Get());
    hdr->SetValue(Key("HdrEnable"), za::Variant(true));
    EXPECT_TRUE(PluginHelpers::GetMixerPlugin(hdr.Get(), GUID{}, bus));
    EXPECT_EQ(bus.Get(), static_cast<IZObject*>(mixing.Get()));

    // The first mixing bus without a mixer ends the search, though a bus above it has one.
    plain->SetValue(Key("HdrEnable"), za::Variant(true));
    bus = nullptr;
    EXPECT_FALSE(PluginHelpers::GetMixerPlugin(sound.Get(), GUID{}, bus));
    EXPECT_FALSE(bus);
    EXPECT_FALSE(BusMixingAnswers::Instance().HasMixerPlugin(plain.Get(), GUID{}));
    EXPECT_TRUE(BusMixingAnswers::Instance().HasMixerPlugin(mixing.Get(), GUID{}));
    EXPECT_FALSE(PluginHelpers::GetMixerPlugin(nullptr, GUID{}, bus));
}

TEST_F(BusMixers, TheAttachmentIsKeptWhenItFitsTheMixerAndOtherwiseMadeFromTheTemplate)
{
    CSmartPtr<IZObject> spatial = NewEffect(L"Spatial", kMixerWithInput);
    Refer(m_master.Get(), "Mixer", spatial.Get());
    CSmartPtr<IZObject> sound = NewSound(L"Sound", m_master.Get());
    CSmartPtr<IZObject> wrong = Attach(sound.Get(), kOtherMixerInput);
    CSmartPtr<IZObject> bus;

    // Wrong class, no creation: nothing.
    EXPECT_FALSE(PluginHelpers::GetMixerPluginAttachment(sound.Get(), GUID{}, bus, false));
    // No template of the input class: nothing, and the reference stays.
    EXPECT_FALSE(PluginHelpers::GetMixerPluginAttachment(sound.Get(), GUID{}, bus, true));
    EXPECT_EQ(TargetOf(sound.Get(), "AttachableMixerInput"), wrong->GetGuid());

    CSmartPtr<IZObject> templateInput = NewEffect(L"Template", kMixerInput);
    m_pProject->m_templates[kMixerInput] = templateInput;
    m_replay.m_events.clear();
    CSmartPtr<IZObject> made = PluginHelpers::GetMixerPluginAttachment(sound.Get(), GUID{}, bus, true);
    ASSERT_TRUE(made);
    EXPECT_NE(made->GetGuid(), templateInput->GetGuid());
    EXPECT_EQ(PluginHelpers::GetClassID(made.Get(), false), kMixerInput);
    EXPECT_EQ(TargetOf(sound.Get(), "AttachableMixerInput"), made->GetGuid());
    EXPECT_EQ(bus.Get(), static_cast<IZObject*>(m_master.Get()));
    // Made outside an edit: no undo step, and the sound is back to recording.
    EXPECT_TRUE(m_replay.m_events.empty());
    EXPECT_EQ(m_replay.m_suspend, 0u);
    EXPECT_EQ(sound->GetStateFlags() & (IPropertySet::State_UndoOff | IPropertySet::State_ModificationTrackingOff), 0u);

    // Now it fits: the same object again, also without creation.
    EXPECT_EQ(PluginHelpers::GetMixerPluginAttachment(sound.Get(), GUID{}, bus, false).Get(), made.Get());
    EXPECT_EQ(PluginHelpers::GetMixerPluginAttachment(sound.Get(), GUID{}, bus, true).Get(), made.Get());

    // Made inside an edit: part of it.
    CSmartPtr<IZObject> second = NewSound(L"Second", m_master.Get());
    m_replay.m_events.clear();
    ASSERT_TRUE(m_replay.OpenGroup(nullptr));
    EXPECT_TRUE(PluginHelpers::GetMixerPluginAttachment(second.Get(), GUID{}, bus, true));
    m_replay.CloseGroup(CStdStr<wchar_t>(), false);
    EXPECT_FALSE(m_replay.m_events.empty());
}

TEST_F(BusMixers, NoAttachmentIsMadeWhileUndoingOrWithoutAProjectOrForAnObjectThatInheritsIt)
{
    CSmartPtr<IZObject> spatial = NewEffect(L"Spatial", kMixerWithInput);
    Refer(m_master.Get(), "Mixer", spatial.Get());
    m_pProject->m_templates[kMixerInput] = NewEffect(L"Template", kMixerInput);
    CSmartPtr<IZObject> sound = NewSound(L"Sound", m_master.Get());
    CSmartPtr<IZObject> bus;

    m_replay.m_bBusy = true;
    EXPECT_FALSE(PluginHelpers::GetMixerPluginAttachment(sound.Get(), GUID{}, bus, true));
    m_replay.m_bBusy = false;
    EXPECT_EQ(TargetOf(sound.Get(), "AttachableMixerInput"), GUID{});

    m_projects.m_pProject = nullptr;
    EXPECT_FALSE(PluginHelpers::GetMixerPluginAttachment(kMixerWithInput, sound.Get(), GUID{}, m_master.Get(), true));
    m_projects.m_pProject = m_pProject.Get();

    // A mixer without a description, or whose description attaches nothing.
    EXPECT_FALSE(PluginHelpers::GetMixerPluginAttachment(0x7770006u, sound.Get(), GUID{}, m_master.Get(), true));
    EXPECT_EQ(PluginHelpers::GetMixerInputClassID(kSinkDevice), 0u);

    // A child that does not override its parent's input takes none of its own.
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"Parent");
    Refer(parent.Get(), "OutputBus", m_master.Get());
    parent->SetValue(Key("OverrideAttachableMixerInput"), za::Variant(true));
    ASSERT_TRUE(parent->AddChild(sound.Get()));
    EXPECT_FALSE(PluginHelpers::GetMixerPluginAttachment(kMixerWithInput, sound.Get(), GUID{}, m_master.Get(), true));
    EXPECT_TRUE(PluginHelpers::GetMixerPluginAttachment(kMixerWithInput, parent.Get(), GUID{}, m_master.Get(), true));
}

TEST_F(BusMixers, ReplacingAMixerClearsTheInputsAttachedToItExceptDuringUndoOrRedo)
{
    CSmartPtr<IZObject> spatial = NewEffect(L"Spatial", kMixerWithInput);
    CSmartPtr<IZObject> other = NewEffect(L"Other", kOtherMixerWithInput);
    CSmartPtr<ZBus> mixing = NewBus(L"Mixing", m_master.Get());
    Refer(mixing.Get(), "Mixer", spatial.Get());
    CSmartPtr<ZBus> elsewhere = NewBus(L"Elsewhere", m_master.Get());
    Refer(elsewhere.Get(), "Mixer", spatial.Get());

    CSmartPtr<IZObject> through = NewSound(L"Through", NewBus(L"Plain", mixing.Get()).Get());
    CSmartPtr<ZAuxBus> aux = NewAuxBus(L"Aux", mixing.Get());
    CSmartPtr<IZObject> notThrough = NewSound(L"NotThrough", elsewhere.Get());
    for (IZObject* pObject : {through.Get(), static_cast<IZObject*>(aux.Get()), notThrough.Get()})
        Attach(pObject, kMixerInput);

    // During undo or redo the replacement is being put back; the inputs come back by their own steps.
    for (std::uint32_t replaying : {std::uint32_t(IUndoMgr::State_Undoing), std::uint32_t(IUndoMgr::State_Redoing)})
    {
        m_replay.m_state = replaying;
        Refer(mixing.Get(), "Mixer", other.Get());
        Refer(mixing.Get(), "Mixer", spatial.Get());
        m_replay.m_state = 0;
        EXPECT_NE(TargetOf(through.Get(), "AttachableMixerInput"), GUID{});
        EXPECT_NE(TargetOf(aux.Get(), "AttachableMixerInput"), GUID{});
    }

    Refer(mixing.Get(), "Mixer", other.Get());
    EXPECT_EQ(TargetOf(through.Get(), "AttachableMixerInput"), GUID{});
    EXPECT_EQ(TargetOf(aux.Get(), "AttachableMixerInput"), GUID{});
    EXPECT_NE(TargetOf(notThrough.Get(), "AttachableMixerInput"), GUID{});
}

TEST_F(BusMixers, OnlyDevicesThatCanBeTheMasterSinkGoOnTheMasterBus)
{
    CSmartPtr<IZObject> masterObject;
    masterObject.Attach(m_pRepository->CreateObject(ZObjectType_Bus, 0, BusHelpers::GetMasterBusID(), 0));
    CSmartPtr<IZObject> plain = Create(ZObjectType_AudioDevice, L"Plain");
    CSmartPtr<IZObject> sink = Create(ZObjectType_AudioDevice, L"Sink");
    dynamic_cast<ZAudioDevicePlugin*>(plain.Get())->SetClassID(kPlainDevice);
    dynamic_cast<ZAudioDevicePlugin*>(sink.Get())->SetClassID(kSinkDevice);
    CSmartPtr<ZBus> other = NewBus(L"Other", m_master.Get());

    struct Row
    {
        IZObject* pDevice;
        IZObject* pBus;
        bool bAllowed;
    };
    const std::vector<Row> rows{
        {plain.Get(), masterObject.Get(), false},
        {plain.Get(), other.Get(), true},
        {sink.Get(), masterObject.Get(), true},
        {sink.Get(), other.Get(), true},
        {plain.Get(), nullptr, false},
        {other.Get(), other.Get(), false},
    };
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(BusHelpers::CanAssignAudioDevice(rows[row].pDevice, rows[row].pBus), rows[row].bAllowed) << row;
    // A key without description is an ordinary device; the key's type bits do not matter.
    EXPECT_FALSE(BusHelpers::CanAssignAudioDevice(0x7770007u, masterObject.Get()));
    EXPECT_TRUE(BusHelpers::CanAssignAudioDevice(kSinkDevice | 0xFu, masterObject.Get()));

    // The bus's "AudioDevice" takes only what may be assigned.
    EXPECT_FALSE(masterObject->IsValidReferenceTarget(ROString("AudioDevice"), plain.Get()));
    EXPECT_TRUE(masterObject->IsValidReferenceTarget(ROString("AudioDevice"), sink.Get()));
}
