#include "base/fs/NativePath.h"
#include "base/strings/GuidText.h"
#include "base/system/CreateGuid.h"
#include "base/system/FXMemAlloc.h"
#include "base/system/LastError.h"
#include "base/system/Library.h"
#include "base/system/Process.h"
#include "base/system/SystemFolders.h"
#include "base/system/Sync.h"

#include "common/TempDir.h"
#include "common/TestText.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

using zatest::U8;

namespace
{
constexpr std::uint32_t kServicesLongMs = 20000;

// Reads everything from a pipe until every writer has closed it.
std::string Drain(void* hRead)
{
    std::string out;
    char buffer[256];
    std::uint32_t uRead = 0;
    while (za::ReadFromProcessIORedirectHandle(hRead, buffer, sizeof(buffer), uRead))
        out.append(buffer, uRead);
    return out;
}

// Runs the command line with its output into a pipe; what it wrote and its exit
// code. False when it could not be started.
bool RunCapturingOutput(const std::wstring& in_commandLine, std::string& out_output, std::uint32_t& out_uExitCode)
{
    void* hRead = nullptr;
    void* hWrite = nullptr;
    za::CreateProcessIORedirectPipe(hRead, hWrite);
    za::ProcessIORedirect redirect;
    redirect.hStdOutput = hWrite;
    za::Process process;
    const bool bStarted = za::CreateProcessW(in_commandLine, process, redirect, false);
    za::CloseProcessIORedirectHandle(hWrite); // the child holds its own copy
    if (bStarted)
    {
        out_output = Drain(hRead);
        za::WaitForProcess(process, out_uExitCode);
        za::CloseProcess(process);
    }
    za::CloseProcessIORedirectHandle(hRead);
    return bStarted;
}
} // namespace

TEST(CommandLine, SplitsByWindowsRules)
{
    const struct
    {
        const wchar_t* line;
        std::vector<std::wstring> words;
    } cases[] = {
        {L"prog a b", {L"prog", L"a", L"b"}},
        {L"  \"C:\\Program Files\\x.exe\"  arg ", {L"C:\\Program Files\\x.exe", L"arg"}},
        {L"p \"a b\" c", {L"p", L"a b", L"c"}},
        {L"p a\\\\b", {L"p", L"a\\\\b"}},                 // back-slashes before no quote stay
        {L"p a\\\"b", {L"p", L"a\"b"}},                   // \" is a literal quote
        {L"p \"a\\\\\" b", {L"p", L"a\\", L"b"}},          // \\" : one back-slash, then quoting ends
        {L"p \"a\"\"b\"", {L"p", L"a\"b"}},               // "" inside quoting is one quote
        {L"p \"\"", {L"p", L""}},                         // an empty argument
        {L"C:\\dir\\p\\ x", {L"C:\\dir\\p\\", L"x"}},      // the program name escapes nothing
        {L"", {}},
    };
    for (const auto& c : cases)
    {
        const auto words = za::priv::SplitCommandLine(c.line);
        ASSERT_EQ(words.size(), c.words.size()) << U8(c.line);
        for (std::size_t i = 0; i < words.size(); ++i)
            EXPECT_EQ(std::wstring(words[i]), c.words[i]) << U8(c.line);
    }
}

TEST(Process, MissingProgramFailsWithNotFound)
{
    za::Process process;
    process.hProcess = process.hThread = reinterpret_cast<void*>(1);
    EXPECT_FALSE(za::CreateProcessW(L"Z:\\no\\such\\program-zorrin arg", process, false));
    EXPECT_EQ(process.hProcess, nullptr);
    EXPECT_EQ(process.hThread, nullptr);
    EXPECT_EQ(za::GetLastProcessError(), za::ProcessError_NotFound);

    EXPECT_FALSE(za::CreateProcessW(L"zorrin-no-such-program-on-path", process, false));
    EXPECT_EQ(za::GetLastProcessError(), za::ProcessError_NotFound);
}

TEST(Process, ChildDeliversPipedOutputAndExitCode)
{
    void* hRead = nullptr;
    void* hWrite = nullptr;
    za::CreateProcessIORedirectPipe(hRead, hWrite);
    ASSERT_NE(hRead, nullptr);
    ASSERT_NE(hWrite, nullptr);

    za::ProcessIORedirect redirect;
    redirect.hStdOutput = hWrite;
    za::Process process;
    ASSERT_TRUE(za::CreateProcessW(L"/bin/sh -c \"printf hello; exit 3\"", process, redirect, false));
    za::CloseProcessIORedirectHandle(hWrite); // the child holds its own copy

    std::uint32_t uExitCode = 99;
    ASSERT_EQ(za::WaitForProcess(process, kServicesLongMs, uExitCode), 0u);
    EXPECT_EQ(uExitCode, 3u);
    std::uint32_t uAvailable = 0;
    EXPECT_TRUE(za::GetAvailableBytesInPipe(hRead, uAvailable));
    EXPECT_EQ(uAvailable, 5u);
    EXPECT_EQ(Drain(hRead), "hello");
    EXPECT_EQ(za::GetLastError(), za::kErrorBrokenPipe);

    za::CloseProcessIORedirectHandle(hRead);
    za::CloseProcess(process);
}

TEST(Process, ArgumentsReachTheChildUntouchedByAnyShell)
{
    std::string output;
    std::uint32_t uExitCode = 99;
    ASSERT_TRUE(RunCapturingOutput(L"Z:\\usr\\bin\\printf \"%s|\" \"a b\" $HOME;x `id` q\\\"uote \u00e9", output,
                                   uExitCode));
    EXPECT_EQ(output, "a b|$HOME;x|`id`|q\"uote|\xC3\xA9|");
    EXPECT_EQ(uExitCode, 0u);
}

TEST(Process, TimeoutLeavesExitCodeAloneAndInputPipeWorks)
{
    void* hInRead = nullptr;
    void* hInWrite = nullptr;
    void* hOutRead = nullptr;
    void* hOutWrite = nullptr;
    za::CreateProcessIORedirectPipe(hInRead, hInWrite);
    za::CreateProcessIORedirectPipe(hOutRead, hOutWrite);
    za::ProcessIORedirect redirect;
    redirect.hStdInput = hInRead;
    redirect.hStdOutput = hOutWrite;
    za::Process process;
    // The child runs until its input ends, echoing what it read.
    ASSERT_TRUE(za::CreateProcessW(L"/bin/sh -c \"read line; printf '%s' \\\"$line\\\"\"", process, redirect, false));
    za::CloseProcessIORedirectHandle(hInRead);
    za::CloseProcessIORedirectHandle(hOutWrite);

    std::uint32_t uExitCode = 1234;
    EXPECT_EQ(za::WaitForProcess(process, 0, uExitCode), 258u);
    EXPECT_EQ(uExitCode, 1234u);

    std::uint32_t uWritten = 0;
    const char szLine[] = "ping\n";
    EXPECT_TRUE(za::WriteToProcessIORedirectHandle(hInWrite, szLine, 5, uWritten));
    EXPECT_EQ(uWritten, 5u);
    za::CloseProcessIORedirectHandle(hInWrite);
    EXPECT_EQ(Drain(hOutRead), "ping");
    EXPECT_EQ(za::WaitForProcess(process, kServicesLongMs, uExitCode), 0u);
    EXPECT_EQ(uExitCode, 0u);
    za::CloseProcessIORedirectHandle(hOutRead);
    za::CloseProcess(process);
}

TEST(Process, WriteToClosedPipeFailsWithoutKillingTheProcess)
{
    void* hRead = nullptr;
    void* hWrite = nullptr;
    za::CreateProcessIORedirectPipe(hRead, hWrite);
    za::CloseProcessIORedirectHandle(hRead);
    std::uint32_t uWritten = 77;
    EXPECT_FALSE(za::WriteToIORedirectHandle(hWrite, reinterpret_cast<const std::uint8_t*>("x"), 1, uWritten));
    EXPECT_EQ(uWritten, 0u);
    EXPECT_EQ(za::GetLastError(), za::kErrorBrokenPipe);
    za::CloseProcessIORedirectHandle(hWrite);
}

TEST(Process, DuplicatedHandleReadsTheSamePipe)
{
    void* hRead = nullptr;
    void* hWrite = nullptr;
    za::CreateProcessIORedirectPipe(hRead, hWrite);
    void* hCopy = nullptr;
    za::DuplicateProcessIORedirectHandle(hRead, hCopy);
    ASSERT_NE(hCopy, nullptr);
    EXPECT_NE(hCopy, hRead);
    za::CloseProcessIORedirectHandle(hRead);
    std::uint32_t uCount = 0;
    EXPECT_TRUE(za::WriteToIORedirectHandle(hWrite, reinterpret_cast<const std::uint8_t*>("ab"), 2, uCount));
    za::CloseProcessIORedirectHandle(hWrite);
    EXPECT_EQ(Drain(hCopy), "ab");
    za::CloseProcessIORedirectHandle(hCopy);
}

TEST(Process, BareNameIsNeverTakenFromTheCurrentFolder)
{
    zatest::TempDir dir;
    const std::string script = dir.Sub("zorrin-cwd-probe");
    std::ofstream(script) << "#!/bin/sh\nexit 0\n";
    ::chmod(script.c_str(), 0755);
    char szOld[4096];
    ASSERT_NE(::getcwd(szOld, sizeof(szOld)), nullptr);
    ASSERT_EQ(::chdir(dir.Native().c_str()), 0);
    za::Process process;
    const bool bStarted = za::CreateProcessW(L"zorrin-cwd-probe", process, false);
    const za::ProcessError error = za::GetLastProcessError();
    ASSERT_EQ(::chdir(szOld), 0);
    EXPECT_FALSE(bStarted);
    EXPECT_EQ(error, za::ProcessError_NotFound);
    // Named with its folder it runs.
    ASSERT_TRUE(za::CreateProcessW(za::NativePath::FromNative(script), process, false));
    std::uint32_t uExitCode = 5;
    EXPECT_EQ(za::WaitForProcess(process, kServicesLongMs, uExitCode), 0u);
    EXPECT_EQ(uExitCode, 0u);
    za::CloseProcess(process);
}

TEST(Process, ChildNobodyWaitsForIsReaped)
{
    za::Process process;
    ASSERT_TRUE(za::CreateProcessW(L"/bin/true", process, false));
    za::CloseProcess(process);

    // No child of ours may linger, not even as a zombie.
    auto childCount = [] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc"))
        {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line))
                continue;
            const std::size_t close = line.rfind(')');
            if (close == std::string::npos)
                continue;
            char state = 0;
            long parent = 0;
            std::istringstream(line.substr(close + 1)) >> state >> parent;
            if (parent == static_cast<long>(::getpid()))
                ++count;
        }
        return count;
    };
    const std::uint32_t uStart = za::GetTickCount();
    while (childCount() != 0 && za::GetTickCount() - uStart < kServicesLongMs)
        ::usleep(10000);
    EXPECT_EQ(childCount(), 0);
}

TEST(Process, ChildStartsWithNoSignalsBlockedOrIgnored)
{
    // The caller may block signals on its thread and ignore SIGPIPE; a child
    // must not inherit either, or it could not be stopped or would not end
    // when its reader goes away.
    void (*oldPipe)(int) = ::signal(SIGPIPE, SIG_IGN);
    sigset_t block, old;
    sigemptyset(&block);
    sigaddset(&block, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &block, &old);

    std::string status;
    std::uint32_t uExitCode = 0;
    const bool bStarted = RunCapturingOutput(L"/bin/cat /proc/self/status", status, uExitCode);
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    ::signal(SIGPIPE, oldPipe);
    ASSERT_TRUE(bStarted);

    auto mask = [&](const char* in_szField) {
        const std::size_t at = status.find(in_szField);
        EXPECT_NE(at, std::string::npos) << in_szField;
        return at == std::string::npos ? ~0ull : std::stoull(status.substr(at + std::strlen(in_szField)), nullptr, 16);
    };
    EXPECT_EQ(mask("SigBlk:"), 0ull);
    EXPECT_EQ(mask("SigIgn:") & (1ull << (SIGPIPE - 1)), 0ull);
}

TEST(Process, CurrentProcessAndCores)
{
    EXPECT_EQ(za::GetCurrentProcessId(), static_cast<std::uint32_t>(::getpid()));
    EXPECT_NE(za::GetCurrentProcess(), nullptr);
    EXPECT_GE(za::GetCurrentProcessCoreCount(), 1u);

    cpu_set_t old;
    ASSERT_EQ(::sched_getaffinity(0, sizeof(old), &old), 0);
    if (!CPU_ISSET(0, &old) || !CPU_ISSET(2, &old))
        GTEST_SKIP() << "processors 0 and 2 are not both available";
    cpu_set_t two;
    CPU_ZERO(&two);
    CPU_SET(0, &two);
    CPU_SET(2, &two);
    ASSERT_EQ(::sched_setaffinity(0, sizeof(two), &two), 0);
    const std::uint32_t uCount = za::GetCurrentProcessCoreCount();
    ::sched_setaffinity(0, sizeof(old), &old);
    EXPECT_EQ(uCount, 2u);
}

TEST(Library, LoadsByPathFindsEntriesAndReportsFailures)
{
    EXPECT_EQ(std::wstring(za::GetLibraryName(L"plugin")), L"plugin.so");
    EXPECT_EQ(za::priv::GetProcAddress(nullptr, "strlen"), nullptr);
    EXPECT_FALSE(za::FreeLibrary(nullptr));

    EXPECT_EQ(za::LoadLibraryW(za::Path(L"Z:\\no\\such\\library.so")), nullptr);
    const std::wstring message = za::GetLastLibraryError();
    EXPECT_NE(message.find(L"library.so"), std::wstring::npos); // the loader's own words
    ASSERT_GE(message.size(), 2u);
    EXPECT_EQ(message.substr(message.size() - 2), L"\r\n");

    Dl_info info{};
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(&std::strlen), &info), 0);
    ASSERT_NE(info.dli_fname, nullptr);
    void* hModule = za::LoadPluginLibrary(za::Path(za::NativePath::FromNative(info.dli_fname)));
    ASSERT_NE(hModule, nullptr);
    EXPECT_NE(za::priv::GetProcAddress(hModule, "strlen"), nullptr);
    EXPECT_EQ(za::priv::GetProcAddress(hModule, "zorrin_no_such_entry"), nullptr);
    EXPECT_TRUE(za::FreeLibrary(hModule));
}

TEST(Library, RelativeNameIsNeverTakenFromTheCurrentFolder)
{
    Dl_info info{};
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(&std::strlen), &info), 0);
    zatest::TempDir dir;
    std::filesystem::copy_file(info.dli_fname, dir.Sub("zorrin-cwd-lib.so"));
    char szOld[4096];
    ASSERT_NE(::getcwd(szOld, sizeof(szOld)), nullptr);
    ASSERT_EQ(::chdir(dir.Native().c_str()), 0);
    void* hModule = za::LoadLibraryW(za::Path(L"zorrin-cwd-lib.so"));
    ASSERT_EQ(::chdir(szOld), 0);
    EXPECT_EQ(hModule, nullptr);
    if (hModule)
        za::FreeLibrary(hModule);
}

TEST(Library, AFileCutShortAfterItsHeadersIsRefusedBeforeLoading)
{
    // A copy of a real library stopped part-way, as an interrupted copy leaves it.
    Dl_info info{};
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(&std::strlen), &info), 0);
    zatest::TempDir dir;
    const std::string cut = dir.Sub("zorrin-cut-lib.so");
    std::filesystem::copy_file(info.dli_fname, cut);
    std::filesystem::resize_file(cut, 8192);
    za::SetLastError(0);
    EXPECT_EQ(za::LoadLibraryW(za::Path(za::NativePath::FromNative(cut))), nullptr);
    EXPECT_EQ(za::GetLastError(), za::kErrorBadExeFormat);
    const std::wstring message = za::GetLastLibraryError();
    EXPECT_NE(message.find(L"zorrin-cut-lib.so: cut short"), std::wstring::npos) << U8(message);
}

TEST(Guid, NewGuidsAreRandomVersion4)
{
    std::set<std::wstring> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const std::wstring text = StringHelp::ConvertDvGuidToString(za::CreateGuid());
        ASSERT_EQ(text.size(), 38u);
        EXPECT_EQ(text[15], L'4') << U8(text);
        EXPECT_NE(std::wstring(L"89AB").find(text[20]), std::wstring::npos) << U8(text);
        EXPECT_TRUE(seen.insert(text).second);
    }
    // The other 122 bits vary: every hex digit position outside the fixed
    // ones takes more than one value over the run.
    for (std::size_t pos = 1; pos < 37; ++pos)
    {
        if (pos == 9 || pos == 14 || pos == 15 || pos == 19 || pos == 24)
            continue;
        std::set<wchar_t> digits;
        for (const auto& text : seen)
            digits.insert(text[pos]);
        EXPECT_GT(digits.size(), 1u) << pos;
    }
}

TEST(Guid, NewGuidsDifferAcrossProcesses)
{
    // A generator seeded with 32 bits repeats across runs; the OS source does not.
    const std::wstring self = za::GetExecutablePath().GetFullPath();
    std::string output;
    std::uint32_t uExitCode = 1;
    ASSERT_TRUE(RunCapturingOutput(L"\"" + self + L"\" --gtest_filter=Guid.PrintOne", output, uExitCode));
    EXPECT_EQ(uExitCode, 0u);
    const std::size_t at = output.find("GUID=");
    ASSERT_NE(at, std::string::npos);
    const std::string other = output.substr(at + 5, 38);
    const std::wstring mine = StringHelp::ConvertDvGuidToString(za::CreateGuid());
    EXPECT_NE(std::string(mine.begin(), mine.end()), other);
}

TEST(Guid, ForkedChildDoesNotRepeatTheParentsGuids)
{
    // Random bytes are taken in blocks; a child starts with a copy of the parent's block and
    // must not hand out the GUIDs the parent is about to.
    (void)za::CreateGuid();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        const DV::ZorrinAuthoringAPI::DvGuid guid = za::CreateGuid();
        const bool bWritten = ::write(fds[1], &guid, sizeof(guid)) == static_cast<ssize_t>(sizeof(guid));
        ::_exit(bWritten ? 0 : 1);
    }
    ::close(fds[1]);
    DV::ZorrinAuthoringAPI::DvGuid fromChild{};
    const ssize_t got = ::read(fds[0], &fromChild, sizeof(fromChild));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof(fromChild)));
    const DV::ZorrinAuthoringAPI::DvGuid mine = za::CreateGuid();
    EXPECT_NE(std::memcmp(&mine, &fromChild, sizeof(mine)), 0);
}

TEST(Guid, PrintOne)
{
    // Also run by NewGuidsDifferAcrossProcesses in a child process.
    const std::wstring text = StringHelp::ConvertDvGuidToString(za::CreateGuid());
    ASSERT_EQ(text.size(), 38u);
    std::printf("GUID=%s\n", std::string(text.begin(), text.end()).c_str());
}

TEST(Folders, StandardFolders)
{
    const za::Path exe = za::GetExecutablePath();
    EXPECT_EQ(std::wstring(exe.GetFileName()), L"" ZORRIN_TEST_PROGRAM_NAME);
    EXPECT_EQ(exe.GetFullPath().substr(0, 3), L"Z:\\");

    const char* szOldTmp = std::getenv("TMPDIR");
    const std::string oldTmp = szOldTmp ? szOldTmp : "";
    ::setenv("TMPDIR", "/var/tmp", 1);
    EXPECT_EQ(std::wstring(za::GetTempDirectoryPath().GetFullPath()), L"Z:\\var\\tmp\\");
    ::unsetenv("TMPDIR");
    EXPECT_EQ(std::wstring(za::GetTempDirectoryPath().GetFullPath()), L"Z:\\tmp\\");
    if (szOldTmp)
        ::setenv("TMPDIR", oldTmp.c_str(), 1);

    const char* szHome = std::getenv("HOME");
    if (szHome && *szHome == '/')
    {
        EXPECT_EQ(std::wstring(za::GetHomePath().GetFullPath()), std::wstring(za::NativePath::FromNative(szHome)));
    }
    EXPECT_FALSE(std::wstring(GetUserNameW()).empty());
}

TEST(Folders, AppDataFollowsXdgAndIsKept)
{
    // The folder is found once per process: a repeated run of this test can
    // only see that it is kept.
    static za::Path s_first;
    if (!s_first.IsEmpty())
    {
        EXPECT_EQ(za::GetAppDataDirectoryPath(), s_first);
        return;
    }
    zatest::TempDir dir;
    const std::string data = dir.Sub("xdg-data");
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    s_first = za::GetAppDataDirectoryPath();
    EXPECT_EQ(std::wstring(s_first.GetFullPath()), std::wstring(za::NativePath::FromNative(data)));
    EXPECT_TRUE(s_first.IsDirectory());
    ::setenv("XDG_DATA_HOME", "/elsewhere", 1);
    EXPECT_EQ(za::GetAppDataDirectoryPath(), s_first);
    ::unsetenv("XDG_DATA_HOME");
}

TEST(Allocator, AlignsBlocks)
{
    zaFXMemAlloc& alloc = zaFXMemAlloc::m_instance;
    for (std::size_t size : {1u, 7u, 100u, 4096u})
    {
        void* p = alloc.Allocate(size);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
        alloc.Free(p);
        void* q = alloc.AllocateAligned(size, 64);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(q) % 64, 0u);
        alloc.Free(q);
    }
    EXPECT_EQ(alloc.AllocateAligned(16, 48), nullptr);
    alloc.Free(nullptr);
}
