#pragma once
// The memory of data-model objects. A project load makes tens of thousands of objects of a few
// hundred bytes each; from the general heap every one of them costs a malloc and, on fresh
// memory, its share of thousands of small page faults. The pool serves them from free lists of
// 16-byte size classes carved out of large 2 MiB regions that the system may back with huge
// pages, so a load takes a handful of faults.
//
// Freed memory goes back to the pool's free lists, not to the system: a process keeps the most
// object memory it ever had in use, less the regions that ReleaseUnusedRegions finds empty.
// Blocks above kLargestPooled bytes come from the global heap. Under AddressSanitizer every block
// comes from the global heap, so that sanitizer runs still catch uses after free.
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>

class ObjectMemoryPool
{
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargestPooled = 1024;
    static constexpr std::size_t kRegionBytes = std::size_t(2) << 20;

    struct Statistics
    {
        std::size_t bytesInUse = 0;  // size classes of the blocks handed out and not freed
        std::size_t bytesMapped = 0; // the regions taken from the system
    };

    ObjectMemoryPool() = default;
    // Gives the regions back to the system: every block of this pool must be freed by then.
    ~ObjectMemoryPool();
    ObjectMemoryPool(const ObjectMemoryPool&) = delete;
    ObjectMemoryPool& operator=(const ObjectMemoryPool&) = delete;

    // The pool of the counted objects, for the life of the process (never destroyed, so objects
    // released during exit still find it).
    static ObjectMemoryPool& Shared();
    // False when blocks come from the global heap instead (sanitizer builds).
    static constexpr bool IsPooling();

    // A block of at least in_size bytes aligned for any standard type (a size of 0 gets a
    // block of its own too). Throws std::bad_alloc, as operator new does, when the system has no
    // memory left.
    void* Allocate(std::size_t in_size);
    // Takes back a block from Allocate of this pool with the same size; null does nothing.
    void Free(void* in_pBlock, std::size_t in_size) noexcept;

    Statistics GetStatistics() const;
    // Gives every region without a block in use back to the system; the bytes given back (0 when
    // every region holds a block, or there is none).
    std::size_t ReleaseUnusedRegions();

private:
    struct FreeBlock
    {
        FreeBlock* pNext;
    };
    struct Region
    {
        Region* pNext;
        std::uint32_t liveBlocks;
        bool bReleasing;
    };
    static constexpr std::size_t kClasses = kLargestPooled / kGranule;

    static Region* RegionOf(void* in_pBlock);
    Region* MapRegion();
    void UnmapRegions();

    mutable std::mutex m_mutex;
    std::array<FreeBlock*, kClasses> m_freeLists{};
    std::byte* m_pCarve = nullptr;
    std::byte* m_pCarveEnd = nullptr;
    Region* m_pRegions = nullptr;
    Statistics m_stats;
};

constexpr bool ObjectMemoryPool::IsPooling()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

// A base that makes its classes in the shared pool. Their destructor must be virtual when they
// are deleted through a base, so that the delete hands the pool the size of the whole object.
// Classes aligned beyond the standard types keep the global heap.
class PoolAllocated
{
public:
    static void* operator new(std::size_t in_size) { return ObjectMemoryPool::Shared().Allocate(in_size); }
    static void operator delete(void* in_p, std::size_t in_size) noexcept
    {
        ObjectMemoryPool::Shared().Free(in_p, in_size);
    }
    static void* operator new(std::size_t in_size, std::align_val_t in_align)
    {
        return ::operator new(in_size, in_align);
    }
    static void operator delete(void* in_p, std::size_t in_size, std::align_val_t in_align) noexcept
    {
        ::operator delete(in_p, in_size, in_align);
    }
};
