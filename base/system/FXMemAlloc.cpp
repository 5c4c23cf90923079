#include "base/system/FXMemAlloc.h"

#include <cstdlib>

zaFXMemAlloc zaFXMemAlloc::m_instance;

void* zaFXMemAlloc::Allocate(std::size_t in_uSize)
{
    return AllocateAligned(in_uSize, 16);
}

void zaFXMemAlloc::Free(void* in_pBlock)
{
    std::free(in_pBlock);
}

void* zaFXMemAlloc::AllocateAligned(std::size_t in_uSize, std::size_t in_uAlignment)
{
    if (in_uAlignment == 0 || (in_uAlignment & (in_uAlignment - 1)) != 0)
        return nullptr;
    if (in_uAlignment < sizeof(void*))
        in_uAlignment = sizeof(void*);
    void* pBlock = nullptr;
    if (::posix_memalign(&pBlock, in_uAlignment, in_uSize) != 0)
        return nullptr;
    return pBlock;
}
