#pragma once
#include <cstddef>
#include <cstdint>

#include "base/fs/File.h"

namespace za
{
class Path;

// A whole file mapped into memory (shared with the file: writes through a
// writable mapping reach it).
class MemoryMappedFile
{
public:
    MemoryMappedFile();
    // Unmaps (as Unmap) and closes the file.
    virtual ~MemoryMappedFile();
    MemoryMappedFile(const MemoryMappedFile&) = delete;
    MemoryMappedFile& operator=(const MemoryMappedFile&) = delete;

    // Opens the file (as File::Open) and maps it: read-only for mode 0,
    // read-write otherwise (mode 1, write only, cannot be mapped). A maximum
    // size of 0 maps the whole file; a larger size grows a writable file to
    // it. An earlier mapping of this object is released first. Returns the
    // address of the first byte, or null on failure (an empty file cannot be
    // mapped), leaving nothing open.
    void* Map(const Path& in_path, DvOpenMode in_eMode, std::uint32_t in_uOpenFlags, std::uint64_t in_uMaxSize);
    // Releases the mapping and closes the file; false when nothing is mapped,
    // otherwise whether the file was closed.
    bool Unmap();
    // As Unmap, cutting or growing the file to in_uSize before it is closed.
    bool UnmapAndTruncate(std::uint64_t in_uSize);
    // The open file's size; all ones when nothing is open.
    std::uint64_t GetFileSize() const;

private:
    void ReleaseMapping();

    File m_file;
    std::size_t m_uMappedSize = 0; // bytes mapped; stands for the mapping object
    void* m_pView = nullptr;
};
} // namespace za
