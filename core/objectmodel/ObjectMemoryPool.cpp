#include "core/objectmodel/ObjectMemoryPool.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace
{
constexpr std::size_t PoolClassIndex(std::size_t in_size)
{
    return in_size == 0 ? 0 : (in_size - 1) / ObjectMemoryPool::kGranule;
}

constexpr std::size_t PoolClassBytes(std::size_t in_index)
{
    return (in_index + 1) * ObjectMemoryPool::kGranule;
}
} // namespace

// Regions are aligned on their size: a block's region starts at the block's address rounded down.
ObjectMemoryPool::Region* ObjectMemoryPool::RegionOf(void* in_pBlock)
{
    return reinterpret_cast<Region*>(reinterpret_cast<std::uintptr_t>(in_pBlock) & ~(std::uintptr_t(kRegionBytes) - 1));
}

ObjectMemoryPool::~ObjectMemoryPool()
{
    UnmapRegions();
}

ObjectMemoryPool& ObjectMemoryPool::Shared()
{
    static ObjectMemoryPool& s_pool = *new ObjectMemoryPool();
    return s_pool;
}

void* ObjectMemoryPool::Allocate(std::size_t in_size)
{
    if (!IsPooling() || in_size > kLargestPooled)
        return ::operator new(in_size);
    const std::size_t index = PoolClassIndex(in_size);
    const std::size_t bytes = PoolClassBytes(index);
    const std::lock_guard<std::mutex> lock(m_mutex);
    void* pBlock = m_freeLists[index];
    if (pBlock)
        m_freeLists[index] = m_freeLists[index]->pNext;
    else
    {
        if (static_cast<std::size_t>(m_pCarveEnd - m_pCarve) < bytes)
        {
            // The rest of the last region, smaller than this block, stays unused.
            auto* pRegion = reinterpret_cast<std::byte*>(MapRegion());
            m_pCarve = pRegion + kGranule;
            m_pCarveEnd = pRegion + kRegionBytes;
        }
        pBlock = m_pCarve;
        m_pCarve += bytes;
    }
    ++RegionOf(pBlock)->liveBlocks;
    m_stats.bytesInUse += bytes;
    return pBlock;
}

void ObjectMemoryPool::Free(void* in_pBlock, std::size_t in_size) noexcept
{
    if (!in_pBlock)
        return;
    if (!IsPooling() || in_size > kLargestPooled)
    {
        ::operator delete(in_pBlock, in_size);
        return;
    }
    const std::size_t index = PoolClassIndex(in_size);
    const std::lock_guard<std::mutex> lock(m_mutex);
    auto* pFree = static_cast<FreeBlock*>(in_pBlock);
    pFree->pNext = m_freeLists[index];
    m_freeLists[index] = pFree;
    --RegionOf(pFree)->liveBlocks;
    m_stats.bytesInUse -= PoolClassBytes(index);
}

ObjectMemoryPool::Statistics ObjectMemoryPool::GetStatistics() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_stats;
}

std::size_t ObjectMemoryPool::ReleaseUnusedRegions()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t released = 0;
    for (Region* pRegion = m_pRegions; pRegion; pRegion = pRegion->pNext)
    {
        pRegion->bReleasing = pRegion->liveBlocks == 0;
        if (pRegion->bReleasing)
            released += kRegionBytes;
    }
    if (released == 0)
        return 0;
    for (FreeBlock*& pHead : m_freeLists)
        for (FreeBlock** ppLink = &pHead; *ppLink;)
        {
            if (RegionOf(*ppLink)->bReleasing)
                *ppLink = (*ppLink)->pNext;
            else
                ppLink = &(*ppLink)->pNext;
        }
    if (m_pCarve && RegionOf(m_pCarve)->bReleasing)
        m_pCarve = m_pCarveEnd = nullptr;
    for (Region** ppLink = &m_pRegions; *ppLink;)
    {
        Region* pRegion = *ppLink;
        if (!pRegion->bReleasing)
        {
            ppLink = &pRegion->pNext;
            continue;
        }
        *ppLink = pRegion->pNext;
        munmap(pRegion, kRegionBytes);
    }
    m_stats.bytesMapped -= released;
    return released;
}

void ObjectMemoryPool::UnmapRegions()
{
    for (Region* pRegion = m_pRegions; pRegion;)
    {
        Region* pNext = pRegion->pNext;
        munmap(pRegion, kRegionBytes);
        pRegion = pNext;
    }
    m_pRegions = nullptr;
    m_stats.bytesMapped = 0;
}

// A region aligned on its own size, so that the system can back it with one huge page; its
// first granule links it to the others.
ObjectMemoryPool::Region* ObjectMemoryPool::MapRegion()
{
    const std::size_t span = kRegionBytes * 2;
    void* pMapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pMapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto address = reinterpret_cast<std::uintptr_t>(pMapped);
    const std::uintptr_t aligned = (address + kRegionBytes - 1) & ~(std::uintptr_t(kRegionBytes) - 1);
    if (aligned > address)
        munmap(pMapped, aligned - address);
    if (const std::size_t tail = address + span - (aligned + kRegionBytes); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + kRegionBytes), tail);
    auto* pRegion = reinterpret_cast<Region*>(aligned);
    madvise(pRegion, kRegionBytes, MADV_HUGEPAGE);
    pRegion->pNext = m_pRegions;
    pRegion->liveBlocks = 0;
    pRegion->bReleasing = false;
    m_pRegions = pRegion;
    m_stats.bytesMapped += kRegionBytes;
    static_assert(sizeof(Region) <= kGranule);
    return pRegion;
}
