#include "base/system/DirectoryWatcher.h"

#include "base/fs/NativePath.h"
#include "base/system/Sync.h"
#include "base/system/Thread.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <map>
#include <string>
#include <vector>

const std::uint32_t DirectoryWatcher::kDefaultTimerExpiry = 2000;
const std::uint32_t DirectoryWatcher::kDefaultIgnoreExpiry = 1500;

namespace
{
constexpr std::uint32_t kThreadStackSize = 131072;
constexpr std::size_t kBufferSize = 65536;
constexpr std::uint32_t kNoExpiry = 0xFFFFFFFFu;
constexpr std::uint32_t kWatchMask = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM |
                                     IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_EXCL_UNLINK | IN_ONLYDIR;

bool EqualsNoCase(const std::wstring& in_left, const wchar_t* in_szRight)
{
    const std::wstring right(in_szRight);
    if (in_left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < right.size(); ++i)
    {
        wchar_t a = in_left[i], b = right[i];
        if (a >= L'A' && a <= L'Z')
            a = static_cast<wchar_t>(a + 32);
        if (b >= L'A' && b <= L'Z')
            b = static_cast<wchar_t>(b + 32);
        if (a != b)
            return false;
    }
    return true;
}

// The inotify side of one watching thread: a watch per folder (one for the
// root, one per sub-folder when recursive), each knowing its folder's native
// path relative to the root.
class InotifyWatches
{
public:
    InotifyWatches(int in_fd, std::string in_rootNative, CStdStr<wchar_t> in_root, DirectoryWatcher& io_owner)
        : m_fd(in_fd), m_rootNative(std::move(in_rootNative)), m_root(std::move(in_root)), m_owner(io_owner)
    {
    }

    bool AddRoot()
    {
        m_rootWd = ::inotify_add_watch(m_fd, m_rootNative.c_str(), kWatchMask);
        if (m_rootWd < 0)
            return false;
        m_folders[m_rootWd] = std::string();
        return true;
    }

    // Watches the folder and every folder below it; with in_bReport each
    // entry found is recorded as a change (files made in a folder new to the
    // tree before its watch existed would otherwise be missed).
    void AddTree(const std::string& in_rel, bool in_bReport)
    {
        std::vector<std::string> pending{in_rel};
        while (!pending.empty())
        {
            const std::string rel = std::move(pending.back());
            pending.pop_back();
            const std::string native = Native(rel);
            if (!rel.empty())
            {
                const int wd = ::inotify_add_watch(m_fd, native.c_str(), kWatchMask | IN_DONT_FOLLOW);
                if (wd < 0)
                {
                    if (errno != ENOENT && errno != ENOTDIR)
                        m_owner.AddFileToChangelist(CStdStr<wchar_t>()); // changes there cannot be seen
                    continue;
                }
                m_folders[wd] = rel;
            }
            DIR* pDir = ::opendir(native.c_str());
            if (!pDir)
                continue;
            while (dirent* pEntry = ::readdir(pDir))
            {
                const std::string name = pEntry->d_name;
                if (name == "." || name == "..")
                    continue;
                const std::string childRel = rel.empty() ? name : rel + "/" + name;
                if (in_bReport)
                    m_owner.AddFileToChangelist(FullPath(childRel));
                bool bFolder = pEntry->d_type == DT_DIR;
                if (pEntry->d_type == DT_UNKNOWN)
                {
                    struct stat st{};
                    bFolder = ::lstat(Native(childRel).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
                }
                if (bFolder)
                    pending.push_back(childRel);
            }
            ::closedir(pDir);
        }
    }

    // Forgets the watches of a folder that moved away and of those below it.
    void RemoveTree(const std::string& in_rel)
    {
        for (auto it = m_folders.begin(); it != m_folders.end();)
        {
            const std::string& rel = it->second;
            if (rel == in_rel || rel.compare(0, in_rel.size() + 1, in_rel + "/") == 0)
            {
                ::inotify_rm_watch(m_fd, it->first);
                it = m_folders.erase(it);
            }
            else
                ++it;
        }
    }

    // Handles one record. Returns false once the root folder is gone.
    bool Handle(const inotify_event& in_event, bool in_bRecursive)
    {
        if (in_event.mask & IN_Q_OVERFLOW)
        {
            m_owner.AddFileToChangelist(CStdStr<wchar_t>());
            if (in_bRecursive)
                AddTree(std::string(), false); // folders made meanwhile still need watches
            return true;
        }
        const auto it = m_folders.find(in_event.wd);
        if (it == m_folders.end())
            return true;
        if (in_event.wd == m_rootWd && (in_event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)))
            return false;
        if (in_event.mask & IN_IGNORED)
        {
            m_folders.erase(it);
            return true;
        }
        if (in_event.len == 0 || (in_event.mask & (IN_DELETE_SELF | IN_MOVE_SELF)))
            return true;

        const std::string name(in_event.name);
        const std::string rel = it->second.empty() ? name : it->second + "/" + name;
        const CStdStr<wchar_t> full = FullPath(rel);
        const bool bFolder = (in_event.mask & IN_ISDIR) != 0;
        if (in_event.mask & IN_CREATE)
        {
            m_owner.AddFileToChangelist(full);
            if (bFolder && in_bRecursive)
                AddTree(rel, true);
        }
        else if (in_event.mask & IN_DELETE)
            m_owner.AddFileToChangelist(full);
        else if (in_event.mask & (IN_MODIFY | IN_CLOSE_WRITE))
        {
            if (!za::Path(full).IsDirectory())
                m_owner.AddFileToChangelist(full);
        }
        else if (in_event.mask & IN_MOVED_FROM)
        {
            m_owner.AddFileToChangelist(full);
            if (bFolder && in_bRecursive)
                RemoveTree(rel);
        }
        else if (in_event.mask & IN_MOVED_TO)
        {
            // Its entries are reported as for a new folder: they are new to
            // the tree, and what was written there before the watch existed
            // would otherwise be missed.
            m_owner.AddFileToChangelist(full);
            if (bFolder && in_bRecursive)
                AddTree(rel, true);
        }
        return true;
    }

private:
    std::string Native(const std::string& in_rel) const
    {
        return in_rel.empty() ? m_rootNative : m_rootNative + "/" + in_rel;
    }

    CStdStr<wchar_t> FullPath(const std::string& in_rel) const
    {
        return za::Path::Join({m_root, za::NativePath::FromNative(in_rel)}).GetFullPath();
    }

    const int m_fd;
    const std::string m_rootNative;
    const CStdStr<wchar_t> m_root;
    DirectoryWatcher& m_owner;
    int m_rootWd = -1;
    std::map<int, std::string> m_folders;
};
} // namespace

DirectoryWatcher::DirectoryWatcher(std::uint32_t in_uTimerExpiry, std::uint32_t in_uIgnoreExpiry)
    : m_uTimerExpiry(in_uTimerExpiry), m_uIgnoreExpiry(in_uIgnoreExpiry)
{
    za::CreateEventExW(m_hReady, true);
    za::CreateEventExW(m_hStop, true);
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

DirectoryWatcher::~DirectoryWatcher()
{
    Stop();
    za::DestroyEventEx(m_hReady);
    za::DestroyEventEx(m_hStop);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void DirectoryWatcher::SetCallback(const Callback& in_callback)
{
    m_callback = in_callback;
}

void DirectoryWatcher::Start(const CStdStr<wchar_t>& in_path, bool in_bRecursive, int)
{
    if (m_hThread != nullptr)
        Stop();
    m_path = za::Path(in_path);
    m_bRecursive = in_bRecursive;
    za::ResetEventEx(m_hReady);
    za::ResetEventEx(m_hStop);
    std::uint64_t uDrain = 0;
    if (m_wakeFd >= 0)
        while (::read(m_wakeFd, &uDrain, sizeof(uDrain)) > 0)
        {
        }
    za::CreateThread([this] { return ThreadMain(); }, kThreadStackSize, m_hThread);
}

void DirectoryWatcher::StartSync(const CStdStr<wchar_t>& in_path, bool in_bRecursive, int in_iPriority)
{
    Start(in_path, in_bRecursive, in_iPriority);
    if (m_hThread == nullptr)
        return;
    int index = 0;
    za::WaitForMultipleEventsEx({m_hReady, m_hThread}, index);
}

void DirectoryWatcher::Stop()
{
    if (m_hThread == nullptr)
        return;
    za::SignalEventEx(m_hStop);
    const std::uint64_t uOne = 1;
    if (m_wakeFd >= 0)
    {
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &uOne, sizeof(uOne));
    }
    za::WaitForThread(m_hThread, za::kInfinite);
    za::CloseHandle(m_hThread);
    m_hThread = nullptr;
}

bool DirectoryWatcher::IsAlive() const
{
    return za::WaitForEventEx(m_hReady, 0) == 0 && za::WaitForEventEx(m_hStop, 0) != 0;
}

void DirectoryWatcher::Notify()
{
    ChangeSet taken;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        taken.swap(m_changes);
    }
    if (!taken.empty() && m_callback)
        m_callback(&taken);
}

void DirectoryWatcher::AddFileToChangelist(const CStdStr<wchar_t>& in_path)
{
    // Only what still exists can be told hidden; a removed item always counts.
    // The paths come from the system with their exact case, so existence is
    // asked without the case-insensitive lookup (which would list the folder
    // for every removed file of a burst).
    std::string native;
    struct stat st{};
    if (za::NativePath::ToNativeText(in_path.c_str(), native) && ::stat(native.c_str(), &st) == 0)
    {
        const std::size_t watchedLength = static_cast<const std::wstring&>(m_path).size();
        CStdStr<wchar_t> current = in_path;
        while (current.size() > watchedLength)
        {
            const za::Path item(current);
            if (item.IsHidden() || EqualsNoCase(item.GetFileName(), L".svn"))
                return;
            CStdStr<wchar_t> parent = item.GetParent();
            if (parent.size() >= current.size())
                break;
            current = std::move(parent);
        }
    }

    std::lock_guard<std::mutex> lock(m_lock);
    const std::uint32_t uNow = za::GetTickCount();
    const auto it = m_ignore.find(in_path);
    if (it == m_ignore.end() || uNow >= it->second)
        m_changes.insert(in_path);
}

void DirectoryWatcher::AddIgnoreFile(const CStdStr<wchar_t>& in_path)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_ignore[in_path] = kNoExpiry;
}

void DirectoryWatcher::ClearIgnoreFiles()
{
    std::lock_guard<std::mutex> lock(m_lock);
    const std::uint32_t uNow = za::GetTickCount();
    for (auto it = m_ignore.begin(); it != m_ignore.end();)
    {
        if (it->second == kNoExpiry)
        {
            it->second = uNow + m_uIgnoreExpiry;
            ++it;
        }
        else if (it->second < uNow)
            it = m_ignore.erase(it);
        else
            ++it;
    }
}

std::uint32_t DirectoryWatcher::ThreadMain()
{
    za::Path watched = m_path;
    watched.RemoveTrailingSeparator();
    const CStdStr<wchar_t> root = watched.GetFullPath();
    std::string native;
    if (!za::NativePath::ToNative(root.c_str(), native))
        return 0;
    struct stat st{};
    if (::stat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return 0;
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return 0;

    InotifyWatches watches(fd, native, root, *this);
    if (!watches.AddRoot())
    {
        ::close(fd);
        return 0;
    }
    if (m_bRecursive)
        watches.AddTree(std::string(), false);
    za::SignalEventEx(m_hReady);

    std::vector<char> buffer(kBufferSize);
    const int timeoutMs = static_cast<int>(std::min<std::uint32_t>(m_uTimerExpiry, INT_MAX));
    bool bGone = false;
    for (;;)
    {
        if (za::WaitForEventEx(m_hStop, 0) == 0)
            break;
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeoutMs);
        if (ready < 0)
        {
            if (errno == EINTR)
                continue;
            break;
        }
        if (ready == 0)
        {
            // Quiet for the whole expiry: deliver what was collected.
            Notify();
            if (bGone)
                za::SignalEventEx(m_hStop);
            continue;
        }
        if (fds[1].revents != 0)
            break;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const ssize_t length = ::read(fd, buffer.data(), buffer.size());
        if (length <= 0)
            continue;
        for (ssize_t offset = 0; offset < length;)
        {
            const auto* pEvent = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + pEvent->len);
            if (!bGone && !watches.Handle(*pEvent, m_bRecursive))
            {
                bGone = true;
                AddFileToChangelist(root);
            }
        }
    }
    ::close(fd);
    return 0;
}
