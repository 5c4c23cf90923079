#include "base/system/Process.h"

#include "base/fs/NativePath.h"
#include "base/strings/Utf8.h"
#include "base/system/LastError.h"
#include "base/system/Waitable.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace za
{
namespace
{
constexpr std::uint32_t kWaitFailed = 0xFFFFFFFFu;

class ProcessObject final : public priv::WaitableObject
{
public:
    explicit ProcessObject(pid_t in_pid) : WaitableObject(priv::WaitableKind::Process, true), m_pid(in_pid) {}

    const pid_t m_pid;
    std::uint32_t m_uExitCode = 0; // written before the object is signalled
};

ProcessObject* ProcessFromHandle(const void* in_h)
{
    priv::WaitableObject* pObject = priv::WaitableObject::FromHandle(in_h);
    if (pObject == nullptr || pObject->Kind() != priv::WaitableKind::Process)
        return nullptr;
    return static_cast<ProcessObject*>(pObject);
}

// Pipe handles carry the descriptor plus one, so that null means "none".
void* HandleFromFd(int in_fd)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(in_fd) + 1);
}

int FdFromHandle(const void* in_h)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(in_h) - 1);
}

bool IsBlank(wchar_t in_ch)
{
    return in_ch == L' ' || in_ch == L'\t';
}

std::string NativeProgramFolder()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return {};
    std::string path(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

bool IsExecutableFile(const std::string& in_native)
{
    struct stat st{};
    return ::stat(in_native.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(in_native.c_str(), X_OK) == 0;
}

// Finds the program file. Sets the last error (2 missing, 5 not executable).
bool ResolveProgram(const CStdStr<wchar_t>& in_program, std::string& out_native)
{
    if (in_program.empty())
    {
        SetLastError(kErrorFileNotFound);
        return false;
    }
    const bool bHasFolder = in_program.find_first_of(L"\\/") != std::wstring::npos ||
                            (in_program.size() >= 2 && in_program[1] == L':');
    if (bHasFolder)
    {
        if (!NativePath::ToNative(in_program.c_str(), out_native))
            return false;
        struct stat st{};
        if (::stat(out_native.c_str(), &st) != 0)
        {
            SetLastErrorFromErrno();
            return false;
        }
        if (!IsExecutableFile(out_native))
        {
            SetLastError(kErrorAccessDenied);
            return false;
        }
        return true;
    }

    // A bare name: the program's own folder first, then PATH. Relative or
    // empty PATH entries (the current folder) are never searched.
    const std::string name = WideToUtf8(in_program);
    std::vector<std::string> folders;
    const std::string own = NativeProgramFolder();
    if (!own.empty())
        folders.push_back(own);
    if (const char* szPath = std::getenv("PATH"))
    {
        std::string entries(szPath);
        std::size_t start = 0;
        while (start <= entries.size())
        {
            std::size_t end = entries.find(':', start);
            if (end == std::string::npos)
                end = entries.size();
            std::string folder = entries.substr(start, end - start);
            if (!folder.empty() && folder[0] == '/')
                folders.push_back(std::move(folder));
            start = end + 1;
        }
    }
    for (const std::string& folder : folders)
    {
        std::string candidate = folder == "/" ? "/" + name : folder + "/" + name;
        if (IsExecutableFile(candidate))
        {
            out_native = std::move(candidate);
            return true;
        }
    }
    SetLastError(kErrorFileNotFound);
    return false;
}

// Waits for the child and records its exit code, so that no child is left a
// zombie even when its owner never waits.
void Reap(ProcessObject* in_pProcess)
{
    int iStatus = 0;
    pid_t result;
    do
        result = ::waitpid(in_pProcess->m_pid, &iStatus, 0);
    while (result < 0 && errno == EINTR);
    std::uint32_t uExitCode = kWaitFailed;
    if (result == in_pProcess->m_pid)
    {
        if (WIFEXITED(iStatus))
            uExitCode = static_cast<std::uint32_t>(WEXITSTATUS(iStatus));
        else if (WIFSIGNALED(iStatus))
            uExitCode = 128u + static_cast<std::uint32_t>(WTERMSIG(iStatus));
    }
    in_pProcess->m_uExitCode = uExitCode;
    in_pProcess->Set();
    in_pProcess->Release();
}

bool StartProcess(const CStdStr<wchar_t>& in_commandLine, Process& out_process, const ProcessIORedirect* in_pRedirect)
{
    out_process.hProcess = nullptr;
    out_process.hThread = nullptr;

    const std::vector<CStdStr<wchar_t>> words = priv::SplitCommandLine(in_commandLine);
    if (words.empty())
    {
        SetLastError(kErrorFileNotFound);
        return false;
    }
    std::string program;
    if (!ResolveProgram(words[0], program))
        return false;

    std::vector<std::string> args;
    args.reserve(words.size());
    for (const auto& word : words)
        args.push_back(WideToUtf8(word));
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in_pRedirect)
    {
        const void* handles[3] = {in_pRedirect->hStdInput, in_pRedirect->hStdOutput, in_pRedirect->hStdError};
        for (int target = 0; target < 3; ++target)
        {
            if (handles[target] != nullptr)
                posix_spawn_file_actions_adddup2(&actions, FdFromHandle(handles[target]), target);
            else
                posix_spawn_file_actions_addopen(&actions, target, "/dev/null", target == 0 ? O_RDONLY : O_WRONLY, 0);
        }
    }

    // A child starts as a new program would: no signals blocked (the calling
    // thread may block some) and SIGPIPE at its default, even when this
    // process ignores it.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t noSignals, defaults;
    sigemptyset(&noSignals);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &noSignals);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int iError = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (iError != 0)
    {
        SetLastError(ErrorFromErrno(iError));
        return false;
    }

    auto* pProcess = new ProcessObject(pid);
    pProcess->AddRef(); // the second handle
    pProcess->AddRef(); // the reaper
    try
    {
        std::thread(&Reap, pProcess).detach();
    }
    catch (...)
    {
        // Without a reaper nobody could wait for the child: reap it here.
        Reap(pProcess);
    }
    out_process.hProcess = pProcess;
    out_process.hThread = pProcess;
    return true;
}

// Writes without letting a closed reader end the process with SIGPIPE.
ssize_t WriteNoSigPipe(int in_fd, const void* in_pBuffer, std::size_t in_uCount)
{
    sigset_t pipeSet, oldSet, pending;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldSet);
    sigpending(&pending);
    const bool bWasPending = sigismember(&pending, SIGPIPE);

    ssize_t written;
    do
        written = ::write(in_fd, in_pBuffer, in_uCount);
    while (written < 0 && errno == EINTR);
    const int iSavedErrno = errno;

    if (written < 0 && iSavedErrno == EPIPE && !bWasPending)
    {
        const timespec zero{0, 0};
        while (sigtimedwait(&pipeSet, nullptr, &zero) < 0 && errno == EINTR)
        {
        }
    }
    pthread_sigmask(SIG_SETMASK, &oldSet, nullptr);
    errno = iSavedErrno;
    return written;
}

bool ReadFd(const void* in_h, void* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead)
{
    out_uRead = 0;
    if (in_h == nullptr)
    {
        SetLastError(kErrorInvalidHandle);
        return false;
    }
    ssize_t got;
    do
        got = ::read(FdFromHandle(in_h), out_pBuffer, in_uCount);
    while (got < 0 && errno == EINTR);
    if (got < 0)
    {
        SetLastErrorFromErrno();
        return false;
    }
    if (got == 0 && in_uCount != 0)
    {
        SetLastError(kErrorBrokenPipe); // every writer has closed its end
        return false;
    }
    out_uRead = static_cast<std::uint32_t>(got);
    return true;
}

bool WriteFd(const void* in_h, const void* in_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uWritten)
{
    out_uWritten = 0;
    if (in_h == nullptr)
    {
        SetLastError(kErrorInvalidHandle);
        return false;
    }
    const ssize_t written = WriteNoSigPipe(FdFromHandle(in_h), in_pBuffer, in_uCount);
    if (written < 0)
    {
        SetLastErrorFromErrno();
        return false;
    }
    out_uWritten = static_cast<std::uint32_t>(written);
    return true;
}
} // namespace

namespace priv
{
std::vector<CStdStr<wchar_t>> SplitCommandLine(const CStdStr<wchar_t>& in_commandLine)
{
    std::vector<CStdStr<wchar_t>> words;
    const std::wstring& text = in_commandLine;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    if (i >= n)
        return words;

    // The program name: quotes group, nothing is escaped.
    {
        CStdStr<wchar_t> word;
        bool bQuoted = false;
        while (i < n && (bQuoted || !IsBlank(text[i])))
        {
            if (text[i] == L'"')
                bQuoted = !bQuoted;
            else
                word += text[i];
            ++i;
        }
        words.push_back(std::move(word));
    }

    for (;;)
    {
        while (i < n && IsBlank(text[i]))
            ++i;
        if (i >= n)
            break;
        CStdStr<wchar_t> word;
        bool bQuoted = false;
        while (i < n && (bQuoted || !IsBlank(text[i])))
        {
            if (text[i] == L'\\')
            {
                std::size_t slashes = 0;
                while (i < n && text[i] == L'\\')
                {
                    ++slashes;
                    ++i;
                }
                if (i < n && text[i] == L'"')
                {
                    word.append(slashes / 2, L'\\');
                    if (slashes % 2 == 1)
                    {
                        word += L'"';
                        ++i;
                    }
                    // An even count leaves the quote to the quoting rule below.
                }
                else
                    word.append(slashes, L'\\');
                continue;
            }
            if (text[i] == L'"')
            {
                if (bQuoted && i + 1 < n && text[i + 1] == L'"')
                {
                    word += L'"';
                    i += 2;
                    continue;
                }
                bQuoted = !bQuoted;
                ++i;
                continue;
            }
            word += text[i];
            ++i;
        }
        words.push_back(std::move(word));
    }
    return words;
}
} // namespace priv

bool CreateProcessW(const CStdStr<wchar_t>& in_commandLine, Process& out_process, bool)
{
    return StartProcess(in_commandLine, out_process, nullptr);
}

bool CreateProcessW(const CStdStr<wchar_t>& in_commandLine, Process& out_process,
                    const ProcessIORedirect& in_redirect, bool)
{
    return StartProcess(in_commandLine, out_process, &in_redirect);
}

ProcessError GetLastProcessError()
{
    switch (GetLastError())
    {
    case kErrorSuccess: return ProcessError_None;
    case kErrorFileNotFound:
    case kErrorPathNotFound: return ProcessError_NotFound;
    case kErrorAccessDenied: return ProcessError_AccessDenied;
    case kErrorTooManyOpenFiles: return ProcessError_TooManyOpenFiles;
    default: return ProcessError_Other;
    }
}

void WaitForProcess(Process& in_process)
{
    std::uint32_t uIgnored = 0;
    WaitForProcess(in_process, kInfinite, uIgnored);
}

void WaitForProcess(Process& in_process, std::uint32_t& out_uExitCode)
{
    WaitForProcess(in_process, kInfinite, out_uExitCode);
}

std::uint32_t WaitForProcess(Process& in_process, std::uint32_t in_uTimeoutMs, std::uint32_t& out_uExitCode)
{
    ProcessObject* pProcess = ProcessFromHandle(in_process.hProcess);
    if (pProcess == nullptr)
    {
        SetLastError(kErrorInvalidHandle);
        return kWaitFailed;
    }
    priv::WaitableObject* objects[1] = {pProcess};
    std::size_t index = 0;
    pProcess->AddRef();
    const std::uint32_t uResult = priv::WaitForObjects(objects, 1, in_uTimeoutMs, index);
    if (uResult == kWaitObject0)
        out_uExitCode = pProcess->m_uExitCode;
    pProcess->Release();
    return uResult;
}

void CloseProcess(Process& io_process)
{
    if (io_process.hThread != nullptr)
        CloseHandle(io_process.hThread);
    if (io_process.hProcess != nullptr)
        CloseHandle(io_process.hProcess);
}

std::uint32_t GetCurrentProcessId()
{
    return static_cast<std::uint32_t>(::getpid());
}

void* GetCurrentProcess()
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(-1));
}

std::uint32_t GetCurrentProcessCoreCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) != 0)
        return 0;
    std::uint32_t uCount = 0;
    for (int cpu = 0; cpu < 64 && cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            ++uCount;
    return uCount;
}

void CreateProcessIORedirectPipe(void*& out_hRead, void*& out_hWrite)
{
    // Close-on-exec: a child receives an end only through a redirection
    // record, so no other child keeps a write end open and EOF arrives.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
    {
        SetLastErrorFromErrno();
        return;
    }
    out_hRead = HandleFromFd(fds[0]);
    out_hWrite = HandleFromFd(fds[1]);
}

void DuplicateProcessIORedirectHandle(void*& in_hSource, void*& out_hCopy)
{
    if (in_hSource == nullptr)
        return;
    const int fd = ::fcntl(FdFromHandle(in_hSource), F_DUPFD_CLOEXEC, 3);
    if (fd < 0)
    {
        SetLastErrorFromErrno();
        return;
    }
    out_hCopy = HandleFromFd(fd);
}

void CloseProcessIORedirectHandle(void*& in_h)
{
    if (in_h != nullptr)
        ::close(FdFromHandle(in_h));
}

bool ReadFromProcessIORedirectHandle(void*& in_h, void* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead)
{
    return ReadFd(in_h, out_pBuffer, in_uCount, out_uRead);
}

bool WriteToProcessIORedirectHandle(void*& in_h, const void* in_pBuffer, std::uint32_t in_uCount,
                                    std::uint32_t& out_uWritten)
{
    return WriteFd(in_h, in_pBuffer, in_uCount, out_uWritten);
}

bool GetAvailableBytesInPipe(void* in_h, std::uint32_t& out_uAvailable)
{
    if (in_h == nullptr)
    {
        SetLastError(kErrorInvalidHandle);
        return false;
    }
    int iAvailable = 0;
    if (::ioctl(FdFromHandle(in_h), FIONREAD, &iAvailable) != 0)
    {
        SetLastErrorFromErrno();
        return false;
    }
    out_uAvailable = static_cast<std::uint32_t>(iAvailable);
    return true;
}

bool ReadFromIORedirectHandle(void* in_h, std::uint8_t* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead)
{
    return ReadFd(in_h, out_pBuffer, in_uCount, out_uRead);
}

bool WriteToIORedirectHandle(void* in_h, const std::uint8_t* in_pBuffer, std::uint32_t in_uCount,
                             std::uint32_t& out_uWritten)
{
    return WriteFd(in_h, in_pBuffer, in_uCount, out_uWritten);
}
} // namespace za
