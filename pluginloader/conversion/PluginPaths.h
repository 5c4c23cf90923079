#pragma once
// Paths as plug-ins receive them: the native form the OS takes (the core holds
// the Windows form), since a plug-in opens the files itself. A path without a
// native form is passed in its own form.
#include <memory>
#include <string>

#include "base/strings/StdStr.h"

namespace PluginPaths
{
// A new zero-terminated UTF-8 array.
std::unique_ptr<char[]> ToPluginUtf8(const CStdStr<wchar_t>& in_path);
std::u16string ToPluginUtf16(const CStdStr<wchar_t>& in_path);
} // namespace PluginPaths
