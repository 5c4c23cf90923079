#pragma once
// The base of the application object of the graphical and the console program: the helpers
// both run at start-up and shut-down. Every helper runs on the main thread.
#include "base/strings/StdStr.h"

class AnalyticsAnonymousAutoItem;
class CommandLineParametersLegacy;
class CProp;

class CoreApp
{
public:
    CoreApp() = default;
    virtual ~CoreApp() = default;
    CoreApp(const CoreApp&) = delete;
    CoreApp& operator=(const CoreApp&) = delete;

    // Writes the command line's global properties under in_root, creating them when missing:
    // always "ZorrinRunningMode" (1 for a command-only run, else 0); the automation API's ports,
    // client counts, allowed address and origin only when given, so that the servers keep their
    // own defaults otherwise; "EnableZaapi" when "Zaapi" was given.
    static void PreInitGlobalProperties(const CommandLineParametersLegacy& in_params, CProp& in_root);
    // Writes the properties into the global property manager (when there is one), then starts
    // the automation API servers (service 151). True when a server started; false without the
    // service.
    static bool StartZaapiServers(const CommandLineParametersLegacy& in_params);

    // Prints the text and a line end to standard output, unless the console output is quiet.
    static void Log(const CStdStr<wchar_t>& in_text);

    // The process exit code: 0 success, 1 error, 2 warning. A warning never replaces an error.
    static void SignalSuccess(int& io_code) { io_code = 0; }
    static void SignalError(int& io_code) { io_code = 1; }
    static void SignalWarning(int& io_code)
    {
        if (io_code == 0)
            io_code = 2;
    }

    // Starts the usage-analytics session under the program's version.
    static void InitAnalytics();
    // Closes the analytics files (flushing them); nothing when none are open.
    static void TermAnalytics();
    // Stores the description of the run (version, application name and the command line's
    // switches) as the item's extra data.
    static void SetZorrinDataOnAnalyticsItem(AnalyticsAnonymousAutoItem& io_item,
                                             const CommandLineParametersLegacy& in_params);

protected:
    // Makes the program's folder the current folder; nothing when the system cannot tell it.
    static void SetCurrentDirectoryForBin();
    // Writes the project-load entries of the central log, one line each, to
    // in_basePath + "_migration.log". The file is empty without a central log or entries;
    // nothing is written when it cannot be opened.
    void WriteLogToFile(const CStdStr<wchar_t>& in_basePath) const;
};
