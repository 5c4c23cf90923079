#pragma once
// Helpers shared by the analytics channels and logger: the row clock and
// private files (the rows copy every log message, paths and names included, so
// only the user may read them).
#include <cstdint>
#include <string>

#include "base/fs/File.h"
#include "base/fs/Path.h"
#include "base/strings/StdStr.h"

namespace AnalyticsFiles
{
// Milliseconds since 1970 UTC (system clock), the timestamp of every row.
std::uint64_t GetCurrentTimeMs();

// Creates the folder and its missing parents, each new one readable by the
// user only. False when the folder does not exist afterwards.
bool EnsurePrivateDirectory(const za::Path& in_folder);
// Opens the file for writing (created or emptied, readable by the user only)
// and writes the header. Failures leave the file closed; nothing is reported.
void OpenPrivateFile(za::File& io_file, const za::Path& in_path, const std::string& in_header);
} // namespace AnalyticsFiles
