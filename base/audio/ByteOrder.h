#pragma once
// Explicit byte order for the audio file formats: RIFF is little-endian, RIFX
// and CAF are big-endian, whatever the host. Every multi-byte field of a file
// goes through these, never through a cast of the raw bytes.
#include <cstdint>
#include <cstring>

namespace za::bytes
{
constexpr std::uint16_t Swap16(std::uint16_t in_u)
{
    return static_cast<std::uint16_t>((in_u >> 8) | (in_u << 8));
}

constexpr std::uint32_t Swap32(std::uint32_t in_u)
{
    return (in_u >> 24) | ((in_u >> 8) & 0xFF00u) | ((in_u << 8) & 0xFF0000u) | (in_u << 24);
}

constexpr std::uint64_t Swap64(std::uint64_t in_u)
{
    return (static_cast<std::uint64_t>(Swap32(static_cast<std::uint32_t>(in_u))) << 32) |
           Swap32(static_cast<std::uint32_t>(in_u >> 32));
}

inline std::uint16_t LoadLE16(const void* in_p)
{
    const auto* p = static_cast<const std::uint8_t*>(in_p);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t LoadLE32(const void* in_p)
{
    const auto* p = static_cast<const std::uint8_t*>(in_p);
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::uint16_t LoadBE16(const void* in_p)
{
    const auto* p = static_cast<const std::uint8_t*>(in_p);
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

inline std::uint32_t LoadBE32(const void* in_p)
{
    const auto* p = static_cast<const std::uint8_t*>(in_p);
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

inline std::uint64_t LoadBE64(const void* in_p)
{
    const auto* p = static_cast<const std::uint8_t*>(in_p);
    return (static_cast<std::uint64_t>(LoadBE32(p)) << 32) | LoadBE32(p + 4);
}

// Little-endian unless in_bBig.
inline std::uint16_t Load16(const void* in_p, bool in_bBig) { return in_bBig ? LoadBE16(in_p) : LoadLE16(in_p); }
inline std::uint32_t Load32(const void* in_p, bool in_bBig) { return in_bBig ? LoadBE32(in_p) : LoadLE32(in_p); }

inline void StoreLE16(void* out_p, std::uint16_t in_u)
{
    auto* p = static_cast<std::uint8_t*>(out_p);
    p[0] = static_cast<std::uint8_t>(in_u);
    p[1] = static_cast<std::uint8_t>(in_u >> 8);
}

inline void StoreLE32(void* out_p, std::uint32_t in_u)
{
    auto* p = static_cast<std::uint8_t*>(out_p);
    p[0] = static_cast<std::uint8_t>(in_u);
    p[1] = static_cast<std::uint8_t>(in_u >> 8);
    p[2] = static_cast<std::uint8_t>(in_u >> 16);
    p[3] = static_cast<std::uint8_t>(in_u >> 24);
}

inline void StoreBE16(void* out_p, std::uint16_t in_u)
{
    auto* p = static_cast<std::uint8_t*>(out_p);
    p[0] = static_cast<std::uint8_t>(in_u >> 8);
    p[1] = static_cast<std::uint8_t>(in_u);
}

inline void StoreBE32(void* out_p, std::uint32_t in_u)
{
    auto* p = static_cast<std::uint8_t*>(out_p);
    p[0] = static_cast<std::uint8_t>(in_u >> 24);
    p[1] = static_cast<std::uint8_t>(in_u >> 16);
    p[2] = static_cast<std::uint8_t>(in_u >> 8);
    p[3] = static_cast<std::uint8_t>(in_u);
}

inline void Store16(void* out_p, std::uint16_t in_u, bool in_bBig)
{
    in_bBig ? StoreBE16(out_p, in_u) : StoreLE16(out_p, in_u);
}
inline void Store32(void* out_p, std::uint32_t in_u, bool in_bBig)
{
    in_bBig ? StoreBE32(out_p, in_u) : StoreLE32(out_p, in_u);
}

// Reverses the bytes of the 16- or 32-bit field at byte offset in_uOffset of
// an in-memory record (the record's own field order is left to the caller).
inline void SwapField16(void* io_pRecord, std::size_t in_uOffset)
{
    auto* p = static_cast<std::uint8_t*>(io_pRecord) + in_uOffset;
    std::uint8_t t = p[0];
    p[0] = p[1];
    p[1] = t;
}

inline void SwapField32(void* io_pRecord, std::size_t in_uOffset)
{
    auto* p = static_cast<std::uint8_t*>(io_pRecord) + in_uOffset;
    std::uint8_t t = p[0];
    p[0] = p[3];
    p[3] = t;
    t = p[1];
    p[1] = p[2];
    p[2] = t;
}

// A four-character code as the 32-bit little-endian value of its bytes, the
// way chunk identifiers are compared.
constexpr std::uint32_t FourCC(char in_a, char in_b, char in_c, char in_d)
{
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(in_a)) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(in_b)) << 8) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(in_c)) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(in_d)) << 24);
}
} // namespace za::bytes
