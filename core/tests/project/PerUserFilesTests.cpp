#include <gtest/gtest.h>

#include "base/fs/FileNameConstants.h"
#include "base/system/Environment.h"
#include "core/project/PerUserFiles.h"

TEST(PerUserFiles, NamesTheFileAfterTheUserBesideTheProject)
{
    const struct
    {
        const wchar_t* project;
        const wchar_t* user;
        const CStdStr<wchar_t>& extension;
        const wchar_t* expected;
    } rows[] = {
        {L"Z:\\home\\bob\\Game\\Game.zproj", L"bob", DVFileExtensions::k_csSettings,
         L"Z:\\home\\bob\\Game\\Game.bob.zsettings"},
        {L"C:/P/Game.zproj", L"bob", DVFileExtensions::k_csValidationCache, L"C:/P/Game.bob.validationcache"},
        {L"C:/P/Game.zproj", L"b/o\\b", DVFileExtensions::k_csSettings, L"C:/P/Game.bob.zsettings"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(
            std::wstring(PerUserFiles::GetPerUserFilePath(za::Path(row.project), row.user, row.extension).c_str()),
            row.expected);

    CStdStr<wchar_t> expected = za::GetUserNameW();
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(std::wstring(PerUserFiles::GetUserNameForFiles()), std::wstring(expected));
    EXPECT_EQ(std::wstring(PerUserFiles::GetPerUserFilePath(za::Path(L"C:/P/Game.zproj"), L"zsettings").c_str()),
              L"C:/P/Game." + std::wstring(expected) + L".zsettings");
}
