// The installation's data folders beside the program and the user's folders.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/fs/NativePath.h"
#include "base/system/SystemFolders.h"
#include "core/api/ZorrinConfig.h"

namespace
{
TEST(ZorrinConfig, DataFoldersLieInTheProgramFoldersDataFolder)
{
    const CStdStr<wchar_t>& bin = ZorrinConfig::GetBinDirectory();
    EXPECT_EQ(bin, za::GetExecutablePath().GetFileDirectory(true));
    ASSERT_FALSE(bin.empty());
    EXPECT_EQ(bin.back(), L'\\');

    const struct
    {
        int kind;
        const wchar_t* sub;
    } cases[] = {{1, L"Data\\Schemas\\"},     {2, L"Data\\Default Project\\"}, {5, L"Data\\Factory Command Lines\\"},
                 {6, L"Data\\Factory Assets\\"}, {13, L"Data\\Add-ons\\"},     {0, L"Data\\"},
                 {3, L"Data\\"},              {99, L"Data\\"}};
    for (const auto& c : cases)
        EXPECT_EQ(std::wstring(ZorrinConfig::GetDataDirectory(c.kind)), std::wstring(bin + c.sub)) << c.kind;
    EXPECT_EQ(&ZorrinConfig::GetDataDirectory(1), &ZorrinConfig::GetDataDirectory(ZorrinConfig::Schemas));
}

// Must make the program's first request of the user folder.
TEST(ZorrinConfig, UserFolderIsFixedByTheFirstRequest)
{
    const std::filesystem::path appData = std::filesystem::temp_directory_path() / "zorrin-config-appdata";
    std::filesystem::create_directories(appData);
    ::setenv("XDG_DATA_HOME", appData.c_str(), 1);

    ZorrinConfig::SetAppName(L"Zorrin Test");
    ZorrinConfig::SetAppName(ZorrinConfig::GetAppName());
    EXPECT_EQ(std::wstring(ZorrinConfig::GetAppName()), L"Zorrin Test");
    const CStdStr<wchar_t> expected = za::NativePath::FromNative(appData.string()) + L"\\Dravik\\Zorrin Test";
    EXPECT_EQ(std::wstring(ZorrinConfig::GetUserDirectory()), std::wstring(expected));

    ZorrinConfig::SetAppName(L"Other");
    EXPECT_EQ(std::wstring(ZorrinConfig::GetUserDirectory()), std::wstring(expected)) << "computed once";
    EXPECT_EQ(std::wstring(ZorrinConfig::GetUserAddonsDirectory()), std::wstring(expected + L"\\Add-ons"));
    std::filesystem::remove_all(appData);
}
} // namespace
