#pragma once
// Child processes and the pipes that carry their standard streams.
//
// A command line is split by the Windows argument rules and started directly
// (no shell). The program is the first word: a word with a separator names a
// file (Windows form or native); a bare name is looked up in the program's own
// folder, then in the folders of PATH, never in the current folder. Every
// child is reaped when it ends, whether or not anybody waits for it.
//
// Pipe handles are private to this process unless handed to a child in a
// ProcessIORedirect: only those three become the child's standard streams.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"

namespace za
{
struct Process
{
    void* hProcess = nullptr;
    void* hThread = nullptr; // a second handle on the same child: it ends with the process
};

struct ProcessIORedirect
{
    void* hStdError = nullptr;
    void* hStdOutput = nullptr;
    void* hStdInput = nullptr; // null: the child's stream reads or writes /dev/null
};

enum ProcessError : std::uint32_t
{
    ProcessError_None = 0,
    ProcessError_Other = 1,
    ProcessError_NotFound = 2,
    ProcessError_AccessDenied = 3,
    ProcessError_TooManyOpenFiles = 4,
};

// Starts the command line. True with both handles stored; false with both
// null, the reason in GetLastProcessError (2 for a missing program). The
// show-window flag has no effect here (no console windows).
bool CreateProcessW(const CStdStr<wchar_t>& in_commandLine, Process& out_process, bool in_bShowWindow);
// The same, with the child's standard streams set to the record's handles.
bool CreateProcessW(const CStdStr<wchar_t>& in_commandLine, Process& out_process,
                    const ProcessIORedirect& in_redirect, bool in_bShowWindow);

// The calling thread's last error as a ProcessError.
ProcessError GetLastProcessError();

// Waits without limit for the child to end (and stores its exit code).
void WaitForProcess(Process& in_process);
void WaitForProcess(Process& in_process, std::uint32_t& out_uExitCode);
// One wait: 0 ended (exit code stored), 258 time-out, 0xFFFFFFFF failure
// (exit code untouched in both). A child killed by a signal exits with
// 128 + the signal number.
std::uint32_t WaitForProcess(Process& in_process, std::uint32_t in_uTimeoutMs, std::uint32_t& out_uExitCode);

// Releases both handles; the record keeps its values.
void CloseProcess(Process& io_process);

std::uint32_t GetCurrentProcessId();
// A pseudo-handle meaning "this process"; it needs no closing.
void* GetCurrentProcess();
// Processors the calling process may run on (its affinity mask, first 64).
std::uint32_t GetCurrentProcessCoreCount();

// Creates an anonymous pipe. On failure the variables are left unchanged.
void CreateProcessIORedirectPipe(void*& out_hRead, void*& out_hWrite);
// A private copy of the handle (left unchanged on failure).
void DuplicateProcessIORedirectHandle(void*& in_hSource, void*& out_hCopy);
// Closes a pipe handle; the variable keeps its value.
void CloseProcessIORedirectHandle(void*& in_h);
// One blocking read or write; the count is always stored (0 on failure). A
// read at the end of the pipe (every writer closed) is false with last error
// 109 (broken pipe); so is a write to a pipe nobody reads any more.
bool ReadFromProcessIORedirectHandle(void*& in_h, void* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead);
bool WriteToProcessIORedirectHandle(void*& in_h, const void* in_pBuffer, std::uint32_t in_uCount,
                                    std::uint32_t& out_uWritten);
// Bytes readable now without blocking; false when the handle is no pipe.
bool GetAvailableBytesInPipe(void* in_h, std::uint32_t& out_uAvailable);
bool ReadFromIORedirectHandle(void* in_h, std::uint8_t* out_pBuffer, std::uint32_t in_uCount, std::uint32_t& out_uRead);
bool WriteToIORedirectHandle(void* in_h, const std::uint8_t* in_pBuffer, std::uint32_t in_uCount,
                             std::uint32_t& out_uWritten);

namespace priv
{
// Splits a command line by the Windows rules: the program name ends at the
// first blank outside quotes and takes quotes literally otherwise; in later
// arguments 2n back-slashes before a quote give n back-slashes and a quote
// that opens or closes quoting, 2n+1 give n and a literal quote, and two
// quotes inside quoting give one literal quote. Other back-slashes are kept.
std::vector<CStdStr<wchar_t>> SplitCommandLine(const CStdStr<wchar_t>& in_commandLine);
} // namespace priv
} // namespace za
