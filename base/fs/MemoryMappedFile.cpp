#include "base/fs/MemoryMappedFile.h"

#include <cerrno>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fs/Path.h"
#include "base/system/LastError.h"

namespace za
{
MemoryMappedFile::MemoryMappedFile() = default;

MemoryMappedFile::~MemoryMappedFile()
{
    if (m_pView)
        Unmap();
}

void* MemoryMappedFile::Map(const Path& in_path, DvOpenMode in_eMode, std::uint32_t in_uOpenFlags, std::uint64_t in_uMaxSize)
{
    // A second Map would otherwise leave the first mapping and file behind.
    if (m_pView)
        Unmap();

    File file;
    if (file.Open(in_path, in_eMode, in_uOpenFlags) != DV_Success)
        return nullptr;

    const bool bReadOnly = in_eMode == DvOpenMode_Read;
    const int fd = ::fileno(static_cast<std::FILE*>(file.GetFileHandle()));
    struct stat st;
    if (::fstat(fd, &st) != 0)
    {
        SetLastErrorFromErrno();
        return nullptr;
    }
    std::uint64_t uSize = in_uMaxSize != 0 ? in_uMaxSize : static_cast<std::uint64_t>(st.st_size);
    // As on Windows: nothing to map in an empty file, and a file opened for
    // writing only cannot back a read-write mapping.
    if (uSize == 0 || in_eMode == DvOpenMode_Write)
    {
        SetLastError(uSize == 0 ? kErrorInvalidParameter : kErrorAccessDenied);
        return nullptr;
    }
    if (uSize > static_cast<std::uint64_t>(st.st_size))
    {
        // A read-only file cannot grow to the size asked for.
        if (bReadOnly)
        {
            SetLastError(kErrorAccessDenied);
            return nullptr;
        }
        if (::ftruncate(fd, static_cast<off_t>(uSize)) != 0)
        {
            SetLastErrorFromErrno();
            return nullptr;
        }
    }
    if (uSize > SIZE_MAX)
    {
        SetLastError(kErrorNotEnoughMemory);
        return nullptr;
    }
    void* pView = ::mmap(nullptr, static_cast<std::size_t>(uSize), bReadOnly ? PROT_READ : PROT_READ | PROT_WRITE,
                         MAP_SHARED, fd, 0);
    if (pView == MAP_FAILED)
    {
        SetLastErrorFromErrno();
        return nullptr;
    }
    m_file = std::move(file);
    m_uMappedSize = static_cast<std::size_t>(uSize);
    m_pView = pView;
    return pView;
}

void MemoryMappedFile::ReleaseMapping()
{
    ::munmap(m_pView, m_uMappedSize);
    m_pView = nullptr;
    m_uMappedSize = 0;
}

bool MemoryMappedFile::Unmap()
{
    if (!m_pView)
        return false;
    ReleaseMapping();
    return m_file.Close() == DV_Success;
}

bool MemoryMappedFile::UnmapAndTruncate(std::uint64_t in_uSize)
{
    if (!m_pView)
        return false;
    ReleaseMapping();
    m_file.SetFilePointer(static_cast<std::int64_t>(in_uSize), FilePointerPosition_Begin);
    m_file.SetEndOfFile();
    return m_file.Close() == DV_Success;
}

std::uint64_t MemoryMappedFile::GetFileSize() const
{
    return m_file.GetFileSize();
}
} // namespace za
