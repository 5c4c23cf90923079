#include "base/strings/LocaleScope.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

namespace
{
std::string CLocaleName(int in_iCategory = LC_ALL)
{
    return std::setlocale(in_iCategory, nullptr);
}

bool CanBuild(const char* in_pszName)
{
    try
    {
        std::locale l(in_pszName);
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}
} // namespace

TEST(LocaleScope, UnknownNameGivesNullAndChangesNothing)
{
    const std::string before = std::locale().name();
    EXPECT_EQ(za::LocaleHelpers::CreateAutoLocaleChange("xx_NOWHERE.Klingon-99"), nullptr);
    EXPECT_EQ(std::locale().name(), before);
    EXPECT_EQ(CLocaleName(), "C");
}

TEST(LocaleScope, UserLocaleIsGlobalWhileTheGuardLives)
{
    ASSERT_EQ(std::locale().name(), "C");
    if (!CanBuild(""))
        GTEST_SKIP() << "the user's default locale cannot be loaded here";
    const std::string user = std::locale("").name();
    {
        auto guard = za::LocaleHelpers::CreateAutoLocaleChange("");
        ASSERT_NE(guard, nullptr);
        EXPECT_EQ(std::locale().name(), user);
        // The C library (and with it its date and time formatting) follows.
        EXPECT_EQ(CLocaleName(), user);
    }
    EXPECT_EQ(std::locale().name(), "C");
    EXPECT_EQ(CLocaleName(), "C");
}

TEST(LocaleScope, NestedGuardsAndCopiesRestoreTheFirstLocale)
{
    const char* pszOther = CanBuild("C.UTF-8") ? "C.UTF-8" : "POSIX";
    {
        auto outer = za::LocaleHelpers::CreateAutoLocaleChange(pszOther);
        ASSERT_NE(outer, nullptr);
        {
            auto inner = za::LocaleHelpers::CreateAutoLocaleChange("C");
            ASSERT_NE(inner, nullptr);
            EXPECT_EQ(std::locale().name(), "C");
            za::LocaleHelpers::AutoLocaleChange copy(*inner); // also restores pszOther
        }
        EXPECT_EQ(std::locale().name(), std::locale(pszOther).name());
    }
    EXPECT_EQ(std::locale().name(), "C");
    EXPECT_EQ(CLocaleName(), "C");
}
