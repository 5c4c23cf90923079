#include "core/objectmodel/ObjectMemoryPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "core/objectmodel/ObjectPoolAllocator.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objectmodel/ZObjectSmartPtr.h"

namespace
{
bool IsAligned(const void* in_p)
{
    return reinterpret_cast<std::uintptr_t>(in_p) % alignof(std::max_align_t) == 0;
}

class PooledProbe : public PoolAllocated
{
public:
    virtual ~PooledProbe() = default;
    char m_bytes[100] = {};
};

class LargerPooledProbe : public PooledProbe
{
public:
    char m_more[300] = {};
};
} // namespace

TEST(ObjectMemoryPool, FreedBlocksServeTheirSizeClassAgain)
{
    if (!ObjectMemoryPool::IsPooling())
        GTEST_SKIP() << "sanitizer builds use the global heap";
    ObjectMemoryPool pool;
    void* pFirst = pool.Allocate(40);
    void* pOther = pool.Allocate(40);
    EXPECT_NE(pFirst, pOther);
    EXPECT_EQ(pool.GetStatistics().bytesInUse, 96u);
    EXPECT_EQ(pool.GetStatistics().bytesMapped, ObjectMemoryPool::kRegionBytes);
    pool.Free(pFirst, 40);
    EXPECT_EQ(pool.GetStatistics().bytesInUse, 48u);
    // 33 to 48 bytes share a class; 49 is the next one.
    EXPECT_NE(pool.Allocate(49), pFirst);
    EXPECT_EQ(pool.Allocate(33), pFirst);
    pool.Free(nullptr, 40);

    // A block as large as any pooled one; and a size of 0 still gets a block of its own.
    void* pLargest = pool.Allocate(ObjectMemoryPool::kLargestPooled);
    void* pEmpty = pool.Allocate(0);
    EXPECT_NE(pEmpty, pool.Allocate(0));
    pool.Free(pLargest, ObjectMemoryPool::kLargestPooled);
    EXPECT_EQ(pool.Allocate(ObjectMemoryPool::kLargestPooled - 15), pLargest);
}

TEST(ObjectMemoryPool, LargerBlocksComeFromTheGlobalHeap)
{
    ObjectMemoryPool pool;
    void* pBlock = pool.Allocate(ObjectMemoryPool::kLargestPooled + 1);
    std::memset(pBlock, 0xA5, ObjectMemoryPool::kLargestPooled + 1);
    EXPECT_EQ(pool.GetStatistics().bytesInUse, 0u);
    EXPECT_EQ(pool.GetStatistics().bytesMapped, 0u);
    pool.Free(pBlock, ObjectMemoryPool::kLargestPooled + 1);
}

TEST(ObjectMemoryPool, BlocksAreAlignedAndEmptyRegionsGoBackToTheSystem)
{
    if (!ObjectMemoryPool::IsPooling())
        GTEST_SKIP() << "sanitizer builds use the global heap";
    ObjectMemoryPool pool;
    // Mixed sizes over more than three regions.
    const auto fill = [&pool](std::vector<std::pair<void*, std::size_t>>& out_blocks) {
        std::size_t requested = 0;
        for (std::size_t i = 0; requested < 3 * ObjectMemoryPool::kRegionBytes; ++i)
        {
            const std::size_t size = 1 + (i * 37) % ObjectMemoryPool::kLargestPooled;
            void* pBlock = pool.Allocate(size);
            ASSERT_TRUE(IsAligned(pBlock)) << size;
            std::memset(pBlock, static_cast<int>(i), size);
            out_blocks.emplace_back(pBlock, size);
            requested += size;
        }
    };
    std::vector<std::pair<void*, std::size_t>> blocks;
    fill(blocks);
    EXPECT_EQ(pool.ReleaseUnusedRegions(), 0u);
    const std::size_t mapped = pool.GetStatistics().bytesMapped;
    ASSERT_GE(mapped, 4 * ObjectMemoryPool::kRegionBytes);
    // The first block keeps its region; every other region empties.
    for (std::size_t i = 1; i < blocks.size(); ++i)
    {
        const auto* pBytes = static_cast<const unsigned char*>(blocks[i].first);
        ASSERT_EQ(pBytes[0], static_cast<unsigned char>(i));
        ASSERT_EQ(pBytes[blocks[i].second - 1], static_cast<unsigned char>(i));
        pool.Free(blocks[i].first, blocks[i].second);
    }
    EXPECT_EQ(pool.GetStatistics().bytesInUse, 16u);
    EXPECT_EQ(pool.ReleaseUnusedRegions(), mapped - ObjectMemoryPool::kRegionBytes);
    EXPECT_EQ(pool.GetStatistics().bytesMapped, ObjectMemoryPool::kRegionBytes);
    // No free list keeps a block of a region given back: the new blocks can all be written.
    std::vector<std::pair<void*, std::size_t>> again;
    fill(again);
    for (const auto& [pBlock, size] : again)
        pool.Free(pBlock, size);
    pool.Free(blocks[0].first, blocks[0].second);
    EXPECT_EQ(pool.GetStatistics().bytesInUse, 0u);
    const std::size_t mappedAtEnd = pool.GetStatistics().bytesMapped;
    EXPECT_EQ(pool.ReleaseUnusedRegions(), mappedAtEnd);
    EXPECT_EQ(pool.GetStatistics().bytesMapped, 0u);
    // The pool carries on after giving every region back.
    void* pBlock = pool.Allocate(24);
    EXPECT_TRUE(IsAligned(pBlock));
    pool.Free(pBlock, 24);
}

TEST(ObjectMemoryPool, ThreadsAllocateAndFreeAtOnceWithoutSharingBlocks)
{
    ObjectMemoryPool pool;
    constexpr int kThreads = 8;
    constexpr int kRounds = 200;
    constexpr int kBlocksPerRound = 64;
    std::vector<int> faults(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&pool, &faults, t] {
            std::vector<std::pair<unsigned char*, std::size_t>> held;
            for (int round = 0; round < kRounds; ++round)
            {
                for (int b = 0; b < kBlocksPerRound; ++b)
                {
                    const std::size_t size = 8 + static_cast<std::size_t>((t * 131 + b * 17) % 600);
                    auto* pBlock = static_cast<unsigned char*>(pool.Allocate(size));
                    std::memset(pBlock, t + 1, size);
                    held.emplace_back(pBlock, size);
                }
                // Frees every second block now and the rest next round, so that the free lists mix.
                std::vector<std::pair<unsigned char*, std::size_t>> kept;
                for (std::size_t i = 0; i < held.size(); ++i)
                {
                    const auto [pBlock, size] = held[i];
                    if (pBlock[0] != t + 1 || pBlock[size - 1] != t + 1)
                        ++faults[t];
                    if (i % 2 == 0 || round == kRounds - 1)
                        pool.Free(pBlock, size);
                    else
                        kept.emplace_back(pBlock, size);
                }
                held.swap(kept);
            }
            for (const auto& [pBlock, size] : held)
                pool.Free(pBlock, size);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(faults, std::vector<int>(kThreads, 0));
    EXPECT_EQ(pool.GetStatistics().bytesInUse, 0u);
}

TEST(ObjectMemoryPool, PooledClassesAreDeletedWithTheirWholeSize)
{
    if (!ObjectMemoryPool::IsPooling())
        GTEST_SKIP() << "sanitizer builds use the global heap";
    ObjectMemoryPool& pool = ObjectMemoryPool::Shared();
    const std::size_t before = pool.GetStatistics().bytesInUse;
    PooledProbe* pProbe = new LargerPooledProbe();
    const auto freed = reinterpret_cast<std::uintptr_t>(pProbe);
    EXPECT_GE(pool.GetStatistics().bytesInUse - before, sizeof(LargerPooledProbe));
    delete pProbe;
    EXPECT_EQ(pool.GetStatistics().bytesInUse, before);
    // The freed block serves the next object of its size class.
    auto* pAgain = new LargerPooledProbe();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pAgain), freed);
    delete pAgain;
}

TEST(ObjectMemoryPool, ObjectsOfTheFactoryComeFromThePoolAndGoBack)
{
    if (!ObjectMemoryPool::IsPooling())
        GTEST_SKIP() << "sanitizer builds use the global heap";
    ObjectMemoryPool& pool = ObjectMemoryPool::Shared();
    const std::size_t before = pool.GetStatistics().bytesInUse;
    for (ZObjectType type : {ZObjectType_Sound, ZObjectType_ActorMixer, ZObjectType_RTPC, ZObjectType_Curve,
                             ZObjectType_WorkUnit, ZObjectType_Folder})
    {
        SCOPED_TRACE(static_cast<int>(type));
        CSmartPtr<IZObject> object;
        object.Attach(ZObjectFactory::CreateObject(type, 0));
        ASSERT_TRUE(object);
        EXPECT_GT(pool.GetStatistics().bytesInUse, before);
        object.Reset();
        EXPECT_EQ(pool.GetStatistics().bytesInUse, before);
    }
}

TEST(ObjectPoolAllocator, ContainersTakeTheirBlocksFromTheSharedPoolAndGiveThemBack)
{
    if (!ObjectMemoryPool::IsPooling())
        GTEST_SKIP() << "sanitizer builds use the global heap";
    ObjectMemoryPool& pool = ObjectMemoryPool::Shared();
    const std::size_t before = pool.GetStatistics().bytesInUse;
    {
        std::vector<std::uint64_t, ObjectPoolAllocator<std::uint64_t>> values;
        values.reserve(8);
        EXPECT_EQ(pool.GetStatistics().bytesInUse, before + 64);
        EXPECT_TRUE(IsAligned(values.data()));
        for (std::uint64_t i = 0; i < 200; ++i)
            values.push_back(i);
        // 256 values outgrow the largest class: their 2 KiB come from the global heap.
        EXPECT_EQ(pool.GetStatistics().bytesInUse, before);
        EXPECT_EQ(values[199], 199u);

        std::set<int, std::less<int>, ObjectPoolAllocator<int>> ordered{3, 1, 2};
        EXPECT_GT(pool.GetStatistics().bytesInUse, before);
        EXPECT_EQ(*ordered.begin(), 1);
    }
    EXPECT_EQ(pool.GetStatistics().bytesInUse, before);
}

TEST(ObjectPoolAllocator, ACountTooLargeForTheAddressSpaceThrows)
{
    ObjectPoolAllocator<std::uint64_t> allocator;
    EXPECT_THROW(allocator.allocate(std::numeric_limits<std::size_t>::max() / 4), std::bad_array_new_length);
}
