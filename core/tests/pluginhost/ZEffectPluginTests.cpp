// The effect and audio-device plug-in objects as the factory builds them: their instance from
// the loader, a missing plug-in while loading, the default device, property flags, value
// resolution, property copies, deletion and destruction through the plug-in's interfaces.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/data/XmlReader.h"
#include "base/data/XmlTextWriterLite.h"
#include "common/MixinTestDoubles.h"
#include "common/ObjectHelperDoubles.h"
#include "common/PluginTestDoubles.h"
#include "core/objectmodel/IZParamControl.h"
#include "core/objects/plugins/ZAudioDevicePlugin.h"
#include "core/objects/plugins/ZEffectPlugin.h"
#include "core/repository/helpers/ZObjectEditingRules.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
// Registered class ids; the kind in bits 0 to 3 is what a project stores.
const std::uint32_t kFxEcho = 7u * 65536u + 64u * 16u + 3u;
const std::uint32_t kFxSpeakers = 8u * 65536u + 64u * 16u + 7u;
const std::uint32_t kFxTone = 9u * 65536u + 64u * 16u + 2u;
const std::uint32_t kFxMissing = 99u * 65536u + 64u * 16u + 3u;
const GUID kFxP1 = ktest::MakeGuid(0x2001);
const GUID kFxP2 = ktest::MakeGuid(0x2002);
const ROString kFxGain("Gain");
const ROString kFxMode("Mode");

class PluginObjects : public ktest::KernelFixture
{
protected:
    PluginObjects()
    {
        m_registry.Write("Plugins/Fx.xml", R"(<PluginModule>
  <EffectPlugin Name="Echo" CompanyID="64" PluginID="7"/>
  <SinkPlugin Name="Speakers" CompanyID="64" PluginID="8"/>
  <SourcePlugin Name="Generators/Tone" CompanyID="64" PluginID="9"/>
</PluginModule>)");
        m_registry.Start();
        m_pClasses = std::make_unique<mtest::TestClasses>();
        for (std::uint32_t classId : {kFxEcho, kFxSpeakers, kFxTone})
        {
            m_pClasses->Declare(classId, R"(<Property Name="Gain" Type="Real64" SupportRTPCType="Additive">)"
                                         R"(<DefaultValue>0</DefaultValue></Property>)");
            m_pClasses->Declare(classId,
                                R"(<Property Name="Mode" Type="int32"><DefaultValue>4</DefaultValue></Property>)");
        }
        m_env.m_platforms = {kFxP1, kFxP2};
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
    }
    ~PluginObjects() override { m_pUndo->Destroy(); }

    // A registered object of the type with the plug-in of the class id (none for -1).
    CSmartPtr<IZObject> Plugin(ZObjectType in_type, const wchar_t* in_pszName, std::uint32_t in_classId,
                               std::uint32_t in_creationFlags = 0)
    {
        CSmartPtr<IZObject> object = Create(in_type, in_pszName, in_creationFlags);
        if (in_classId != 0xFFFFFFFFu)
            object->GetPlugin()->CheckPluginOnLoad(in_classId, L"");
        m_pUndo->Clear();
        return object;
    }
    std::vector<std::string>& Calls() { return m_registry.m_script->calls; }
    za::Variant Value(IZObject* in_pObject, const GUID& in_platform, const ROString& in_name)
    {
        za::Variant value;
        EXPECT_TRUE(in_pObject->GetValue(PropertyDescriptor(in_platform, in_name), value)) << in_name.c_str();
        return value;
    }

    pltest::TestPluginRegistry m_registry;
    std::unique_ptr<mtest::TestClasses> m_pClasses;
    pltest::MediaIdRecorder m_media;
    ktest::ProjectManagerDouble m_projects;
    ohtest::TestPresetManager m_presets;
    UndoMgr* m_pUndo = nullptr;
    std::uint32_t m_uNow = 5000;
};

struct PluginTypeCase
{
    ZObjectType type;
    const wchar_t* typeName;
    std::uint32_t classId;
    const char* created;      // announced when an instance is made; empty for none
    const char* notInstalled; // the type's entry while loading without its plug-in
};

const PluginTypeCase kFxTypes[] = {
    {ZObjectType_Effect, L"Effect", kFxEcho, "EffectPluginCreated",
     "uses the audio effect plugin 'Old', which is not installed."},
    {ZObjectType_AudioDevice, L"AudioDevice", kFxSpeakers, "AudioDevicePluginCreated",
     "uses the audio device plugin 'Old', which is not installed."},
    {ZObjectType_SourcePlugin, L"SourcePlugin", kFxTone, "", "The source '"},
};
} // namespace

TEST_F(PluginObjects, EachTypeMakesItsInstanceThroughTheLoaderWhateverTheKindBits)
{
    for (const PluginTypeCase& entry : kFxTypes)
    {
        SCOPED_TRACE(ktest::Utf8(entry.typeName));
        CSmartPtr<IZObject> object = Create(entry.type, L"Fresh");
        ASSERT_NE(object->GetPlugin(), nullptr);
        EXPECT_EQ(object->GetTypeName(), entry.typeName);
        EXPECT_EQ(object->GetPlugin()->GetClassID(), 0xFFFFFFFFu);
        za::Variant value;
        EXPECT_FALSE(object->GetValue(PropertyDescriptor(GUID{}, kFxMode), value)) << "no defaults before the class";

        Calls().clear();
        m_notes.clear();
        ASSERT_TRUE(object->GetPlugin()->CheckPluginOnLoad(entry.classId, L"Stored"));
        EXPECT_NE(object->GetPlugin()->GetPluginBridge(), nullptr);
        EXPECT_EQ(Calls(), std::vector<std::string>{"Initialize 1"}) << "a new object takes the defaults";
        // The plug-in reaches the object's own store and media parts.
        EXPECT_EQ(object->GetPlugin()->GetObjectStore(), dynamic_cast<IPluginHostObjectStore*>(object.Get()));
        EXPECT_EQ(object->GetPlugin()->GetObjectMedia(), dynamic_cast<IPluginHostObjectMedia*>(object.Get()));
        EXPECT_NE(object->GetPlugin()->GetPluginName(), L"Stored") << "the registered name wins";
        EXPECT_EQ(Value(object.Get(), kFxP1, kFxMode), za::Variant(std::int32_t{4}));
        const std::vector<std::string> announced = *entry.created
                                                       ? std::vector<std::string>{std::string(entry.created) + " Fresh"}
                                                       : std::vector<std::string>{};
        EXPECT_EQ(m_notes, announced);
        EXPECT_FALSE(object->GetPlugin()->CheckPluginOnLoad(kFxEcho, L"Again")) << "the class id is set once";
        // Bits 0 to 3 differ from the registered key.
        EXPECT_NE(Plugin(entry.type, L"Odd", entry.classId ^ 0xFu)->GetPlugin()->GetPluginBridge(), nullptr);

        // While loading the plug-in keeps what it reads.
        CSmartPtr<IZObject> loaded = Create(entry.type, L"Loaded");
        loaded->PushStateFlags(IPropertySet::State_Loading);
        Calls().clear();
        EXPECT_TRUE(loaded->GetPlugin()->CheckPluginOnLoad(entry.classId, L""));
        loaded->PopStateFlags(IPropertySet::State_Loading);
        EXPECT_EQ(Calls(), std::vector<std::string>{"Initialize 0"});
    }
    EXPECT_TRUE(Create(ZObjectType_Effect)->IsReferenceable());
    EXPECT_EQ(Create(ZObjectType_AudioDevice)->GetShortIdMode(), IZObject::ShortId_NameInType);
    EXPECT_EQ(Create(ZObjectType_Effect, nullptr, IZObject::Creation_Embedded)->GetShortIdMode(),
              IZObject::ShortId_Generated);
    EXPECT_FALSE(Create(ZObjectType_SourcePlugin)->IsReferenceable()) << "always owned by its sound";
}

TEST_F(PluginObjects, AMissingPluginLogsTwoEntriesWhileLoadingAndKeepsWhatWasStored)
{
    for (const PluginTypeCase& entry : kFxTypes)
    {
        SCOPED_TRACE(ktest::Utf8(entry.typeName));
        m_env.m_log.clear();
        CSmartPtr<IZObject> lost = Create(entry.type, L"Lost");
        IPlugin* pLost = lost->GetPlugin();
        lost->PushStateFlags(IPropertySet::State_Loading);
        EXPECT_FALSE(pLost->CheckPluginOnLoad(kFxMissing, L"Old"));
        za::XmlReader reader(R"(<PluginData><Band Freq="100"/></PluginData>)", za::XmlReader::XmlSource_Text);
        reader.Read();
        reader.MoveToContent();
        EXPECT_TRUE(pLost->LoadPluginData(reader, 0));
        lost->PopStateFlags(IPropertySet::State_Loading);

        ASSERT_EQ(m_env.m_log.size(), 2u);
        EXPECT_NE(m_env.m_log[0].find("The Plug-in 'Old' was not found for '"), std::string::npos) << m_env.m_log[0];
        EXPECT_NE(m_env.m_log[1].find(entry.notInstalled), std::string::npos) << m_env.m_log[1];
        EXPECT_NE(m_env.m_log[1].find("Lost"), std::string::npos) << m_env.m_log[1];
        EXPECT_EQ(pLost->GetClassID(), kFxMissing);
        EXPECT_EQ(pLost->GetPluginName(), L"Old");
        EXPECT_EQ(pLost->GetPluginBridge(), nullptr);

        // Saved back, and carried by a copy, which has no instance either.
        XmlTextWriterLite writer;
        writer.WriteStartElement("PluginData", za::XmlElementType_Members);
        EXPECT_TRUE(pLost->SavePluginData(writer));
        writer.WriteEndElement();
        EXPECT_NE(std::string(writer.GetPendingText()).find(R"(<Band Freq="100"/>)"), std::string::npos);
        CSmartPtr<IZObject> copy = Create(entry.type, L"Copy");
        ASSERT_TRUE(lost->CopyTo(copy.Get(), false));
        EXPECT_EQ(copy->GetPlugin()->GetClassID(), kFxMissing);
        EXPECT_EQ(copy->GetPlugin()->GetPluginName(), L"Old");
        EXPECT_EQ(copy->GetPlugin()->GetPluginBridge(), nullptr);
        XmlTextWriterLite copied;
        copied.WriteStartElement("PluginData", za::XmlElementType_Members);
        EXPECT_TRUE(copy->GetPlugin()->SavePluginData(copied));

        m_env.m_log.clear();
        lost->PushStateFlags(IPropertySet::State_Loading);
        EXPECT_FALSE(pLost->CheckPluginOnLoad(kFxEcho, L"Echo"));
        lost->PopStateFlags(IPropertySet::State_Loading);
        EXPECT_TRUE(m_env.m_log.empty()) << "a set class id logs nothing";
        EXPECT_EQ(pLost->GetClassID(), kFxMissing);
    }
    EXPECT_FALSE(Create(ZObjectType_Effect)->CopyTo(Create(ZObjectType_AudioDevice).Get(), false));
}

TEST_F(PluginObjects, CopiesAreAnnouncedByTypeExceptForTemporaryObjectsPresetsAndHeldNotifications)
{
    for (const PluginTypeCase& entry : kFxTypes)
    {
        SCOPED_TRACE(ktest::Utf8(entry.typeName));
        CSmartPtr<IZObject> source = Plugin(entry.type, L"Source", entry.classId);
        CSmartPtr<IZObject> held = Create(entry.type, L"Held");
        CSmartPtr<IZObject> temporary = Create(entry.type, L"Temporary", IZObject::Creation_Temporary);
        CSmartPtr<IZObject> preset = Create(entry.type, L"Preset");
        m_presets.InsertPresetObject(preset.Get());
        held->PushStateFlags(IPropertySet::State_NotificationsOff);
        m_notes.clear();
        ASSERT_TRUE(source->CopyTo(held.Get(), false));
        ASSERT_TRUE(source->CopyTo(temporary.Get(), false));
        ASSERT_TRUE(source->CopyTo(preset.Get(), false));
        held->PopStateFlags(IPropertySet::State_NotificationsOff);
        EXPECT_EQ(std::count(m_notes.begin(), m_notes.end(), std::string(entry.created) + " Source"), 0);

        CSmartPtr<IZObject> target = Create(entry.type, L"Target");
        ASSERT_TRUE(source->CopyTo(target.Get(), false));
        EXPECT_EQ(target->GetPlugin()->GetClassID(), entry.classId);
        EXPECT_NE(target->GetPlugin()->GetPluginBridge(), nullptr);
        const std::string event = entry.created;
        EXPECT_EQ(std::count(m_notes.begin(), m_notes.end(), event + " Source"), event.empty() ? 0 : 1);
    }
}

TEST_F(PluginObjects, SystemIsTheDefaultDeviceByExactName)
{
    CSmartPtr<IZObject> system = Plugin(ZObjectType_AudioDevice, L"System", kFxSpeakers);
    CSmartPtr<IZObject> lower = Plugin(ZObjectType_AudioDevice, L"system", kFxSpeakers);
    CSmartPtr<IZObject> owned = Create(ZObjectType_AudioDevice, L"Owned", IZObject::Creation_Embedded);
    CSmartPtr<IZObject> effect = Plugin(ZObjectType_Effect, L"System", kFxEcho);

    EXPECT_TRUE(ZAudioDevicePlugin::IsDefaultAudioDevice(system.Get()));
    EXPECT_FALSE(ZObjectHelpers::CanRename(system.Get()));
    EXPECT_FALSE(ZObjectHelpers::CanDelete(system.Get()));

    EXPECT_FALSE(ZAudioDevicePlugin::IsDefaultAudioDevice(lower.Get()));
    EXPECT_TRUE(ZObjectHelpers::CanRename(lower.Get()));
    EXPECT_TRUE(ZObjectHelpers::CanDelete(lower.Get()));

    EXPECT_FALSE(ZAudioDevicePlugin::IsDefaultAudioDevice(effect.Get()));
    EXPECT_FALSE(ZAudioDevicePlugin::IsDefaultAudioDevice(nullptr));
    EXPECT_FALSE(owned->CanRename());
    EXPECT_TRUE(effect->CanRename());
    EXPECT_FALSE(Create(ZObjectType_Effect, L"Owned", IZObject::Creation_Embedded)->CanRename());
}

TEST_F(PluginObjects, AnOwnedEffectMarksWhatItsOwnerDecidesADeviceAnswersOnlyFromDescriptions)
{
    CSmartPtr<IZObject> owner = Create(ZObjectType_Sound, L"Owner");
    CSmartPtr<IZObject> owned = Plugin(ZObjectType_Effect, L"Owned", kFxEcho, IZObject::Creation_Embedded);
    owned->SetOwner(owner.Get());
    CSmartPtr<IZObject> shared = Plugin(ZObjectType_Effect, L"Shared", kFxEcho);
    CSmartPtr<IZObject> device = Plugin(ZObjectType_AudioDevice, L"Device", kFxSpeakers);

    const struct
    {
        IZObject* pObject;
        const char* name;
        bool bDescribed;
        std::uint32_t flags;
    } cases[] = {
        {owned.Get(), "Color", false, 0x10},
        {owned.Get(), "Inclusion", false, 0x10},
        {owned.Get(), "OverrideColor", false, 0x10},
        {owned.Get(), "Volume", false, 0},
        {shared.Get(), "Color", false, 0},
        {device.Get(), "Color", false, 0},
        {owned.Get(), "Gain", true, 0},
        {device.Get(), "Gain", true, 0},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(ktest::Utf8(entry.pObject->GetName()) + " " + entry.name);
        std::uint32_t flags = 0;
        EXPECT_EQ(entry.pObject->GetPropertyFlags(ROString(entry.name), flags), entry.bDescribed);
        EXPECT_EQ(flags & 0x10u, entry.flags);
    }
}

TEST_F(PluginObjects, ValuesResolveFromThePlatformThenTheLinkedEntryThenThePluginDefaults)
{
    CSmartPtr<IZObject> echo = Plugin(ZObjectType_Effect, L"Echo", kFxEcho);
    ASSERT_TRUE(echo->SetValue(PropertyDescriptor(GUID{}, kFxGain), za::Variant(-3.0)));
    ASSERT_TRUE(echo->SetLinked(PropertyDescriptor(kFxP1, kFxGain), false));
    ASSERT_TRUE(echo->SetValue(PropertyDescriptor(kFxP1, kFxGain), za::Variant(-9.0)));

    EXPECT_EQ(Value(echo.Get(), kFxP1, kFxGain), za::Variant(-9.0));
    EXPECT_EQ(Value(echo.Get(), kFxP2, kFxGain), za::Variant(-3.0));
    EXPECT_EQ(Value(echo.Get(), kFxP2, kFxMode), za::Variant(std::int32_t{4}));
    std::vector<ROString> names;
    echo->GetPropertyNames(names);
    EXPECT_EQ(names.size(), 2u) << "the plug-in class's properties";
}

TEST_F(PluginObjects, CopyingPropertiesLeavesTheTargetWithExactlyTheSourcesControlsAndStates)
{
    CSmartPtr<IZObject> source = Plugin(ZObjectType_Effect, L"Source", kFxEcho);
    CSmartPtr<IZObject> target = Plugin(ZObjectType_Effect, L"Target", kFxEcho);
    CSmartPtr<IZObject> weather = Create(ZObjectType_StateGroup, L"Weather");
    CSmartPtr<IZObject> season = Create(ZObjectType_StateGroup, L"Season");
    source->GetStateAware()->AddStateGroup(weather->GetGuid(), L"Weather", 0, IStateAware::SyncType_Immediate);
    target->GetStateAware()->AddStateGroup(season->GetGuid(), L"Season", 0, IStateAware::SyncType_Immediate);
    CSmartPtr<IZObject> sourceControl = Create(ZObjectType_RTPC);
    CSmartPtr<IZObject> targetControl = Create(ZObjectType_RTPC);
    ASSERT_TRUE(
        source->GetParamControlAware()->AddParamControl(kFxGain, dynamic_cast<IZParamControl*>(sourceControl.Get())));
    ASSERT_TRUE(
        target->GetParamControlAware()->AddParamControl(kFxGain, dynamic_cast<IZParamControl*>(targetControl.Get())));
    ASSERT_TRUE(source->SetValue(PropertyDescriptor(GUID{}, kFxMode), za::Variant(std::int32_t{2})));
    Calls().clear();

    ASSERT_TRUE(source->CopyPropertiesTo(target.Get()));
    const IStateAware::StateGroupList& groups = target->GetStateAware()->GetStateGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().group, weather->GetGuid());
    std::vector<GUID> controls;
    target->GetParamControlAware()->GetAllParamControls(controls);
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_NE(controls[0], targetControl->GetGuid());
    EXPECT_NE(controls[0], sourceControl->GetGuid());
    EXPECT_EQ(Value(target.Get(), kFxP1, kFxMode), za::Variant(std::int32_t{2}));
    EXPECT_EQ(Calls().back(), "CopyInto bridge") << "the plug-in's own data last";

    m_registry.m_script->bCopyResult = false;
    EXPECT_FALSE(source->CopyPropertiesTo(target.Get())) << "the plug-in refused its data";
}

TEST_F(PluginObjects, DeletingRunsThePluginsStepFirstAndUndoRestoresTheObject)
{
    CSmartPtr<IZObject> device = Plugin(ZObjectType_AudioDevice, L"Device", kFxSpeakers);
    CSmartPtr<IZObject> weather = Create(ZObjectType_StateGroup, L"Weather");
    device->GetStateAware()->AddStateGroup(weather->GetGuid(), L"Weather", 0, IStateAware::SyncType_Immediate);
    CSmartPtr<IZObject> control = Create(ZObjectType_RTPC);
    ASSERT_TRUE(device->GetParamControlAware()->AddParamControl(kFxGain, dynamic_cast<IZParamControl*>(control.Get())));
    m_pUndo->Clear();
    Calls().clear();

    ASSERT_TRUE(device->Delete());
    EXPECT_EQ(Calls().front(), "Delete");
    EXPECT_TRUE(device->IsDeleted());
    EXPECT_TRUE(control->IsDeleted());
    EXPECT_TRUE(device->GetStateAware()->GetStateGroups().empty());
    ASSERT_EQ(ktest::UndoNamesOf(*m_pUndo).size(), 1u) << "one step";
    ASSERT_TRUE(m_pUndo->Undo(1));
    CSmartPtr<IZObject> restored;
    restored.Attach(m_pRepository->GetObject(device->GetGuid()));
    ASSERT_NE(restored, nullptr);
    EXPECT_FALSE(restored->IsDeleted());
    EXPECT_EQ(restored->GetStateAware()->GetStateGroups().size(), 1u);

    // The states go before the controls, the object itself last.
    CSmartPtr<IZObject> second = Plugin(ZObjectType_AudioDevice, L"Second", kFxSpeakers);
    second->GetStateAware()->AddStateGroup(weather->GetGuid(), L"Weather", 0, IStateAware::SyncType_Immediate);
    CSmartPtr<IZObject> secondControl = Create(ZObjectType_RTPC);
    ASSERT_TRUE(
        second->GetParamControlAware()->AddParamControl(kFxGain, dynamic_cast<IZParamControl*>(secondControl.Get())));
    ktest::TestUndoMgr recorder;
    ktest::TestUndoFactory events;
    ASSERT_TRUE(second->Delete());
    std::vector<std::string> kinds;
    for (const std::string& event : recorder.m_events)
        if (kinds.empty() || kinds.back() != event)
            kinds.push_back(event);
    EXPECT_EQ(kinds, (std::vector<std::string>{"Remove State Group", "Change RTPC Assignment", "Delete"}));
}

TEST_F(PluginObjects, ReleasingThroughAnInterfaceHandedToThePluginDestroysTheWholeObject)
{
    using Release = void (*)(ZEffectPlugin*);
    const Release releases[] = {
        [](ZEffectPlugin* in_p) { delete static_cast<IPlugin*>(in_p); },
        [](ZEffectPlugin* in_p) { delete static_cast<IPluginHost*>(in_p); },
        [](ZEffectPlugin* in_p) { delete static_cast<IPluginHostObjectStore*>(in_p); },
        [](ZEffectPlugin* in_p) { delete static_cast<IPluginHostObjectMedia*>(in_p); },
    };
    for (Release release : releases)
    {
        auto* pEffect = new ZEffectPlugin(0);
        pEffect->SetClassID(kFxEcho);
        ASSERT_TRUE(pEffect->CreatePluginInstance(false));
        Calls().clear();
        release(pEffect);
        EXPECT_EQ(Calls(), std::vector<std::string>{"Destroyed"});
    }
}
