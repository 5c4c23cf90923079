#pragma once
#include "base/strings/StdStr.h"

namespace CommandLineUtils
{
// Turns a path given on the command line into an absolute, normalised path in
// Windows form, in place: surrounding double quotes are dropped (the trailing
// ones first), a POSIX absolute path ("/home/u/p") is taken under the virtual
// drive Z: ("Z:\home\u\p"), separators are normalised, a trailing separator
// is removed, "." and ".." are resolved and a relative path is joined to the
// current folder, so it must run before the program changes that folder. An
// empty path stays empty; a path of quotes only becomes empty.
void CleanupPath(CStdStr<wchar_t>& io_path);
// The same, with a relative path joined to in_baseFolder (the folder the program was started
// in) instead of the current folder; an empty base folder means the current one.
void CleanupPath(CStdStr<wchar_t>& io_path, const CStdStr<wchar_t>& in_baseFolder);
} // namespace CommandLineUtils
