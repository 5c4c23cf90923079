#pragma once
// Tells whether the program runs inside the Windows compatibility layer on a
// Unix host, and crosses between the two worlds when it does. A native Linux
// build never runs under the layer: its system library and conversion entries
// are absent, GetOSType answers 0 (no layer system library), the path
// conversions answer false and the host commands run nothing.
#include <cstdint>

#include "base/strings/StdStr.h"

namespace za
{
class WineProxy
{
public:
    enum OSType : std::uint32_t
    {
        OSType_Unknown = 0, // the layer's system library is not there
        OSType_Windows = 1, // the library is there without the layer's conversions
        OSType_MacOS = 2,   // running under the layer on a macOS host
    };

    WineProxy();

    // The one instance, filled when the library loads.
    static WineProxy m_Instance;

    OSType GetOSType();

    // Windows path to host path and back through the layer's own conversions.
    // False, with the out text untouched, when the layer is absent.
    bool ConvertPathWindowsToUnix(const CStdStr<wchar_t>& in_windowsPath, CStdStr<wchar_t>& out_unixPath,
                                  std::uint8_t in_uCheckCase) const;
    bool ConvertPathUnixToWindows(const CStdStr<wchar_t>& in_unixPath, CStdStr<wchar_t>& out_windowsPath) const;

    // Copies with every '\' turned into '/' (and back).
    void ConvertRelativePathWindowsToUnix(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_path) const;
    void ConvertRelativePathUnixToWindows(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_path) const;

    // Reads the executable name from the bundle's Contents\Info.plist (XML
    // form, the line after the CFBundleExecutable key) and answers the path of
    // Contents\MacOS\<name> when something exists there; false otherwise.
    bool GetExecPathFromApp(const CStdStr<wchar_t>& in_bundlePath, CStdStr<wchar_t>& out_execPath) const;

    // Rewrites an application path into one word for the host's POSIX shell:
    // the bundle's executable through the layer when it can be found; else
    // 'Z:\' becomes '/', 'Y:\' becomes '$HOME/' and '\' becomes '/'; then the
    // shell's special characters are escaped with '\' (except the '$' of a
    // leading '$HOME/').
    void ConvertWineApplicationPathToMacOS(CStdStr<wchar_t>& io_path) const;

    // Host commands through the layer's start program. Without the layer
    // (always on Linux) nothing is run and the result is false; no text is
    // ever handed to a shell of this host.
    bool RunMacOSCommand(const CStdStr<wchar_t>& in_appPath, bool in_bNewInstance) const;
    bool RunMacOSShell(const CStdStr<wchar_t>& in_command, const CStdStr<wchar_t>& in_folder) const;

    void* m_hSystemLibrary = nullptr;
    void* m_pNtToUnix = nullptr;
    void* m_pDosToNt = nullptr;
    void* m_pFreeNtName = nullptr;
    void* m_pFreeUnixName = nullptr;
    void* m_pUnixToNt = nullptr;
    // The host's program that opens documents and applications.
    CStdStr<wchar_t> m_openProgram;
};
} // namespace za
