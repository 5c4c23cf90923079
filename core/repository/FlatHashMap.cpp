#include "core/repository/FlatHashMap.h"

#include <sys/mman.h>

namespace
{
// Below this a block comes from the heap, which reuses freed memory.
constexpr std::size_t kFlatHashMappedBytes = std::size_t(128) << 10;
} // namespace

void* FlatHash::AllocateZeroed(std::size_t in_bytes)
{
    if (in_bytes < kFlatHashMappedBytes)
    {
        void* p = std::calloc(in_bytes, 1);
        if (!p && in_bytes != 0)
            throw std::bad_alloc();
        return p;
    }
    void* p = mmap(nullptr, in_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return p;
}

void FlatHash::FreeZeroed(void* in_p, std::size_t in_bytes) noexcept
{
    if (!in_p)
        return;
    if (in_bytes < kFlatHashMappedBytes)
        std::free(in_p);
    else
        munmap(in_p, in_bytes);
}
