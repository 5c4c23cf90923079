#include "core/project/ProjectInstanceLock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/data/FNVHash.h"
#include "base/strings/Utf8.h"

namespace
{
struct ProjectLockHash64
{
    using HashType = std::uint64_t;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
};

// The text the lock stands for: a fixed prefix, then the path with forward slashes.
std::string ProjectLockName(const CStdStr<wchar_t>& in_projectPath)
{
    CStdStr<wchar_t> path = in_projectPath;
    for (wchar_t& unit : path)
        if (unit == L'\\')
            unit = L'/';
    return "12C4B59A-602B-4e06-B6E8-C74E1453BFB1-" + za::WideToUtf8(path.c_str());
}

// A folder that is ours alone: a real directory (no link), owned by us, closed to others.
bool IsPrivateFolder(const std::string& in_folder)
{
    struct stat info{};
    return ::lstat(in_folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

bool MakeFolder(const std::string& in_folder, mode_t in_mode)
{
    return ::mkdir(in_folder.c_str(), in_mode) == 0 || errno == EEXIST;
}

// $XDG_RUNTIME_DIR, else ~/.cache/Zorrin/locks made for the purpose; empty when neither is safe.
std::string ProjectLockFolder(const std::string& in_runtimeFolder)
{
    std::string folder = in_runtimeFolder;
    if (folder.empty())
        if (const char* szRuntime = std::getenv("XDG_RUNTIME_DIR"); szRuntime && *szRuntime == '/')
            folder = szRuntime;
    if (!folder.empty())
        return IsPrivateFolder(folder) ? folder : std::string();

    const char* szHome = std::getenv("HOME");
    if (!szHome || *szHome != '/')
        return {};
    const std::string cache = std::string(szHome) + "/.cache";
    const std::string zorrin = cache + "/Zorrin";
    folder = zorrin + "/locks";
    if (!MakeFolder(cache, 0700) || !MakeFolder(zorrin, 0700) || !MakeFolder(folder, 0700))
        return {};
    return IsPrivateFolder(folder) ? folder : std::string();
}
} // namespace

std::string ProjectInstanceLock::LockFilePath(const CStdStr<wchar_t>& in_projectPath,
                                              const std::string& in_runtimeFolder)
{
    const std::string folder = ProjectLockFolder(in_runtimeFolder);
    if (folder.empty())
        return {};
    const std::string name = ProjectLockName(in_projectPath);
    DV::FNVHash<ProjectLockHash64> hash;
    hash.Compute(name.data(), name.size());
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.Get()));
    return folder + "/zorrin-project-" + text + ".lock";
}

ProjectInstanceLock::Outcome ProjectInstanceLock::Acquire(const CStdStr<wchar_t>& in_projectPath,
                                                          const std::string& in_runtimeFolder)
{
    Release();
    const std::string path = LockFilePath(in_projectPath, in_runtimeFolder);
    if (path.empty())
        return Outcome::Unavailable;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Outcome::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const bool bHeld = errno == EWOULDBLOCK;
        ::close(fd);
        return bHeld ? Outcome::HeldElsewhere : Outcome::Unavailable;
    }
    m_fd = fd;
    return Outcome::Acquired;
}

void ProjectInstanceLock::Release()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}
