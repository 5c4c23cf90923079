#include "base/fs/File.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/system/LastError.h"

namespace za
{
namespace
{
constexpr std::uint32_t kErrorNoSystemResources = 1450;

struct ModeInfo
{
    int iFlags;           // open(2) flags
    const char* szStream; // fdopen mode
};

// Read, append, overwrite, read-and-append: the rows of DvOpenMode.
constexpr ModeInfo k_modes[] = {
    {O_RDONLY, "rb"},
    {O_WRONLY | O_CREAT | O_APPEND, "ab"},
    {O_RDWR | O_CREAT, "w+b"},
    {O_RDWR | O_CREAT | O_APPEND, "a+b"},
};

// Closes a stream, removing its file afterwards when it was opened with
// delete-on-close. Returns the result of fclose.
int CloseStream(std::FILE* in_pStream, std::string& io_deleteOnClose)
{
    // The removal belongs to the open file, not to its name: a file renamed
    // meanwhile is removed under its new name (as the kernel reports it), and
    // whatever now bears the old name is left alone.
    if (!io_deleteOnClose.empty())
    {
        const int fd = ::fileno(in_pStream);
        char szLink[PATH_MAX];
        const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t iLength = ::readlink(procPath.c_str(), szLink, sizeof(szLink) - 1);
        if (iLength > 0 && szLink[0] == '/')
            io_deleteOnClose.assign(szLink, static_cast<std::size_t>(iLength));
        struct stat open;
        struct stat named;
        if (::fstat(fd, &open) != 0 || ::lstat(io_deleteOnClose.c_str(), &named) != 0
            || open.st_dev != named.st_dev || open.st_ino != named.st_ino)
            io_deleteOnClose.clear();
    }
    const int iResult = std::fclose(in_pStream);
    if (iResult != 0)
        SetLastErrorFromErrno();
    // Once fclose was called the stream is gone, even when it failed: the
    // removal must happen now or never.
    if (!io_deleteOnClose.empty())
    {
        ::unlink(io_deleteOnClose.c_str());
        io_deleteOnClose.clear();
    }
    return iResult;
}
} // namespace

File::File() = default;

File::File(File&& io_other) noexcept
{
    TakeStream(io_other);
}

File::File(const File& in_other)
    : m_pStream(in_other.m_pStream)
    , m_bView(1)
{
}

File::File(std::FILE* in_pStream, bool in_bView)
    : m_pStream(in_pStream)
    , m_bView(in_bView ? 1 : 0)
{
}

File::~File()
{
    if (m_pStream && !m_bView)
        Close();
}

File& File::operator=(File&& io_other) noexcept
{
    if (this != &io_other)
    {
        // The stream held so far would otherwise be handed to the source,
        // which is a view by then and would never close it.
        if (m_pStream && !m_bView)
            Close();
        TakeStream(io_other);
    }
    return *this;
}

void File::TakeStream(File& io_other)
{
    m_pStream = io_other.m_pStream;
    m_bView = io_other.m_bView;
    m_deleteOnClose = std::move(io_other.m_deleteOnClose);
    io_other.m_deleteOnClose.clear();
    io_other.m_pStream = nullptr;
    io_other.m_bView = 1;
}

File File::CreateView(const File& in_file)
{
    return File(in_file);
}

File File::CreateView(void* in_pStream)
{
    return File(static_cast<std::FILE*>(in_pStream), true);
}

File File::CreateOwner(void* in_pStream)
{
    return File(static_cast<std::FILE*>(in_pStream), false);
}

DVRESULT File::Open(const Path& in_path, DvOpenMode in_eMode, std::uint32_t in_uOpenFlags)
{
    if (m_bView)
        return DV_Fail;
    m_uMode = static_cast<std::uint8_t>(in_eMode);
    // A stream held so far is closed first, whatever the outcome: replacing it
    // would leak it and skip its delete-on-close, and a failed Open leaves no
    // stream behind.
    if (m_pStream)
        Close();
    if (in_path.IsEmpty() || static_cast<std::uint32_t>(in_eMode) > DvOpenMode_ReadWrite)
    {
        SetLastError(kErrorInvalidParameter);
        return DV_InvalidParameter;
    }

    std::string native;
    if (!NativePath::ToNative(in_path.c_str(), native))
        return DV_FileNotFound;

    const ModeInfo& info = k_modes[in_eMode];
    const int fd = ::open(native.c_str(), info.iFlags | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        const std::uint32_t uError = SetLastErrorFromErrno();
        return (uError == kErrorFileNotFound || uError == kErrorPathNotFound) ? DV_FileNotFound : DV_Fail;
    }
    auto fail = [fd](std::uint32_t in_uError) {
        ::close(fd);
        SetLastError(in_uError);
        return DV_Fail;
    };

    struct stat st;
    if (::fstat(fd, &st) != 0)
        return fail(ErrorFromErrno(errno));
    // A folder is not a file: Windows refuses to open one this way.
    if (S_ISDIR(st.st_mode))
        return fail(kErrorAccessDenied);

    // Others may read while we have the file, never write: readers share,
    // writers exclude. The lock comes before the truncation so that a file
    // another writer holds is never emptied under it.
    const bool bWrites = in_eMode != DvOpenMode_Read;
    if (::flock(fd, (bWrites ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
    {
        const int iErrno = errno;
        return fail(iErrno == EWOULDBLOCK ? kErrorSharingViolation : ErrorFromErrno(iErrno));
    }
    if (in_eMode == DvOpenMode_WriteOverwrite && S_ISREG(st.st_mode) && st.st_size != 0 && ::ftruncate(fd, 0) != 0)
        return fail(ErrorFromErrno(errno));
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    std::FILE* pStream = ::fdopen(fd, info.szStream);
    if (!pStream)
        return fail(ErrorFromErrno(errno));

    m_pStream = pStream;
    m_uOpenFlags = in_uOpenFlags;
    if (in_uOpenFlags & kFileOpenDeleteOnClose)
        m_deleteOnClose = std::move(native);
    return DV_Success;
}

DVRESULT File::Close()
{
    if (m_bView || !m_pStream)
        return DV_Fail;
    const int iResult = CloseStream(m_pStream, m_deleteOnClose);
    // The C library frees the stream even when its close fails (a final
    // flush that hit a full disk): keeping the pointer would close it twice.
    m_pStream = nullptr;
    m_uOpenFlags = 0;
    return iResult == 0 ? DV_Success : DV_Fail;
}

bool File::IsOpen() const
{
    return m_pStream != nullptr;
}

void* File::GetFileHandle() const
{
    return m_pStream;
}

bool File::Read(void* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead) const
{
    out_uRead = 0;
    if (!m_pStream)
        return false;
    // An empty buffer may be null, which the C library may not be handed even for no bytes.
    if (in_uCount == 0)
        return true;
    out_uRead = static_cast<std::uint32_t>(std::fread(out_pBuffer, 1, in_uCount, m_pStream));
    if (out_uRead != in_uCount && std::ferror(m_pStream))
        SetLastErrorFromErrno();
    return true;
}

bool File::Read(void* out_pBuffer, std::uint32_t in_uCount) const
{
    std::uint32_t uRead = 0;
    return Read(out_pBuffer, in_uCount, uRead);
}

bool File::Read(void* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead, std::uint32_t in_uExpected) const
{
    return Read(out_pBuffer, in_uCount, out_uRead) && out_uRead == in_uExpected;
}

bool File::ReadExact(void* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead) const
{
    return Read(out_pBuffer, in_uCount, out_uRead) && out_uRead == in_uCount;
}

bool File::ReadExact(void* out_pBuffer, std::uint32_t in_uCount) const
{
    std::uint32_t uRead = 0;
    return ReadExact(out_pBuffer, in_uCount, uRead);
}

bool File::Write(const void* in_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uWritten) const
{
    out_uWritten = 0;
    if (!m_pStream)
        return false;
    if (in_uCount == 0)
        return true;
    out_uWritten = static_cast<std::uint32_t>(std::fwrite(in_pBuffer, 1, in_uCount, m_pStream));
    // A short write leaves the reason (a full disk above all) for GetLastError.
    if (out_uWritten != in_uCount)
        SetLastErrorFromErrno();
    return true;
}

bool File::Write(const void* in_pBuffer, std::uint32_t in_uCount) const
{
    std::uint32_t uWritten = 0;
    return Write(in_pBuffer, in_uCount, uWritten);
}

bool File::Write(const void* in_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uWritten, std::uint32_t in_uExpected) const
{
    return Write(in_pBuffer, in_uCount, out_uWritten) && out_uWritten == in_uExpected;
}

bool File::WriteExact(const void* in_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uWritten) const
{
    return Write(in_pBuffer, in_uCount, out_uWritten) && out_uWritten == in_uCount;
}

bool File::WriteExact(const void* in_pBuffer, std::uint32_t in_uCount) const
{
    std::uint32_t uWritten = 0;
    return WriteExact(in_pBuffer, in_uCount, uWritten);
}

std::uint64_t File::GetFileSize() const
{
    constexpr std::uint64_t kUnknown = ~std::uint64_t(0);
    if (!m_pStream)
        return kUnknown;
    if (m_uMode != DvOpenMode_Read && std::fflush(m_pStream) != 0)
    {
        SetLastErrorFromErrno();
        return kUnknown;
    }
    struct stat st;
    if (::fstat(::fileno(m_pStream), &st) != 0)
    {
        SetLastErrorFromErrno();
        return kUnknown;
    }
    return static_cast<std::uint64_t>(st.st_size);
}

std::int64_t File::SetFilePointer(std::int64_t in_iOffset, FilePointerPosition in_ePosition) const
{
    if (!m_pStream)
        return -1;
    int iWhence = SEEK_SET;
    if (in_ePosition == FilePointerPosition_Current)
        iWhence = SEEK_CUR;
    else if (in_ePosition == FilePointerPosition_End)
        iWhence = SEEK_END;
    if (::fseeko(m_pStream, static_cast<off_t>(in_iOffset), iWhence) != 0)
    {
        SetLastErrorFromErrno();
        return -1;
    }
    const off_t pos = ::ftello(m_pStream);
    if (pos < 0)
        SetLastErrorFromErrno();
    return pos < 0 ? -1 : static_cast<std::int64_t>(pos);
}

bool File::SetEndOfFile() const
{
    if (!m_pStream)
        return false;
    // The stream's position, not the descriptor's: the C library may keep the
    // descriptor ahead of a seek that landed inside its read buffer.
    const off_t pos = ::ftello(m_pStream);
    if (pos < 0 || ::ftruncate(::fileno(m_pStream), pos) != 0)
    {
        SetLastErrorFromErrno();
        return false;
    }
    return true;
}

bool File::SetLastWriteTime(const Path& in_other) const
{
    if (!m_pStream)
        return false;
    std::string native;
    struct stat st;
    if (!NativePath::ToNative(in_other.c_str(), native) || ::stat(native.c_str(), &st) != 0)
    {
        if (!native.empty())
            SetLastErrorFromErrno();
        return false;
    }
    // Writes still buffered would stamp the file again when they reach it.
    if (m_uMode != DvOpenMode_Read)
        std::fflush(m_pStream);
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    if (::futimens(::fileno(m_pStream), times) != 0)
    {
        SetLastErrorFromErrno();
        return false;
    }
    return true;
}

FileError File::GetLastError()
{
    switch (za::GetLastError())
    {
    case kErrorSuccess: return FileError_None;
    case kErrorDiskFull: return FileError_DiskFull;
    case kErrorNoSystemResources: return FileError_NoSystemResources;
    case kErrorAccessDenied: return FileError_AccessDenied;
    case kErrorSharingViolation: return FileError_SharingViolation;
    case kErrorFileNotFound:
    case kErrorPathNotFound: return FileError_NotFound;
    default: return FileError_Other;
    }
}
} // namespace za
