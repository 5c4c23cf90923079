#pragma once
// The files a project keeps per user beside its project file (settings, validation cache) are
// named after the user: Game.zproj of the user bob has Game.bob.zsettings.
#include "base/fs/Path.h"
#include "base/strings/StdStr.h"

namespace PerUserFiles
{
// The user's login name as it goes into file names: '/' and '\' removed, so the name never
// reaches another folder. Empty when the system cannot tell the name.
CStdStr<wchar_t> GetUserNameForFiles();

// The project file's path with its extension replaced by "<user>.<extension>"; the user's '/'
// and '\' are removed.
za::Path GetPerUserFilePath(const za::Path& in_projectFile, const CStdStr<wchar_t>& in_userName,
                            const CStdStr<wchar_t>& in_extension);
// The same for the user running the program.
za::Path GetPerUserFilePath(const za::Path& in_projectFile, const CStdStr<wchar_t>& in_extension);
} // namespace PerUserFiles
