#include "base/system/CrashDump.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/strings/GuidText.h"
#include "base/strings/StdStr.h"
#include "base/strings/Utf8.h"
#include "base/system/CreateGuid.h"
#include "base/system/SystemFolders.h"

#ifndef ZORRIN_VERSION_TEXT
#define ZORRIN_VERSION_TEXT "v0.0.0"
#endif

wchar_t* CrashDump::s_szAppName = nullptr;
DV::ZorrinAuthoringAPI::DvGuid CrashDump::m_guidSession;
bool CrashDump::m_bIsCommandLine = false;
CrashDump::LogFunction CrashDump::m_pfnLoger = nullptr;

namespace
{
const int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Everything the handler needs, prepared ahead: a signal handler may not
// allocate, lock or format through the C library.
struct CrashPlan
{
    bool ready = false;
    char folders[4][4096] = {}; // the crash folder and the parents we may have to create, outermost first
    int folderCount = 0;
    char dumpPath[4096] = {};
    char handlesPath[4096] = {};
    char programPath[4096] = {};
    char reporterPath[4096] = {};
    char appName[256] = {};
};

CrashPlan g_plan;
char g_altStack[64 * 1024];

// ---- async-signal-safe text building ----
class Out
{
public:
    Out(char* in_pBuffer, size_t in_uCapacity) : m_p(in_pBuffer), m_cap(in_uCapacity) { m_p[0] = 0; }
    Out& Text(const char* in_sz)
    {
        while (in_sz && *in_sz && m_len + 1 < m_cap)
            m_p[m_len++] = *in_sz++;
        m_p[m_len] = 0;
        return *this;
    }
    Out& Number(long long in_value)
    {
        char digits[24];
        int n = 0;
        const bool bNegative = in_value < 0;
        unsigned long long v = bNegative ? 0ull - static_cast<unsigned long long>(in_value)
                                         : static_cast<unsigned long long>(in_value);
        do
        {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v);
        if (bNegative)
            digits[n++] = '-';
        char text[24];
        for (int i = 0; i < n; ++i)
            text[i] = digits[n - 1 - i];
        text[n] = 0;
        return Text(text);
    }
    // As printf's "%#x": 0 stays "0", anything else gets the 0x prefix.
    Out& Hex(unsigned long long in_value)
    {
        if (in_value == 0)
            return Text("0");
        char text[24];
        int n = 0;
        for (unsigned long long v = in_value; v; v >>= 4)
            text[n++] = "0123456789abcdef"[v & 15];
        Text("0x");
        char ordered[24];
        for (int i = 0; i < n; ++i)
            ordered[i] = text[n - 1 - i];
        ordered[n] = 0;
        return Text(ordered);
    }
    const char* Get() const { return m_p; }
    size_t Length() const { return m_len; }

private:
    char* m_p;
    size_t m_cap;
    size_t m_len = 0;
};

void WriteAll(int in_fd, const void* in_pData, size_t in_uBytes)
{
    const char* p = static_cast<const char*>(in_pData);
    while (in_uBytes > 0)
    {
        const ssize_t n = ::write(in_fd, p, in_uBytes);
        if (n <= 0)
        {
            if (n < 0 && errno == EINTR)
                continue;
            return;
        }
        p += n;
        in_uBytes -= static_cast<size_t>(n);
    }
}

// Decodes UTF-8 into UTF-16 units, without allocation; bad bytes become U+FFFD.
size_t Utf8ToUnits(const char* in_sz, char16_t* out_units, size_t in_uCapacity)
{
    size_t n = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(in_sz);
    while (*p && n + 2 < in_uCapacity)
    {
        unsigned cp = 0xFFFD;
        int extra = 0;
        if (*p < 0x80)
            cp = *p, extra = 0;
        else if ((*p & 0xE0) == 0xC0)
            cp = *p & 0x1F, extra = 1;
        else if ((*p & 0xF0) == 0xE0)
            cp = *p & 0x0F, extra = 2;
        else if ((*p & 0xF8) == 0xF0)
            cp = *p & 0x07, extra = 3;
        else
            extra = -1;
        ++p;
        if (extra < 0)
            cp = 0xFFFD;
        for (int i = 0; i < extra; ++i)
        {
            if ((*p & 0xC0) != 0x80)
            {
                cp = 0xFFFD;
                break;
            }
            cp = (cp << 6) | (*p++ & 0x3F);
        }
        if (cp > 0x10FFFF)
            cp = 0xFFFD;
        if (cp >= 0x10000)
        {
            cp -= 0x10000;
            out_units[n++] = static_cast<char16_t>(0xD800 + (cp >> 10));
            out_units[n++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
        else
            out_units[n++] = static_cast<char16_t>(cp);
    }
    return n;
}

// Writes UTF-8 text to the file as UTF-16 little-endian units, no terminator.
void WriteUtf16Line(int in_fd, const char* in_szLine)
{
    char16_t units[1024];
    const size_t n = Utf8ToUnits(in_szLine, units, 1024);
    unsigned char bytes[2048];
    for (size_t i = 0; i < n; ++i)
    {
        bytes[2 * i] = static_cast<unsigned char>(units[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<unsigned char>(units[i] >> 8);
    }
    WriteAll(in_fd, bytes, 2 * n);
}

const char* SignalName(int in_iSignal)
{
    switch (in_iSignal)
    {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGFPE: return "SIGFPE (arithmetic error)";
    case SIGABRT: return "SIGABRT (abort)";
    default: return "signal";
    }
}

const char* DescriptorKind(const struct stat& in_st)
{
    if (S_ISREG(in_st.st_mode))
        return "File";
    if (S_ISDIR(in_st.st_mode))
        return "Directory";
    if (S_ISSOCK(in_st.st_mode))
        return "Socket";
    if (S_ISFIFO(in_st.st_mode))
        return "Pipe";
    if (S_ISCHR(in_st.st_mode))
        return "Device";
    if (S_ISBLK(in_st.st_mode))
        return "BlockDevice";
    return "Other";
}

// The open descriptors of the process, one line each: "[fd] kind: target".
void WriteDescriptorList(int in_fd)
{
    const int dirFd = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
    {
        WriteUtf16Line(in_fd, "Could not list the open descriptors (/proc/self/fd is not readable).\n");
        return;
    }
    alignas(8) char entries[4096];
    for (;;)
    {
        const long n = ::syscall(SYS_getdents64, dirFd, entries, sizeof(entries));
        if (n <= 0)
            break;
        for (long offset = 0; offset < n;)
        {
            struct LinuxDirent64
            {
                unsigned long long d_ino;
                long long d_off;
                unsigned short d_reclen;
                unsigned char d_type;
                char d_name[1];
            };
            const auto* pEntry = reinterpret_cast<const LinuxDirent64*>(entries + offset);
            offset += pEntry->d_reclen;
            const char* szName = pEntry->d_name;
            if (szName[0] < '0' || szName[0] > '9')
                continue;
            long long fd = 0;
            for (const char* p = szName; *p >= '0' && *p <= '9'; ++p)
                fd = fd * 10 + (*p - '0');
            if (fd == dirFd)
                continue;

            char linkPath[64];
            Out(linkPath, sizeof(linkPath)).Text("/proc/self/fd/").Text(szName);
            char target[2048];
            const ssize_t len = ::readlink(linkPath, target, sizeof(target) - 1);
            struct stat st;
            const bool bStat = ::fstat(static_cast<int>(fd), &st) == 0;

            char line[3072];
            Out out(line, sizeof(line));
            out.Text("[").Hex(static_cast<unsigned long long>(fd)).Text("] ").Text(bStat ? DescriptorKind(st) : "Other");
            if (len < 0)
                out.Text(": (could not get name)\n");
            else if (len == 0)
                continue; // nothing to name
            else
            {
                target[len] = 0;
                out.Text(": ").Text(target).Text("\n");
            }
            WriteUtf16Line(in_fd, out.Get());
        }
    }
    ::close(dirFd);
}

void WriteReport(int in_fd, int in_iSignal, const void* in_pAddress)
{
    char header[8192];
    Out out(header, sizeof(header));
    out.Text("Application: ").Text(g_plan.appName).Text(" ").Text(ZORRIN_VERSION_TEXT).Text("\n");
    out.Text("Program: ").Text(g_plan.programPath).Text("\n");
    out.Text("Process: ").Number(::getpid()).Text("\n");
    out.Text("Signal: ").Number(in_iSignal).Text(" ").Text(SignalName(in_iSignal)).Text("\n");
    out.Text("Fault address: ").Hex(reinterpret_cast<unsigned long long>(in_pAddress)).Text("\n");
    out.Text("\nBacktrace:\n");
    WriteAll(in_fd, out.Get(), out.Length());

    void* frames[128];
    const int count = ::backtrace(frames, 128);
    ::backtrace_symbols_fd(frames, count, in_fd);

    WriteAll(in_fd, "\nMemory map:\n", 13);
    const int mapsFd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (mapsFd >= 0)
    {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(mapsFd, buffer, sizeof(buffer))) > 0)
            WriteAll(in_fd, buffer, static_cast<size_t>(n));
        ::close(mapsFd);
    }
}

void* g_pFaultAddress = nullptr;

// Native (UTF-8) text of a wide path, for showing to a person.
std::string ShownPath(const za::Path& in_path)
{
    std::string native;
    if (!za::NativePath::ToNativeText(in_path.c_str(), native))
        native = za::WideToUtf8(in_path.c_str());
    return native;
}

void CopyText(char* out_p, size_t in_uCapacity, const std::string& in_text)
{
    Out(out_p, in_uCapacity).Text(in_text.c_str());
}

void PreparePlan(const wchar_t* in_szAppName)
{
    g_plan = CrashPlan();
    const std::string appName = za::WideToUtf8(in_szAppName);
    CopyText(g_plan.appName, sizeof(g_plan.appName), appName);

    const za::Path appData = za::GetAppDataDirectoryPath();
    if (appData.IsEmpty())
        return;
    const za::Path dravik = za::Path::Join({appData.GetFullPath(), L"Dravik"});
    const za::Path folder = za::Path::Join({dravik.GetFullPath(), CStdStr<wchar_t>(in_szAppName)});
    CStdStr<wchar_t> stem;
    stem.Format(L"%s-%s-%s", in_szAppName, CStdStr<wchar_t>(std::string(ZORRIN_VERSION_TEXT)).c_str(),
                StringHelp::ConvertDvGuidToString(CrashDump::m_guidSession).c_str());
    const za::Path dump = za::Path::Join({folder.GetFullPath(), stem + L".dmp"});
    const za::Path handles = za::Path::Join({folder.GetFullPath(), stem + L".handles.txt"});

    std::string native;
    const za::Path chain[] = {appData, dravik, folder};
    for (const za::Path& p : chain)
        if (za::NativePath::ToNative(p.c_str(), native))
            CopyText(g_plan.folders[g_plan.folderCount++], 4096, native);
    if (!za::NativePath::ToNative(dump.c_str(), native))
        return;
    CopyText(g_plan.dumpPath, sizeof(g_plan.dumpPath), native);
    if (za::NativePath::ToNative(handles.c_str(), native))
        CopyText(g_plan.handlesPath, sizeof(g_plan.handlesPath), native);

    za::Path program = za::GetExecutablePath();
    if (!program.IsEmpty())
    {
        CopyText(g_plan.programPath, sizeof(g_plan.programPath), ShownPath(program));
        program.Canonicalize();
        const za::Path reporter = za::Path::Join({program.GetParent(), L"Tools", L"FaultCourier"});
        if (za::NativePath::ToNative(reporter.c_str(), native))
            CopyText(g_plan.reporterPath, sizeof(g_plan.reporterPath), native);
    }
    g_plan.ready = true;
}

} // namespace

CrashDump::CrashDump(const wchar_t* in_szAppName)
{
    if (!in_szAppName)
        in_szAppName = L"";
    m_guidSession = za::CreateGuid();
    const size_t len = std::char_traits<wchar_t>::length(in_szAppName);
    wchar_t* pCopy = static_cast<wchar_t*>(std::malloc((len + 1) * sizeof(wchar_t)));
    if (pCopy)
        std::memcpy(pCopy, in_szAppName, (len + 1) * sizeof(wchar_t));
    std::free(s_szAppName);
    s_szAppName = pCopy;

    PreparePlan(in_szAppName);

    // backtrace() loads its unwinder on first use; do that now, not in the handler.
    void* frame[1];
    ::backtrace(frame, 1);

    stack_t altStack{};
    altStack.ss_sp = g_altStack;
    altStack.ss_size = sizeof(g_altStack);
    ::sigaltstack(&altStack, nullptr); // a stack overflow on this thread still reaches the handler

    struct sigaction action{};
    action.sa_sigaction = &CrashDump::OnSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals)
        ::sigaction(sig, &action, nullptr);
}

CrashDump::~CrashDump()
{
    g_plan.ready = false;
    std::free(s_szAppName);
    s_szAppName = nullptr;
}

void CrashDump::SetIsCommandLine(bool in_bIsCommandLine)
{
    m_bIsCommandLine = in_bIsCommandLine;
}

void CrashDump::SetLogFunction(LogFunction in_pfnLog)
{
    m_pfnLoger = in_pfnLog;
}

void CrashDump::OnSignal(int in_iSignal, siginfo_t* in_pInfo, void* in_pContext)
{
    (void)in_pContext;
    g_pFaultAddress = in_pInfo ? in_pInfo->si_addr : nullptr;
    TopLevelFilter(in_iSignal);
    // Either way the signal's default action (SA_RESETHAND restored it) ends the
    // process, so the parent sees how it died.
    ::raise(in_iSignal);
    ::_exit(128 + in_iSignal);
}

long CrashDump::TopLevelFilter(int in_iSignal)
{
    if (!g_plan.ready)
        return 0;

    for (int i = 0; i < g_plan.folderCount; ++i)
        ::mkdir(g_plan.folders[i], 0700);

    char message[6144];
    Out msg(message, sizeof(message));
    bool bSaved = false;
    const int dumpFd = ::open(g_plan.dumpPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (dumpFd < 0)
    {
        if (errno == EEXIST)
        {
            // Another thread of this run is writing the report and will end the
            // process; ending it from here would cut that report short.
            for (;;)
                ::pause();
        }
        msg.Text("Failed to create dump file '").Text(g_plan.dumpPath).Text("' (error ").Number(errno).Text(")");
    }
    else
    {
        WriteReport(dumpFd, in_iSignal, g_pFaultAddress);
        if (::fsync(dumpFd) == 0 || errno == EINVAL)
        {
            msg.Text("Saved dump file to '").Text(g_plan.dumpPath).Text("'");
            bSaved = true;
        }
        else
            msg.Text("Failed to save dump file to '").Text(g_plan.dumpPath).Text("' (error ").Number(errno).Text(")");
        ::close(dumpFd);
    }

    if (g_plan.handlesPath[0])
    {
        const int handlesFd = ::open(g_plan.handlesPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (handlesFd >= 0)
        {
            WriteDescriptorList(handlesFd);
            ::fsync(handlesFd);
            ::close(handlesFd);
        }
    }

    char crashText[8192];
    Out text(crashText, sizeof(crashText));
    text.Text("Zorrin has crashed.\n\n").Text(message);

    if (m_bIsCommandLine)
    {
        if (m_pfnLoger)
        {
            static char16_t units[8192];
            static wchar_t wide[8192];
            const size_t n = Utf8ToUnits(crashText, units, 8192);
            for (size_t i = 0; i < n; ++i)
                wide[i] = static_cast<wchar_t>(units[i]);
            wide[n] = 0;
            m_pfnLoger(wide);
        }
        return 1;
    }

    if (bSaved)
    {
        if (g_plan.reporterPath[0] && ::access(g_plan.reporterPath, X_OK) == 0)
        {
            const pid_t pid = ::fork();
            if (pid == 0)
            {
                char* const argv[] = {g_plan.reporterPath, g_plan.dumpPath, g_plan.programPath, nullptr};
                extern char** environ;
                ::execve(g_plan.reporterPath, argv, environ);
                ::_exit(127);
            }
            if (pid > 0)
            {
                int status = 0;
                while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
                {
                }
            }
        }
        return 1;
    }

    // No window system to own a message box here: the text goes to the error stream.
    WriteAll(STDERR_FILENO, crashText, text.Length());
    WriteAll(STDERR_FILENO, "\n", 1);
    return 0;
}
