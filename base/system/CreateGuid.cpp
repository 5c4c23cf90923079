#include "base/system/CreateGuid.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace za
{
namespace
{
bool FillFromUrandom(std::uint8_t* out_pBytes, std::size_t in_uCount)
{
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < in_uCount)
    {
        const ssize_t got = ::read(fd, out_pBytes + done, in_uCount - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return done == in_uCount;
}

void FillRandom(std::uint8_t* out_pBytes, std::size_t in_uCount)
{
    std::size_t done = 0;
    while (done < in_uCount)
    {
        const ssize_t got = ::getrandom(out_pBytes + done, in_uCount - done, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    if (done == in_uCount)
        return;
    if (FillFromUrandom(out_pBytes, in_uCount))
        return;
    // No random source at all: identifiers would repeat, which corrupts
    // projects silently. Stop here instead.
    std::abort();
}
// Kernel randomness taken a block at a time: one system call per 256 GUIDs instead of one each.
// Each thread has its own block, and every byte is handed out once and wiped.
struct RandomBlock
{
    static constexpr std::size_t kSize = 4096;
    std::uint8_t bytes[kSize];
    std::size_t used = kSize;

    ~RandomBlock() { ::explicit_bzero(bytes, sizeof(bytes)); }
};

thread_local RandomBlock t_block;

// A forked child starts with a copy of the parent's block: it must not hand out the same bytes.
void DropBlockInChild()
{
    t_block.used = RandomBlock::kSize;
}

void TakeRandom(std::uint8_t* out_pBytes, std::size_t in_uCount)
{
    static std::once_flag s_forkGuard;
    std::call_once(s_forkGuard, [] { ::pthread_atfork(nullptr, nullptr, &DropBlockInChild); });
    RandomBlock& block = t_block;
    if (RandomBlock::kSize - block.used < in_uCount)
    {
        FillRandom(block.bytes, RandomBlock::kSize);
        block.used = 0;
    }
    std::memcpy(out_pBytes, block.bytes + block.used, in_uCount);
    ::explicit_bzero(block.bytes + block.used, in_uCount);
    block.used += in_uCount;
}
} // namespace

DV::ZorrinAuthoringAPI::DvGuid CreateGuid()
{
    std::uint8_t bytes[16];
    TakeRandom(bytes, sizeof(bytes));
    DV::ZorrinAuthoringAPI::DvGuid guid;
    // Stored little-endian, as the GUID's bytes are everywhere.
    guid.Data1 = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                 static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    guid.Data2 = static_cast<std::uint16_t>(bytes[4] | bytes[5] << 8);
    guid.Data3 = static_cast<std::uint16_t>(bytes[6] | bytes[7] << 8);
    std::memcpy(guid.Data4, bytes + 8, 8);
    guid.Data3 = static_cast<std::uint16_t>((guid.Data3 & 0x0FFF) | 0x4000);
    guid.Data4[0] = static_cast<std::uint8_t>((guid.Data4[0] & 0x3F) | 0x80);
    ::explicit_bzero(bytes, sizeof(bytes));
    return guid;
}
} // namespace za
