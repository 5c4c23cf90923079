// The host side of a plug-in object: its values relayed to the plug-in as one undo step each,
// the media invalidation, a plug-in that is not installed, display names, copies, deletion and
// the plug-in's media children.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/data/XmlReader.h"
#include "base/data/XmlTextWriterLite.h"
#include "base/fs/NativePath.h"
#include "common/MixinTestDoubles.h"
#include "common/ObjectHelperDoubles.h"
#include "common/PluginTestDoubles.h"
#include "core/objects/plugins/IPluginMediaFile.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/services/plugins/PluginObjectModelQueries.h"

using pltest::TestPluginObject;

namespace
{
const std::uint32_t kEcho = pltest::EffectClassId(7, 64);
const std::uint32_t kMissing = pltest::EffectClassId(99, 64);
const std::uint32_t kDelay = pltest::EffectClassId(9, 64);

const char* const kDescriptions = R"(<PluginModule>
  <EffectPlugin Name="Echo" CompanyID="64" PluginID="7">
    <PluginInfo><PlatformSupport><Platform Name="Windows"><CanReferenceSourceFile>true</CanReferenceSourceFile></Platform>
    </PlatformSupport></PluginInfo>
  </EffectPlugin>
  <EffectPlugin Name="Delay" CompanyID="64" PluginID="9"/>
</PluginModule>)";

// An audio file source of a plug-in: notes what the plug-in object gives it.
class TestAudioFile final : public ZObjectBase<IZObject, 1>, public IPluginMediaFile
{
public:
    TestAudioFile() : ZObjectBase<IZObject, 1>(nullptr, 0) {}
    ZObjectType GetType() const override { return ZObjectType_AudioFileSource; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"AudioFileSource"; }
    void AttachToPlugin(IZObject* in_pPlugin) override { m_pPlugin = in_pPlugin; }
    void SetMediaFile(const CStdStr<wchar_t>& in_path) override { m_files.push_back(ktest::Utf8(in_path)); }
    IZObject* m_pPlugin = nullptr;
    std::vector<std::string> m_files;
};


class PluginHost : public ktest::KernelFixture
{
protected:
    PluginHost()
    {
        m_registry.Write("Plugins/Echo.xml", kDescriptions);
        m_registry.Start();
        // Declared after the registry started, so these declarations and defaults answer.
        m_pClasses = std::make_unique<mtest::TestClasses>();
        m_pClasses->Declare(kEcho, R"(<Property Name="Gain" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_pClasses->Declare(kEcho, R"(<Property Name="Mode" Type="int32" DisplayName="Operating mode">)"
                                   R"(<DefaultValue>0</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; }; // no two steps merge
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &PluginHost::OnProject));
        m_pNotify->Register(PluginNotifications::rosPlugin, NotifyHandler(this, &PluginHost::OnPlugin));
        m_projects.m_platform = pltest::kProjectPlatform;
    }
    ~PluginHost() override { m_pUndo->Destroy(); }

    void OnProject(CNotifyItemBase* in_pItem) { m_project.push_back(in_pItem->GetName().c_str()); }
    void OnPlugin(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const PluginNotifications::PluginNotifyParam*>(in_pItem->GetPayload());
        ASSERT_NE(pParam, nullptr);
        m_plugin.push_back(std::string(in_pItem->GetName().c_str()) + " " + ktest::Utf8(pParam->m_pObject->GetName()) +
                           " " + std::to_string(pParam->m_uDataId) + (pParam->m_pBridge ? " bridge" : " none"));
    }

    CSmartPtr<TestPluginObject> MakePlugin(const wchar_t* in_pszName, std::uint32_t in_classId = kEcho,
                                           ZObjectType in_type = ZObjectType_Effect)
    {
        CSmartPtr<TestPluginObject> object;
        object.Attach(new TestPluginObject(in_type));
        object->SetGuid(za::CreateGuid());
        object->SetName(in_pszName);
        m_pRepository->RegisterObject(object.Get());
        object->SetClassID(in_classId);
        object->CreatePluginInstance(false);
        m_pUndo->Clear();
        return object;
    }
    std::vector<std::string>& Calls() { return m_registry.m_script->calls; }
    std::vector<std::string> Undos() { return ktest::UndoNamesOf(*m_pUndo); }

    pltest::TestPluginRegistry m_registry;
    std::unique_ptr<mtest::TestClasses> m_pClasses;
    pltest::MediaIdRecorder m_media;
    ktest::ProjectManagerDouble m_projects;
    ohtest::TestPresetManager m_presets;
    UndoMgr* m_pUndo = nullptr;
    std::uint32_t m_uNow = 5000;
    std::vector<std::string> m_project;
    std::vector<std::string> m_plugin;
};

const PropertyDescriptor Gain(GUID{}, ROString("Gain"));
const PropertyDescriptor Mode(GUID{}, ROString("Mode"));
} // namespace

TEST_F(PluginHost, ANewValueIsOneUndoStepRelayedToThePluginTheCurrentValueIsNothing)
{
    CSmartPtr<TestPluginObject> echo = MakePlugin(L"Echo");
    EXPECT_EQ(Calls(), std::vector<std::string>{"Initialize 1"});
    EXPECT_EQ(echo->GetPluginName(), L"Echo");
    Calls().clear();

    EXPECT_TRUE(echo->SetValue(Gain, za::Variant(-6.0)));
    EXPECT_EQ(Undos(), std::vector<std::string>{"Change Gain"});
    EXPECT_EQ(Calls(), std::vector<std::string>{"PropertyChanged Gain"});
    EXPECT_EQ(m_project, std::vector<std::string>{"CacheChanged"});
    EXPECT_EQ(m_media.m_invalidated, std::vector<std::string>{"Echo"});

    // The plug-in's own table reaches the same value.
    za::Variant value;
    ASSERT_TRUE(static_cast<IPluginHostPropertySet*>(echo.Get())->GetValue(DvPluginGuid{}, ROString("Gain"), value));
    EXPECT_EQ(value, za::Variant(-6.0));

    EXPECT_TRUE(echo->SetValue(Gain, za::Variant(-6.0))) << "the current value";
    EXPECT_EQ(Undos().size(), 1u);
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_EQ(m_project.size(), 1u);

    ASSERT_TRUE(m_pUndo->Undo(1));
    echo->GetValue(Gain, value);
    EXPECT_EQ(value, za::Variant(0.0));
}

TEST_F(PluginHost, LoadingStoresValuesWithoutUndoOrRelay)
{
    CSmartPtr<TestPluginObject> echo = MakePlugin(L"Echo");
    CSmartPtr<TestPluginObject> lost = MakePlugin(L"Lost", kMissing);
    Calls().clear();
    echo->PushStateFlags(IPropertySet::State_Loading);
    lost->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(echo->SetValue(Gain, za::Variant(-3.0)));
    EXPECT_TRUE(lost->SetValue(PropertyDescriptor(GUID{}, ROString("Undeclared")), za::Variant(4)))
        << "without its plug-in every stored value is kept";
    echo->PopStateFlags(IPropertySet::State_Loading);
    lost->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(Undos().empty());
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(m_project.empty());
}

TEST_F(PluginHost, EditsWhileSettingValuesInvalidateEachObjectOnceWhenItsStateEnds)
{
    CSmartPtr<TestPluginObject> first = MakePlugin(L"First");
    CSmartPtr<TestPluginObject> second = MakePlugin(L"Second");
    first->PushStateFlags(IPropertySet::State_SettingValue);
    second->PushStateFlags(IPropertySet::State_SettingValue);
    first->SetValue(Gain, za::Variant(-1.0));
    first->SetValue(Mode, za::Variant(std::int32_t{2}));
    second->SetValue(Gain, za::Variant(-2.0));
    EXPECT_TRUE(m_project.empty());

    first->PopStateFlags(IPropertySet::State_SettingValue);
    EXPECT_EQ(m_project, std::vector<std::string>{"CacheChanged"});
    EXPECT_EQ(m_media.m_invalidated, std::vector<std::string>{"First"});
    second->PopStateFlags(IPropertySet::State_SettingValue);
    EXPECT_EQ(m_project.size(), 2u);
    EXPECT_EQ(m_media.m_invalidated, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(PluginHost, AMissingPluginIsLoggedWhileLoadingAndItsDataIsWrittenBackUnchanged)
{
    CSmartPtr<TestPluginObject> lost;
    lost.Attach(new TestPluginObject());
    lost->SetGuid(za::CreateGuid());
    lost->SetName(L"Lost");
    m_pRepository->RegisterObject(lost.Get());
    lost->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_FALSE(lost->CheckPluginOnLoad(kMissing, L"Old Reverb"));
    const char* const data = R"(<Root><Data Mode="x"><Band Freq="100"/>text &amp; more</Data></Root>)";
    za::XmlReader reader(data, za::XmlReader::XmlSource_Text);
    reader.Read();
    reader.MoveToContent();
    reader.Read();
    reader.MoveToContent();
    EXPECT_TRUE(lost->LoadPluginData(reader, 0));
    lost->PopStateFlags(IPropertySet::State_Loading);

    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_NE(m_env.m_log[0].find("The Plug-in 'Old Reverb' was not found for '"), std::string::npos) << m_env.m_log[0];
    EXPECT_NE(m_env.m_log[0].find("Edition and playback won't be available for this object."), std::string::npos);
    EXPECT_EQ(lost->GetPluginBridge(), nullptr);
    EXPECT_EQ(lost->GetClassId(), kMissing) << "the type key is set";

    const PropertyDescriptor kept(GUID{}, ROString("Feedback"));
    lost->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(lost->SetValue(kept, za::Variant(3)));
    lost->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(lost->SetValue(kept, za::Variant(4))) << "still editable";
    EXPECT_EQ(Undos().front(), "Change Feedback");

    XmlTextWriterLite writer;
    writer.WriteStartElement("Data", za::XmlElementType_Members);
    EXPECT_TRUE(lost->SavePluginData(writer));
    writer.WriteEndElement();
    const std::string text(writer.GetPendingText());
    EXPECT_NE(text.find(R"(<Band Freq="100"/>text &amp; more)"), std::string::npos) << text;

    EXPECT_FALSE(MakePlugin(L"Empty", kMissing)->SavePluginData(writer)) << "nothing kept, nothing written";
    EXPECT_EQ(m_env.m_log.size(), 1u) << "logged only while loading";
}

TEST_F(PluginHost, APluginThatMakesNoInstanceStillGivesItsDefaults)
{
    m_registry.m_pLibrary->m_bMakesInstances = false;
    CSmartPtr<TestPluginObject> echo = MakePlugin(L"Echo");
    EXPECT_EQ(echo->GetPluginBridge(), nullptr);
    EXPECT_EQ(echo->GetClassId(), kEcho);
    za::Variant value;
    EXPECT_TRUE(echo->GetValue(Mode, value));
    EXPECT_EQ(value, za::Variant(std::int32_t{0}));
    EXPECT_TRUE(m_env.m_log.empty());
}

TEST_F(PluginHost, ValueDisplayNamesComeFromThePluginWhenNothingDescribesThem)
{
    CSmartPtr<TestPluginObject> echo = MakePlugin(L"Echo");
    const struct
    {
        const wchar_t* answer;
        std::size_t uEntries;
        bool bParsed;
    } cases[] = {
        {L"0:Off,1.5:Half", 2, true}, {L"0:Off,x:Half", 1, false}, {L"", 0, true},
        {L"0:,1:On", 0, false},       {L"7", 0, false},            {L"1:One,", 1, true},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(ktest::Utf8(entry.answer));
        m_registry.m_script->valueNames["Gain"] = entry.answer;
        std::vector<IPropertySet::ValueDisplayName> names;
        EXPECT_EQ(echo->GetEnumerationDisplayNames(ROString("Gain"), names), entry.bParsed);
        ASSERT_EQ(names.size(), entry.uEntries);
        if (entry.uEntries == 2)
        {
            EXPECT_EQ(names[1].first, za::Variant(1.5));
            EXPECT_EQ(names[1].second, L"Half");
        }
    }
}

TEST_F(PluginHost, DisplayNamesFallBackToThePluginThenToThePropertyName)
{
    CSmartPtr<TestPluginObject> echo = MakePlugin(L"Echo");
    m_registry.m_script->displayNames["Gain"] = L"Gain (dB)";
    EXPECT_EQ(echo->GetDisplayName(ROString("Mode")), L"Operating mode");
    EXPECT_EQ(echo->GetDisplayName(ROString("Gain")), L"Gain (dB)");
    EXPECT_EQ(echo->GetDisplayName(ROString("Feedback")), L"Feedback");
}

TEST_F(PluginHost, CopyingReplacesTheTargetsInstanceAndAnnouncesTheCopy)
{
    CSmartPtr<TestPluginObject> source = MakePlugin(L"Source");
    CSmartPtr<TestPluginObject> target = MakePlugin(L"Target");
    source->SetValue(Gain, za::Variant(-9.0));
    Calls().clear();
    m_notes.clear();

    ASSERT_TRUE(source->CopyTo(target.Get(), false));
    EXPECT_NE(target->GetPluginBridge(), nullptr);
    EXPECT_EQ(target->GetClassID(), kEcho);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Destroyed", "Initialize 0", "CopyInto bridge"}))
        << "the former instance goes first";
    za::Variant value;
    target->GetValue(Gain, value);
    EXPECT_EQ(value, za::Variant(-9.0));
    ASSERT_FALSE(m_notes.empty());
    EXPECT_EQ(m_notes.back(), "EffectCreated Source") << "the target, named as its source";

    m_registry.m_script->bCopyResult = false;
    EXPECT_FALSE(source->CopyTo(target.Get(), false)) << "the plug-in refused its data";

    CSmartPtr<TestPluginObject> preset = MakePlugin(L"Preset");
    m_presets.InsertPresetObject(preset.Get());
    m_registry.m_script->bCopyResult = true;
    m_notes.clear();
    EXPECT_TRUE(source->CopyTo(preset.Get(), false));
    EXPECT_EQ(std::count(m_notes.begin(), m_notes.end(), "EffectCreated Source"), 0) << "a preset is not announced";
}

TEST_F(PluginHost, DeletingTellsThePluginFirst)
{
    CSmartPtr<TestPluginObject> echo = MakePlugin(L"Echo");
    Calls().clear();
    EXPECT_TRUE(echo->Delete());
    EXPECT_EQ(Calls(), std::vector<std::string>{"Delete"});
    EXPECT_TRUE(echo->IsDeleted());
}

TEST_F(PluginHost, PluginMediaSourcesAreAppendedOrReplacedInPlace)
{
    // A plug-in that cannot reference source files keeps its media in plug-in media sources.
    CSmartPtr<TestPluginObject> echo = MakePlugin(L"Echo", kDelay);
    Calls().clear();
    EXPECT_TRUE(echo->SetMediaSource(CStdStr<wchar_t>(), 0, false));
    ASSERT_EQ(echo->GetMediaSourceCount(), 1u);
    EXPECT_EQ(echo->GetChildList()[0]->GetType(), ZObjectType_PluginMediaSource);
    EXPECT_EQ(Calls(), std::vector<std::string>{"MediaChanged"});

    EXPECT_FALSE(echo->SetMediaSource(L"/no/such/file.wav", 1, true)) << "a failed import";
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    EXPECT_FALSE(echo->SetMediaSource(za::NativePath::FromNative(folder.string()), 1, true)) << "a folder";
    EXPECT_FALSE(echo->SetMediaSource(L"take/..", 1, true));
    EXPECT_EQ(echo->GetMediaSourceCount(), 1u) << "nothing changed";

    CStdStr<wchar_t> text(L"untouched");
    EXPECT_EQ(echo->GetMediaSourceFileName(text, 5), 0u);
    EXPECT_EQ(text, L"untouched");
    echo->QueryMediaSource(0, 0);
    EXPECT_EQ(echo->GetMediaSourceCount(), 0u) << "slot 2 removes the source";
}

TEST_F(PluginHost, ASourcePluginsAudioSourcesAreAppendedAsOneStepOrUpdatedInPlace)
{
    CSmartPtr<TestPluginObject> source = MakePlugin(L"Synth", kEcho, ZObjectType_SourcePlugin);
    CSmartPtr<TestAudioFile> take = Make<TestAudioFile>(L"Take");
    CSmartPtr<IZObject> media = Create(ZObjectType_PluginMediaSource, L"Data");
    ASSERT_TRUE(source->AddChild(media.Get()));
    ASSERT_TRUE(source->AddChild(take.Get()));

    EXPECT_TRUE(source->SetMediaSource(CStdStr<wchar_t>(), 1, false));
    EXPECT_EQ(take->m_pPlugin, source.Get());
    EXPECT_EQ(take->m_files, std::vector<std::string>{""});

    EXPECT_TRUE(source->SetMediaSource(CStdStr<wchar_t>(), 0, false));
    ASSERT_EQ(source->GetMediaSourceCount(), 2u);
    EXPECT_EQ(source->GetChildList()[0]->GetType(), ZObjectType_AudioFileSource) << "replaced in place";
    EXPECT_EQ(source->GetChildList()[1], take.Get());
    EXPECT_TRUE(media->IsDeleted());

    const std::size_t steps = Undos().size();
    EXPECT_TRUE(source->SetMediaSource(CStdStr<wchar_t>(), 2, false));
    EXPECT_EQ(source->GetMediaSourceCount(), 3u);
    ASSERT_EQ(Undos().size(), steps + 1);
    EXPECT_EQ(Undos().front(), "Set Source File");
}

TEST_F(PluginHost, ThePluginNameIsTheOneTheObjectHolds)
{
    CSmartPtr<TestPluginObject> echo = MakePlugin(L"Echo");
    echo->SetPluginName(L"Renamed");
    EXPECT_EQ(PluginObjectModelQueries::GetPluginName(echo.Get()), L"Renamed");
    EXPECT_TRUE(PluginObjectModelQueries::GetPluginName(Create(ZObjectType_Sound).Get()).empty());
    EXPECT_TRUE(PluginObjectModelQueries::GetPluginName(nullptr).empty());
}

TEST_F(PluginHost, InnerObjectsAppendedPastTheEndTellThePluginTheirIndexAlsoWhenUndone)
{
    CSmartPtr<TestPluginObject> echo = MakePlugin(L"Echo");
    CSmartPtr<pltest::CountingInnerObject> band = Make<pltest::CountingInnerObject>(L"Band");
    Calls().clear();
    EXPECT_TRUE(echo->InsertObjectAt(ROString("Bands"), 5, band.Get()));
    EXPECT_EQ(Calls(), std::vector<std::string>{"InnerObject 0 0"});
    EXPECT_EQ(Undos().front(), "Add Object");
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Calls().back(), "InnerObject 0 1");
    EXPECT_EQ(echo->CountObjects(ROString("Bands")), 0u);

    // Only a live inner object is taken.
    CSmartPtr<TestPluginObject> other = MakePlugin(L"Other");
    EXPECT_FALSE(echo->InsertObjectAt(ROString("Bands"), 0, other.Get()));
    band->Delete();
    EXPECT_FALSE(echo->InsertObjectAt(ROString("Bands"), 0, band.Get()));
    EXPECT_EQ(echo->CountObjects(ROString("Bands")), 0u);
}

TEST_F(PluginHost, CopyingCopiesEachInnerObjectOnce)
{
    CSmartPtr<TestPluginObject> source = MakePlugin(L"Source");
    CSmartPtr<TestPluginObject> target = MakePlugin(L"Target");
    for (const wchar_t* pszName : {L"Low", L"High"})
        source->InsertObjectAt(ROString("Bands"), 0xFFFFFFFFu, Make<pltest::CountingInnerObject>(pszName).Get());
    pltest::CountingInnerObject::s_copies = 0;
    ASSERT_TRUE(source->CopyTo(target.Get(), false));
    EXPECT_EQ(pltest::CountingInnerObject::s_copies, 2);
}

TEST_F(PluginHost, AContainerPluginOfTheLoaderHearsOfChangesThroughItsTables)
{
    pltest::TestPluginRegistry modules;
    modules.m_bRealLibraries = true;
    modules.CopyModule("TestContainerPlugin.so");
    modules.Write("Plugins/TestContainerPlugin.xml",
                  R"(<PluginModule><SinkPlugin Name="Test" CompanyID="64" PluginID="7"/></PluginModule>)");
    modules.Start();
    // Described as an audio device, which needs no sound-engine registration. The module has a
    // user interface: its instances are made where one is served.
    ktest::TestService gui;
    m_env.m_services.Serve(ServiceId::GuiHost, &gui);
    // The module's class is the one declared above: Echo's declarations answer for it.
    m_pClasses->Declare(kEcho, R"(<Property Name="Echo" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");

    CSmartPtr<TestPluginObject> test = MakePlugin(L"Test");
    ASSERT_NE(test->GetPluginBridge(), nullptr) << (modules.m_log.empty() ? "" : modules.m_log.front());
    ASSERT_TRUE(test->SetValue(Gain, za::Variant(-12.0)));
    za::Variant echo;
    ASSERT_TRUE(test->GetValue(PropertyDescriptor(GUID{}, ROString("Echo")), echo));
    EXPECT_EQ(echo, za::Variant(-12.0)) << "the plug-in read the value and wrote its echo";
    // The plug-in names the property; what it did belongs to the step.
    EXPECT_EQ(Undos(), std::vector<std::string>{"Change Gain (dB) \u2713"});

    // The instance goes while its module is loaded.
    m_pUndo->Clear();
    m_pRepository->UnregisterObject(test.Get(), nullptr);
    test = nullptr;
    m_env.m_services.Serve(ServiceId::GuiHost, nullptr);
}

TEST_F(PluginHost, PrivateDataChangesAreAnnouncedUnlessLoading)
{
    CSmartPtr<TestPluginObject> echo = MakePlugin(L"Echo");
    echo->PushStateFlags(IPropertySet::State_Loading);
    echo->OnPrivateDataChanged(7, true);
    echo->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(m_plugin.empty());

    echo->OnPrivateDataChanged(7, true);
    EXPECT_EQ(m_plugin, std::vector<std::string>{"PluginDataChanged Echo 7 bridge"});
    EXPECT_EQ(m_media.m_invalidated, std::vector<std::string>{"Echo"});
    EXPECT_TRUE(echo->CanRecordUndo());
    echo->PushStateFlags(IPropertySet::State_UndoOff);
    EXPECT_FALSE(echo->CanRecordUndo());
    echo->PopStateFlags(IPropertySet::State_UndoOff);
}
