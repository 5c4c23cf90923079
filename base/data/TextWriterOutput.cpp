#include "base/data/TextWriterOutput.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fs/NativePath.h"
#include "base/fs/RecursiveFileOps.h"
#include "base/system/LastError.h"

namespace za
{
namespace
{
std::string FolderOf(const std::string& in_native)
{
    size_t slash = in_native.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return in_native.substr(0, slash);
}

void SyncFolder(const std::string& in_folder)
{
    int fd = ::open(in_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}

// Creates a new, unique file beside the target; -1 when that is not possible.
int CreateTempBeside(const std::string& in_target, std::string& out_temp)
{
    static std::atomic<unsigned> s_counter{0};
    std::random_device random;
    std::string folder = FolderOf(in_target);
    // Part of the name only, so that the temporary name stays within the file-name limit.
    const size_t slash = in_target.find_last_of('/');
    std::string name = in_target.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 100);
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        char suffix[64];
        std::snprintf(suffix, sizeof(suffix), ".%ld-%u-%08x.tmp", static_cast<long>(::getpid()),
                      s_counter.fetch_add(1), static_cast<unsigned>(random()));
        std::string candidate = (folder == "/" ? std::string("/") : folder + "/") + "." + name + suffix;
        int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

TextWriterOutput::~TextWriterOutput()
{
    Finish();
    std::free(m_pStart);
}

void TextWriterOutput::CreateBuffer()
{
    if (m_pStart == nullptr)
        Resize(kInitialSize);
}

void TextWriterOutput::Resize(size_t in_uSize)
{
    size_t used = PendingSize();
    if (in_uSize < used)
        in_uSize = used;
    char* pNew = static_cast<char*>(std::realloc(m_pStart, in_uSize));
    if (pNew == nullptr)
        throw std::bad_alloc();
    m_pStart = pNew;
    m_pPos = pNew + used;
    m_pEnd = pNew + in_uSize;
    m_pHigh = in_uSize > kRoom ? m_pEnd - kRoom : pNew;
}

bool TextWriterOutput::SetFilePath(const Path& in_path)
{
    if (m_file.IsOpen())
        return false;
    EnsureDirectoryExists(in_path.GetParent());
    if (in_path.IsEmpty())
        return false;

    std::string target;
    if (!NativePath::ToNative(in_path.c_str(), target))
        return false;
    std::string temp;
    int fd = CreateTempBeside(target, temp);
    if (fd < 0)
    {
        SetLastErrorFromErrno();
        return false;
    }
    FILE* pStream = ::fdopen(fd, "w+b");
    if (pStream == nullptr)
    {
        int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = error;
        SetLastErrorFromErrno();
        return false;
    }
    m_file = File::CreateOwner(pStream);
    m_targetNative = target;
    m_tempNative = temp;
    m_bWriteFailed = false;
    return true;
}

void TextWriterOutput::FlushToFile()
{
    size_t size = PendingSize();
    if (size == 0 || !m_file.IsOpen())
        return;
    FILE* pStream = static_cast<FILE*>(m_file.GetFileHandle());
    if (std::fwrite(m_pStart, 1, size, pStream) != size)
        m_bWriteFailed = true;
    if (m_pHash != nullptr)
        m_pHash->Compute(m_pStart, size);
    m_pPos = m_pStart;
}

void TextWriterOutput::Write(const char* in_pBytes, size_t in_uCount)
{
    if (m_pStart == nullptr || in_uCount == 0)
        return;
    if (static_cast<size_t>(m_pEnd - m_pPos) < in_uCount)
    {
        if (m_file.IsOpen())
            FlushToFile();
        if (static_cast<size_t>(m_pEnd - m_pPos) < in_uCount)
        {
            size_t needed = PendingSize() + in_uCount;
            Resize((needed + kGrowStep) / kGrowStep * kGrowStep);
        }
    }
    std::memcpy(m_pPos, in_pBytes, in_uCount);
    m_pPos += in_uCount;
    if (m_pPos >= m_pHigh)
    {
        if (m_file.IsOpen())
            FlushToFile();
        else
            Resize((static_cast<size_t>(m_pEnd - m_pStart) + kGrowStep) / kGrowStep * kGrowStep);
    }
}

void TextWriterOutput::PutRepeated(char in_ch, int in_iCount)
{
    char chunk[64];
    std::memset(chunk, in_ch, sizeof(chunk));
    while (in_iCount > 0)
    {
        int n = in_iCount < 64 ? in_iCount : 64;
        Write(chunk, static_cast<size_t>(n));
        in_iCount -= n;
    }
}

void TextWriterOutput::Finish()
{
    if (!m_file.IsOpen())
        return;
    FlushToFile();
    FILE* pStream = static_cast<FILE*>(m_file.GetFileHandle());
    // A file that is replaced keeps its permissions.
    struct stat existing;
    if (::stat(m_targetNative.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(::fileno(pStream), existing.st_mode & 07777);
    if (std::fflush(pStream) != 0 || std::ferror(pStream) || ::fsync(::fileno(pStream)) != 0)
        m_bWriteFailed = true;
    if (m_file.Close() != DV_Success)
        m_bWriteFailed = true;
    if (m_bWriteFailed || ::rename(m_tempNative.c_str(), m_targetNative.c_str()) != 0)
    {
        ::unlink(m_tempNative.c_str());
        return;
    }
    SyncFolder(FolderOf(m_targetNative));
}
} // namespace za
