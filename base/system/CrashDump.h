#pragma once
#include <csignal>

#include "base/strings/DvGuid.h"

// Turns a fatal signal anywhere in the process into a crash report and a list
// of the process's open file descriptors, both in
//   <application data>/Dravik/<application name>/<name>-<version>-<run GUID>.dmp
//   <application data>/Dravik/<application name>/<name>-<version>-<run GUID>.handles.txt
// (mode 0600, created only when absent), then, in the graphical program, starts
// the crash reporter Tools/FaultCourier beside the program with the report's and
// the program's paths and waits for it. The console program switches to
// command-line mode and receives the crash text through its log function instead.
//
// All state is process-wide; an object only marks the lifetime of the
// installation. Everything the handler needs (paths, texts) is prepared when the
// object is built, so the handler itself only makes async-signal-safe calls.
class CrashDump
{
public:
    using LogFunction = void (*)(const wchar_t* in_szText);

    // Draws a new run GUID, keeps a copy of the name and installs the handler
    // for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT (replacing any handler
    // installed before). A null name counts as the empty name.
    explicit CrashDump(const wchar_t* in_szAppName);
    // Releases the name; the handler stays installed but does nothing more
    // than let the signal end the process.
    ~CrashDump();

    CrashDump(const CrashDump&) = delete;
    CrashDump& operator=(const CrashDump&) = delete;

    // Command-line mode: no reporter; the crash text goes to the log function.
    static void SetIsCommandLine(bool in_bIsCommandLine);
    // Where command-line mode sends the crash text; null sends it nowhere.
    static void SetLogFunction(LogFunction in_pfnLog);

    static wchar_t* s_szAppName;
    static DV::ZorrinAuthoringAPI::DvGuid m_guidSession;
    static bool m_bIsCommandLine;
    static LogFunction m_pfnLoger;

private:
    // 1: the crash was handled and the process ends; 0: the default handling follows.
    static long TopLevelFilter(int in_iSignal);
    static void OnSignal(int in_iSignal, siginfo_t* in_pInfo, void* in_pContext);
};
