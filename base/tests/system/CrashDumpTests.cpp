#include "base/system/CrashDump.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/strings/Utf8.h"
#include "common/TempDir.h"

namespace fs = std::filesystem;

namespace
{
std::string g_logFile;

void LogToFile(const wchar_t* in_szText)
{
    const std::string text = za::WideToUtf8(in_szText);
    const int fd = ::open(g_logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0)
    {
        [[maybe_unused]] ssize_t n = ::write(fd, text.data(), text.size());
        ::close(fd);
    }
}

std::string ReadAll(const fs::path& in_path)
{
    std::ifstream in(in_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs a child that installs the crash handler and then faults; returns its wait status.
int CrashChild(const zatest::TempDir& in_dir, bool in_bCommandLine)
{
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        ::setenv("XDG_DATA_HOME", in_dir.Native().c_str(), 1);
        g_logFile = in_dir.Sub("log.txt");
        static CrashDump* pDump = new CrashDump(L"ZorrinTest");
        (void)pDump;
        CrashDump::SetIsCommandLine(in_bCommandLine);
        CrashDump::SetLogFunction(&LogToFile);
        ::raise(SIGSEGV);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

std::vector<fs::path> CrashFiles(const zatest::TempDir& in_dir)
{
    std::vector<fs::path> files;
    const fs::path folder = fs::path(in_dir.Native()) / "Dravik" / "ZorrinTest";
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

TEST(CrashDump, CommandLineCrashLeavesReportAndDescriptorList)
{
    zatest::TempDir dir;
    const int status = CrashChild(dir, true);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    const std::vector<fs::path> files = CrashFiles(dir);
    ASSERT_EQ(files.size(), 2u);
    const fs::path dump = files[0];
    const fs::path handles = files[1];
    EXPECT_EQ(dump.extension(), ".dmp");
    EXPECT_EQ(handles.filename().string(), dump.stem().string() + ".handles.txt");
    // <name>-v<version>-{GUID}
    const std::string stem = dump.stem().string();
    EXPECT_TRUE(std::regex_match(stem, std::regex(R"(ZorrinTest-v[0-9.]+-\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})"))) << stem;

    for (const fs::path& p : files)
    {
        struct stat st;
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << p;
    }

    const std::string report = ReadAll(dump);
    EXPECT_NE(report.find("Signal: 11"), std::string::npos);
    EXPECT_NE(report.find("Backtrace:"), std::string::npos);

    // UTF-16 little-endian lines, no byte-order mark; standard input is descriptor 0.
    const std::string list = ReadAll(handles);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.size() % 2, 0u);
    EXPECT_EQ(list.substr(0, 6), std::string("[\0000\000]\000", 6));

    const std::string log = ReadAll(dir.Sub("log.txt"));
    EXPECT_EQ(log.rfind("Zorrin has crashed.\n\nSaved dump file to '", 0), 0u) << log;
    EXPECT_NE(log.find(dump.string()), std::string::npos);
}

TEST(CrashDump, GraphicalCrashStartsTheReporter)
{
    zatest::TempDir dir;
    const fs::path tools = fs::read_symlink("/proc/self/exe").parent_path() / "Tools";
    fs::create_directories(tools);
    const fs::path reporter = tools / "FaultCourier";
    {
        std::ofstream script(reporter);
        script << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > \"" << dir.Sub("reporter.txt") << "\"\n";
    }
    fs::permissions(reporter, fs::perms::owner_all);

    const int status = CrashChild(dir, false);
    fs::remove_all(tools);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::vector<fs::path> files = CrashFiles(dir);
    ASSERT_EQ(files.size(), 2u);
    const std::string args = ReadAll(dir.Sub("reporter.txt"));
    EXPECT_EQ(args, files[0].string() + "|" + fs::read_symlink("/proc/self/exe").string());
    EXPECT_FALSE(fs::exists(dir.Sub("log.txt"))); // the log function is for command-line mode only
}

TEST(CrashDump, UnwritableFolderStillEndsTheProcessWithTheCrashText)
{
    zatest::TempDir dir;
    // A file where the crash folder should go: nothing can be created under it.
    { std::ofstream(dir.Sub("Dravik")) << "x"; }
    const int status = CrashChild(dir, true);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string log = ReadAll(dir.Sub("log.txt"));
    EXPECT_EQ(log.rfind("Zorrin has crashed.\n\nFailed to create dump file '", 0), 0u) << log;
    EXPECT_NE(log.find("(error "), std::string::npos);
}
