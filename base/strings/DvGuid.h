#pragma once
#include <cstdint>
#include <type_traits>

namespace DV::ZorrinAuthoringAPI
{
// A 16-byte identifier in the Windows GUID layout. Zero everywhere is the null
// GUID, which is also what a default-constructed value holds. Where the bytes
// are hashed, ordered or stored, read and write the fields little-endian.
struct DvGuid
{
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};

    friend constexpr bool operator==(const DvGuid&, const DvGuid&) = default;
};

static_assert(sizeof(DvGuid) == 16);
static_assert(std::is_standard_layout_v<DvGuid> && std::is_trivially_copyable_v<DvGuid>);
} // namespace DV::ZorrinAuthoringAPI
