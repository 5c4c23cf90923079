#include "base/data/Timestamp.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace ts = za::Timestamp;

namespace
{
// Runs the checks in a fixed time zone so that the expected texts are known.
class Timestamps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* szOld = std::getenv("TZ");
        m_bHadTz = szOld != nullptr;
        if (m_bHadTz)
            m_oldTz = szOld;
        ::setenv("TZ", "UTC+2", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (m_bHadTz)
            ::setenv("TZ", m_oldTz.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_bHadTz = false;
    std::string m_oldTz;
};
} // namespace

TEST_F(Timestamps, FileFormInLocalTime)
{
    // "UTC+2" is two hours behind UTC.
    EXPECT_EQ(std::wstring(ts::ToFileCompatibleDateTimeString(0)), L"1969-12-31-22-00-00");
    EXPECT_EQ(std::wstring(ts::ToFileCompatibleDateTimeString(1615125909)), L"2021-03-07-12-05-09");
}

TEST_F(Timestamps, FileTimesGiveTheSameText)
{
    const std::int64_t kFileTimeOf1970 = 116444736000000000;
    for (std::int64_t seconds : {std::int64_t(0), std::int64_t(1615125909), std::int64_t(4102444800)})
        EXPECT_EQ(ts::ToFileCompatibleDateTimeString(kFileTimeOf1970 + seconds * 10000000 + 9999999),
                  ts::ToFileCompatibleDateTimeString(seconds));
}

TEST_F(Timestamps, NegativeGivesEmptyText)
{
    EXPECT_EQ(std::wstring(ts::ToFileCompatibleDateTimeString(-1)), L"");
    EXPECT_EQ(std::wstring(ts::ToUserFormatString(-1)), L"");
}

TEST_F(Timestamps, UserFormAndCurrentTime)
{
    EXPECT_FALSE(std::wstring(ts::ToUserFormatString(1615125909)).empty());
    const std::int64_t now = ts::GetCurrentTimestamp();
    EXPECT_GE(now, 1615125909);
    EXPECT_LE(now - static_cast<std::int64_t>(std::time(nullptr)), 1);
}
