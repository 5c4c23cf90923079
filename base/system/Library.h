#pragma once
// Shared libraries and plug-in modules, loaded by path.
#include "base/fs/Path.h"
#include "base/strings/StdStr.h"

namespace za
{
// Loads the library at the path. A relative path is taken from the program's
// own folder, never from the current folder or the loader's search path.
// Null on failure; GetLastLibraryError then tells why.
void* LoadLibraryW(const Path& in_path);
void* LoadPluginLibrary(const Path& in_path);

// False for null; otherwise whether the library was unloaded.
bool FreeLibrary(void* in_hModule);

// The message for the calling thread's last error, ending with CR LF as the
// system's messages do: after a failed load, the loader's own message about
// that failure; empty when there is no message for the error.
CStdStr<wchar_t> GetLastLibraryError();

// The file name of a library with the given base name: 'plugin' gives
// 'plugin.so'.
CStdStr<wchar_t> GetLibraryName(const CStdStr<wchar_t>& in_baseName);

namespace priv
{
// The exported entry of that name; null for a null module or a missing entry.
void* GetProcAddress(void* in_hModule, const char* in_szName);
} // namespace priv
} // namespace za
