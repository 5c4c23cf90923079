#pragma once
#include <array>
#include <cstdint>

#include "base/strings/DvGuid.h"

namespace GuidOrder
{
// The first (or last) eight bytes of the stored form (little-endian fields) read as a
// little-endian unsigned number.
inline std::uint64_t Half(const DV::ZorrinAuthoringAPI::DvGuid& in_guid, int in_index)
{
    if (in_index == 0)
        return std::uint64_t(in_guid.Data1) | (std::uint64_t(in_guid.Data2) << 32) |
               (std::uint64_t(in_guid.Data3) << 48);
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | in_guid.Data4[i];
    return value;
}
// The 16 bytes of the stored Windows layout: Data1, Data2 and Data3 little-endian, then Data4.
inline std::array<std::uint8_t, 16> StoredBytes(const DV::ZorrinAuthoringAPI::DvGuid& in_guid)
{
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(in_guid.Data1 >> (8 * i));
    for (int i = 0; i < 2; ++i)
    {
        bytes[4 + i] = static_cast<std::uint8_t>(in_guid.Data2 >> (8 * i));
        bytes[6 + i] = static_cast<std::uint8_t>(in_guid.Data3 >> (8 * i));
    }
    for (int i = 0; i < 8; ++i)
        bytes[8 + i] = in_guid.Data4[i];
    return bytes;
}
inline bool IsNull(const DV::ZorrinAuthoringAPI::DvGuid& in_guid) { return in_guid == DV::ZorrinAuthoringAPI::DvGuid{}; }
} // namespace GuidOrder

// The order of GUID-keyed sets and maps: two unsigned 64-bit little-endian halves, first
// half first, so the null GUID comes first.
struct GuidLess
{
    bool operator()(const DV::ZorrinAuthoringAPI::DvGuid& in_left, const DV::ZorrinAuthoringAPI::DvGuid& in_right) const
    {
        const std::uint64_t l0 = GuidOrder::Half(in_left, 0), r0 = GuidOrder::Half(in_right, 0);
        if (l0 != r0)
            return l0 < r0;
        return GuidOrder::Half(in_left, 1) < GuidOrder::Half(in_right, 1);
    }
};

// The name the command-line records use for the same order.
using GUIDLess = GuidLess;

// The order of the few lists that compare the stored bytes one by one, unsigned.
struct GuidBytewiseLess
{
    bool operator()(const DV::ZorrinAuthoringAPI::DvGuid& in_left, const DV::ZorrinAuthoringAPI::DvGuid& in_right) const
    {
        return GuidOrder::StoredBytes(in_left) < GuidOrder::StoredBytes(in_right);
    }
};
