#pragma once
// The standard folders of the process and its user.
#include "base/fs/Path.h"
#include "base/strings/StdStr.h"

namespace za
{
// The full path of the program file of this process (not of a library);
// the empty path when the system cannot tell.
Path GetExecutablePath();

// The user's home folder: $HOME, else the user database's entry; the empty
// path when neither is known.
Path GetHomePath();

// The temporary folder ($TMPDIR when set, else /tmp), with a trailing '\'.
Path GetTempDirectoryPath();

// The per-user application-data folder: $XDG_DATA_HOME when it is an absolute
// path, else ~/.local/share; created when missing. Computed once and kept; an
// empty result (no home known) is not kept and computed again next time.
Path GetAppDataDirectoryPath();
} // namespace za

// The login name of the user running the calling thread; empty when the
// system cannot tell.
CStdStr<wchar_t> GetUserNameW();
