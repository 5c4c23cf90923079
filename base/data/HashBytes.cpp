#include "base/data/HashBytes.h"

namespace za
{
bool HashBytes::WriteBytes(const void* pData, std::int32_t size, std::int32_t& written)
{
    DV::FNVHash<DV::Hash32> hash(m_hash);
    if (size > 0)
        hash.Compute(pData, static_cast<std::size_t>(size));
    m_hash = hash.Get();
    written = size < 0 ? 0 : size;
    return true;
}
} // namespace za
