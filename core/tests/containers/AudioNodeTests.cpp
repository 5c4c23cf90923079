// The audio-node chain: the order in which its levels copy and repair, the effect and conversion
// levels' notifications and media-id invalidations, the fall-back of deleted conversion settings,
// and the audio node's envelope side effects.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/system/CreateGuid.h"
#include "common/CurvesOwnerDouble.h"
#include "common/MixinTestClasses.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objects/spatial/ZDataCurve.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const GUID kNodeP1 = ktest::MakeGuid(0x2001);

PropertyDescriptor NodeKey(const char* in_szName, const GUID& in_platform = GUID{})
{
    return PropertyDescriptor(in_platform, ROString(in_szName));
}

// The names each level copies, by level: what a copy records tells which level ran when.
const std::vector<std::pair<std::string, std::vector<std::string>>>& LevelNames()
{
    static const std::vector<std::pair<std::string, std::vector<std::string>>> s_levels = {
        {"sends", {"Color", "OverrideColor", "UserAuxSend0", "ReflectionsAuxSend", "UseGameAuxSends",
                   "GameAuxSendVolume", "UserAuxSendVolume0", "ReflectionsVolume"}},
        {"output", {"OutputBus", "OutputBusVolume"}},
        {"positioning", {"3DPosition", "SpeakerPanning", "EnableAttenuation", "Attenuation"}},
        {"effects", {"Effect0", "Effect1", "BypassEffect0", "RenderEffect0", "BypassEffect"}},
        {"conversion", {"Conversion"}},
        {"media", {"Priority", "BelowThresholdBehavior", "HdrEnableEnvelope", "HdrActiveRange",
                   "EnableLoudnessNormalization", "Volume", "InitialDelay"}},
        {"midi", {"MidiPlayOnNoteType", "EnableMidiNoteTracking", "MidiTrackingRootNote", "MidiKeyFilterMin", "MidiVelocityOffset"}},
    };
    return s_levels;
}

const char* const kNodeOverrides[] = {"OverrideUserAuxSends", "OverrideGameAuxSends", "OverrideEarlyReflections",
                                      "OverrideOutput", "OverridePositioning", "OverrideEffect",
                                      "OverrideConversion", "OverridePriority", "OverrideVirtualVoice",
                                      "OverrideHdrEnvelope", "OverrideAnalysis", "OverrideMidiEventsBehavior",
                                      "OverrideMidiNoteTracking", "OverrideColor"};
const char* const kNodeReferences[] = {"OutputBus", "UserAuxSend0", "ReflectionsAuxSend", "Attenuation",
                                       "Effect0", "Effect1", "Conversion", "DefaultConversion"};

// The actor-mixer has no MIDI settings.
void DeclareNode(mtest::TestClasses& io_classes, std::uint32_t in_classId, bool in_bMidi)
{
    for (const char* flag : kNodeOverrides)
        io_classes.Declare(in_classId, std::string("<Property Name=\"") + flag +
                                           "\" Type=\"bool\"><DefaultValue>false</DefaultValue></Property>");
    for (const auto& level : LevelNames())
        for (const std::string& name : level.second)
        {
            if (level.first == "midi" && !in_bMidi)
                continue;
            const bool bReference = std::find(std::begin(kNodeReferences), std::end(kNodeReferences), name) !=
                                    std::end(kNodeReferences);
            static const std::vector<std::string> s_flags = {"UseGameAuxSends", "EnableAttenuation", "BypassEffect0",
                                                             "RenderEffect0", "BypassEffect", "HdrEnableEnvelope",
                                                             "EnableLoudnessNormalization", "EnableMidiNoteTracking"};
            const bool bFlag = std::find(s_flags.begin(), s_flags.end(), name) != s_flags.end();
            if (!bReference && name != "Color")
                io_classes.Declare(in_classId, "<Property Name=\"" + name + "\" Type=\"" + (bFlag ? "bool" : "int32") +
                                                   "\" SupportLink=\"true\"><DefaultValue>" + (bFlag ? "false" : "0") +
                                                   "</DefaultValue></Property>");
        }
    io_classes.Declare(in_classId, R"(<Property Name="Color" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
    io_classes.Declare(in_classId, R"(<Property Name="HdrEnvelopeSensitivity" Type="Real64"><DefaultValue>20</DefaultValue></Property>)");
    for (const char* reference : kNodeReferences)
        io_classes.Declare(in_classId, std::string("<Reference Name=\"") + reference + "\" SupportLink=\"true\"/>");
}

std::string LevelOf(const std::string& in_name)
{
    for (const auto& level : LevelNames())
        if (std::find(level.second.begin(), level.second.end(), in_name) != level.second.end())
            return level.first;
    return "?" + in_name;
}

// A class of the chain that records the values and references written into it, in order.
template <class Base>
class Recorder : public Base
{
public:
    using Base::Base;
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        m_written.push_back(in_desc.name.c_str());
        return Base::SetValue(in_desc, in_value);
    }
    bool SetReference(const PropertyDescriptor& in_key, const GUID& in_target, const CStdStr<wchar_t>& in_name,
                      const GUID& in_workUnit, const ROString& in_plugin, std::uint32_t in_classId,
                      bool in_bDeleteOld) override
    {
        m_written.push_back(in_key.name.c_str());
        return Base::SetReference(in_key, in_target, in_name, in_workUnit, in_plugin, in_classId, in_bDeleteOld);
    }
    // The levels that wrote, each run of one level once.
    std::vector<std::string> Levels() const
    {
        std::vector<std::string> levels;
        for (const std::string& name : m_written)
            if (const std::string level = LevelOf(name); levels.empty() || levels.back() != level)
                levels.push_back(level);
        return levels;
    }
    std::vector<std::string> m_written;
};

// The project's answers: its settings objects and the media ids the layers invalidate.
class NodeProject : public IProjectObjects, public IMediaIdInvalidation
{
public:
    IZObject* GetProject() const override { return m_pProject; }
    IZObject* GetUserProjectSettings() const override { return nullptr; }
    void InvalidateObjectsMediaIDs(const std::vector<IZObject*>& in_objects) const override
    {
        for (IZObject* pObject : in_objects)
            m_invalidated.push_back(pObject ? ktest::Utf8(pObject->GetName()) : std::string("(null)"));
    }

    IZObject* m_pProject = nullptr;
    mutable std::vector<std::string> m_invalidated;

private:
    KernelSeam<IProjectObjects>::Scoped m_objects{*this};
    KernelSeam<IMediaIdInvalidation>::Scoped m_media{*this};
};

class AudioNodes : public ktest::KernelFixture
{
protected:
    AudioNodes()
    {
        for (ZObjectType type : {ZObjectType_Sound, ZObjectType_ActorMixer, ZObjectType_SwitchContainer})
            DeclareNode(m_classes, GetZObjectTypeInfo(type)->ClassId(), type != ZObjectType_ActorMixer);
        m_env.m_platforms = {kNodeP1};
        for (const ROString* pChannel : {&NotifyHelper::rosProject, &ConversionNotify::rosConversion})
            m_pNotify->Register(*pChannel, NotifyHandler(this, &AudioNodes::OnTopic));
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &AudioNodes::OnEffect));
    }

    template <class C>
    CSmartPtr<C> Make(const wchar_t* in_pszName, std::uint32_t in_creationFlags = 0)
    {
        CSmartPtr<C> object;
        object.Attach(new C(in_creationFlags));
        object->SetGuid(za::CreateGuid());
        object->SetName(in_pszName);
        m_pRepository->RegisterObject(object.Get());
        return object;
    }
    void OnTopic(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pUsage =
                dynamic_cast<const ConversionNotify::ZConversionUsageChangedParam*>(in_pItem->GetPayload()))
            line += " " + std::to_string(pUsage->m_conversion.Data1);
        m_topics.push_back(line);
    }
    void OnEffect(CNotifyItemBase* in_pItem)
    {
        if (const auto* pUsage = dynamic_cast<const ZObjNotify::ZEffectUsageChangeParam*>(in_pItem->GetPayload()))
            for (const auto& guid : pUsage->m_guids)
                m_effects.push_back(guid.Data1);
    }
    int Count(const std::vector<std::string>& in_lines, const std::string& in_line) const
    {
        return int(std::count(in_lines.begin(), in_lines.end(), in_line));
    }
    // A parent that overrides every group with a reference in each, and a child under it that
    // inherits them all.
    template <class C, class P = mtest::TestActorMixer>
    CSmartPtr<C> InheritingChild()
    {
        CSmartPtr<P> parent = Make<P>(L"Parent");
        for (const char* flag : kNodeOverrides)
            parent->SetValue(NodeKey(flag), za::Variant(true));
        for (const char* reference : kNodeReferences)
            parent->AsObject()->SetReference(NodeKey(reference), ktest::MakeGuid(0x500), L"");
        CSmartPtr<C> child = Make<C>(L"Child");
        EXPECT_TRUE(parent->AddChild(child.Get()));
        m_parent = parent.Get();
        return child;
    }

    mtest::TestClasses m_classes;
    mtest::TestProjectRouting m_routing;
    NodeProject m_project;
    CSmartPtr<IZObject> m_parent;
    std::vector<std::string> m_topics;
    std::vector<std::uint32_t> m_effects;
};
} // namespace

TEST_F(AudioNodes, InheritedOverridesAreCopiedLevelByLevelFromTheBottomMidiFirst)
{
    using Levels = std::vector<std::string>;
    {
        CSmartPtr<mtest::TestActorMixer> mixer = InheritingChild<mtest::TestActorMixer>();
        Recorder<mtest::TestActorMixer> target;
        mixer->CopyOverrides(ROString(), &target);
        EXPECT_EQ(target.Levels(), (Levels{"sends", "output", "positioning", "effects", "conversion", "media"}));
    }
    {
        CSmartPtr<mtest::TestSound> sound = InheritingChild<mtest::TestSound, mtest::TestSwitchContainer>();
        Recorder<mtest::TestSound> target;
        sound->CopyOverrides(ROString(), &target);
        EXPECT_EQ(target.Levels(),
                  (Levels{"midi", "sends", "output", "positioning", "effects", "conversion", "media"}));

        Recorder<mtest::TestSound> tracking;
        sound->CopyOverrides(ROString("OverrideMidiNoteTracking"), &tracking);
        EXPECT_EQ(tracking.m_written, (std::vector<std::string>{"EnableMidiNoteTracking", "MidiTrackingRootNote"}))
            << "no other level has a group of that name";
    }
}

TEST_F(AudioNodes, PropertiesAreCopiedLevelByLevelMediaBeforeMidi)
{
    using Levels = std::vector<std::string>;
    CSmartPtr<mtest::TestSound> sound = InheritingChild<mtest::TestSound, mtest::TestSwitchContainer>();
    for (const char* reference : kNodeReferences)
        sound->AsObject()->SetReference(NodeKey(reference), ktest::MakeGuid(0x600), L"");
    Recorder<mtest::TestSound> target;
    ASSERT_TRUE(sound->CopyPropertiesTo(&target));
    EXPECT_EQ(target.Levels(), (Levels{"sends", "output", "positioning", "effects", "conversion", "media", "midi"}));

    CSmartPtr<mtest::TestActorMixer> source = Make<mtest::TestActorMixer>(L"Mixer");
    for (const char* reference : kNodeReferences)
        source->AsObject()->SetReference(NodeKey(reference), ktest::MakeGuid(0x700), L"");
    Recorder<mtest::TestActorMixer> mixer;
    ASSERT_TRUE(source->CopyPropertiesTo(&mixer));
    EXPECT_EQ(mixer.Levels(), (Levels{"sends", "output", "positioning", "effects", "conversion", "media"}));

    // A rack goes only to an object of the same class; the rest of the copy still succeeds.
    Recorder<mtest::TestActorMixer> other;
    ASSERT_TRUE(sound->CopyPropertiesTo(&other));
    EXPECT_EQ(other.Levels(), (Levels{"sends", "output", "positioning", "conversion", "media"}));
}

TEST_F(AudioNodes, EffectRepairFollowsTheLoadedNotificationAndTheLowerRepairs)
{
    CSmartPtr<mtest::TestActorMixer> mixer = Make<mtest::TestActorMixer>(L"Mixer");
    mixer->AsObject()->SetReference(NodeKey("OutputBus"), ktest::MakeGuid(0xB0), L"Bus");
    mixer->PushStateFlags(IPropertySet::State_Loading);
    mixer->AsObject()->SetReferenceLinked(NodeKey("OutputBus", kNodeP1), false);
    mixer->SetLinked(NodeKey("BypassEffect0", kNodeP1), false);
    m_notes.clear();
    mixer->PopStateFlags(IPropertySet::State_Loading);

    ASSERT_EQ(m_env.m_log.size(), 2u);
    EXPECT_NE(m_env.m_log[0].find("which does not exist"), std::string::npos) << m_env.m_log[0];
    EXPECT_NE(m_env.m_log[1].find("incomplete Effect unlink properties"), std::string::npos) << m_env.m_log[1];
    EXPECT_EQ(Count(m_notes, "Loaded Mixer"), 1);
    EXPECT_FALSE(mixer->AreEffectsLinked(kNodeP1));
}

TEST_F(AudioNodes, AnUnlinkedRenderSettingAloneIsEnoughForTheEffectRepair)
{
    CSmartPtr<mtest::TestActorMixer> mixer = Make<mtest::TestActorMixer>(L"Mixer");
    mixer->AsObject()->SetReference(NodeKey("OutputBus"), ktest::MakeGuid(0xB0), L"Bus");
    mixer->PushStateFlags(IPropertySet::State_Loading);
    mixer->SetLinked(NodeKey("RenderEffect0", kNodeP1), false);
    mixer->PopStateFlags(IPropertySet::State_Loading);

    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_NE(m_env.m_log[0].find("incomplete Effect unlink properties"), std::string::npos) << m_env.m_log[0];
    EXPECT_FALSE(mixer->AreEffectsLinked(kNodeP1));
}

TEST_F(AudioNodes, EffectSlotChangesAnnounceTheNewEffectAndInvalidateOnlyCustomOnes)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    CSmartPtr<mtest::TestSound> shared = Make<mtest::TestSound>(L"Shared");
    CSmartPtr<mtest::TestSound> custom = Make<mtest::TestSound>(L"Custom", IZObject::Creation_Embedded);

    sound->AsObject()->SetReference(NodeKey("Effect1"), shared->GetGuid(), L"");
    EXPECT_TRUE(m_project.m_invalidated.empty()) << "a shared effect keeps its media";
    sound->AsObject()->SetReference(NodeKey("Effect1"), custom->GetGuid(), L"");
    EXPECT_EQ(m_project.m_invalidated, (std::vector<std::string>{"Custom"}));
    sound->AsObject()->SetReference(NodeKey("Effect1"), GUID{}, L"");
    EXPECT_EQ(m_effects, (std::vector<std::uint32_t>{shared->GetGuid().Data1, custom->GetGuid().Data1, 0u}))
        << "each change names the new effect only";
    EXPECT_EQ(Count(m_topics, "CacheChanged"), 3);
}

TEST_F(AudioNodes, OverrideConversionChangesAreAnnouncedOnceWithTheMediaInvalidated)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    EXPECT_FALSE(sound->SetValue(NodeKey("OverrideConversion"), za::Variant(false)));
    EXPECT_TRUE(m_topics.empty());
    EXPECT_TRUE(m_project.m_invalidated.empty());

    ASSERT_TRUE(sound->SetValue(NodeKey("OverrideConversion"), za::Variant(true)));
    EXPECT_EQ(m_topics, (std::vector<std::string>{"OverrideConversionChanged"}));
    EXPECT_EQ(m_project.m_invalidated, (std::vector<std::string>{"Door"}));

    m_topics.clear();
    sound->SetConversion(ktest::MakeGuid(0xC7), L"Seven");
    sound->SetConversion(ktest::MakeGuid(0xC8), L"Eight");
    EXPECT_EQ(m_topics, (std::vector<std::string>{"ConversionUsageChanged 199", "ConversionUsageChanged 200"}))
        << "the record carries the new settings";
}

TEST_F(AudioNodes, DeletedConversionSettingsGiveWayToTheDefaultOnTheirOwnKey)
{
    CSmartPtr<mtest::TestSound> project = Make<mtest::TestSound>(L"Project");
    project->AsObject()->SetReference(NodeKey("DefaultConversion"), ktest::MakeGuid(0xC1), L"Default");
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    sound->SetConversion(ktest::MakeGuid(0xC9), L"Shared");
    sound->AsObject()->SetReferenceLinked(NodeKey("Conversion", kNodeP1), false);
    sound->AsObject()->SetReference(NodeKey("Conversion", kNodeP1), ktest::MakeGuid(0xCA), L"Platform");

    const auto target = [&](const GUID& in_platform) {
        IObjectReference* pRef = sound->Own(NodeKey("Conversion", in_platform));
        return pRef ? pRef->GetTargetGuid().Data1 : 0xFFFFFFFFu;
    };
    struct Case
    {
        const char* what;
        IZObject* pProject;
        GUID platform;
        std::uint32_t expected;
    };
    for (const Case& c : {Case{"platform key, default known", project.Get(), kNodeP1, 0xC1u},
                          Case{"shared key, default known", project.Get(), GUID{}, 0xC1u},
                          Case{"platform key, no default", nullptr, kNodeP1, 0u}})
    {
        m_project.m_pProject = c.pProject;
        sound->ClearReference(sound->Own(NodeKey("Conversion", c.platform)));
        EXPECT_EQ(target(c.platform), c.expected) << c.what;
    }
    EXPECT_EQ(target(GUID{}), 0xC1u) << "the other key keeps its settings";

    m_project.m_pProject = nullptr;
    sound->ClearReference(sound->Own(NodeKey("Conversion")));
    EXPECT_EQ(target(GUID{}), 0xFFFFFFFFu) << "without a default the key is cleared";
}

TEST_F(AudioNodes, EnvelopeSettingsPostCacheChangedAlsoForTemporaryObjects)
{
    struct Case
    {
        const char* property;
        std::uint32_t flags;
        int changed;
        int caches;
    };
    for (const Case& c : {Case{"OverrideHdrEnvelope", 0, 1, 2}, Case{"HdrEnableEnvelope", 0, 1, 1},
                          Case{"HdrEnvelopeSensitivity", 0, 0, 2}, Case{"OverrideHdrEnvelope", IZObject::Creation_Temporary, 0, 2},
                          Case{"HdrEnableEnvelope", IZObject::Creation_Temporary, 0, 1}})
    {
        CSmartPtr<mtest::TestActorMixer> mixer = Make<mtest::TestActorMixer>(L"Mixer", c.flags);
        m_topics.clear();
        m_notes.clear();
        m_project.m_invalidated.clear();
        const bool bFlag = std::string(c.property) != "HdrEnvelopeSensitivity";
        ASSERT_TRUE(mixer->SetValue(NodeKey(c.property), bFlag ? za::Variant(true) : za::Variant(30.0)))
            << c.property << c.flags;
        EXPECT_EQ(Count(m_notes, "HdrEnableEnvelopeChanged Mixer"), c.changed) << c.property << c.flags;
        EXPECT_EQ(Count(m_topics, "CacheChanged"), c.caches) << c.property << c.flags;
        EXPECT_EQ(int(m_project.m_invalidated.size()), c.caches) << c.property << c.flags;
    }

    CSmartPtr<mtest::TestActorMixer> loading = Make<mtest::TestActorMixer>(L"Loading");
    m_topics.clear();
    loading->PushStateFlags(IPropertySet::State_Loading);
    loading->SetValue(NodeKey("OverrideHdrEnvelope"), za::Variant(true));
    loading->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Count(m_topics, "CacheChanged"), 0) << "a loading object only stores";
}

TEST_F(AudioNodes, MediaNodesUseEveryChild)
{
    CSmartPtr<mtest::TestActorMixer> mixer = Make<mtest::TestActorMixer>(L"Mixer");
    EXPECT_TRUE(mixer->IsChildInUse(ktest::MakeGuid(0x77))) << "also a GUID that is no child";
}

TEST_F(AudioNodes, EnvelopeSettingsDropTheGeneratedEnvelopesBelowAndKeepEditedOnes)
{
    CSmartPtr<mtest::TestActorMixer> mixer = Make<mtest::TestActorMixer>(L"Mixer");
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    mixer->AddChild(sound.Get());
    const ROString envelope("HdrEnvelope");
    std::vector<CSmartPtr<ctest::CurvesOwnerDouble>> sources;
    for (bool bDefault : {true, false})
    {
        CSmartPtr<ctest::CurvesOwnerDouble> source;
        source.Attach(new ctest::CurvesOwnerDouble());
        CSmartPtr<ZDataCurve> curve;
        curve.Attach(new ZDataCurve(0));
        source->SetCurve(envelope, curve.Get());
        source->SetCurveAsDefault(curve.Get(), bDefault);
        sound->AddChild(source.Get());
        sources.push_back(source);
    }

    ASSERT_TRUE(mixer->SetValue(NodeKey("HdrEnvelopeSensitivity"), za::Variant(35.0)));
    EXPECT_EQ(sources[0]->m_curves.count(envelope), 0u) << "the generated envelope is made again";
    EXPECT_EQ(sources[1]->m_curves.count(envelope), 1u) << "an edited envelope stays";
}
