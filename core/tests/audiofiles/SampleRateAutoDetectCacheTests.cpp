// The sample-rate cache: keys, detection of the rates from the spectrum, the cache file, the
// clean-up pass that drops the entries of files that are gone, and the project's events.
#include <gtest/gtest.h>

#include <chrono>

#include "audiofiles/AudioFilesTestSupport.h"
#include "base/tests/analysis/AnalysisTestFiles.h"
#include "core/audiofiles/SampleRateAutoDetectCache.h"
#include "core/services/ServiceIds.h"
#include "core/services/constants/PropNames.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
using namespace aftest;
using RateCache = SampleRateAutoDetectCache;

class SampleRateCacheTest : public AudioFilesFixture
{
protected:
    SampleRateCacheTest()
    {
        m_classes.Declare(kProjectClass, R"(<Property Name="AutoDetectThresholdLow" Type="Real64"><DefaultValue>-60</DefaultValue></Property>)");
        m_classes.Declare(kProjectClass, R"(<Property Name="AutoDetectThresholdMedium" Type="Real64"><DefaultValue>-40</DefaultValue></Property>)");
        m_classes.Declare(kProjectClass, R"(<Property Name="AutoDetectThresholdHigh" Type="Real64"><DefaultValue>-20</DefaultValue></Property>)");
        m_classes.Declare(kProjectClass, R"(<Property Name="AutoDetectFFTWindowSize" Type="int16"><DefaultValue>1024</DefaultValue></Property>)");
        m_env.m_services.Serve(ServiceId::SoundBankManager, &m_banks);
    }
    ~SampleRateCacheTest() override { m_env.m_services.Serve(ServiceId::SoundBankManager, nullptr); }

    // A sine wave at 48 kHz below the originals folder; its path in the system's form.
    CStdStr<wchar_t> Sine(const std::string& in_relative, double in_dFrequency, std::uint32_t in_uFrames = 8 * 1024)
    {
        const std::string path = m_temp.Sub("Originals/" + in_relative);
        fs::create_directories(fs::path(path).parent_path());
        EXPECT_TRUE(analysistest::WriteFloatWav(path, 48000, 1,
                                                analysistest::SineFrom(in_uFrames, 0, in_dFrequency, 48000, 0.5)));
        return Wide(path);
    }
    std::int32_t Rate(RateCache& io_cache, const CStdStr<wchar_t>& in_path, RateCache::SampleRate in_eSelector)
    {
        std::int32_t rate = -1;
        EXPECT_TRUE(io_cache.GetDetectedSampleRate(in_path, in_eSelector, rate, nullptr)) << Utf8(in_path);
        return rate;
    }
    std::string CacheFile() const { return m_temp.Sub("Originals/AutoDetectedSampleRates.cache"); }
    void Send(const ROString& in_event)
    {
        NotifyData data(in_event);
        m_pNotify->Notify(NotifyHelper::rosProject, &data);
    }

    BankSettingsService m_banks;
};

std::string Record(std::uint64_t in_key, std::int32_t in_rate, std::int64_t in_time, std::uint64_t in_size)
{
    std::string bytes;
    auto put = [&bytes](std::uint64_t in_value, int in_count) {
        for (int i = 0; i < in_count; ++i)
            bytes.push_back(static_cast<char>(in_value >> (8 * i)));
    };
    put(in_key, 8);
    put(static_cast<std::uint32_t>(in_rate), 4);
    put(static_cast<std::uint32_t>(in_rate), 4);
    put(static_cast<std::uint32_t>(in_rate), 4);
    put(0, 4);
    put(static_cast<std::uint64_t>(in_time), 8);
    put(in_size, 8);
    return bytes;
}

const std::string k_version5("\x05\0\0\0", 4);

TEST(SampleRateCacheKeys, KeysAndRates)
{
    EXPECT_EQ(RateCache::GetCacheKey(L"z:\\home\\u\\p\\originals\\sfx\\a.wav"), 0x75959F50392B04FFull);
    // ASCII letters are folded, other letters are not.
    EXPECT_EQ(RateCache::GetCacheKey(L"Z:\\HOME\\u\\P\\Originals\\SFX\\A.WAV"), 0x75959F50392B04FFull);
    EXPECT_NE(RateCache::GetCacheKey(L"z:\\\u00C9.wav"), RateCache::GetCacheKey(L"z:\\\u00E9.wav"));
    EXPECT_EQ(RateCache::GetCacheKey(L""), 0xCBF29CE484222325ull);

    EXPECT_EQ(RateCache::RateForFrequency(9000.0f), 20000);
    EXPECT_EQ(RateCache::RateForFrequency(9000.5f), 20000);
    EXPECT_EQ(RateCache::RateForFrequency(0.0f), 0);
}

TEST_F(SampleRateCacheTest, RatesAreMeasuredOncePerFileVersion)
{
    RateCache cache;
    const CStdStr<wchar_t> path = Sine("SFX/a.wav", 6000.0);
    // 6000 Hz lies in bin 128 of 1024 at 48 kHz, so the rates are about 2 x 10/9 x 6000.
    const std::int32_t high = Rate(cache, path, RateCache::SampleRate_High);
    EXPECT_GE(high, 13300);
    EXPECT_LE(high, 13600);
    EXPECT_GE(Rate(cache, path, RateCache::SampleRate_Low), high);
    std::int32_t untouched = -7;
    EXPECT_FALSE(cache.GetDetectedSampleRate(path, static_cast<RateCache::SampleRate>(4), untouched, nullptr));
    EXPECT_EQ(untouched, -7);
    EXPECT_EQ(cache.GetEntryCount(), 1u);
    EXPECT_TRUE(cache.IsDirty());

    // Another ASCII case names the same entry, even once the file changed underneath.
    CStdStr<wchar_t> upper = path;
    for (wchar_t& unit : upper)
        unit = unit >= L'a' && unit <= L'z' ? static_cast<wchar_t>(unit - L'a' + L'A') : unit;
    EXPECT_EQ(Rate(cache, upper, RateCache::SampleRate_High), high);
    EXPECT_EQ(cache.GetEntryCount(), 1u);

    // The same size with a new time is measured again, as is a new size.
    Sine("SFX/a.wav", 12000.0);
    fs::last_write_time(m_temp.Sub("Originals/SFX/a.wav"),
                        fs::last_write_time(m_temp.Sub("Originals/SFX/a.wav")) + std::chrono::seconds(10));
    const std::int32_t touched = Rate(cache, path, RateCache::SampleRate_High);
    EXPECT_GE(touched, 26600);
    EXPECT_LE(touched, 27100);
    Sine("SFX/a.wav", 6000.0, 16 * 1024);
    fs::last_write_time(m_temp.Sub("Originals/SFX/a.wav"),
                        fs::last_write_time(m_temp.Sub("Originals/SFX/a.wav")) + std::chrono::seconds(10));
    EXPECT_EQ(Rate(cache, path, RateCache::SampleRate_High), high);
    EXPECT_EQ(cache.GetEntryCount(), 1u);

    // A file that is no audio gets no entry, and is tried again.
    const CStdStr<wchar_t> text = WriteFile("Originals/SFX/b.wav", "not audio");
    std::int32_t rate = -7;
    EXPECT_FALSE(cache.GetDetectedSampleRate(text, RateCache::SampleRate_Low, rate, nullptr));
    EXPECT_EQ(rate, -7);
    EXPECT_EQ(cache.GetEntryCount(), 1u);
}

TEST_F(SampleRateCacheTest, TheCacheFileHoldsTheVersionAndOneRecordPerEntry)
{
    RateCache cache;
    const CStdStr<wchar_t> path = Sine("SFX/a.wav", 6000.0);
    const std::int32_t low = Rate(cache, path, RateCache::SampleRate_Low);
    ASSERT_TRUE(cache.Save());
    EXPECT_FALSE(cache.IsDirty());
    const za::Path file(path);
    const std::string expected = k_version5 + Record(RateCache::GetCacheKey(path), 0, file.GetLastWriteTime(), file.GetFileSize());
    const std::string bytes = ReadFile("Originals/AutoDetectedSampleRates.cache");
    ASSERT_EQ(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 12), expected.substr(0, 12));
    EXPECT_EQ(bytes.substr(24), expected.substr(24)) << "the reserved field is written as 0";
    std::int32_t stored = 0;
    std::memcpy(&stored, bytes.data() + 12, 4);
    EXPECT_EQ(stored, low);

    // Read back: the entry answers without a new measure, and an entry cut short is left out.
    WriteFile("Originals/AutoDetectedSampleRates.cache",
              bytes + Record(RateCache::GetCacheKey(L"Z:\\x.wav"), 1, 2, 3).substr(0, 30));
    RateCache loaded;
    loaded.Load();
    loaded.StopCleanupThread();
    EXPECT_EQ(loaded.GetEntryCount(), 1u);
    EXPECT_EQ(Rate(loaded, path, RateCache::SampleRate_Low), low);
    EXPECT_FALSE(loaded.IsDirty());

    // Another version adds nothing.
    WriteFile("Originals/AutoDetectedSampleRates.cache", std::string("\x04\0\0\0", 4) + bytes.substr(4));
    loaded.Load();
    loaded.StopCleanupThread();
    EXPECT_EQ(loaded.GetEntryCount(), 0u);

    // With no entries left, saving deletes the file.
    loaded.ClearFileInfo(path);
    ASSERT_TRUE(loaded.Save());
    EXPECT_FALSE(fs::exists(CacheFile()));
}

TEST_F(SampleRateCacheTest, AFailedWriteIsReportedAndKeepsTheCacheDirty)
{
    RateCache cache;
    Rate(cache, Sine("SFX/a.wav", 6000.0), RateCache::SampleRate_Low);
    // A folder in the file's place cannot be replaced.
    fs::create_directories(CacheFile() + "/inside");
    EXPECT_FALSE(cache.Save());
    EXPECT_TRUE(cache.IsDirty());
    EXPECT_TRUE(fs::is_directory(CacheFile()));
}

TEST_F(SampleRateCacheTest, TheCleanUpDropsFilesThatAreGoneAndUnlisted)
{
    const CStdStr<wchar_t> kept = Sine("SFX/a.wav", 6000.0);
    WriteFile("Media/listed.wav", "RIFF");
    const CStdStr<wchar_t> list = WriteFile(
        "List.xml", R"(<ExternalSourcesList SchemaVersion="1" Root="Media"><Source Path="listed.wav"/><Source Path="gone.wav"/></ExternalSourcesList>)");
    SoundBankSettings::PathMap inputs{{m_mac, list}};
    m_banks.m_settings.CacheStrings({m_pc, m_mac}, true, nullptr, nullptr, nullptr, nullptr, &inputs, nullptr);
    const CStdStr<wchar_t> media = Wide(m_temp.Sub("Media"));
    WriteFile("Originals/AutoDetectedSampleRates.cache",
              k_version5 + Record(RateCache::GetCacheKey(kept), 1, 0, 0) +
                  Record(RateCache::GetCacheKey(Originals() + L"SFX\\gone.wav"), 2, 0, 0) +
                  Record(RateCache::GetCacheKey(media + L"\\listed.wav"), 3, 0, 0) +
                  Record(RateCache::GetCacheKey(media + L"\\gone.wav"), 4, 0, 0));

    RateCache& cache = m_pSut->GetSampleRateCache();
    Send(NotifyHelper::rosLoaded);
    cache.WaitForCleanup();
    EXPECT_EQ(cache.GetEntryCount(), 3u) << "only the entry of a gone original that no list names is dropped";
    EXPECT_TRUE(cache.IsDirty());

    Send(NotifyHelper::rosPre_Save);
    EXPECT_FALSE(cache.IsDirty());
    EXPECT_EQ(ReadFile("Originals/AutoDetectedSampleRates.cache").size(), 4u + 3u * 40u);

    // Closing stops, saves and forgets.
    cache.ClearFileInfo(kept);
    Send(NotifyHelper::rosPre_Close);
    EXPECT_EQ(cache.GetEntryCount(), 0u);
    EXPECT_EQ(ReadFile("Originals/AutoDetectedSampleRates.cache").size(), 4u + 2u * 40u);
}

TEST_F(SampleRateCacheTest, ClosingWhileThePassRunsJoinsIt)
{
    for (int i = 0; i < 50; ++i)
        WriteFile("Originals/SFX/f" + std::to_string(i) + ".wav", "RIFF");
    WriteFile("Originals/AutoDetectedSampleRates.cache",
              k_version5 + Record(RateCache::GetCacheKey(Originals() + L"SFX\\gone.wav"), 2, 0, 0));
    RateCache& cache = m_pSut->GetSampleRateCache();
    Send(NotifyHelper::rosLoaded);
    Send(NotifyHelper::rosPre_Close);
    EXPECT_EQ(cache.GetEntryCount(), 0u);
    // Whether or not the pass came to the end, the close saw it finished.
    Send(NotifyHelper::rosLoaded);
    cache.WaitForCleanup();
    Send(NotifyHelper::rosPre_Close);
}
} // namespace
