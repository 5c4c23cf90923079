#include "base/fs/FileOperation.h"

#include "base/fs/NativePath.h"
#include "base/strings/GuidText.h"
#include "base/strings/Utf8.h"
#include "base/system/CreateGuid.h"
#include "base/system/LastError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

namespace za::FileOperation
{
namespace
{
// Reads the whole file; false (nothing read) on any failure, also for a file
// of 4 GiB or more, which would not fit the 32-bit size the callers work with.
bool ReadWholeFile(const Path& in_path, std::string& out_bytes)
{
    out_bytes.clear();
    if (in_path.IsEmpty())
        return false;
    std::string native;
    if (!NativePath::ToNative(in_path.c_str(), native))
        return false;
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        SetLastErrorFromErrno();
        return false;
    }
    struct stat st{};
    bool bOk = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (bOk && static_cast<std::uint64_t>(st.st_size) > std::numeric_limits<std::uint32_t>::max())
    {
        SetLastError(kErrorNotSupported);
        bOk = false;
    }
    if (bOk)
    {
        out_bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < out_bytes.size())
        {
            const ssize_t got = ::read(fd, out_bytes.data() + done, out_bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
            {
                SetLastErrorFromErrno();
                bOk = false;
                break;
            }
            if (got == 0)
                break; // the file shrank meanwhile: keep what is there
            done += static_cast<std::size_t>(got);
        }
        out_bytes.resize(done);
    }
    ::close(fd);
    if (!bOk)
        out_bytes.clear();
    return bOk;
}
constexpr std::size_t kReadFailed = static_cast<std::size_t>(-1);

// Reads until the buffer is full or the file ends; kReadFailed on an error.
std::size_t ReadFully(int in_fd, char* out_pBuffer, std::size_t in_uSize)
{
    std::size_t done = 0;
    while (done < in_uSize)
    {
        const ssize_t got = ::read(in_fd, out_pBuffer + done, in_uSize - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return kReadFailed;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}
} // namespace

std::FILE* OpenFile(const CStdStr<wchar_t>& in_fileName, const CStdStr<wchar_t>& in_mode)
{
    std::string mode = WideToUtf8(in_mode);
    // A ",ccs=..." suffix would make the C library read wide text as UTF-32.
    const std::size_t comma = mode.find(',');
    if (comma != std::string::npos)
        mode.erase(comma);
    mode.erase(std::remove(mode.begin(), mode.end(), 't'), mode.end());
    if (mode.empty())
    {
        SetLastError(kErrorInvalidParameter);
        return nullptr;
    }
    std::string native;
    if (!NativePath::ToNative(in_fileName.c_str(), native))
        return nullptr;
    std::FILE* pFile = std::fopen(native.c_str(), (mode + "e").c_str());
    if (!pFile)
        SetLastErrorFromErrno();
    return pFile;
}

bool WithOpenFile(std::FILE** io_ppFile, const CStdStr<wchar_t>& in_fileName, const CStdStr<wchar_t>& in_mode)
{
    if (io_ppFile == nullptr)
        return false;
    *io_ppFile = OpenFile(in_fileName, in_mode);
    return *io_ppFile != nullptr;
}

File CreateNew(const Path& in_path)
{
    std::string native;
    // An entry matching the name without regard to case is the file: it
    // exists, as it would on Windows.
    if (in_path.IsEmpty() || !NativePath::ToNative(in_path.c_str(), native))
        return File();
    const int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        SetLastErrorFromErrno();
        return File();
    }
    // Not shared: while this one holds it, File opens of ours (which take
    // advisory locks for their sharing) are refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // Another process of ours opened it between creation and locking:
        // it is theirs now, so it is left on disk.
        SetLastError(errno == EWOULDBLOCK ? kErrorSharingViolation : ErrorFromErrno(errno));
        ::close(fd);
        return File();
    }
    std::FILE* pStream = ::fdopen(fd, "w+b");
    if (!pStream)
    {
        SetLastErrorFromErrno();
        ::close(fd);
        ::unlink(native.c_str());
        return File();
    }
    return File::CreateOwner(pStream);
}

CStdStr<wchar_t> ReadTextFile(const Path& in_path)
{
    std::string bytes;
    CStdStr<wchar_t> text;
    if (ReadWholeFile(in_path, bytes))
        text.AssignUtf8(bytes);
    return text;
}

std::string ReadUtf8FileRaw(const Path& in_path)
{
    std::string bytes;
    if (!ReadWholeFile(in_path, bytes))
        return {};
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
        bytes.erase(0, 3);
    return bytes;
}

CStdStr<wchar_t> ReadUtf8File(const Path& in_path)
{
    CStdStr<wchar_t> text;
    text.AssignUtf8(ReadUtf8FileRaw(in_path));
    return text;
}

bool OpenTextStream(WideIfstream& io_stream, const Path& in_path)
{
    io_stream.open(in_path, WideTextEncoding::Utf8Bmp);
    io_stream.peek();
    if (!io_stream.good())
    {
        // Not UTF-8 (a UTF-16 mark is not valid UTF-8), or nothing to read.
        io_stream.close();
        io_stream.open(in_path, WideTextEncoding::Utf16);
        io_stream.peek();
    }
    return io_stream.good();
}

const CStdStr<wchar_t>& GetTextStreamErrorString(const WideIfstream& in_stream)
{
    static const CStdStr<wchar_t> s_eof(L"End-of-File reached");
    static const CStdStr<wchar_t> s_fail(L"Logical error on I/O");
    static const CStdStr<wchar_t> s_bad(L"Read error on I/O");
    static const CStdStr<wchar_t> s_none;
    const std::ios_base::iostate state = in_stream.rdstate();
    if (state & std::ios_base::eofbit)
        return s_eof;
    if (state & std::ios_base::failbit)
        return s_fail;
    if (state & std::ios_base::badbit)
        return s_bad;
    return s_none;
}

bool AreFilesIdentical(const Path& in_first, const Path& in_second)
{
    // Byte for byte, block by block: comparing decoded text would call files equal
    // that differ after a zero byte or in malformed UTF-8, and two large
    // files that cannot be read whole would compare as two empty texts.
    std::string first, second;
    if (!NativePath::ToNative(in_first.c_str(), first) || !NativePath::ToNative(in_second.c_str(), second))
        return false;
    const int fdFirst = ::open(first.c_str(), O_RDONLY | O_CLOEXEC);
    const int fdSecond = fdFirst < 0 ? -1 : ::open(second.c_str(), O_RDONLY | O_CLOEXEC);
    bool bSame = fdSecond >= 0;
    struct stat stFirst{}, stSecond{};
    if (bSame)
        bSame = ::fstat(fdFirst, &stFirst) == 0 && ::fstat(fdSecond, &stSecond) == 0 && S_ISREG(stFirst.st_mode) &&
                S_ISREG(stSecond.st_mode) && stFirst.st_size == stSecond.st_size;
    if (bSame)
    {
        std::string a(65536, '\0'), b(65536, '\0');
        for (;;)
        {
            const std::size_t gotA = ReadFully(fdFirst, a.data(), a.size());
            const std::size_t gotB = ReadFully(fdSecond, b.data(), b.size());
            if (gotA == kReadFailed || gotB == kReadFailed || gotA != gotB ||
                std::memcmp(a.data(), b.data(), gotA) != 0)
            {
                bSame = false;
                break;
            }
            if (gotA < a.size())
                break;
        }
    }
    if (fdFirst >= 0)
        ::close(fdFirst);
    if (fdSecond >= 0)
        ::close(fdSecond);
    return bSame;
}

File CreateNewTempFileName(const Path& in_folder, Path& out_path)
{
    return CreateNewTempFileName(in_folder, L"tmp", out_path);
}

File CreateNewTempFileName(const Path& in_folder, const CStdStr<wchar_t>& in_extension, Path& out_path)
{
    if (!in_folder.IsDirectory())
        return File();
    for (int attempt = 0; attempt < 255; ++attempt)
    {
        const CStdStr<wchar_t> name = StringHelp::ConvertDvGuidToString(CreateGuid());
        if (name.empty())
            break;
        Path candidate = Path::Join({in_folder.GetFullPath(), name});
        candidate.ReplaceExtension(in_extension);
        File file = CreateNew(candidate);
        if (file.IsOpen())
        {
            out_path = candidate;
            return file;
        }
    }
    return File();
}

bool IsWritable(const Path& in_path)
{
    if (!in_path.IsDirectory())
    {
        const bool bExisted = in_path.Exists();
        File file;
        const DVRESULT result = file.Open(in_path, DvOpenMode_ReadWrite, bExisted ? 0u : static_cast<std::uint32_t>(kFileOpenDeleteOnClose));
        file.Close();
        return result == DV_Success;
    }
    Path tempPath;
    File temp = CreateNewTempFileName(in_path, tempPath);
    if (!temp.IsOpen())
        return false;
    temp.Close();
    tempPath.Remove(false);
    return true;
}
} // namespace za::FileOperation
