#include "base/data/WriteBytesMem.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace za
{
namespace
{
constexpr std::int64_t kGrowStep = 1024;
}

WriteBytesMem::~WriteBytesMem()
{
    if (m_pBytes != nullptr)
        std::free(m_pBytes);
}

bool WriteBytesMem::WriteBytes(const void* pData, std::int32_t size, std::int32_t& written)
{
    written = 0;
    const std::int64_t end = static_cast<std::int64_t>(m_count) + size;
    if (size < 0 || m_count < 0 || end > std::numeric_limits<std::int32_t>::max())
        return false;
    // Through the virtual slot, so a derived writer's Reserve takes part.
    if (!Reserve(static_cast<std::int32_t>(end)))
        return false;
    if (size > 0)
        std::memcpy(m_pBytes + m_count, pData, static_cast<std::size_t>(size));
    m_count += size;
    written = size;
    return true;
}

bool WriteBytesMem::Reserve(std::int32_t size)
{
    if (size <= m_capacity)
        return true;
    const std::int64_t capacity = (static_cast<std::int64_t>(size) + kGrowStep - 1) / kGrowStep * kGrowStep;
    if (capacity > std::numeric_limits<std::int32_t>::max())
        return false;
    void* pGrown = std::realloc(m_pBytes, static_cast<std::size_t>(capacity));
    if (pGrown == nullptr)
        return false;
    m_pBytes = static_cast<std::uint8_t*>(pGrown);
    m_capacity = static_cast<std::int32_t>(capacity);
    return true;
}

std::uint8_t* WriteBytesMem::Detach()
{
    std::uint8_t* pBlock = m_pBytes;
    m_pBytes = nullptr;
    m_capacity = 0;
    m_count = 0;
    return pBlock;
}
} // namespace za
