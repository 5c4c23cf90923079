// The consistency records of the converted-media cache: the "Zorrin.dat" format, shared records,
// what marks a folder, safe writing, and a cache folder deleted from outside.
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "AudioFilesTestSupport.h"

namespace
{
using namespace aftest;
using Consistency = CacheConsistencyFiles;

void PutLE(std::string& io_bytes, std::uint64_t in_value, int in_bytes)
{
    for (int i = 0; i < in_bytes; ++i)
        io_bytes.push_back(static_cast<char>(in_value >> (8 * i)));
}

// Records what the save reports.
class RecordingProgress final : public IProgress
{
public:
    void SetCurrentOperationName(const wchar_t*) override {}
    void ClearCurrentOperationName() override {}
    void SetRange(std::uint32_t, std::uint32_t in_uHigh) override { m_lines.push_back("range " + std::to_string(in_uHigh)); }
    void NotifyProgress(std::uint32_t in_uPosition) override { m_lines.push_back("at " + std::to_string(in_uPosition)); }
    bool IsCancelled() override { return false; }
    void ErrorMessage(const wchar_t* in_szMessage, int in_iSeverity) override
    {
        m_lines.push_back(Utf8(in_szMessage) + " " + std::to_string(in_iSeverity));
    }
    std::vector<std::string> m_lines;
};

class ConsistencyTest : public AudioFilesFixture
{
protected:
    Consistency& Files() { return m_pSut->GetConsistencyFiles(); }
    CStdStr<wchar_t> Folder() const { return Cache() + L"PC\\SFX\\"; }
    // A converted file of the folder on disk, its full path.
    CStdStr<wchar_t> Converted(const std::string& in_name, const std::string& in_bytes = "zem")
    {
        return WriteFile("Cache/PC/SFX/" + in_name, in_bytes);
    }
    std::size_t RecordCount(const CStdStr<wchar_t>& in_folder)
    {
        std::lock_guard<Consistency::Lock> lock(Files().GetLock());
        return Files().GetFolderRecords(in_folder).size();
    }
};

TEST_F(ConsistencyTest, FileLayout)
{
    const CStdStr<wchar_t> a = Converted("Footstep_1A2B3C4D.zem", "0123456789");
    const CStdStr<wchar_t> b = Converted("b_00000002.zem", "abc");
    Files().SetRecord(a, {48000, DvChannelConfig(0x3102), 0xFFFFFFFFu}, 1000, 1700000000, 0x1A2B3C4D);
    Files().AddPrefetchEntry(a, 100, 4096);
    Files().AddPrefetchEntry(a, 200, 8192);
    Files().AddPrefetchEntry(a, 100, 1);
    Files().SetRecord(b, {22050, DvChannelConfig(0x401), 77}, 5, 6, 7);
    EXPECT_EQ(Files().GetDirtyFolders(), Consistency::DirtyFolders{Folder()});
    RecordingProgress progress;
    ASSERT_TRUE(Files().SaveDirtyFiles(&progress));
    EXPECT_EQ(progress.m_lines, (std::vector<std::string>{"range 1", "at 0", "at 1"}));
    EXPECT_TRUE(Files().GetDirtyFolders().empty());

    // Version, then the records in ascending order of their name hash; no count, no trailer.
    const std::uint64_t hashA = Consistency::PathHash(CStdStr<wchar_t>(L"Footstep_1A2B3C4D.zem"));
    const std::uint64_t hashB = Consistency::PathHash(CStdStr<wchar_t>(L"b_00000002.zem"));
    std::string recordA, recordB;
    PutLE(recordA, hashA, 8);
    for (std::uint32_t field : {48000u, 0x3102u, 0xFFFFFFFFu, Consistency::ValidityHash(0x1A2B3C4D, 1700000000, 1000),
                                10u, 2u, 100u, 4096u, 200u, 8192u})
        PutLE(recordA, field, 4);
    PutLE(recordB, hashB, 8);
    for (std::uint32_t field : {22050u, 0x401u, 77u, Consistency::ValidityHash(7, 6, 5), 3u, 0u})
        PutLE(recordB, field, 4);
    std::string expected;
    PutLE(expected, 68, 4);
    expected += hashA < hashB ? recordA + recordB : recordB + recordA;
    EXPECT_EQ(ReadFile("Cache/PC/SFX/Zorrin.dat"), expected);

    // Read back into fresh records.
    Files().Reset();
    std::lock_guard<Consistency::Lock> lock(Files().GetLock());
    const Consistency::FileRecord* pRecord = Files().FindRecord(a);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_info, (za::Plugin::ConvertedFileInfo{48000, DvChannelConfig(0x3102), 0xFFFFFFFFu}));
    EXPECT_EQ(pRecord->m_uFileSize, 10u);
    EXPECT_EQ(pRecord->m_prefetch, (std::vector<Consistency::PrefetchEntry>{{100, 4096}, {200, 8192}}));
    EXPECT_EQ(RecordCount(Folder()), 2u);
}

TEST_F(ConsistencyTest, DamagedAndOlderFilesLoadWhatTheyHold)
{
    const CStdStr<wchar_t> kept = Converted("kept_00000001.zem");
    Files().SetRecord(kept, {}, 1, 2, 3);
    ASSERT_TRUE(Files().SaveDirtyFiles(nullptr));
    std::string bytes = ReadFile("Cache/PC/SFX/Zorrin.dat");

    // A record cut short, and one whose count the file cannot hold, are dropped.
    std::string cut = bytes;
    PutLE(cut, 42, 8);
    PutLE(cut, 1, 4);
    std::string huge = bytes;
    PutLE(huge, 43, 8);
    for (std::uint32_t field : {1u, 2u, 3u, 4u, 5u, 0xFFFFFFF0u})
        PutLE(huge, field, 4);
    for (const std::string& damaged : {cut, huge})
    {
        WriteFile("Cache/PC/SFX/Zorrin.dat", damaged);
        Files().Reset();
        EXPECT_EQ(RecordCount(Folder()), 1u);
    }

    // A file of version 67 counts as empty, and is rewritten as 68 after a change.
    std::string older = bytes;
    older[0] = 67;
    WriteFile("Cache/PC/SFX/Zorrin.dat", older);
    Files().Reset();
    EXPECT_EQ(RecordCount(Folder()), 0u);
    EXPECT_FALSE(m_pSut->IsConvertedFileValid(L"", 3, kept));
    const CStdStr<wchar_t> other = Converted("other_00000009.zem");
    Files().SetRecord(other, {}, 1, 2, 9);
    ASSERT_TRUE(Files().SaveDirtyFiles(nullptr));
    const std::string rewritten = ReadFile("Cache/PC/SFX/Zorrin.dat");
    ASSERT_EQ(rewritten.size(), 4u + 32u);
    EXPECT_EQ(rewritten.substr(0, 4), std::string("D\0\0\0", 4));
}

TEST_F(ConsistencyTest, RecordsAreSharedByHash)
{
    // ASCII case does not matter, neither in the folder nor in the name.
    const CStdStr<wchar_t> a = Converted("Step_00000001.zem");
    CStdStr<wchar_t> upper = a;
    for (wchar_t& unit : upper)
        if (unit >= L'a' && unit <= L'z')
            unit = static_cast<wchar_t>(unit - L'a' + L'A');
    Files().SetRecord(a, {1, DvChannelConfig(), 2}, 1, 2, 3);
    {
        std::lock_guard<Consistency::Lock> lock(Files().GetLock());
        EXPECT_EQ(Files().FindRecord(a), Files().FindRecord(upper));
    }
    // 'a' x 33 + '~' equals 'b' x 33 + ']': the two names are one record.
    Files().SetRecord(Folder() + L"a~.zem", {5, DvChannelConfig(), 5}, 1, 2, 3);
    Files().SetRecord(Folder() + L"b].zem", {6, DvChannelConfig(), 6}, 1, 2, 3);
    EXPECT_EQ(RecordCount(Folder()), 2u);
    za::Plugin::ConvertedFileInfo info;
    ASSERT_TRUE(m_pSut->GetConvertedFileInfo(Folder() + L"a~.zem", info));
    EXPECT_EQ(info.m_uSampleRate, 6u);
}

TEST_F(ConsistencyTest, WhatMarksAFolder)
{
    const CStdStr<wchar_t> a = Converted("a_00000001.zem");
    Files().SetRecord(a, {44100, DvChannelConfig(), 1}, 10, 20, 1);
    Files().AddPrefetchEntry(a, 100, 4096);
    ASSERT_TRUE(Files().SaveDirtyFiles(nullptr));

    // The same record again marks nothing and keeps the prefetch entries.
    Files().SetRecord(a, {44100, DvChannelConfig(), 1}, 10, 20, 1);
    EXPECT_TRUE(Files().GetDirtyFolders().empty());
    {
        std::lock_guard<Consistency::Lock> lock(Files().GetLock());
        EXPECT_EQ(Files().FindRecord(a)->m_prefetch.size(), 1u);
    }
    // A new conversion hash empties them.
    Files().SetRecord(a, {44100, DvChannelConfig(), 1}, 10, 20, 2);
    EXPECT_EQ(Files().GetDirtyFolders().size(), 1u);
    {
        std::lock_guard<Consistency::Lock> lock(Files().GetLock());
        EXPECT_TRUE(Files().FindRecord(a)->m_prefetch.empty());
    }
    ASSERT_TRUE(Files().SaveDirtyFiles(nullptr));

    // Removing a path without record marks nothing.
    EXPECT_FALSE(Files().RemoveRecord(Folder() + L"unknown_00000001.zem"));
    EXPECT_TRUE(Files().GetDirtyFolders().empty());
    EXPECT_TRUE(Files().RemoveRecord(a));
    EXPECT_EQ(Files().GetDirtyFolders().size(), 1u);

    // While saving is disabled nothing is written and the folders stay marked.
    m_pSut->SetConsistencySavingDisabled(true);
    EXPECT_FALSE(m_pSut->SaveConsistencyFiles(false, nullptr));
    EXPECT_EQ(Files().GetDirtyFolders().size(), 1u);
    m_pSut->SetConsistencySavingDisabled(false);
    EXPECT_TRUE(m_pSut->SaveConsistencyFiles(false, nullptr));
    EXPECT_EQ(ReadFile("Cache/PC/SFX/Zorrin.dat").size(), 4u);
}

TEST_F(ConsistencyTest, AFailedWriteLeavesTheOldFileWhole)
{
    const CStdStr<wchar_t> a = Converted("a_00000001.zem");
    Files().SetRecord(a, {}, 1, 2, 3);
    ASSERT_TRUE(Files().SaveDirtyFiles(nullptr));
    const std::string before = ReadFile("Cache/PC/SFX/Zorrin.dat");
    for (int i = 0; i < 20; ++i)
        Files().SetRecord(Folder() + L"n" + CStdStr<wchar_t>(std::to_string(i)) + L".zem", {}, 1, 2, 3);

    // A full disk: no file may grow beyond a few bytes while saving.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous;
    tiny.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    RecordingProgress progress;
    const bool bSaved = Files().SaveDirtyFiles(&progress);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(bSaved);
    EXPECT_EQ(progress.m_lines, (std::vector<std::string>{"range 1", "at 0", "Could not save consistency file. 1", "at 1"}));
    EXPECT_EQ(ReadFile("Cache/PC/SFX/Zorrin.dat"), before);
    EXPECT_TRUE(Files().GetDirtyFolders().empty()) << "the folder is no longer marked";
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_temp.Sub("Cache/PC/SFX")))
        ++entries;
    EXPECT_EQ(entries, 2u) << "no temporary file is left";

    // A folder that does not exist cannot be written either.
    EXPECT_FALSE(Files().WriteFile(Cache() + L"missing\\", {}));
}

TEST_F(ConsistencyTest, ACacheDeletedFromOutsideIsForgotten)
{
    // Announcements from the watcher's thread are queued for this (the main) thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    m_pNotify->SetMainThreadTest([mainThread] { return std::this_thread::get_id() == mainThread; });
    const CStdStr<wchar_t> a = Converted("a_00000001.zem");
    Files().SetRecord(a, {}, 1, 2, 3);
    ASSERT_TRUE(Files().SaveDirtyFiles(nullptr));
    Files().StartWatching();
    ASSERT_TRUE(Files().IsWatching());
    EXPECT_TRUE(fs::exists(m_temp.Sub("Cache/CacheVersion"))) << "the cache structure is made first";

    fs::remove_all(m_temp.Sub("Cache"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (m_projectEvents.empty() && std::chrono::steady_clock::now() < deadline)
    {
        m_pNotify->ProcessPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(m_projectEvents, std::vector<std::string>{"CacheChanged"});
    EXPECT_EQ(RecordCount(Folder()), 0u);

    // Stopping with the project's close does not wait on anything the watcher holds.
    NotifyData closed(NotifyHelper::rosPost_Close);
    m_pNotify->Notify(NotifyHelper::rosProject, &closed);
    EXPECT_FALSE(Files().IsWatching());
    m_pNotify->ProcessPending();
    EXPECT_EQ(m_projectEvents, (std::vector<std::string>{"CacheChanged", "Post_Close"}));
}

TEST_F(ConsistencyTest, TheWatchersBatchByHand)
{
    Files().StartWatching();
    const CStdStr<wchar_t> root = za::Path(Cache()).RemoveTrailingSeparator().GetFullPath();
    const CStdStr<wchar_t> a = Converted("a_00000001.zem");
    Files().SetRecord(a, {}, 1, 2, 3);

    // The root still there, and other paths: nothing is forgotten.
    DirectoryWatcher::ChangeSet changes{root, Cache() + L"PC"};
    Files().OnWatchedFolderChanged(&changes);
    EXPECT_TRUE(m_projectEvents.empty());
    EXPECT_EQ(RecordCount(Folder()), 1u);

    Files().StopWatching();
    fs::remove_all(m_temp.Sub("Cache"));
    Files().OnWatchedFolderChanged(&changes);
    EXPECT_EQ(m_projectEvents, std::vector<std::string>{"CacheChanged"});
    EXPECT_EQ(RecordCount(Folder()), 0u);
}
} // namespace
