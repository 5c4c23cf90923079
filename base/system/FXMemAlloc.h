#pragma once
// The memory allocator handed to the sound engine's effect plug-ins.
#include <cstddef>

namespace DV
{
class IDvPluginMemAlloc
{
public:
    virtual ~IDvPluginMemAlloc() = default;
    virtual void* Allocate(std::size_t in_uSize) = 0;
    virtual void Free(void* in_pBlock) = 0;
    virtual void* AllocateAligned(std::size_t in_uSize, std::size_t in_uAlignment) = 0;
};
} // namespace DV

class zaFXMemAlloc : public DV::IDvPluginMemAlloc
{
public:
    // A block aligned to 16 bytes; null when none is available.
    void* Allocate(std::size_t in_uSize) override;
    // Returns a block of either allocation; null does nothing.
    void Free(void* in_pBlock) override;
    // A block aligned as asked (a power of two; smaller than a pointer counts
    // as a pointer's size); null when none is available or the alignment is
    // not a power of two.
    void* AllocateAligned(std::size_t in_uSize, std::size_t in_uAlignment) override;

    static zaFXMemAlloc m_instance;
};
