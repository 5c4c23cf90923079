#include "base/data/ReadBytesMem.h"

#include <cstring>

namespace za
{
void ReadBytesMem::Attach(const void* pData, std::int32_t size)
{
    m_pData = static_cast<const std::uint8_t*>(pData);
    m_size = size < 0 ? 0 : size;
    m_position = 0;
}

bool ReadBytesMem::ReadBytes(void* pBuffer, std::int32_t size, std::int32_t& read)
{
    if (m_pData == nullptr)
        return false;
    if (size < 0)
    {
        read = 0;
        return false;
    }
    const std::int32_t remaining = m_size > m_position ? m_size - m_position : 0;
    const std::int32_t n = size < remaining ? size : remaining;
    if (n > 0)
        std::memcpy(pBuffer, m_pData + m_position, static_cast<std::size_t>(n));
    m_position += n;
    read = n;
    return n == size;
}
} // namespace za
