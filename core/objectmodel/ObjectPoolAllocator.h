#pragma once
// A standard allocator over ObjectMemoryPool::Shared(), for the small containers that every
// data-model object fills during a load (its value array, its place in the type index): their
// blocks then come from the pool's free lists instead of a malloc each, and the blocks a growing
// array gives up serve the next object. Blocks above the pool's largest class come from the
// global heap, as the pool's own do. All instances are equal: any may free what another took.
#include <cstddef>
#include <limits>
#include <new>

#include "core/objectmodel/ObjectMemoryPool.h"

template <class T>
class ObjectPoolAllocator
{
    static_assert(alignof(T) <= alignof(std::max_align_t), "the pool aligns only for the standard types");

public:
    using value_type = T;

    ObjectPoolAllocator() noexcept = default;
    template <class U>
    ObjectPoolAllocator(const ObjectPoolAllocator<U>&) noexcept
    {
    }

    // Throws std::bad_array_new_length when the bytes would overflow, std::bad_alloc when the
    // system has no memory left.
    T* allocate(std::size_t in_count)
    {
        if (in_count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(ObjectMemoryPool::Shared().Allocate(in_count * sizeof(T)));
    }
    void deallocate(T* in_p, std::size_t in_count) noexcept
    {
        ObjectMemoryPool::Shared().Free(in_p, in_count * sizeof(T));
    }

    friend bool operator==(const ObjectPoolAllocator&, const ObjectPoolAllocator&) noexcept
    {
        return true;
    }
};
