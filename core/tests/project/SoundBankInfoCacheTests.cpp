// The sound bank information cache: up-to-date answers, the byte form of
// "SoundBankInfoCache.dat", saving and reloading, and forgetting the tables when the file goes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <csignal>
#include <sys/resource.h>

#include "base/fs/NativePath.h"
#include "base/tests/common/TempDir.h"
#include "common/ProjectTestDoubles.h"
#include "core/audiofiles/AudioFileLanguages.h"
#include "core/project/ProjectManager.h"
#include "core/project/SoundBankInfoCache.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/log/LogCentral.h"
#include "core/services/log/LogCentralUserPref.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
namespace fs = std::filesystem;
using Cache = SoundBankInfoCache;
using GenerateType = SoundBankSettings::GenerateType;

constexpr std::uint32_t kBankInfoSfx = AudioFileLanguages::k_uSfxId; // 3E 5D 70 17
const GUID kInfoPlatformOne{0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
const GUID kInfoPlatformTwo{0x11223344, 0x5566, 0x8899, {1, 2, 3, 4, 5, 6, 7, 8}};
const GUID kInfoBankGuid{0xA0A1A2A3, 0xB0B1, 0xC0C1, {0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7}};
const auto kInfoTypeOne = static_cast<GenerateType>(1);
const auto kInfoTypeHashOnly = static_cast<GenerateType>(Cache::k_generateTypeHashOnly);

std::string InfoHex(const std::vector<std::uint8_t>& in_bytes)
{
    std::string text;
    char digits[4];
    for (std::uint8_t byte : in_bytes)
    {
        std::snprintf(digits, sizeof(digits), "%02X", byte);
        text += digits;
    }
    return text;
}

std::vector<std::uint8_t> InfoBytes(std::string in_hex)
{
    std::erase(in_hex, ' ');
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < in_hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(in_hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string InfoRepeat(const std::string& in_hex, int in_count)
{
    std::string text;
    for (int i = 0; i < in_count; ++i)
        text += in_hex;
    return text;
}

// The 60 bytes of statistics whose first counter is the value (one byte).
std::string InfoStats(const char* in_firstHex)
{
    return std::string(in_firstHex) + "000000" + InfoRepeat("00000000", 14);
}

const std::string kInfoPlatformOneHex = "44332211 6655 8877 0102030405060708";
const std::string kInfoPlatformTwoHex = "44332211 6655 9988 0102030405060708";

class InfoBankManager : public ISoundBankManager
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    SoundBankSettings& GetSoundBankSettings() override { return m_settings; }
    SoundBankSettings m_settings;
};

class SoundBankInfoCacheTest : public ptest::ProjectFixture
{
protected:
    SoundBankInfoCacheTest()
    {
        fs::create_directories(m_temp.Sub("Cache"));
        fs::create_directories(m_temp.Sub("Banks"));
        m_pProjects = new ProjectManager();
        m_pProjects->m_projectFolder = Wide(m_temp.Native());
        m_pProjects->m_rootFolders[1] = Wide(m_temp.Sub("Cache")) + L"\\";
        const SoundBankSettings::PathMap banks{{kInfoPlatformOne, Wide(m_temp.Sub("Banks"))},
                                               {kInfoPlatformTwo, Wide(m_temp.Sub("Banks"))}};
        m_banks.m_settings.CacheStrings({kInfoPlatformOne, kInfoPlatformTwo}, true, nullptr, &banks, nullptr, nullptr, nullptr,
                                        nullptr);
        m_env.m_services.Serve(ServiceId::SoundBankManager, &m_banks);
        m_bank = Bank(L"Music", 100, 0, kInfoBankGuid);
    }
    ~SoundBankInfoCacheTest() override
    {
        m_env.m_services.Serve(ServiceId::SoundBankManager, nullptr);
        m_bank = nullptr;
        m_pProjects->Destroy();
    }

    static CStdStr<wchar_t> Wide(const std::string& in_native) { return za::NativePath::FromNative(in_native); }
    CSmartPtr<IZObject> Bank(const wchar_t* in_pszName, std::uint32_t in_shortId, std::uint32_t in_flags = 0,
                             const GUID& in_guid = GUID{})
    {
        CSmartPtr<IZObject> bank;
        bank.Attach(m_pRepository->CreateObject(ZObjectType_SoundBank, 0, in_guid, in_flags));
        bank->SetName(in_pszName);
        bank->SetShortId(in_shortId);
        return bank;
    }
    // Writes the generated bank file of a short id and moves its time by the seconds given.
    void WriteBankFile(std::uint32_t in_shortId, int in_secondsLater = 0)
    {
        const std::string path = m_temp.Sub("Banks/" + std::to_string(in_shortId) + ".bnk");
        std::ofstream(path) << "bank";
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(in_secondsLater));
    }
    std::string CacheFile() const { return m_temp.Sub("Cache/SoundBankInfoCache.dat"); }
    std::vector<std::uint8_t> ReadCacheFile() const
    {
        std::ifstream in(CacheFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteCacheFile(const std::vector<std::uint8_t>& in_bytes) const
    {
        std::ofstream(CacheFile(), std::ios::binary).write(reinterpret_cast<const char*>(in_bytes.data()),
                                                          static_cast<std::streamsize>(in_bytes.size()));
    }
    void SendProject(const ROString& in_event)
    {
        NotifyData data(in_event);
        m_pNotify->Notify(NotifyHelper::rosProject, &data);
    }

    zatest::TempDir m_temp;
    ProjectManager* m_pProjects = nullptr;
    InfoBankManager m_banks;
    CSmartPtr<IZObject> m_bank;
};

// A file as the writer lays it out: banks of two platforms, the two information sections (the
// second begins with the null platform and the project-wide language, which must be written
// out), and the types of one bank on both platforms.
const std::string kInfoCanonicalFile =
    "01000000 04030201"
    "01" + kInfoPlatformOneHex + " 02 3E5D7017"
    " 03 03000000 313030 DDCCBBAA 2A00000000000000 00" + InfoStats("07") + "00"
    " 01" + kInfoPlatformTwoHex +
    " 03 03000000 313030 EEEEEEEE 0000000000000000 01" + InfoStats("00") + "01"
    " 05 00"
    " 01" + kInfoPlatformOneHex + " 02 3E5D7017 04 03000000 313030 11111111 2B00000000000000 00"
    " 05 01"
    " 01 00000000000000000000000000000000 02 FFFFFFFF 04 00000000 22222222 2C00000000000000 00"
    " 06"
    " 01000000 A3A2A1A0 B1B0 C1C0 D0D1D2D3D4D5D6D7 02000000"
    + kInfoPlatformOneHex + " 05" + kInfoPlatformTwoHex + " FF";

TEST_F(SoundBankInfoCacheTest, TheFileHoldsTaggedRecordsPerPlatformThenTheBankTypes)
{
    Cache cache;
    cache.OnStartSoundBankGeneration(0x01020304);
    SoundBankMemoryStats stats;
    stats.counters[0] = 7;
    // Hash-only generation tracks no file, so nothing on disk is needed.
    cache.UpdateBankInfo(kInfoTypeHashOnly, m_bank.Get(), kInfoPlatformTwo, kBankInfoSfx, 0xEEEEEEEE);
    cache.UpdateBankInfo(kInfoTypeHashOnly, m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, 0xAABBCCDD);
    cache.UpdateMemoryStats(m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, stats);
    cache.SetSoundBankType(m_bank.Get(), kInfoPlatformTwo, 0x1FF);
    cache.SetSoundBankType(m_bank.Get(), kInfoPlatformOne, 5);

    const std::string bankRecord = " 03 03000000 313030";
    const std::string expected = "01000000 04030201"
                                 " 01" + kInfoPlatformOneHex + " 02 3E5D7017" + bankRecord +
                                 " DDCCBBAA 0000000000000000 01" + InfoStats("07") + "01"
                                 " 01" + kInfoPlatformTwoHex + bankRecord +
                                 " EEEEEEEE 0000000000000000 01" + InfoStats("00") + "01"
                                 " 05 00 05 01 06"
                                 " 01000000 A3A2A1A0 B1B0 C1C0 D0D1D2D3D4D5D6D7 02000000"
                                 + kInfoPlatformOneHex + " 05" + kInfoPlatformTwoHex + " FF";
    ASSERT_TRUE(cache.Save());
    EXPECT_EQ(InfoHex(ReadCacheFile()), InfoHex(InfoBytes(expected)));
    EXPECT_EQ(Cache::k_uBankInfoBytes, 74u);
    EXPECT_EQ(Cache::k_uInfoFileInfoBytes, 13u);
}

TEST_F(SoundBankInfoCacheTest, AFileReadBackIsWrittenAgainByteForByte)
{
    WriteCacheFile(InfoBytes(kInfoCanonicalFile));
    Cache cache;
    cache.Load();
    EXPECT_EQ(cache.GetBankEntryCount(), 2u);
    EXPECT_EQ(cache.GetInfoEntryCount(Cache::InfoFileType_XML), 1u);
    EXPECT_EQ(cache.GetInfoEntryCount(Cache::InfoFileType_JSON), 1u);
    EXPECT_EQ(cache.GetSoundBankType(m_bank.Get(), kInfoPlatformTwo), 0xFFu);
    SoundBankMemoryStats stats;
    ASSERT_TRUE(cache.FindBankMemoryStats(m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, stats));
    EXPECT_EQ(stats.counters[0], 7u);
    EXPECT_TRUE(cache.WasBankFileUpdated(m_bank.Get(), kInfoPlatformTwo, kBankInfoSfx));
    EXPECT_FALSE(cache.WasBankFileUpdated(m_bank.Get(), kInfoPlatformOne, kBankInfoSfx));
    EXPECT_TRUE(cache.HasSettingsFlagsChanged()) << "no generation started";

    // Two saves without a generation in between write the records as they were read; the flags
    // written are those of the generation in progress (none yet).
    std::vector<std::uint8_t> expected = InfoBytes(kInfoCanonicalFile);
    std::fill(expected.begin() + 4, expected.begin() + 8, 0);
    ASSERT_TRUE(cache.Save());
    EXPECT_EQ(InfoHex(ReadCacheFile()), InfoHex(expected));
    ASSERT_TRUE(cache.Save());
    EXPECT_EQ(InfoHex(ReadCacheFile()), InfoHex(expected));
}

TEST_F(SoundBankInfoCacheTest, UnreadableFilesLeaveTheTablesEmptyOrWithWhatCameBeforeTheCut)
{
    Cache cache;
    struct Case
    {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t banks;
        bool bTypes;
    };
    std::vector<std::uint8_t> version2 = InfoBytes(kInfoCanonicalFile);
    version2[0] = 2;
    const std::vector<std::uint8_t> full = InfoBytes(kInfoCanonicalFile);
    // Cut inside the second bank record: the first one stays.
    const std::vector<std::uint8_t> cut(full.begin(), full.begin() + 8 + 17 + 5 + 8 + 74 + 17 + 8);
    std::vector<std::uint8_t> badInfoType = full;
    badInfoType[8 + 17 + 5 + 8 + 74 + 17 + 8 + 74 + 1] = 7; // the first information type
    const Case cases[] = {
        {"version 2", version2, 0, false},
        {"cut short", cut, 1, false},
        {"unknown information type", badInfoType, 2, false},
        {"empty", {}, 0, false},
        {"whole", full, 2, true},
    };
    for (const Case& test : cases)
    {
        // Types survive a reload: a fresh cache per case.
        Cache fresh;
        WriteCacheFile(test.bytes);
        fresh.Load();
        EXPECT_EQ(fresh.GetBankEntryCount(), test.banks) << test.what;
        EXPECT_EQ(fresh.GetSoundBankType(m_bank.Get(), kInfoPlatformOne) == 5, test.bTypes) << test.what;
    }

    // A version-2 file is replaced at the next save.
    WriteCacheFile(version2);
    cache.Load();
    ASSERT_TRUE(cache.Save());
    EXPECT_EQ(InfoHex(ReadCacheFile()), InfoHex(InfoBytes("01000000 00000000 05 00 05 01 06 00000000")));
}

TEST_F(SoundBankInfoCacheTest, ABankIsUpToDateWhileItsHashAndFileTimeMatch)
{
    Cache cache;
    WriteBankFile(100);
    cache.UpdateBankInfo(kInfoTypeOne, m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, 0x1234);
    EXPECT_FALSE(cache.IsBankFileUpToDate(kInfoTypeOne, m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, 0x1234))
        << "the file's time is known only once saved";
    ASSERT_TRUE(cache.Save());
    EXPECT_TRUE(cache.IsBankFileUpToDate(kInfoTypeOne, m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, 0x1234));
    EXPECT_FALSE(cache.IsBankFileUpToDate(kInfoTypeOne, m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, 0x1235));
    EXPECT_FALSE(cache.IsBankFileUpToDate(kInfoTypeOne, m_bank.Get(), kInfoPlatformTwo, kBankInfoSfx, 0x1234)) << "no entry";
    EXPECT_FALSE(cache.WasBankFileUpdated(m_bank.Get(), kInfoPlatformOne, kBankInfoSfx)) << "cleared by the save";

    WriteBankFile(100, 10);
    EXPECT_FALSE(cache.IsBankFileUpToDate(kInfoTypeOne, m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, 0x1234)) << "touched";
    EXPECT_TRUE(cache.IsBankFileUpToDate(kInfoTypeHashOnly, m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, 0x1234));
    EXPECT_FALSE(cache.IsBankFileUpToDate(kInfoTypeHashOnly, m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, 0x1235));

    // A bank whose file went missing since it was written is left out of the file.
    cache.UpdateBankInfo(kInfoTypeOne, m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, 0x1234);
    fs::remove(m_temp.Sub("Banks/100.bnk"));
    ASSERT_TRUE(cache.Save());
    Cache reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.GetBankEntryCount(), 0u);
}

TEST_F(SoundBankInfoCacheTest, TemporaryBanksOtherThanInitTrackNoFileTime)
{
    Cache cache;
    CSmartPtr<IZObject> scratch = Bank(L"Scratch", 200, IZObject::Creation_Temporary);
    CSmartPtr<IZObject> init = Bank(L"Init", 300, IZObject::Creation_Temporary, Cache::s_initBankGuid);
    for (const CSmartPtr<IZObject>& bank : {scratch, init})
    {
        const std::uint32_t shortId = bank->GetShortId(false);
        WriteBankFile(shortId);
        cache.UpdateBankInfo(kInfoTypeOne, bank.Get(), kInfoPlatformOne, kBankInfoSfx, 0x77);
    }
    ASSERT_TRUE(cache.Save());

    EXPECT_FALSE(cache.IsBankFileUpToDate(kInfoTypeOne, scratch.Get(), kInfoPlatformOne, kBankInfoSfx, 0x77));
    EXPECT_TRUE(cache.IsBankFileUpToDate(kInfoTypeHashOnly, scratch.Get(), kInfoPlatformOne, kBankInfoSfx, 0x77));
    EXPECT_FALSE(cache.IsBankFileUpToDate(kInfoTypeHashOnly, scratch.Get(), kInfoPlatformOne, kBankInfoSfx, 0x78));
    EXPECT_TRUE(cache.IsBankFileUpToDate(kInfoTypeOne, init.Get(), kInfoPlatformOne, kBankInfoSfx, 0x77)) << "Init keeps its time";

    // Temporary banks keep neither statistics nor types.
    SoundBankMemoryStats stats;
    cache.UpdateMemoryStats(scratch.Get(), kInfoPlatformOne, kBankInfoSfx, stats);
    EXPECT_FALSE(cache.FindBankMemoryStats(scratch.Get(), kInfoPlatformOne, kBankInfoSfx, stats));
    cache.SetSoundBankType(scratch.Get(), kInfoPlatformOne, 3);
    EXPECT_EQ(cache.GetSoundBankType(scratch.Get(), kInfoPlatformOne), 0u);
}

TEST_F(SoundBankInfoCacheTest, InformationFilesAreUpToDateWhileHashAndTimeMatch)
{
    Cache cache;
    std::ofstream(m_temp.Sub("Banks/100.json")) << "{}";
    cache.UpdateInfoFileCache(Cache::InfoFileType_JSON, 9, kInfoPlatformOne, kBankInfoSfx, m_bank.Get());
    cache.UpdateInfoFileCache(Cache::InfoFileType_XML, 9, kInfoPlatformOne, kBankInfoSfx, m_bank.Get()); // no .xml on disk
    ASSERT_TRUE(cache.Save());
    EXPECT_TRUE(cache.IsInfoFileUpToDate(Cache::InfoFileType_JSON, 9, kInfoPlatformOne, kBankInfoSfx, m_bank.Get()));
    EXPECT_FALSE(cache.IsInfoFileUpToDate(Cache::InfoFileType_JSON, 8, kInfoPlatformOne, kBankInfoSfx, m_bank.Get()));
    EXPECT_FALSE(cache.IsInfoFileUpToDate(Cache::InfoFileType_XML, 9, kInfoPlatformOne, kBankInfoSfx, m_bank.Get()));
    Cache reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.GetInfoEntryCount(Cache::InfoFileType_JSON), 1u);
    EXPECT_EQ(reloaded.GetInfoEntryCount(Cache::InfoFileType_XML), 0u) << "its file is missing";
}

TEST_F(SoundBankInfoCacheTest, GenerationStateFlagsAndBuiltPlatforms)
{
    Cache cache;
    cache.OnStartSoundBankGeneration(42);
    EXPECT_TRUE(cache.HasSettingsFlagsChanged()) << "nothing stored yet";
    EXPECT_FALSE(cache.WasAnyBankBuiltOnAnyPlatform());
    cache.UpdateBankInfo(kInfoTypeHashOnly, m_bank.Get(), kInfoPlatformTwo, kBankInfoSfx, 1);
    EXPECT_TRUE(cache.WasAnyBankBuilt(kInfoPlatformTwo));
    EXPECT_FALSE(cache.WasAnyBankBuilt(kInfoPlatformOne));
    EXPECT_TRUE(cache.WasBankFileUpdated(m_bank.Get(), kInfoPlatformTwo, kBankInfoSfx));
    ASSERT_TRUE(cache.Save());

    Cache reloaded;
    reloaded.Load();
    reloaded.OnStartSoundBankGeneration(42);
    EXPECT_FALSE(reloaded.HasSettingsFlagsChanged());
    EXPECT_FALSE(reloaded.WasBankFileUpdated(m_bank.Get(), kInfoPlatformTwo, kBankInfoSfx));
    EXPECT_FALSE(reloaded.WasAnyBankBuiltOnAnyPlatform());
}

TEST_F(SoundBankInfoCacheTest, RemovalsDropEntriesByNamePlatformAndKeptNames)
{
    Cache cache;
    CSmartPtr<IZObject> other = Bank(L"Other", 1000);
    const auto fill = [&] {
        for (const GUID& platform : {kInfoPlatformOne, kInfoPlatformTwo})
            for (const CSmartPtr<IZObject>& bank : {m_bank, other})
            {
                cache.UpdateBankInfo(kInfoTypeHashOnly, bank.Get(), platform, kBankInfoSfx, 1);
                cache.UpdateInfoFileCache(Cache::InfoFileType_XML, 1, platform, kBankInfoSfx, bank.Get());
                cache.SetSoundBankType(bank.Get(), platform, 2);
            }
    };
    fill();
    EXPECT_TRUE(cache.RemovePlatform(m_bank.Get(), kInfoPlatformOne, false));
    EXPECT_FALSE(cache.RemovePlatform(m_bank.Get(), kInfoPlatformOne, false)) << "nothing left to drop";
    EXPECT_EQ(cache.GetBankEntryCount(), 3u);
    EXPECT_EQ(cache.GetInfoEntryCount(Cache::InfoFileType_XML), 3u);
    EXPECT_EQ(cache.GetSoundBankType(m_bank.Get(), kInfoPlatformOne), 0u);
    EXPECT_EQ(cache.GetSoundBankType(m_bank.Get(), kInfoPlatformTwo), 2u);

    EXPECT_TRUE(cache.RemoveAll(m_bank.Get(), true));
    EXPECT_EQ(cache.GetBankEntryCount(), 2u);
    EXPECT_EQ(cache.GetSoundBankType(m_bank.Get(), kInfoPlatformTwo), 0u);
    Cache saved;
    saved.Load();
    EXPECT_EQ(saved.GetBankEntryCount(), 2u) << "saved after the removal";

    // "100" is a prefix of the kept "1000", so only the first bank's type goes.
    fill();
    cache.RemoveUnused({other->GetGuid()}, {L"1000"});
    EXPECT_EQ(cache.GetBankEntryCount(), 4u);
    EXPECT_EQ(cache.GetSoundBankType(m_bank.Get(), kInfoPlatformTwo), 0u);
    EXPECT_EQ(cache.GetSoundBankType(other.Get(), kInfoPlatformTwo), 2u);
    cache.RemoveUnused({}, {L"10"});
    EXPECT_EQ(cache.GetBankEntryCount(), 0u);
    EXPECT_EQ(cache.GetInfoEntryCount(Cache::InfoFileType_XML), 0u);
}

TEST_F(SoundBankInfoCacheTest, LoadedReloadsAndDeletingTheFileEmptiesTheTables)
{
    Cache cache;
    cache.Init();
    WriteCacheFile(InfoBytes(kInfoCanonicalFile));
    std::ofstream(m_temp.Sub("IncrementalSoundBankData.xml")) << "<old/>";
    SendProject(NotifyHelper::rosLoaded);
    EXPECT_EQ(cache.GetBankEntryCount(), 2u);
    EXPECT_FALSE(fs::exists(m_temp.Sub("IncrementalSoundBankData.xml"))) << "earlier versions' data is removed";
    SendProject(NotifyHelper::rosPre_Close);
    EXPECT_EQ(cache.GetBankEntryCount(), 2u) << "only a load changes the tables";

    // Another ".dat" file, or the file still there, changes nothing.
    cache.OnCacheFolderChanged(Wide(CacheFile()));
    cache.OnCacheFolderChanged(Wide(m_temp.Sub("Cache/Zorrin.dat")));
    EXPECT_EQ(cache.GetBankEntryCount(), 2u);
    fs::remove(CacheFile());
    cache.OnCacheFolderChanged(Wide(CacheFile()));
    EXPECT_EQ(cache.GetBankEntryCount(), 0u);
    EXPECT_EQ(cache.GetInfoEntryCount(Cache::InfoFileType_JSON), 0u);
    EXPECT_EQ(cache.GetSoundBankType(m_bank.Get(), kInfoPlatformOne), 5u) << "types stay";
    cache.Term();
}

TEST_F(SoundBankInfoCacheTest, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    LogCentralUserPref::ResetCache();
    LogCentral* pLog = new LogCentral();
    pLog->Init();
    const auto warnings = [pLog] {
        std::vector<std::string> ids;
        for (const ILogCentral::Item& item : *pLog->LockItems(ILogCentral::SoundBankGeneration))
            if (item.severity == ILogCentral::Warning)
                ids.push_back(std::string(item.messageId.c_str()) + ": " + ktest::Utf8(item.message));
        pLog->UnlockItems(ILogCentral::SoundBankGeneration);
        return ids;
    };
    const std::vector<std::string> expected{
        "WritingSoundBankInfoCacheFileFailed: Verify that the cache folder or SoundBankInfoCache.dat is not "
        "read-only."};

    Cache cache;
    WriteCacheFile(InfoBytes(kInfoCanonicalFile));
    cache.UpdateBankInfo(kInfoTypeHashOnly, m_bank.Get(), kInfoPlatformOne, kBankInfoSfx, 1);
    pLog->BeginSession(ILogCentral::SoundBankGeneration);
    // Without a cache folder there is nothing to write to.
    const CStdStr<wchar_t> folder = m_pProjects->m_rootFolders[1];
    m_pProjects->m_rootFolders[1].clear();
    EXPECT_FALSE(cache.Save());
    EXPECT_EQ(warnings(), expected);
    m_pProjects->m_rootFolders[1] = folder;

    // A write cut short (the file-size limit is below what the save needs): the old file stays.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 64;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool bSaved = cache.Save();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(warnings().size(), 2u);
    EXPECT_EQ(InfoHex(ReadCacheFile()), InfoHex(InfoBytes(kInfoCanonicalFile)));
    pLog->EndSession();
    pLog->Term();
    pLog->Destroy();
    LogCentralUserPref::ResetCache();
}
} // namespace
