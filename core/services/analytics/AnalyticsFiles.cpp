#include "core/services/analytics/AnalyticsFiles.h"

#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

#include "base/fs/NativePath.h"

namespace AnalyticsFiles
{
std::uint64_t GetCurrentTimeMs()
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

bool EnsurePrivateDirectory(const za::Path& in_folder)
{
    std::string native;
    if (!za::NativePath::ToNative(in_folder.c_str(), native) || native.empty())
        return false;
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();

    // Create from the top down; folders that exist keep their own mode.
    std::vector<std::string> chain;
    for (std::size_t pos = native.find('/', 1); pos != std::string::npos; pos = native.find('/', pos + 1))
        chain.push_back(native.substr(0, pos));
    chain.push_back(native);
    for (const std::string& folder : chain)
    {
        struct stat info{};
        if (::stat(folder.c_str(), &info) == 0)
            continue;
        ::mkdir(folder.c_str(), 0700);
    }
    struct stat info{};
    return ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void OpenPrivateFile(za::File& io_file, const za::Path& in_path, const std::string& in_header)
{
    if (io_file.Open(in_path, DvOpenMode_WriteOverwrite, 0) != DV_Success)
        return;
    if (auto* pStream = static_cast<std::FILE*>(io_file.GetFileHandle()))
        ::fchmod(::fileno(pStream), 0600);
    io_file.Write(in_header.data(), static_cast<std::uint32_t>(in_header.size()));
}
} // namespace AnalyticsFiles
