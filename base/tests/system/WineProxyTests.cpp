#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/system/SystemFolders.h"
#include "base/system/WineProxy.h"

#include "common/TempDir.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace
{
za::WineProxy& Proxy()
{
    return za::WineProxy::m_Instance;
}

CStdStr<wchar_t> Wide(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native);
}

void WritePlist(const std::string& in_bundle, const std::string& in_execLine)
{
    std::filesystem::create_directories(in_bundle + "/Contents/MacOS");
    std::ofstream(in_bundle + "/Contents/Info.plist")
        << "<?xml version=\"1.0\"?>\r\n<plist>\r\n<dict>\r\n\t<key>CFBundleName</key>\r\n\t<string>x</string>\r\n"
        << "\t<key>CFBundleExecutable</key>\r\n" << in_execLine << "\r\n</dict>\r\n</plist>\r\n";
}
} // namespace

TEST(WineProxy, NativeProgramIsNotUnderTheLayer)
{
    EXPECT_NE(Proxy().GetOSType(), za::WineProxy::OSType_MacOS);
    EXPECT_EQ(Proxy().GetOSType(), za::WineProxy::OSType_Unknown);
    CStdStr<wchar_t> out(L"untouched");
    EXPECT_FALSE(Proxy().ConvertPathWindowsToUnix(L"Z:\\tmp\\", out, 1));
    EXPECT_FALSE(Proxy().ConvertPathUnixToWindows(L"/tmp/", out));
    EXPECT_EQ(std::wstring(out), L"untouched");
    EXPECT_FALSE(Proxy().RunMacOSCommand(L"/Applications/x.app", true));
    EXPECT_FALSE(Proxy().RunMacOSShell(L"touch /tmp/zorrin-should-not-exist", L"/tmp"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/zorrin-should-not-exist"));
    EXPECT_EQ(std::wstring(Proxy().m_openProgram), L"/usr/bin/open");
    // The per-user data folder does not take the layer's route.
    EXPECT_EQ(std::wstring(za::GetAppDataDirectoryPath().GetFullPath()).find(L"Y:"), std::wstring::npos);
}

TEST(WineProxy, RelativePathSeparators)
{
    CStdStr<wchar_t> unixPath;
    Proxy().ConvertRelativePathWindowsToUnix(L"a\\b\\c.wav", unixPath);
    EXPECT_EQ(std::wstring(unixPath), L"a/b/c.wav");
    CStdStr<wchar_t> back;
    Proxy().ConvertRelativePathUnixToWindows(unixPath, back);
    EXPECT_EQ(std::wstring(back), L"a\\b\\c.wav");
}

TEST(WineProxy, ExecutableFromBundle)
{
    zatest::TempDir dir;
    const std::string bundle = dir.Sub("My.app");
    WritePlist(bundle, "\t<string>Tool</string>");
    CStdStr<wchar_t> exec(L"unchanged");
    EXPECT_FALSE(Proxy().GetExecPathFromApp(Wide(bundle), exec));
    EXPECT_EQ(std::wstring(exec), L"unchanged");

    std::ofstream(bundle + "/Contents/MacOS/Tool") << "";
    ASSERT_TRUE(Proxy().GetExecPathFromApp(Wide(bundle), exec));
    EXPECT_EQ(std::wstring(exec), std::wstring(Wide(bundle + "/Contents/MacOS/Tool")));

    WritePlist(bundle, "\t<string></string>");
    EXPECT_FALSE(Proxy().GetExecPathFromApp(Wide(bundle), exec));
    WritePlist(bundle, "\t<notastring/>");
    EXPECT_FALSE(Proxy().GetExecPathFromApp(Wide(bundle), exec));
    EXPECT_FALSE(Proxy().GetExecPathFromApp(Wide(dir.Sub("none.app")), exec));
}

TEST(WineProxy, ApplicationPathForTheHostShell)
{
    const struct
    {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {
        {L"Y:\\Apps\\My Tool (2)\\t.app", L"$HOME/Apps/My\\ Tool\\ \\(2\\)/t.app"},
        {L"Z:\\Applications\\a;b&c.app", L"/Applications/a\\;b\\&c.app"},
        {L"Z:\\x\\$HOME\\`id`", L"/x/\\$HOME/\\`id\\`"},
        {L"C:\\it's\\~here", L"C:/it\\'s/\\~here"},
    };
    for (const auto& c : cases)
    {
        CStdStr<wchar_t> path(c.in);
        Proxy().ConvertWineApplicationPathToMacOS(path);
        EXPECT_EQ(std::wstring(path), c.out);
    }
}
