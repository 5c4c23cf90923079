#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/DvResult.h"
#include "base/fs/DvOpenMode.h"

namespace za
{
class Path;

// Bits of the open flags given to File::Open.
enum : std::uint32_t
{
    kFileOpenDeleteOnClose = 0x1, // the file is removed when the stream is closed
};

// Where SetFilePointer counts from.
enum FilePointerPosition : std::uint32_t
{
    FilePointerPosition_Begin = 0,
    FilePointerPosition_Current = 1,
    FilePointerPosition_End = 2,
};

// The reason of the last failed file call on this thread (File::GetLastError).
enum FileError : std::uint32_t
{
    FileError_None = 0,
    FileError_Other = 1,
    FileError_DiskFull = 2,
    FileError_NoSystemResources = 3,
    FileError_AccessDenied = 4,
    FileError_SharingViolation = 5,
    FileError_NotFound = 6,
};

// The handle on one open binary file: a buffered C stream, either owned (closed
// with the object) or a view of a stream that another File owns (never closed
// by the view, which must not outlive the owner).
//
// Sharing: a file open for reading may be opened again for reading; a file open
// for writing may not be opened again through File at all. On Linux this holds
// among the product's own openers only (advisory locks); other programs may
// still write or delete the file.
class File
{
public:
    // An empty owner: no stream.
    File();
    // Takes the source's stream and view flag; the source is left an empty view.
    File(File&& io_other) noexcept;
    // An owner with a stream closes it (see Close).
    virtual ~File();
    // Closes the stream this object owned (if any), then takes the source's
    // stream and view flag; the source is left an empty view.
    File& operator=(File&& io_other) noexcept;

    // A view of the other file's stream (may be empty when it holds none).
    static File CreateView(const File& in_file);
    // A view of a C stream (FILE*) that somebody else keeps open.
    static File CreateView(void* in_pStream);
    // Takes ownership of a C stream (FILE*): it is closed with the object.
    static File CreateOwner(void* in_pStream);

    // Opens the file at the path in the given mode; in_uOpenFlags bit 0 removes
    // the file when it is closed. A stream held before is closed first.
    // Returns DV_Success; DV_InvalidParameter for an empty path or an unknown
    // mode; DV_FileNotFound when the file (mode 0) or its folder is missing;
    // DV_Fail for any other failure and for a view. On failure no stream is held
    // and GetLastError tells the reason.
    DVRESULT Open(const Path& in_path, DvOpenMode in_eMode, std::uint32_t in_uOpenFlags);

    // Closes an owned stream. DV_Fail for a view, with no stream, or when the
    // close itself fails (then the object keeps its stream pointer).
    DVRESULT Close();

    bool IsOpen() const;
    // The C stream (FILE*) or null.
    void* GetFileHandle() const;

    // Reading: false without a stream (count 0). The plain forms are true
    // whatever number of bytes moved and report it; the form with an expected
    // count is true only when that many moved; the Exact forms only when all
    // in_uCount bytes moved.
    bool Read(void* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead) const;
    bool Read(void* out_pBuffer, std::uint32_t in_uCount) const;
    bool Read(void* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead, std::uint32_t in_uExpected) const;
    bool ReadExact(void* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead) const;
    bool ReadExact(void* out_pBuffer, std::uint32_t in_uCount) const;

    // Writing, by the same rules as reading.
    bool Write(const void* in_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uWritten) const;
    bool Write(const void* in_pBuffer, std::uint32_t in_uCount) const;
    bool Write(const void* in_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uWritten, std::uint32_t in_uExpected) const;
    bool WriteExact(const void* in_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uWritten) const;
    bool WriteExact(const void* in_pBuffer, std::uint32_t in_uCount) const;

    // Size in bytes, buffered writes included; all ones without a stream or on failure.
    std::uint64_t GetFileSize() const;
    // Moves the position (any in_ePosition other than Current or End counts
    // from the beginning). Returns the new position, or -1 on failure (also
    // before the start) or without a stream.
    std::int64_t SetFilePointer(std::int64_t in_iOffset, FilePointerPosition in_ePosition) const;
    // Truncates or extends the file at the current position; false without a
    // stream or on failure. Position with SetFilePointer first.
    bool SetEndOfFile() const;
    // Gives this file the last-write time of the file at in_other; false when
    // that file cannot be read, without a stream, or on failure.
    bool SetLastWriteTime(const Path& in_other) const;

    // The calling thread's last error, mapped onto FileError.
    static FileError GetLastError();

private:
    // A view of the other file's stream.
    File(const File& in_other);
    File(std::FILE* in_pStream, bool in_bView);
    File& operator=(const File&) = delete;

    // Takes the stream (and what goes with it) of the other object.
    void TakeStream(File& io_other);

    std::FILE* m_pStream = nullptr;
    std::uint8_t m_uMode = 255;
    std::uint8_t m_bView = 0;
    std::uint32_t m_uOpenFlags = 0;
    // Native path removed when the owned stream is closed (delete-on-close);
    // travels with the stream, as the removal belongs to the open file.
    std::string m_deleteOnClose;
};
} // namespace za
