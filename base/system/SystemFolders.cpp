#include "base/system/SystemFolders.h"

#include "base/fs/NativePath.h"
#include "base/system/Environment.h"
#include "base/system/WineProxy.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace za
{
namespace
{
// $HOME, else the user database's entry for the effective user.
std::string NativeHome()
{
    const char* szHome = std::getenv("HOME");
    if (szHome && *szHome)
        return szHome;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* pResult = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &pResult) != 0 || pResult == nullptr ||
        pResult->pw_dir == nullptr)
        return {};
    return pResult->pw_dir;
}
} // namespace

Path GetExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return Path();
    return Path(NativePath::FromNative(std::string(buffer, static_cast<std::size_t>(length))));
}

Path GetHomePath()
{
    const std::string home = NativeHome();
    if (home.empty())
        return Path();
    return Path(NativePath::FromNative(home));
}

Path GetTempDirectoryPath()
{
    const char* szTemp = std::getenv("TMPDIR");
    std::string temp = (szTemp && *szTemp == '/') ? szTemp : "/tmp";
    Path path(NativePath::FromNative(temp));
    path.AddTrailingSeparator();
    return path;
}

Path GetAppDataDirectoryPath()
{
    static std::mutex s_mutex;
    static Path s_cached;
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_cached.IsEmpty())
        return s_cached;

    Path result;
    if (WineProxy::m_Instance.GetOSType() == WineProxy::OSType_MacOS)
    {
        result = Path::Join({L"Y:", L"Library", L"Application Support"});
        if (!result.IsDirectory())
            result = Path::Join({L"Y:", L".local", L"share"});
    }
    else
    {
        // Only an absolute XDG_DATA_HOME counts (a relative one is to be ignored).
        const char* szData = std::getenv("XDG_DATA_HOME");
        if (szData && *szData == '/')
            result = Path(NativePath::FromNative(szData));
        else
        {
            const std::string home = NativeHome();
            if (!home.empty() && home[0] == '/')
                result = Path(NativePath::FromNative(home + "/.local/share"));
        }
    }
    if (!result.IsEmpty())
    {
        result.CreateDirectories(nullptr);
        s_cached = result;
    }
    return result;
}
} // namespace za

CStdStr<wchar_t> GetUserNameW()
{
    return za::GetUserNameW();
}
