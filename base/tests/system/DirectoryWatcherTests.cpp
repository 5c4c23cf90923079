#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/system/DirectoryWatcher.h"
#include "base/system/Sync.h"

#include "common/TempDir.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

namespace
{
constexpr std::uint32_t kLongMs = 20000;

// Collects every batch; tests wait on it with a generous bound.
class Receiver
{
public:
    Receiver() { za::CreateEventExW(m_hBatch, false); }
    ~Receiver() { za::DestroyEventEx(m_hBatch); }

    void OnBatch(DirectoryWatcher::ChangeSet* in_pBatch)
    {
        if (m_onBatch)
            m_onBatch();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto& path : *in_pBatch)
                m_all.insert(path);
            ++m_batches;
        }
        za::SignalEventEx(m_hBatch);
    }

    DirectoryWatcher::Callback Delegate() { return fastdelegate::MakeDelegate(this, &Receiver::OnBatch); }

    bool Has(const std::wstring& in_path)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_all.count(in_path) != 0;
    }

    DirectoryWatcher::ChangeSet All()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_all;
    }

    // Waits for batches until the condition holds; false after the bound.
    bool WaitFor(const std::function<bool()>& in_done)
    {
        const std::uint32_t uStart = za::GetTickCount();
        while (!in_done())
        {
            if (za::GetTickCount() - uStart > kLongMs)
                return false;
            za::WaitForEventEx(m_hBatch, 100);
        }
        return true;
    }

    // Forgets what was delivered so far, so that a wait sees only later batches.
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_all.clear();
    }

    int Batches()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_batches;
    }

    std::function<void()> m_onBatch;

private:
    void* m_hBatch = nullptr;
    std::mutex m_mutex;
    DirectoryWatcher::ChangeSet m_all;
    int m_batches = 0;
};

std::wstring Under(const zatest::TempDir& in_dir, const wchar_t* in_szRel)
{
    return za::Path::Join({za::NativePath::FromNative(in_dir.Native()), in_szRel}).GetFullPath();
}

void Write(const std::string& in_native, const std::string& in_text)
{
    std::ofstream(in_native, std::ios::app) << in_text;
}
} // namespace

TEST(DirectoryWatcher, ReportsCreatedChangedRenamedAndRemovedFiles)
{
    zatest::TempDir dir;
    Write(dir.Sub("b.txt"), "b");
    Write(dir.Sub("d.txt"), "d");
    Write(dir.Sub("e.txt"), "e");

    Receiver receiver;
    DirectoryWatcher watcher(200);
    watcher.SetCallback(receiver.Delegate());
    watcher.StartSync(za::NativePath::FromNative(dir.Native()), false, 0);
    ASSERT_TRUE(watcher.IsAlive());
    EXPECT_FALSE(watcher.IsRecursive());
    EXPECT_EQ(watcher.GetTimerExpiry(), 200u);

    for (int i = 0; i < 3; ++i)
        Write(dir.Sub("a.txt"), "x");
    Write(dir.Sub("e.txt"), "more");
    std::filesystem::rename(dir.Sub("b.txt"), dir.Sub("c.txt"));
    std::filesystem::remove(dir.Sub("d.txt"));

    const std::wstring expected[] = {Under(dir, L"a.txt"), Under(dir, L"b.txt"), Under(dir, L"c.txt"),
                                     Under(dir, L"d.txt"), Under(dir, L"e.txt")};
    EXPECT_TRUE(receiver.WaitFor([&] {
        for (const auto& path : expected)
            if (!receiver.Has(path))
                return false;
        return true;
    }));
    EXPECT_EQ(receiver.All().size(), 5u);
    watcher.Stop();
    EXPECT_FALSE(watcher.IsAlive());
}

TEST(DirectoryWatcher, BurstOfWritesIsOneBatchAfterTheFolderCalms)
{
    zatest::TempDir dir;
    Receiver receiver;
    const std::uint32_t uExpiry = 800;
    DirectoryWatcher watcher(uExpiry);
    watcher.SetCallback(receiver.Delegate());
    watcher.StartSync(za::NativePath::FromNative(dir.Native()), false, 0);
    ASSERT_TRUE(watcher.IsAlive());

    // Writes closer together than the expiry, for longer than the expiry. The
    // system's events of a write fall between the ticks read around it, so
    // the longest quiet the watcher can have seen is bounded by the time from
    // before one write to after the next.
    void* hNever = nullptr;
    za::CreateEventExW(hNever, true);
    std::uint32_t uLongestQuiet = 0;
    std::uint32_t uLastBefore = 0;
    int batchesDuringBurst = 0;
    for (int i = 0; i < 12; ++i)
    {
        const std::uint32_t uBefore = za::GetTickCount();
        Write(dir.Sub(i % 2 ? "one.txt" : "two.txt"), "x");
        const std::uint32_t uAfter = za::GetTickCount();
        if (i > 0)
            uLongestQuiet = std::max(uLongestQuiet, uAfter - uLastBefore);
        uLastBefore = uBefore;
        batchesDuringBurst = std::max(batchesDuringBurst, receiver.Batches());
        za::WaitForEventEx(hNever, 100);
    }
    za::DestroyEventEx(hNever);
    if (uLongestQuiet + 100 >= uExpiry)
        GTEST_SKIP() << "the machine paused for longer than the quiet time";
    EXPECT_EQ(batchesDuringBurst, 0);

    ASSERT_TRUE(receiver.WaitFor([&] { return receiver.Batches() > 0; }));
    EXPECT_GE(za::GetTickCount() - uLastBefore, uExpiry - 100);
    EXPECT_EQ(receiver.Batches(), 1);
    EXPECT_EQ(receiver.All().size(), 2u);
    watcher.Stop();
}

TEST(DirectoryWatcher, FolderMovedIntoTheTreeIsWatchedToo)
{
    zatest::TempDir dir;
    std::filesystem::create_directories(dir.Sub("outside/inner"));
    std::filesystem::create_directories(dir.Sub("watched"));
    Receiver receiver;
    DirectoryWatcher watcher(200);
    watcher.SetCallback(receiver.Delegate());
    watcher.StartSync(za::NativePath::FromNative(dir.Sub("watched")), true, 0);
    ASSERT_TRUE(watcher.IsAlive());

    std::filesystem::rename(dir.Sub("outside"), dir.Sub("watched/moved"));
    ASSERT_TRUE(receiver.WaitFor([&] { return receiver.Has(Under(dir, L"watched\\moved")); }));
    Write(dir.Sub("watched/moved/inner/new.txt"), "n");
    EXPECT_TRUE(receiver.WaitFor([&] { return receiver.Has(Under(dir, L"watched\\moved\\inner\\new.txt")); }));

    // A folder moved out is no longer watched.
    receiver.Clear();
    std::filesystem::rename(dir.Sub("watched/moved"), dir.Sub("gone"));
    ASSERT_TRUE(receiver.WaitFor([&] { return receiver.Has(Under(dir, L"watched\\moved")); }));
    Write(dir.Sub("gone/inner/late.txt"), "l");
    void* hNever = nullptr;
    za::CreateEventExW(hNever, true);
    za::WaitForEventEx(hNever, 600);
    za::DestroyEventEx(hNever);
    EXPECT_FALSE(receiver.Has(Under(dir, L"watched\\moved\\inner\\late.txt")));
    watcher.Stop();
}

TEST(DirectoryWatcher, FileWrittenInAMovedInFolderBeforeItIsWatchedIsReported)
{
    zatest::TempDir dir;
    std::filesystem::create_directories(dir.Sub("outside/inner"));
    std::filesystem::create_directories(dir.Sub("watched"));
    Receiver receiver;
    void* hInCallback = nullptr;
    void* hRelease = nullptr;
    za::CreateEventExW(hInCallback, true);
    za::CreateEventExW(hRelease, true);
    // The first batch holds the watching thread, so the folder is moved in and
    // written to before the watcher can have seen the move.
    receiver.m_onBatch = [&] {
        za::SignalEventEx(hInCallback);
        za::WaitForEventEx(hRelease, kLongMs);
    };
    DirectoryWatcher watcher(100);
    watcher.SetCallback(receiver.Delegate());
    watcher.StartSync(za::NativePath::FromNative(dir.Sub("watched")), true, 0);
    ASSERT_TRUE(watcher.IsAlive());
    Write(dir.Sub("watched/trigger"), "t");
    ASSERT_EQ(za::WaitForEventEx(hInCallback, kLongMs), 0u);

    std::filesystem::rename(dir.Sub("outside"), dir.Sub("watched/moved"));
    Write(dir.Sub("watched/moved/inner/early.txt"), "e");
    za::SignalEventEx(hRelease);
    EXPECT_TRUE(receiver.WaitFor([&] { return receiver.Has(Under(dir, L"watched\\moved\\inner\\early.txt")); }));
    EXPECT_TRUE(receiver.Has(Under(dir, L"watched\\moved")));
    watcher.Stop();
    za::DestroyEventEx(hInCallback);
    za::DestroyEventEx(hRelease);
}

TEST(DirectoryWatcher, SkipsHiddenAndSvnInTheTreeButReportsTheRest)
{
    zatest::TempDir dir;
    Receiver receiver;
    DirectoryWatcher watcher(200);
    watcher.SetCallback(receiver.Delegate());
    watcher.StartSync(za::NativePath::FromNative(dir.Native()), true, 0);
    ASSERT_TRUE(watcher.IsAlive());

    std::filesystem::create_directories(dir.Sub("sub/.SVN"));
    std::filesystem::create_directories(dir.Sub("sub/.hidden"));
    Write(dir.Sub("sub/.SVN/entries"), "x");
    Write(dir.Sub("sub/.hidden/y.txt"), "y");
    std::filesystem::create_directories(dir.Sub("sub/deep"));
    Write(dir.Sub("sub/deep/z.txt"), "z");

    ASSERT_TRUE(receiver.WaitFor([&] { return receiver.Has(Under(dir, L"sub\\deep\\z.txt")); }));
    for (const auto& path : receiver.All())
    {
        EXPECT_EQ(path.find(L"SVN"), std::wstring::npos);
        EXPECT_EQ(path.find(L".hidden"), std::wstring::npos);
    }
    EXPECT_TRUE(receiver.Has(Under(dir, L"sub")));
    EXPECT_TRUE(receiver.Has(Under(dir, L"sub\\deep")));
}

TEST(DirectoryWatcher, ChangeListFoldsCaseAndKeepsRemovedItemsOfHiddenFolders)
{
    Receiver receiver;
    DirectoryWatcher watcher;
    watcher.SetCallback(receiver.Delegate());
    watcher.AddFileToChangelist(L"Z:\\no\\such\\Folder\\File.WAV");
    watcher.AddFileToChangelist(L"Z:\\no\\such\\folder\\file.wav");
    // Gone already, so it cannot be told hidden: it is delivered.
    watcher.AddFileToChangelist(L"Z:\\no\\such\\.svn\\gone.txt");
    watcher.Notify();
    EXPECT_EQ(receiver.All().size(), 2u);
    EXPECT_TRUE(receiver.Has(L"Z:\\no\\such\\.svn\\gone.txt"));
}

TEST(DirectoryWatcher, IgnoredFilesComeBackAfterTheirExpiry)
{
    const std::wstring path = L"Z:\\no\\such\\saved.wwu";
    {
        // An expiry far longer than any pause of the machine: still ignored.
        Receiver receiver;
        DirectoryWatcher watcher(2000, kLongMs);
        watcher.SetCallback(receiver.Delegate());
        watcher.AddIgnoreFile(L"Z:\\no\\such\\SAVED.wwu");
        watcher.AddFileToChangelist(path);
        watcher.ClearIgnoreFiles();
        watcher.AddFileToChangelist(path);
        watcher.Notify();
        EXPECT_TRUE(receiver.All().empty());
    }

    Receiver receiver;
    DirectoryWatcher watcher(2000, 50);
    watcher.SetCallback(receiver.Delegate());
    watcher.AddIgnoreFile(path);
    watcher.AddFileToChangelist(path); // pending: ignored however long it takes
    watcher.Notify();
    EXPECT_TRUE(receiver.All().empty());

    watcher.ClearIgnoreFiles();
    const std::uint32_t uStart = za::GetTickCount();
    void* hNever = nullptr;
    za::CreateEventExW(hNever, true);
    while (za::GetTickCount() - uStart <= 60)
        za::WaitForEventEx(hNever, 10);
    za::DestroyEventEx(hNever);
    watcher.AddFileToChangelist(path);
    watcher.Notify();
    EXPECT_TRUE(receiver.Has(path));
}

TEST(DirectoryWatcher, DeletedRootIsReportedAndEndsTheWatch)
{
    zatest::TempDir dir;
    std::filesystem::create_directories(dir.Sub("watched/inner"));
    Write(dir.Sub("watched/inner/f.txt"), "f");
    Receiver receiver;
    DirectoryWatcher watcher(200);
    watcher.SetCallback(receiver.Delegate());
    watcher.StartSync(za::NativePath::FromNative(dir.Sub("watched")) + L"\\", true, 0);
    ASSERT_TRUE(watcher.IsAlive());

    std::filesystem::remove_all(dir.Sub("watched"));
    EXPECT_TRUE(receiver.WaitFor([&] { return receiver.Has(Under(dir, L"watched")); }));
    EXPECT_TRUE(receiver.WaitFor([&] { return !watcher.IsAlive(); }));

    // Once the folder is back, the owner starts again.
    std::filesystem::create_directories(dir.Sub("watched"));
    watcher.StartSync(za::NativePath::FromNative(dir.Sub("watched")), true, 0);
    EXPECT_TRUE(watcher.IsAlive());
}

TEST(DirectoryWatcher, OverflowDeliversTheEmptyPath)
{
    zatest::TempDir dir;
    Receiver receiver;
    void* hInCallback = nullptr;
    void* hRelease = nullptr;
    za::CreateEventExW(hInCallback, true);
    za::CreateEventExW(hRelease, true);
    // The first batch holds the watching thread until the burst is written,
    // so the system's event queue overflows meanwhile.
    receiver.m_onBatch = [&] {
        za::SignalEventEx(hInCallback);
        za::WaitForEventEx(hRelease, kLongMs);
    };
    DirectoryWatcher watcher(100);
    watcher.SetCallback(receiver.Delegate());
    watcher.StartSync(za::NativePath::FromNative(dir.Native()), false, 0);
    ASSERT_TRUE(watcher.IsAlive());
    Write(dir.Sub("trigger"), "t");
    ASSERT_EQ(za::WaitForEventEx(hInCallback, kLongMs), 0u);

    int queueLimit = 16384;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> queueLimit;
    const int count = queueLimit + 64;
    if (count > 200000)
    {
        za::SignalEventEx(hRelease);
        za::DestroyEventEx(hInCallback);
        za::DestroyEventEx(hRelease);
        GTEST_SKIP() << "the event queue is too large to overflow here";
    }
    for (int i = 0; i < count; ++i)
    {
        const int fd = ::open(dir.Sub("f" + std::to_string(i)).c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0)
            ::close(fd);
    }
    za::SignalEventEx(hRelease);
    EXPECT_TRUE(receiver.WaitFor([&] { return receiver.Has(L""); }));
    watcher.Stop();
    za::DestroyEventEx(hInCallback);
    za::DestroyEventEx(hRelease);
}

TEST(DirectoryWatcher, MissingFolderAndNeverStarted)
{
    DirectoryWatcher idle;
    idle.Stop();
    EXPECT_FALSE(idle.IsAlive());

    zatest::TempDir dir;
    DirectoryWatcher watcher;
    watcher.StartSync(za::NativePath::FromNative(dir.Sub("missing")), true, 0);
    EXPECT_FALSE(watcher.IsAlive());
    EXPECT_EQ(std::wstring(watcher.GetPath().GetFullPath()), std::wstring(za::NativePath::FromNative(dir.Sub("missing"))));
    watcher.Stop();
}

TEST(FastDelegate, BindsObjectAndMemberFunction)
{
    struct Counter
    {
        int total = 0;
        void Add(int in_value) { total += in_value; }
        int Get() const { return total; }
    };
    Counter counter;
    fastdelegate::FastDelegate<void(int)> add;
    EXPECT_TRUE(add.empty());
    add = fastdelegate::MakeDelegate(&counter, &Counter::Add);
    auto copy = add;
    copy(2);
    add(3);
    EXPECT_EQ(counter.total, 5);
    EXPECT_TRUE(copy == add);
    const fastdelegate::FastDelegate<int()> get(static_cast<const Counter*>(&counter), &Counter::Get);
    EXPECT_EQ(get(), 5);
}
