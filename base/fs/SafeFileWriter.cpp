#include "base/fs/SafeFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fs/NativePath.h"
#include "base/system/LastError.h"

namespace za
{
namespace
{
std::string FolderOf(const std::string& in_native)
{
    const size_t slash = in_native.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : in_native.substr(0, slash);
}

bool SyncNative(const std::string& in_native)
{
    const int fd = ::open(in_native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bSynced = ::fsync(fd) == 0;
    ::close(fd);
    return bSynced;
}

// A new, unique, hidden file beside the target; -1 when none can be created.
int CreateTempBeside(const std::string& in_target, std::string& out_temp)
{
    static std::atomic<unsigned> s_counter{0};
    std::random_device random;
    const std::string folder = FolderOf(in_target);
    const size_t slash = in_target.find_last_of('/');
    const std::string name = in_target.substr(slash == std::string::npos ? 0 : slash + 1);
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        char suffix[64];
        std::snprintf(suffix, sizeof(suffix), ".%ld-%u-%08x.tmp", static_cast<long>(::getpid()),
                      s_counter.fetch_add(1), static_cast<unsigned>(random()));
        const std::string candidate = (folder == "/" ? std::string("/") : folder + "/") + "." + name + suffix;
        // 0666 under the umask, as a plain create would give; an existing target's mode is kept below.
        const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
        {
            out_temp = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}
} // namespace

bool SyncToDisk(const Path& in_path)
{
    std::string native;
    return NativePath::ToNative(in_path.c_str(), native) && SyncNative(native);
}

SafeFileWriter::~SafeFileWriter()
{
    Discard();
}

bool SafeFileWriter::Open(const Path& in_target)
{
    if (m_file.IsOpen())
        return false;
    std::string target;
    if (!NativePath::ToNative(in_target.c_str(), target))
        return false;
    std::string temp;
    const int fd = CreateTempBeside(target, temp);
    if (fd < 0)
    {
        SetLastErrorFromErrno();
        return false;
    }
    struct stat existing;
    if (::stat(target.c_str(), &existing) == 0)
        ::fchmod(fd, existing.st_mode & 07777);
    std::FILE* pStream = ::fdopen(fd, "w+b");
    if (!pStream)
    {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = error;
        SetLastErrorFromErrno();
        return false;
    }
    m_file = File::CreateOwner(pStream);
    m_targetNative = target;
    m_tempNative = temp;
    m_bFailed = false;
    return true;
}

bool SafeFileWriter::Write(const void* in_pData, std::size_t in_uBytes)
{
    if (!m_file.IsOpen())
        return false;
    const char* p = static_cast<const char*>(in_pData);
    while (in_uBytes > 0)
    {
        const std::uint32_t chunk = in_uBytes > 0x40000000u ? 0x40000000u : static_cast<std::uint32_t>(in_uBytes);
        if (!m_file.WriteExact(p, chunk))
        {
            m_bFailed = true;
            return false;
        }
        p += chunk;
        in_uBytes -= chunk;
    }
    return true;
}

bool SafeFileWriter::Commit()
{
    if (!m_file.IsOpen())
        return false;
    auto* pStream = static_cast<std::FILE*>(m_file.GetFileHandle());
    bool bOk = !m_bFailed && std::fflush(pStream) == 0 && !std::ferror(pStream) && ::fsync(::fileno(pStream)) == 0;
    if (!bOk)
        SetLastErrorFromErrno();
    if (m_file.Close() != DV_Success)
        bOk = false;
    if (bOk && ::rename(m_tempNative.c_str(), m_targetNative.c_str()) != 0)
    {
        SetLastErrorFromErrno();
        bOk = false;
    }
    if (!bOk)
    {
        ::unlink(m_tempNative.c_str());
        m_tempNative.clear();
        return false;
    }
    m_tempNative.clear();
    SyncNative(FolderOf(m_targetNative));
    return true;
}

void SafeFileWriter::Discard()
{
    if (m_file.IsOpen())
        m_file.Close();
    if (!m_tempNative.empty())
    {
        ::unlink(m_tempNative.c_str());
        m_tempNative.clear();
    }
}
} // namespace za
