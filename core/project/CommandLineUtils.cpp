#include "core/project/CommandLineUtils.h"

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/strings/Utf8.h"
#include "base/system/WineProxy.h"

namespace CommandLineUtils
{
void CleanupPath(CStdStr<wchar_t>& io_path) { CleanupPath(io_path, CStdStr<wchar_t>()); }

void CleanupPath(CStdStr<wchar_t>& io_path, const CStdStr<wchar_t>& in_baseFolder)
{
    if (io_path.empty())
        return;
    const std::size_t uLast = io_path.find_last_not_of(L'"');
    if (uLast == CStdStr<wchar_t>::npos)
    {
        io_path.clear();
        return;
    }
    io_path.erase(uLast + 1);
    io_path.erase(0, io_path.find_first_not_of(L'"'));

    if (io_path[0] == L'/')
    {
        // Under the compatibility layer the layer knows its own drive mapping;
        // a native program holds host paths under Z: through the OS layer.
        CStdStr<wchar_t> windowsPath;
        if (za::WineProxy::m_Instance.GetOSType() == za::WineProxy::OSType_MacOS
            && za::WineProxy::m_Instance.ConvertPathUnixToWindows(io_path, windowsPath))
            io_path = windowsPath;
        else
            io_path = za::NativePath::FromNative(za::WideToUtf8(io_path));
    }

    za::Path path(io_path);
    path.NormalizeFilePath();
    path.RemoveTrailingSeparator();
    if (path.IsRelative())
        path = za::Path::Combine(
            {in_baseFolder.empty() ? za::Path::GetCurrent().GetFullPath() : in_baseFolder, path.GetFullPath()});
    else
        path.Canonicalize();
    io_path = path.GetFullPath();
}
} // namespace CommandLineUtils
