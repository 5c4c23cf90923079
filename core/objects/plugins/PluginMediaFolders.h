#pragma once
// The rules that keep a plug-in's media inside its own folders: the plug-in's folder name and
// the file names of its media come from description files and project documents.
#include <cstdint>

#include "base/strings/StdStr.h"

namespace PluginMediaFolders
{
// Whether the name, joined to a folder, stays below it: relative, no drive or stream, no ".."
// component (either separator counts), no control character. False for an empty name.
bool IsSafeFileName(const CStdStr<wchar_t>& in_name);
// The plug-in's folder relative to the originals (and converted-media) root, "Plugins\<name>\",
// when its name is one plain folder name; empty otherwise (no name, or one that would lead
// elsewhere).
CStdStr<wchar_t> GetRelativeFolder(std::uint32_t in_pluginClassId);
} // namespace PluginMediaFolders
