// The source elements (language, source file and media-id list of the audio, MIDI and external
// sources), the sound's active sources and exclusions, and the sound bank's lists.
#include <gtest/gtest.h>

#include <string>

#include "common/MediaIdTestDoubles.h"
#include "common/ObjectHandlerTestSupport.h"
#include "core/audiofiles/AudioFileLanguages.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objects/media/IAudioSource.h"
#include "core/objects/media/IMidiSource.h"
#include "core/objects/media/IZSound.h"
#include "core/objects/project/IZSoundBank.h"
#include "core/project/IZProject.h"
#include "persist/handlers/AudioFileSourcePersistHandler.h"
#include "persist/handlers/ExternalSourcePersistHandler.h"
#include "persist/handlers/MidiFileSourcePersistHandler.h"
#include "persist/handlers/PluginMediaSourcePersistHandler.h"
#include "persist/handlers/SoundBankPersistHandler.h"
#include "persist/handlers/SoundPersistHandler.h"
#include "persist/handlers/SourcePluginPersistHandler.h"
#include "persist/handlers/StateInfoPersistHandler.h"

namespace
{
const char* const kSourceId = "{0000A000-0000-0000-0000-000000000000}";

// The source, sound and sound-bank classes and their handlers, the languages "SFX", "English" (3)
// and "French" (4), and the media-id manager.
class SourceHandlersTest : public otest::ObjectHandlersTest
{
protected:
    SourceHandlersTest()
    {
        UseClasses({L"AudioFileSource", L"MidiFileSource", L"ExternalSource", L"Sound", L"SoundBank", L"SourcePlugin",
                    L"PluginMediaSource"});
        m_scope.Add(new AudioFileSourcePersistHandler());
        m_scope.Add(new MidiFileSourcePersistHandler());
        m_scope.Add(new ExternalSourcePersistHandler());
        m_scope.Add(new SoundPersistHandler());
        m_scope.Add(new SoundBankPersistHandler());
        m_scope.Add(new StateInfoPersistHandler());
        m_scope.Add(new SourcePluginPersistHandler());
        m_scope.Add(new PluginMediaSourcePersistHandler());
        AddLanguage(L"SFX", AudioFileLanguages::k_uSfxId);
        AddLanguage(L"English", 3);
        AddLanguage(L"French", 4);
    }
    void AddLanguage(const wchar_t* in_szName, std::uint32_t in_id)
    {
        CSmartPtr<IZObject> language;
        language.Attach(ZObjectFactory::CreateObject(ZObjectType_Language, 0));
        language->SetName(in_szName);
        language->SetShortId(in_id);
        m_project.GetProject()->AddLanguage(language.Get());
    }
    CSmartPtr<IAudioSource> AudioSource(const wchar_t* in_szFile, const GUID& in_guid = GUID{0xA000})
    {
        auto source = otest::NewObject<IAudioSource>(ZObjectType_AudioFileSource, in_guid);
        source->SetName(L"Src");
        EXPECT_TRUE(source->SetSourceFile(in_szFile, false));
        return source;
    }
    static IManagedFile& FileOf(IPersistable* in_pObject) { return *dynamic_cast<IManagedFile*>(in_pObject); }
    // "common C" then "<platform> <id>" for each platform of its own, in project order.
    std::string Ids(IPersistable* in_pObject)
    {
        const MediaIdManager::MediaIds& ids = MediaIdManager::GetMediaIds(FileOf(in_pObject).GetFileUsage());
        std::string text = "common " + std::to_string(ids.GetDefault());
        for (const auto& [name, platform] : {std::pair("Windows", m_windows), std::pair("Left", m_left),
                                             std::pair("Right", m_right)})
            if (ids.GetPlatformIds().count(platform))
                text += std::string(" ") + name + " " + std::to_string(ids.GetPlatformIds().at(platform));
        return text;
    }
    void KeepMediaIdsInOneFile()
    {
        // The project's class declarations are not loaded here: the value is stored as given.
        IZProject& project = *m_project.GetProject();
        project.PushStateFlags(IPropertySet::State_CreateOnDemand);
        project.EnableMediaIDsInSingleFile();
        project.PopStateFlags(IPropertySet::State_CreateOnDemand);
        ASSERT_TRUE(m_project.GetProject()->GetMediaIDsInSingleFile());
    }
    static std::string AudioXml(const std::string& in_content)
    {
        return std::string("<AudioFileSource Name=\"Src\" ID=\"") + kSourceId + "\">" + in_content +
               "</AudioFileSource>";
    }

    idtest::MediaIdManagerDouble m_ids;
};
} // namespace

TEST_F(SourceHandlersTest, MediaIdListHoldsTheCommonIdThenThePlatformsOfTheirOwn)
{
    auto source = AudioSource(L"Sub\\Hit.wav");
    ASSERT_TRUE(FileOf(source.Get()).SetMediaId(GUID{}, 10));
    ASSERT_TRUE(FileOf(source.Get()).SetMediaId(m_right, 20));
    const std::string saved = ExpectStable("AudioFileSource", source.Get());
    EXPECT_NE(std::string::npos, saved.find("<Language>SFX</Language>\n\t<AudioFile>Sub\\Hit.wav</AudioFile>\n"
                                            "\t<MediaIDList>\n\t\t<MediaID ID=\"10\"/>\n"
                                            "\t\t<MediaID Platform=\"Right\" ID=\"20\"/>\n\t</MediaIDList>"))
        << saved;
    const CSmartPtr<IPersistable> loaded = Load("AudioFileSource", saved);
    EXPECT_EQ("common 10 Right 20", Ids(loaded.Get()));
    dynamic_cast<IZObject*>(loaded.Get())->Delete();
}

TEST_F(SourceHandlersTest, MediaIdListIsLeftOutWithoutIdsAndWithOnlyPlatformIdsHasNoCommonEntry)
{
    auto source = AudioSource(L"Hit.wav");
    EXPECT_EQ(std::string::npos, Save("AudioFileSource", source.Get()).find("MediaID")) << "all ids 0";
    ASSERT_TRUE(FileOf(source.Get()).SetMediaId(m_left, 7));
    const std::string saved = Save("AudioFileSource", source.Get());
    EXPECT_NE(std::string::npos,
              saved.find("<MediaIDList>\n\t\t<MediaID Platform=\"Left\" ID=\"7\"/>\n\t</MediaIDList>"))
        << saved;
}

TEST_F(SourceHandlersTest, MediaIdListIsNeitherWrittenNorReadWhileIdsAreKeptInTheirOwnDocument)
{
    auto source = AudioSource(L"Hit.wav");
    ASSERT_TRUE(FileOf(source.Get()).SetMediaId(GUID{}, 10));
    KeepMediaIdsInOneFile();
    EXPECT_EQ(std::string::npos, Save("AudioFileSource", source.Get()).find("MediaID"));
    source->Delete();

    const CSmartPtr<IPersistable> loaded = Load(
        "AudioFileSource",
        AudioXml("<AudioFile>Other.wav</AudioFile><MediaIDList><MediaID ID=\"5\"/></MediaIDList><Comment>n</Comment>"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ("common 0", Ids(loaded.Get()));
    EXPECT_EQ(CStdStr<wchar_t>(L"n"), dynamic_cast<IZObject*>(loaded.Get())->GetNotes()) << "read on after the list";
    dynamic_cast<IZObject*>(loaded.Get())->Delete();
}

TEST_F(SourceHandlersTest, MediaIdPlatformTextsAndNumbers)
{
    const struct
    {
        const char* entries;
        const char* ids;
        const char* unknown;
        int baseUsed;
    } cases[] = {
        {"<MediaID ID=\"12abc\"/>", "common 12", "", 0},
        {"<MediaID Platform=\"Linked\" ID=\"5\"/>", "common 5", "", 0},
        {"<MediaID Platform=\"\" ID=\"5\"/>", "common 5", "", 0},
        {"<MediaID Platform=\"Left\" ID=\"5\"/>", "common 0 Left 5", "", 0},
        {"<MediaID Platform=\"PS5\" ID=\"6\"/>", "common 0 Left 6 Right 6", "", 2},
        {"<MediaID Platform=\"NotApplicable\" ID=\"5\"/>", "common 0", "NotApplicable", 0},
        {"<MediaID Platform=\"Nowhere\" ID=\"5\"/><MediaID ID=\"x9\"/>", "common 0", "Nowhere", 0},
        {"<MediaID ID=\"4\"/><MediaID Platform=\"Windows\" ID=\"8\"/>", "common 4 Windows 8", "", 0},
    };
    for (const auto& c : cases)
    {
        m_log.m_unknown.clear();
        m_log.m_baseUsed.clear();
        const CSmartPtr<IPersistable> loaded = Load(
            "AudioFileSource", AudioXml(std::string("<AudioFile>Hit.wav</AudioFile><MediaIDList>") + c.entries +
                                        "</MediaIDList>"));
        ASSERT_TRUE(loaded) << c.entries;
        EXPECT_EQ(c.ids, Ids(loaded.Get())) << c.entries;
        EXPECT_EQ(c.unknown, m_log.m_unknown.empty() ? std::string() : m_log.m_unknown.front()) << c.entries;
        EXPECT_LE(m_log.m_unknown.size(), 1u) << c.entries;
        EXPECT_EQ(static_cast<std::size_t>(c.baseUsed), m_log.m_baseUsed.size()) << c.entries;
        dynamic_cast<IZObject*>(loaded.Get())->Delete();
    }
}

TEST_F(SourceHandlersTest, EmptyLanguageAndFileTextsLoadAsNoValueAndAreNotWritten)
{
    for (const char* content : {"<Language/><AudioFile/>", "<Language></Language><AudioFile></AudioFile>"})
    {
        const CSmartPtr<IPersistable> loaded = Load("AudioFileSource", AudioXml(content));
        ASSERT_TRUE(loaded) << content;
        auto* pSource = dynamic_cast<IAudioSource*>(loaded.Get());
        EXPECT_EQ(AudioFileLanguages::k_uSfxId, pSource->GetLanguageID()) << "the default language stays";
        EXPECT_TRUE(pSource->GetSourceFilePath().empty());
        const std::string saved = Save("AudioFileSource", loaded.Get());
        EXPECT_EQ(std::string::npos, saved.find("<AudioFile>")) << saved;
        pSource->Delete();
    }
    const CSmartPtr<IPersistable> midi = Load(
        "MidiFileSource", "<MidiFileSource Name=\"M\" ID=\"{0000A001-0000-0000-0000-000000000000}\"><MidiFile/>"
                          "</MidiFileSource>");
    ASSERT_TRUE(midi);
    EXPECT_EQ(std::string::npos, Save("MidiFileSource", midi.Get()).find("<MidiFile>")) << "no file, no element";
    dynamic_cast<IZObject*>(midi.Get())->Delete();
}

TEST_F(SourceHandlersTest, FilePathsLeavingTheOriginalsFolderAreKeptAsTextButNameNoFile)
{
    const struct
    {
        const char* handler;
        const char* element;
        const char* path;
    } cases[] = {
        {"AudioFileSource", "AudioFile", "..\\..\\secret.wav"},
        {"AudioFileSource", "AudioFile", "C:\\Windows\\a.wav"},
        {"MidiFileSource", "MidiFile", "\\abs\\a.mid"},
        {"MidiFileSource", "MidiFile", "Sub\\..\\..\\a.mid"},
    };
    for (const auto& c : cases)
    {
        const std::string element = std::string("<") + c.element + ">" + c.path + "</" + c.element + ">";
        const CSmartPtr<IPersistable> loaded =
            Load(c.handler, std::string("<") + c.handler + " Name=\"S\" ID=\"" + kSourceId + "\">" + element + "</" +
                                c.handler + ">");
        ASSERT_TRUE(loaded) << c.path;
        EXPECT_EQ(htest::Narrow(FileOf(loaded.Get()).GetStoredPath()), c.path);
        EXPECT_TRUE(FileOf(loaded.Get()).GetOriginalFilePath().empty()) << c.path;
        EXPECT_NE(std::string::npos, Save(c.handler, loaded.Get()).find(element)) << c.path;
        dynamic_cast<IZObject*>(loaded.Get())->Delete();
    }
}

TEST_F(SourceHandlersTest, MidiAndExternalSourcesComeBackTheSame)
{
    auto midi = otest::NewObject<IMidiSource>(ZObjectType_MidiFileSource, GUID{0xA001});
    midi->SetName(L"Beat");
    ASSERT_TRUE(midi->SetSourceFile(L"Loops\\Beat.mid", false));
    ASSERT_TRUE(midi->SetLanguage(L"English"));
    ASSERT_TRUE(FileOf(midi.Get()).SetMediaId(GUID{}, 33));
    const std::string saved = ExpectStable("MidiFileSource", midi.Get());
    EXPECT_NE(std::string::npos, saved.find("<Language>English</Language>\n\t<MidiFile>Loops\\Beat.mid</MidiFile>\n"
                                            "\t<MediaIDList>\n\t\t<MediaID ID=\"33\"/>"))
        << saved;

    auto external = otest::NewObject<IAudioSourceBase>(ZObjectType_ExternalSource, GUID{0xA002});
    external->SetName(L"Ext");
    external->SetNotes(L"from the game");
    ASSERT_TRUE(external->SetLanguage(L"English"));
    const std::string ext = ExpectStable("ExternalSource", external.Get());
    EXPECT_NE(std::string::npos, ext.find("<Comment>from the game</Comment>")) << ext;
    EXPECT_NE(std::string::npos, ext.find("<Language>English</Language>")) << ext;
}

namespace
{
const char* const kSoundId = "{0000B000-0000-0000-0000-000000000000}";

std::string SoundXml(const std::string& in_content)
{
    return std::string("<Sound Name=\"S\" ID=\"") + kSoundId + "\">" + in_content + "</Sound>";
}
} // namespace

TEST_F(SourceHandlersTest, ASoundWithoutActiveSourcesOrExclusionsWritesNeitherList)
{
    auto sound = otest::NewObject<IZSound>(ZObjectType_Sound, GUID{0xB000});
    sound->SetName(L"S");
    const std::string saved = ExpectStable("Sound", sound.Get());
    EXPECT_EQ(std::string::npos, saved.find("ActiveSourceList")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("ExclusionList")) << saved;
}

TEST_F(SourceHandlersTest, ASoundWithFileAndExternalSourcesComesBackTheSame)
{
    auto sound = otest::NewObject<IZSound>(ZObjectType_Sound, GUID{0xB000});
    sound->SetName(L"S");
    sound->SetIsVoice(true);
    auto audio = AudioSource(L"Voice\\Hello.wav", GUID{0xA000});
    ASSERT_TRUE(audio->SetLanguage(L"English"));
    ASSERT_TRUE(FileOf(audio.Get()).SetMediaId(GUID{}, 10));
    ASSERT_TRUE(FileOf(audio.Get()).SetMediaId(m_left, 20));
    auto external = otest::NewObject<IAudioSourceBase>(ZObjectType_ExternalSource, GUID{0xA002});
    external->SetName(L"Ext");
    ASSERT_TRUE(external->SetLanguage(L"French"));
    ASSERT_TRUE(sound->AddChild(audio.Get()));
    ASSERT_TRUE(sound->AddChild(external.Get()));
    ASSERT_TRUE(sound->SetActiveSource(audio.Get(), GUID{}));
    ASSERT_TRUE(sound->SetActiveSourceLinked(3, false, m_right));
    sound->SetLanguageIncluded(3, m_windows, false);
    sound->SetLanguageIncluded(4, m_windows, false);
    sound->SetLanguageIncluded(4, GUID{}, false);
    audio = nullptr;
    external = nullptr;

    const std::string saved = ExpectStable("Sound", sound.Get());
    EXPECT_NE(std::string::npos, saved.find("<ActiveSource Name=\"Hello\" ID=\"{0000A000-0000-0000-0000-000000000000}\" "
                                            "Platform=\"Linked\"/>"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("Platform=\"Right\"/>")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<Exclusion Platform=\"Linked\">\n\t\t\t<Language>French</Language>\n"
                                            "\t\t</Exclusion>"))
        << saved;
    // Two languages of one platform share its "Exclusion", in the order the sound keeps them.
    EXPECT_NE(std::string::npos, saved.find("<Exclusion Platform=\"Windows\">\n\t\t\t<Language>French</Language>\n"
                                            "\t\t\t<Language>English</Language>\n\t\t</Exclusion>"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<MediaID Platform=\"Left\" ID=\"20\"/>")) << saved;
}

TEST_F(SourceHandlersTest, ASoundWithEveryKindOfSourceComesBackTheSame)
{
    // The plug-in media source is the child of the (not installed) source plug-in.
    const CSmartPtr<IPersistable> loaded = Load(
        "Sound",
        SoundXml("<ChildrenList><AudioFileSource Name=\"Hello\" ID=\"{0000A000-0000-0000-0000-000000000000}\">"
                 "<Language>English</Language><AudioFile>Voice\\Hello.wav</AudioFile><MediaIDList><MediaID ID=\"10\"/>"
                 "</MediaIDList></AudioFileSource><ExternalSource Name=\"Ext\" "
                 "ID=\"{0000A002-0000-0000-0000-000000000000}\"><Language>French</Language></ExternalSource>"
                 "<SourcePlugin Name=\"Tone\" ID=\"{0000A003-0000-0000-0000-000000000000}\" PluginName=\"Tone\" "
                 "CompanyID=\"64\" PluginID=\"9\"><ChildrenList><PluginMediaSource Name=\"Wave\" "
                 "ID=\"{0000A004-0000-0000-0000-000000000000}\"><ParentPluginID>590850</ParentPluginID><MediaIDList>"
                 "<MediaID ID=\"30\"/><MediaID Platform=\"Left\" ID=\"31\"/></MediaIDList></PluginMediaSource>"
                 "</ChildrenList><Language>English</Language><PluginData><Osc Wave=\"sine\"/><Osc Wave=\"saw\"/>"
                 "</PluginData></SourcePlugin></ChildrenList>"));
    auto* pSound = dynamic_cast<IZSound*>(loaded.Get());
    ASSERT_NE(nullptr, pSound);
    ASSERT_EQ(3u, pSound->GetChildCount());
    const std::string saved = ExpectStable("Sound", pSound);
    for (const char* part : {"<AudioFile>Voice\\Hello.wav</AudioFile>", "<Language>French</Language>",
                             "<ParentPluginID>590850</ParentPluginID>", "<MediaID Platform=\"Left\" ID=\"31\"/>",
                             "<PluginData><Osc Wave=\"sine\"/><Osc Wave=\"saw\"/></PluginData>"})
        EXPECT_NE(std::string::npos, saved.find(part)) << part << "\n" << saved;
}

TEST_F(SourceHandlersTest, ExclusionsOfUnknownPlatformsAreSpreadOrSkippedAndReadingGoesOn)
{
    const CSmartPtr<IPersistable> loaded =
        Load("Sound", SoundXml("<ExclusionList><Exclusion Platform=\"Nowhere\"><Language>French</Language></Exclusion>"
                               "<Exclusion Platform=\"PS5\"><Language>English</Language><Language>Klingon</Language>"
                               "</Exclusion><Exclusion Platform=\"Windows\"><Language>French</Language></Exclusion>"
                               "</ExclusionList><Comment>after</Comment>"));
    auto* pSound = dynamic_cast<IZSound*>(loaded.Get());
    ASSERT_NE(nullptr, pSound);
    EXPECT_FALSE(pSound->IsLanguageIncluded(3, m_left));
    EXPECT_FALSE(pSound->IsLanguageIncluded(3, m_right));
    EXPECT_TRUE(pSound->IsLanguageIncluded(3, m_windows));
    EXPECT_FALSE(pSound->IsLanguageIncluded(4, m_windows));
    EXPECT_TRUE(pSound->IsLanguageIncluded(4, m_left)) << "the unknown platform's languages are skipped";
    IZSound::ExclusionList all;
    pSound->GetExclusionItems(all);
    EXPECT_EQ(3u, all.size()) << "Klingon names no language";
    EXPECT_EQ(std::vector<std::string>{"Nowhere"}, m_log.m_unknown);
    EXPECT_EQ(2u, m_log.m_baseUsed.size());
    EXPECT_EQ(CStdStr<wchar_t>(L"after"), pSound->GetNotes());
    pSound->Delete();
}

TEST_F(SourceHandlersTest, ActiveSourcesReadTheSharedChoiceUnderEachOfItsTexts)
{
    for (const char* platform : {"Linked", "NotApplicable", ""})
    {
        const CSmartPtr<IPersistable> loaded = Load(
            "Sound", SoundXml(std::string("<ChildrenList><ExternalSource Name=\"E\" ID=\"{0000A002-0000-0000-0000-000000000000}\">"
                                          "<Language>English</Language></ExternalSource></ChildrenList><ActiveSourceList>"
                                          "<ActiveSource Name=\"E\" ID=\"{0000A002-0000-0000-0000-000000000000}\" Platform=\"") +
                              platform + "\"/></ActiveSourceList>"));
        auto* pSound = dynamic_cast<IZSound*>(loaded.Get());
        ASSERT_NE(nullptr, pSound) << platform;
        const CSmartPtr<IZObject> active = pSound->GetActiveSource(3, m_windows);
        ASSERT_TRUE(active) << platform;
        EXPECT_EQ(GUID{0xA002}, active->GetGuid());
        EXPECT_TRUE(pSound->IsActiveSourceLinked(3, m_windows)) << platform;
        pSound->Delete();
    }
}

TEST_F(SourceHandlersTest, ASoundBankWritesItsThreeListsAlwaysAndComesBackTheSame)
{
    auto bank = otest::NewObject<IZSoundBank>(ZObjectType_SoundBank, GUID{0xC000});
    bank->SetName(L"Bank");
    const std::string empty = ExpectStable("SoundBank", bank.Get());
    EXPECT_NE(std::string::npos,
              empty.find("<ObjectInclusionList/>\n\t<ObjectExclusionList/>\n\t<GameSyncExclusionList/>"))
        << empty;

    bank->AddInclusion(GUID{0xD001}, L"Events", GUID{0xE001}, IZSoundBank::Definition);
    bank->SetInclusionFilter(GUID{0xD001}, IZSoundBank::Filter_Events | IZSoundBank::Filter_Structures);
    bank->AddInclusion(GUID{0xD002}, L"Music", GUID{}, IZSoundBank::Manual);
    bank->AddExclusion(GUID{0xD003}, L"Left out", GUID{0xE001});
    bank->AddGamesyncExclusion(GUID{0xD004}, L"Surface", GUID{}, IZSoundBank::Definition);
    const std::string saved = ExpectStable("SoundBank", bank.Get());
    EXPECT_NE(std::string::npos,
              saved.find("<ObjectRef Name=\"Events\" ID=\"{0000D001-0000-0000-0000-000000000000}\" "
                         "WorkUnitID=\"{0000E001-0000-0000-0000-000000000000}\" Filter=\"3\" Origin=\"Definition\"/>"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("Filter=\"7\" Origin=\"Manual\"/>")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<GameSyncRef Name=\"Surface\" ID=\"{0000D004-0000-0000-0000-000000000000}\" "
                                            "Origin=\"Definition\"/>"))
        << saved;
}

TEST_F(SourceHandlersTest, BankInclusionFiltersAndOriginsAsRead)
{
    const CSmartPtr<IPersistable> loaded = Load(
        "SoundBank",
        "<SoundBank Name=\"B\" ID=\"{0000C000-0000-0000-0000-000000000000}\"><ObjectInclusionList>"
        "<ObjectRef Name=\"a\" ID=\"{0000D001-0000-0000-0000-000000000000}\" Filter=\"3\" Origin=\"Definition\"/>"
        "<ObjectRef Name=\"b\" ID=\"{0000D002-0000-0000-0000-000000000000}\" Filter=\"abc\" Origin=\"Odd\"/>"
        "<ObjectRef Name=\"c\" ID=\"{0000D003-0000-0000-0000-000000000000}\" Origin=\"Manual\"/>"
        "<ObjectRef Name=\"d\" ID=\"{0000D004-0000-0000-0000-000000000000}\" Filter=\"5x\"/>"
        "</ObjectInclusionList><ObjectExclusionList/><GameSyncExclusionList/></SoundBank>");
    auto* pBank = dynamic_cast<IZSoundBank*>(loaded.Get());
    ASSERT_NE(nullptr, pBank);
    const struct
    {
        GUID object;
        std::uint32_t filter;
        IZSoundBank::InclusionOrigin origin;
    } expected[] = {{GUID{0xD001}, 3, IZSoundBank::Definition},
                    {GUID{0xD002}, 0, IZSoundBank::Definition}, // an unknown origin keeps the previous one
                    {GUID{0xD003}, 0, IZSoundBank::Manual},
                    {GUID{0xD004}, 5, IZSoundBank::Manual}};
    for (const auto& e : expected)
    {
        EXPECT_EQ(e.filter, pBank->GetInclusionFilter(e.object)) << e.object.Data1;
        EXPECT_EQ(e.origin, pBank->GetInclusionOrigin(e.object)) << e.object.Data1;
    }
    pBank->Delete();
}
