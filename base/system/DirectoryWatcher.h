#pragma once
// Watches one folder (optionally its whole tree) on a thread of its own and
// reports the paths that changed, in batches: a batch is delivered once the
// folder has been quiet for the timer expiry. Hidden items and everything
// inside a ".svn" folder are left out. The empty path in a batch means that
// changes were lost (too many at once): the owner must look again.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>

#include "base/fs/Path.h"
#include "base/strings/NoCaseStringComp.h"
#include "base/strings/StdStr.h"
#include "base/system/FastDelegate.h"

class DirectoryWatcher
{
public:
    using ChangeSet = std::set<CStdStr<wchar_t>, za::NoCaseStringComp>;
    // Called on the watcher's thread with the batch; it may move the paths
    // out. It must not wait for the owner's thread.
    using Callback = fastdelegate::FastDelegate<void(ChangeSet*)>;

    static const std::uint32_t kDefaultTimerExpiry; // 2000 ms
    static const std::uint32_t kDefaultIgnoreExpiry; // 1500 ms

    explicit DirectoryWatcher(std::uint32_t in_uTimerExpiry = kDefaultTimerExpiry,
                              std::uint32_t in_uIgnoreExpiry = kDefaultIgnoreExpiry);
    // Stops the thread as Stop does.
    ~DirectoryWatcher();
    DirectoryWatcher(const DirectoryWatcher&) = delete;
    DirectoryWatcher& operator=(const DirectoryWatcher&) = delete;

    void SetCallback(const Callback& in_callback);

    // Starts watching the folder. A folder that cannot be watched ends the
    // thread at once: IsAlive stays false. A thread left from an earlier
    // start is stopped first. in_iPriority is accepted and not applied: the
    // thread runs at normal priority.
    void Start(const CStdStr<wchar_t>& in_path, bool in_bRecursive, int in_iPriority);
    // Start, then waits until the thread watches or has ended.
    void StartSync(const CStdStr<wchar_t>& in_path, bool in_bRecursive, int in_iPriority);
    // Ends the thread and waits for it; nothing when there is none. Changes not
    // yet delivered stay for the next start.
    void Stop();
    // The thread watches and no stop was asked for (nor the folder lost).
    bool IsAlive() const;

    // Delivers the collected changes to the callback (dropped without one).
    void Notify();
    // Records one changed path unless it is hidden, inside ".svn" or ignored.
    void AddFileToChangelist(const CStdStr<wchar_t>& in_path);
    // Ignores changes of the path until ClearIgnoreFiles has started its clock
    // and the ignore expiry has passed.
    void AddIgnoreFile(const CStdStr<wchar_t>& in_path);
    // Starts the expiry clock of pending ignores and drops expired ones.
    void ClearIgnoreFiles();

    const za::Path& GetPath() const { return m_path; }
    std::uint32_t GetTimerExpiry() const { return m_uTimerExpiry; }
    bool IsRecursive() const { return m_bRecursive; }

private:
    std::uint32_t ThreadMain();

    za::Path m_path;
    bool m_bRecursive = false;
    std::uint32_t m_uTimerExpiry;
    std::uint32_t m_uIgnoreExpiry;
    ChangeSet m_changes;
    std::map<CStdStr<wchar_t>, std::uint32_t, za::NoCaseStringComp> m_ignore;
    std::mutex m_lock;
    Callback m_callback;
    void* m_hThread = nullptr;
    void* m_hReady = nullptr;
    void* m_hStop = nullptr;
    int m_wakeFd = -1; // wakes the thread's wait when the stop event is set
};
