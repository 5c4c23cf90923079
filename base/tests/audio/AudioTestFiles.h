#pragma once
// Builds audio files byte by byte for the audio tests, and hands their paths
// over in the system's form.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"

namespace audiotest
{
using Bytes = std::vector<std::uint8_t>;

class ByteWriter
{
public:
    explicit ByteWriter(bool in_bBig = false) : m_bBig(in_bBig) {}

    ByteWriter& U8(std::uint8_t in_u)
    {
        m_bytes.push_back(in_u);
        return *this;
    }
    ByteWriter& U16(std::uint16_t in_u)
    {
        return m_bBig ? U8(static_cast<std::uint8_t>(in_u >> 8)).U8(static_cast<std::uint8_t>(in_u))
                      : U8(static_cast<std::uint8_t>(in_u)).U8(static_cast<std::uint8_t>(in_u >> 8));
    }
    ByteWriter& U32(std::uint32_t in_u)
    {
        return m_bBig ? U16(static_cast<std::uint16_t>(in_u >> 16)).U16(static_cast<std::uint16_t>(in_u))
                      : U16(static_cast<std::uint16_t>(in_u)).U16(static_cast<std::uint16_t>(in_u >> 16));
    }
    ByteWriter& U64(std::uint64_t in_u)
    {
        return m_bBig ? U32(static_cast<std::uint32_t>(in_u >> 32)).U32(static_cast<std::uint32_t>(in_u))
                      : U32(static_cast<std::uint32_t>(in_u)).U32(static_cast<std::uint32_t>(in_u >> 32));
    }
    ByteWriter& F32(float in_f)
    {
        std::uint32_t u;
        std::memcpy(&u, &in_f, 4);
        return U32(u);
    }
    ByteWriter& F64(double in_d)
    {
        std::uint64_t u;
        std::memcpy(&u, &in_d, 8);
        return U64(u);
    }
    ByteWriter& Tag(const char* in_sz)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(in_sz[i]));
        return *this;
    }
    ByteWriter& Raw(const Bytes& in_bytes)
    {
        for (std::uint8_t b : in_bytes)
            m_bytes.push_back(b);
        return *this;
    }
    // A RIFF chunk: identifier, size in this writer's order, body, pad byte
    // after an odd body unless in_bPad is false.
    ByteWriter& Chunk(const char* in_szId, const Bytes& in_body, bool in_bPad = true)
    {
        Tag(in_szId).U32(static_cast<std::uint32_t>(in_body.size())).Raw(in_body);
        if (in_bPad && (in_body.size() & 1))
            U8(0);
        return *this;
    }

    const Bytes& Get() const { return m_bytes; }
    bool IsBig() const { return m_bBig; }

private:
    bool m_bBig;
    Bytes m_bytes;
};

// A "fmt " body of the 16-byte PCM form.
inline Bytes PcmFormat(std::uint16_t in_uTag, std::uint16_t in_uChannels, std::uint32_t in_uRate,
                       std::uint16_t in_uBits, bool in_bBig = false)
{
    const auto uAlign = static_cast<std::uint16_t>(in_uChannels * in_uBits / 8);
    return ByteWriter(in_bBig).U16(in_uTag).U16(in_uChannels).U32(in_uRate).U32(in_uRate * uAlign).U16(uAlign)
        .U16(in_uBits).Get();
}

// A "fmt " body of the 40-byte extensible form with the given sub-format's first word.
inline Bytes ExtensibleFormat(std::uint16_t in_uChannels, std::uint32_t in_uRate, std::uint16_t in_uBits,
                              std::uint32_t in_uMask, const std::uint8_t (&in_subFormat)[16])
{
    const auto uAlign = static_cast<std::uint16_t>(in_uChannels * in_uBits / 8);
    ByteWriter w;
    w.U16(0xFFFE).U16(in_uChannels).U32(in_uRate).U32(in_uRate * uAlign).U16(uAlign).U16(in_uBits).U16(22)
        .U16(in_uBits).U32(in_uMask);
    for (std::uint8_t b : in_subFormat)
        w.U8(b);
    return w.Get();
}

constexpr std::uint8_t kPcmGuid[16] = {0x01, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
constexpr std::uint8_t kFloatGuid[16] = {0x03, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
constexpr std::uint8_t kAmbisonicGuid[16] = {0x01, 0, 0, 0, 0x21, 0x07, 0xD3, 0x11,
                                             0x86, 0x44, 0xC8, 0xC1, 0xCA, 0, 0, 0};

// A whole WAV file: "RIFF" (or "RIFX") with the right size around the chunks.
inline Bytes WavFile(const ByteWriter& in_chunks)
{
    ByteWriter w(in_chunks.IsBig());
    w.Tag(in_chunks.IsBig() ? "RIFX" : "RIFF").U32(static_cast<std::uint32_t>(in_chunks.Get().size() + 4)).Tag("WAVE")
        .Raw(in_chunks.Get());
    return w.Get();
}

inline void WriteFile(const std::string& in_native, const Bytes& in_bytes)
{
    std::ofstream out(in_native, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(in_bytes.data()), static_cast<std::streamsize>(in_bytes.size()));
}

inline Bytes ReadFile(const std::string& in_native)
{
    std::ifstream in(in_native, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The system's form of a native path ('/tmp/x' is 'Z:\tmp\x').
inline za::Path ToPath(const std::string& in_native)
{
    return za::Path(za::NativePath::FromNative(in_native));
}

inline std::uint32_t LE32(const Bytes& in_bytes, std::size_t in_uAt)
{
    return in_bytes[in_uAt] | (in_bytes[in_uAt + 1] << 8) | (in_bytes[in_uAt + 2] << 16) |
           (static_cast<std::uint32_t>(in_bytes[in_uAt + 3]) << 24);
}

inline std::uint32_t BE32(const Bytes& in_bytes, std::size_t in_uAt)
{
    return (static_cast<std::uint32_t>(in_bytes[in_uAt]) << 24) | (in_bytes[in_uAt + 1] << 16) |
           (in_bytes[in_uAt + 2] << 8) | in_bytes[in_uAt + 3];
}

inline std::string Text(const Bytes& in_bytes, std::size_t in_uAt, std::size_t in_uCount = 4)
{
    return std::string(in_bytes.begin() + static_cast<std::ptrdiff_t>(in_uAt),
                       in_bytes.begin() + static_cast<std::ptrdiff_t>(in_uAt + in_uCount));
}
} // namespace audiotest
