// The originals analyzer: switched by its preference and the project's loading and closing,
// its walk over the originals and its watcher's reports, and stopping and resuming its worker.
#include <chrono>
#include <thread>

#include "AudioFilesTestSupport.h"
#include "common/UserPrefsTestDoubles.h"
#include "core/audiofiles/OriginalsAnalyzer.h"
#include "core/audiofiles/OriginalsAnalyzerTasks.h"
#include "platform/soundengine/tests/common/WavTestFiles.h"

namespace
{
using aftest::Wide;

class OriginalsAnalyzerTest : public aftest::AudioFilesFixture
{
protected:
    OriginalsAnalyzerTest()
    {
        m_env.m_services.Serve(ServiceId::PersistService, &m_prefsDocument);
        UserPreferences::Environment env;
        env.filePath = Wide(m_temp.Sub("Zorrin.zsettings"));
        env.pause = [](std::uint32_t) {};
        env.now = [] { return std::int64_t{1700000000}; };
        m_pPrefs = UserPreferences::Create(env);
        m_pPrefs->Init();
        fs::create_directories(m_temp.Sub("Originals/SFX"));
        m_pSutAnalyzer = new OriginalsAnalyzer();
        m_pSutAnalyzer->Init();
        m_pNotify->Register(rosOriginalsWatcher, NotifyHandler(this, &OriginalsAnalyzerTest::OnFilesChanged));
    }
    ~OriginalsAnalyzerTest() override
    {
        m_pNotify->Unregister(rosOriginalsWatcher, NotifyHandler(this, &OriginalsAnalyzerTest::OnFilesChanged));
        m_pSutAnalyzer->Term();
        m_pSutAnalyzer->Destroy();
        m_pPrefs->Destroy();
    }

    void Project(const ROString& in_event)
    {
        NotifyData data(in_event);
        m_pNotify->Notify(NotifyHelper::rosProject, &data);
    }
    // A short WAV file below the originals folder; its native path.
    std::string Original(const std::string& in_relative)
    {
        const std::string native = m_temp.Sub("Originals/" + in_relative);
        fs::create_directories(fs::path(native).parent_path());
        EXPECT_TRUE(wavtest::WritePcm16(native, 48000, 1, wavtest::Noise(500, 1)));
        return native;
    }
    static bool Analysed(const std::string& in_native) { return fs::exists(in_native + ".dvd"); }
    // The worker runs its tasks in order: waits (bounded, on the condition) until the file's data
    // appears.
    static bool WaitForAnalysis(const std::string& in_native)
    {
        for (int i = 0; i < 3000 && !Analysed(in_native); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Analysed(in_native);
    }

    void OnFilesChanged(CNotifyItemBase* in_pItem)
    {
        const auto* pRecord = dynamic_cast<const OriginalFilesChangedNotifyParam*>(in_pItem->GetPayload());
        ASSERT_NE(pRecord, nullptr);
        for (const auto& file : pRecord->m_files)
        {
            std::uint32_t uLanguage = 0;
            CStdStr<wchar_t> rest;
            AudioFilesFinder::ParsePath(Originals() + L"SFX\\" + file.m_fileName, uLanguage, rest);
            EXPECT_EQ(file.m_languageId, uLanguage);
            m_reported.push_back(Utf8(file.m_fileName));
        }
    }

    uptest::TestPrefsDocument m_prefsDocument;
    UserPreferences* m_pPrefs = nullptr;
    OriginalsAnalyzer* m_pSutAnalyzer = nullptr;
    std::vector<std::string> m_reported;
};

TEST_F(OriginalsAnalyzerTest, PreferenceOffKeepsItIdleUntilTurnedOn)
{
    const std::string wav = Original("SFX/a.wav");
    OriginalsAnalyzerPreferences::SetIsBackgroundProcssing(false);
    Project(NotifyHelper::rosLoaded);
    EXPECT_FALSE(m_pSutAnalyzer->IsStarted());
    EXPECT_FALSE(m_pSutAnalyzer->IsWatching());

    OriginalsAnalyzerPreferences::SetIsBackgroundProcssing(true);
    EXPECT_TRUE(OriginalsAnalyzerPreferences::GetIsBackgroundProcssing());
    EXPECT_TRUE(m_pSutAnalyzer->IsStarted());
    EXPECT_TRUE(m_pSutAnalyzer->IsWatching());
    EXPECT_TRUE(WaitForAnalysis(wav));

    OriginalsAnalyzerPreferences::SetIsBackgroundProcssing(false);
    EXPECT_FALSE(m_pSutAnalyzer->IsStarted());
    EXPECT_FALSE(m_pSutAnalyzer->IsWatching());
}

TEST_F(OriginalsAnalyzerTest, WalkQueuesWavAndAmbOfAnyCaseWithoutCurrentData)
{
    const std::string upper = Original("SFX/b.WAV");
    const std::string midi = m_temp.Sub("Originals/SFX/c.mid");
    std::ofstream(midi) << "MThd";
    const std::string other = Original("Plugins/Other/d.wav");
    const std::string voice = Original("Voices/English(US)/sub/e.amb");
    const std::string last = Original("SFX/z.wav");
    ASSERT_TRUE(OriginalNeedsAnalysis(Wide(upper)));

    Project(NotifyHelper::rosLoaded);
    ASSERT_TRUE(m_pSutAnalyzer->IsStarted());
    // SFX is walked in name order before Voices: once the voice is done, the rest is.
    EXPECT_TRUE(WaitForAnalysis(voice));
    EXPECT_TRUE(Analysed(upper));
    EXPECT_TRUE(Analysed(last));
    EXPECT_FALSE(fs::exists(midi + ".dvd"));
    EXPECT_FALSE(Analysed(other)); // no plug-in of the analysed class is registered
    EXPECT_FALSE(OriginalNeedsAnalysis(Wide(upper)));

    Project(NotifyHelper::rosPre_Close);
    EXPECT_FALSE(m_pSutAnalyzer->IsStarted());
    EXPECT_FALSE(m_pSutAnalyzer->IsWatching());
}

TEST_F(OriginalsAnalyzerTest, WatcherReportsOriginalsOutsideOtherPluginsFolders)
{
    // The file exists before the project loads, so the running folder watcher has no change of
    // its own to report beside the ones this test hands in.
    const std::string wav = Original("SFX/w.wav");
    Project(NotifyHelper::rosLoaded);
    DirectoryWatcher::ChangeSet changes{
        Originals() + L"SFX\\m.mid",        Originals() + L"SFX\\notes.txt",
        Originals() + L"Plugins\\Other\\p.wav", Originals() + L"SFX\\w.wav",
    };
    m_pSutAnalyzer->OnOriginalFilesChanged(&changes);
    m_pNotify->ProcessPending();
    EXPECT_EQ(m_reported, (std::vector<std::string>{"m.mid", "w.wav"}));
    EXPECT_TRUE(WaitForAnalysis(wav));
    // Anything the watcher itself saw while the analysis wrote its data is delivered before the
    // part that must post nothing.
    m_pNotify->ProcessPending();

    // Nothing that counts: nothing is posted.
    m_reported.clear();
    DirectoryWatcher::ChangeSet ignored{Originals() + L"Plugins\\Other\\q.wav", Originals() + L"SFX\\x.txt"};
    m_pSutAnalyzer->OnOriginalFilesChanged(&ignored);
    m_pNotify->ProcessPending();
    EXPECT_TRUE(m_reported.empty());
}

TEST_F(OriginalsAnalyzerTest, ResumeAfterSuspendRunsWhatWasQueued)
{
    Project(NotifyHelper::rosLoaded);
    m_pSutAnalyzer->Suspend();
    EXPECT_TRUE(m_pSutAnalyzer->IsStarted()); // only the worker stopped
    const std::string wav = Original("SFX/late.wav");
    DirectoryWatcher::ChangeSet changes{Wide(wav)};
    m_pSutAnalyzer->OnOriginalFilesChanged(&changes);
    m_pSutAnalyzer->Resume();
    EXPECT_TRUE(WaitForAnalysis(wav));
}

TEST_F(OriginalsAnalyzerTest, ClosingStopsTheWalkOfALargeFolderAndLeavesNothingRunning)
{
    for (int i = 0; i < 3000; ++i)
        std::ofstream(m_temp.Sub("Originals/SFX/f" + std::to_string(i) + ".txt")) << "x";
    Original("SFX/zz.wav");
    Project(NotifyHelper::rosLoaded);
    Project(NotifyHelper::rosPre_Close);
    EXPECT_FALSE(m_pSutAnalyzer->IsStarted());
    // A new load starts again (waiting for a worker still finishing its task), and the
    // analyzer's end right after joins the worker before its state goes.
    Project(NotifyHelper::rosLoaded);
    EXPECT_TRUE(m_pSutAnalyzer->IsStarted());
}
} // namespace
