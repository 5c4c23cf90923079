#include "base/system/Environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "base/strings/Utf8.h"

TEST(Environment, GetEnv)
{
    CStdStr<wchar_t> value(L"previous");
    ::unsetenv("ZORRIN_TEST_UNSET");
    EXPECT_FALSE(za::GetEnv(L"ZORRIN_TEST_UNSET", value));
    EXPECT_TRUE(value.empty());

    value = L"previous";
    ::setenv("ZORRIN_TEST_EMPTY", "", 1);
    EXPECT_FALSE(za::GetEnv(L"ZORRIN_TEST_EMPTY", value));
    EXPECT_TRUE(value.empty());

    ::setenv("ZORRIN_TEST_SET", "caf\xc3\xa9", 1);
    EXPECT_TRUE(za::GetEnv(L"ZORRIN_TEST_SET", value));
    EXPECT_EQ(za::WideToUtf8(value), "caf\xc3\xa9");

    // A name holding '=' names no variable, even one whose text would match.
    ::setenv("ZORRIN_TEST_A", "B=C", 1);
    EXPECT_FALSE(za::GetEnv(L"ZORRIN_TEST_A=B", value));
    EXPECT_FALSE(za::GetEnv(L"", value));
}

TEST(Environment, UserName)
{
    const passwd* pEntry = ::getpwuid(::geteuid());
    const std::string expected = pEntry ? pEntry->pw_name : "";
    EXPECT_EQ(za::WideToUtf8(za::GetUserNameW()), expected);
}
