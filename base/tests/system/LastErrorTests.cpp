#include "base/system/LastError.h"

#include <cerrno>
#include <thread>

#include <gtest/gtest.h>

TEST(LastError, MapsErrnoToWindowsNumbers)
{
    const struct { int err; std::uint32_t win; } cases[] = {
        {0, 0}, {ENOENT, 2}, {ENOTDIR, 3}, {EACCES, 5}, {EEXIST, 80},
        {EINVAL, 87}, {ENOSPC, 112}, {ENOTEMPTY, 145}, {EDOM, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(za::ErrorFromErrno(c.err), c.win) << c.err;
}

TEST(LastError, IsPerThread)
{
    za::SetLastError(5);
    std::uint32_t uOther = 99;
    std::thread([&] { uOther = za::GetLastError(); }).join();
    EXPECT_EQ(uOther, 0u);
    EXPECT_EQ(za::GetLastError(), 5u);
    errno = ENOSPC;
    EXPECT_EQ(za::SetLastErrorFromErrno(), 112u);
    EXPECT_EQ(za::GetLastError(), 112u);
}
