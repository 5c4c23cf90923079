#include "base/system/WineProxy.h"

#include "base/fs/FileStream.h"
#include "base/fs/Path.h"

#include <algorithm>

namespace za
{
namespace
{
void ReplaceAll(CStdStr<wchar_t>& io_text, const wchar_t* in_szFind, const wchar_t* in_szWith)
{
    const std::wstring find(in_szFind);
    const std::wstring with(in_szWith);
    std::size_t pos = 0;
    while ((pos = io_text.find(find, pos)) != std::wstring::npos)
    {
        io_text.replace(pos, find.size(), with);
        pos += with.size();
    }
}

bool IsShellSpecial(wchar_t in_ch)
{
    switch (in_ch)
    {
    case L' ': case L'\t': case L'!': case L'"': case L'#': case L'$': case L'&': case L'\'':
    case L'(': case L')': case L'*': case L';': case L'<': case L'>': case L'?': case L'[':
    case L']': case L'`': case L'{': case L'}': case L'|': case L'~':
        return true;
    default:
        return false;
    }
}
} // namespace

// The layer's system library does not exist for a native Linux program, so
// nothing is looked up: every entry stays null.
WineProxy WineProxy::m_Instance;

WineProxy::WineProxy() : m_openProgram(L"/usr/bin/open")
{
}

WineProxy::OSType WineProxy::GetOSType()
{
    if (m_hSystemLibrary == nullptr)
        return OSType_Unknown;
    return m_pNtToUnix == nullptr ? OSType_Windows : OSType_MacOS;
}

bool WineProxy::ConvertPathWindowsToUnix(const CStdStr<wchar_t>&, CStdStr<wchar_t>&, std::uint8_t) const
{
    // The layer's conversion entries are needed; they are never present here.
    return false;
}

bool WineProxy::ConvertPathUnixToWindows(const CStdStr<wchar_t>&, CStdStr<wchar_t>&) const
{
    return false;
}

void WineProxy::ConvertRelativePathWindowsToUnix(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_path) const
{
    out_path = in_path;
    std::replace(out_path.begin(), out_path.end(), L'\\', L'/');
}

void WineProxy::ConvertRelativePathUnixToWindows(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_path) const
{
    out_path = in_path;
    std::replace(out_path.begin(), out_path.end(), L'/', L'\\');
}

bool WineProxy::GetExecPathFromApp(const CStdStr<wchar_t>& in_bundlePath, CStdStr<wchar_t>& out_execPath) const
{
    FileInputStream stream;
    if (!stream.Open(Path::Join({in_bundlePath, L"Contents", L"Info.plist"}).GetFullPath()))
        return false;
    static const std::wstring kOpen(L"<string>");
    static const std::wstring kClose(L"</string>");
    CStdStr<wchar_t> line;
    for (;;)
    {
        if (!stream.ReadString(line, false))
            return false;
        if (line.find(L"CFBundleExecutable") == std::wstring::npos)
            continue;
        if (!stream.ReadString(line, false))
            continue; // the next read fails as well
        const std::size_t open = line.find(kOpen);
        const std::size_t close = line.find(kClose);
        if (open == std::wstring::npos || close == std::wstring::npos || close < open + kOpen.size())
            continue;
        const CStdStr<wchar_t> name = line.substr(open + kOpen.size(), close - open - kOpen.size());
        if (name.empty())
            return false;
        const Path exec = Path::Join({in_bundlePath, L"Contents", L"MacOS", name});
        if (!exec.Exists())
            return false;
        out_execPath = exec.GetFullPath();
        return true;
    }
}

void WineProxy::ConvertWineApplicationPathToMacOS(CStdStr<wchar_t>& io_path) const
{
    CStdStr<wchar_t> exec;
    CStdStr<wchar_t> unixPath;
    bool bLeadingHome = false;
    if (GetExecPathFromApp(io_path, exec) && ConvertPathWindowsToUnix(exec, unixPath, 1))
        io_path = unixPath;
    else
    {
        ReplaceAll(io_path, L"Z:\\", L"/");
        bLeadingHome = io_path.compare(0, 3, L"Y:\\") == 0;
        ReplaceAll(io_path, L"Y:\\", L"$HOME/");
        std::replace(io_path.begin(), io_path.end(), L'\\', L'/');
    }
    CStdStr<wchar_t> escaped;
    escaped.reserve(io_path.size() * 2);
    for (std::size_t i = 0; i < io_path.size(); ++i)
    {
        const wchar_t ch = io_path[i];
        if (IsShellSpecial(ch) && !(i == 0 && bLeadingHome))
            escaped += L'\\';
        escaped += ch;
    }
    io_path = std::move(escaped);
}

bool WineProxy::RunMacOSCommand(const CStdStr<wchar_t>&, bool) const
{
    // Only meaningful under the layer, whose start program hands the command
    // to the host; a native program has neither.
    return false;
}

bool WineProxy::RunMacOSShell(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&) const
{
    return false;
}
} // namespace za
