#include "base/fs/NativePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/system/LastError.h"
#include "common/TempDir.h"
#include "common/TestText.h"

namespace NativePath = za::NativePath;
using zatest::U8;

namespace
{
void TouchFile(const std::string& in_native)
{
    const int fd = ::open(in_native.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << in_native;
    ::close(fd);
}

std::wstring WideName(const std::string& in_native)
{
    return NativePath::FromNative(in_native);
}
} // namespace

TEST(NativePath, MapsTheVirtualDriveAndRelativePaths)
{
    struct Case
    {
        const wchar_t* m_path;
        const char* m_native;
    };
    const Case cases[] = {
        {L"Z:\\home\\u\\p", "/home/u/p"}, {L"Z:\\", "/"},       {L"Z:", "/"},          {L"z:/tmp/a", "/tmp/a"},
        {L"Z:a", "/a"},                   {L"\\home\\u", "/home/u"}, {L"a\\b/c", "a/b/c"}, {L".\\x", "x"},
        {L"\\\\?\\Z:\\x", "/x"},          {L"Z:\\dir\\", "/dir/"}, {L"Z:\\caf\u00e9", "/caf\xc3\xa9"},
        // Dots are resolved on the text, as Windows does.
        {L"Z:\\a\\missing\\..\\b", "/a/b"}, {L"Z:\\..\\x", "/x"}, {L"..\\x", "../x"},
        {L"a\\..\\..\\x\\.\\y", "../x/y"}, {L"a\\..", "."},
        // Runs of separators fold; names made of more dots are names.
        {L"Z:\\a\\\\b", "/a/b"}, {L"Z:/a//b/", "/a/b/"}, {L"Z:\\a\\...\\b", "/a/.../b"}, {L"a\\", "a/"},
        {L"\\", "/"}, {L"Z:\\a\\.", "/a/"}, {L"Z:\\a\\.\\", "/a/"},
    };
    for (const Case& c : cases)
    {
        std::string native = "junk";
        EXPECT_TRUE(NativePath::ToNativeText(c.m_path, native)) << U8(c.m_path);
        EXPECT_EQ(native, c.m_native) << U8(c.m_path);
    }
}

TEST(NativePath, PathsWithoutMappingFailAsPathNotFound)
{
    const wchar_t* cases[] = {L"C:\\x", L"d:", L"\\\\server\\share\\f", L"//server/share", L"\\\\.\\COM1",
                              L"\\\\?\\UNC\\server\\share", L"\\\\?\\C:\\x", L""};
    for (const wchar_t* path : cases)
    {
        za::SetLastError(0);
        std::string native = "junk";
        EXPECT_FALSE(NativePath::ToNative(path, native)) << U8(path);
        EXPECT_TRUE(native.empty());
        EXPECT_EQ(za::GetLastError(), za::kErrorPathNotFound) << U8(path);
    }
    std::string native;
    EXPECT_FALSE(NativePath::ToNative(nullptr, native));
}

// A call that only looks is tried on the path as given, and again on the entry found without
// case only when nothing is there as given.
TEST(NativePath, AProbeFallsBackOnlyWhenThePathIsMissing)
{
    zatest::TempDir dir;
    ASSERT_EQ(::mkdir(dir.Sub("Sounds").c_str(), 0755), 0);
    TouchFile(dir.Sub("Sounds/Kick.WAV"));
    ASSERT_EQ(::symlink("missing", dir.Sub("Sounds/Dangling").c_str()), 0);
    struct Case
    {
        const char* m_given;
        std::vector<std::string> m_probed;
        bool m_bFound;
    };
    const Case cases[] = {
        {"Sounds/Kick.WAV", {"Sounds/Kick.WAV"}, true},
        {"sounds/kick.wav", {"sounds/kick.wav", "Sounds/Kick.WAV"}, true},
        {"Sounds/Snare.wav", {"Sounds/Snare.wav"}, false},
        // The link is there as given, though it leads nowhere: no other entry is tried.
        {"Sounds/Dangling", {"Sounds/Dangling"}, false},
        {"sounds/dangling", {"sounds/dangling", "Sounds/Dangling"}, false},
    };
    for (const Case& c : cases)
    {
        std::string native = dir.Sub(c.m_given);
        std::vector<std::string> probed;
        const bool bFound = NativePath::ProbeWithCaseFallback(native, [&probed](const std::string& in_native) {
            probed.push_back(in_native);
            struct stat st;
            return ::stat(in_native.c_str(), &st) == 0;
        });
        const int iErrno = errno;
        EXPECT_EQ(bFound, c.m_bFound) << c.m_given;
        std::vector<std::string> expected;
        for (const std::string& name : c.m_probed)
            expected.push_back(dir.Sub(name));
        EXPECT_EQ(probed, expected) << c.m_given;
        EXPECT_EQ(native, expected.back()) << c.m_given;
        if (!c.m_bFound)
        {
            EXPECT_EQ(iErrno, ENOENT) << c.m_given;
        }
    }
}

TEST(NativePath, FromNativeGoesUnderZ)
{
    EXPECT_EQ(U8(NativePath::FromNative(std::string("/"))), "Z:\\");
    EXPECT_EQ(U8(NativePath::FromNative(std::string("/home/u/p"))), "Z:\\home\\u\\p");
    EXPECT_EQ(U8(NativePath::FromNative(std::string("a/b"))), "a\\b");
    EXPECT_EQ(U8(NativePath::FromNative(std::string(""))), "");
    EXPECT_EQ(U8(NativePath::FromNative(static_cast<const char*>(nullptr))), "");
    // A name outside the Basic Multilingual Plane comes back as a surrogate pair.
    const CStdStr<wchar_t> emoji = NativePath::FromNative(std::string("/x/\xF0\x9F\x98\x80"));
    ASSERT_EQ(emoji.size(), 7u);
    EXPECT_EQ(emoji[5], 0xD83D);
    EXPECT_EQ(emoji[6], 0xDE00);
    std::string back;
    ASSERT_TRUE(NativePath::ToNativeText(emoji.c_str(), back));
    EXPECT_EQ(back, "/x/\xF0\x9F\x98\x80");
}

TEST(NativePath, FallsBackToTheOneEntryMatchingWithoutCase)
{
    zatest::TempDir dir;
    ASSERT_EQ(::mkdir(dir.Sub("Sounds").c_str(), 0755), 0);
    TouchFile(dir.Sub("Sounds/Kick.WAV"));
    const std::wstring base = WideName(dir.Native());

    std::string native;
    // Exact case: taken as given.
    ASSERT_TRUE(NativePath::ToNative((base + L"\\Sounds\\Kick.WAV").c_str(), native));
    EXPECT_EQ(native, dir.Sub("Sounds/Kick.WAV"));
    // Other case: every component is found.
    ASSERT_TRUE(NativePath::ToNative((base + L"\\sounds\\kick.wav").c_str(), native));
    EXPECT_EQ(native, dir.Sub("Sounds/Kick.WAV"));
    // A new name under an existing folder of other case: the folder is found,
    // the new name stays.
    ASSERT_TRUE(NativePath::ToNative((base + L"\\SOUNDS\\New\\x.wav").c_str(), native));
    EXPECT_EQ(native, dir.Sub("Sounds/New/x.wav"));
    // For a name to be created, the last component stays as given.
    ASSERT_TRUE(NativePath::ToNative((base + L"\\sounds\\KICK.wav").c_str(), native, true));
    EXPECT_EQ(native, dir.Sub("Sounds/KICK.wav"));

    // Two entries that match without case and none exactly: no guess.
    TouchFile(dir.Sub("Sounds/snare.wav"));
    TouchFile(dir.Sub("Sounds/SNARE.wav"));
    ASSERT_TRUE(NativePath::ToNative((base + L"\\Sounds\\Snare.wav").c_str(), native));
    EXPECT_EQ(native, dir.Sub("Sounds/Snare.wav"));
}
