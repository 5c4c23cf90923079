#include "base/data/HashBytes.h"

namespace za
{
bool HashBytes::WriteBytes(const void* pData, std::int32_t size, std::int32_t& written)
{
    const auto* p = static_cast<const std::uint8_t*>(pData);
    std::uint32_t hash = m_hash;
    for (std::int32_t i = 0; i < size; ++i)
        hash = (hash * kPrime) ^ p[i];
    m_hash = hash;
    written = size < 0 ? 0 : size;
    return true;
}
} // namespace za
