#include "base/strings/NumberText.h"

#include <limits>

#include <gtest/gtest.h>

using W = CStdStr<wchar_t>;

TEST(NumberText, WritesIntegers)
{
    W text;
    StringHelp::UIntToString(7, text, true);
    EXPECT_EQ(text, L"07");
    StringHelp::UIntToString(12, text, true);
    EXPECT_EQ(text, L"12");
    StringHelp::UIntToString(7, text, false);
    EXPECT_EQ(text, L"7");
    StringHelp::Int32ToString(-42, text);
    EXPECT_EQ(text, L"-42");
    StringHelp::UInt32ToString(4294967295u, text);
    EXPECT_EQ(text, L"4294967295");
    StringHelp::Int64ToString(std::numeric_limits<std::int64_t>::min(), text);
    EXPECT_EQ(text, L"-9223372036854775808");
    StringHelp::UInt64ToString(std::numeric_limits<std::uint64_t>::max(), text);
    EXPECT_EQ(text, L"18446744073709551615");
}

TEST(NumberText, WritesRealsWithThePeriod)
{
    W text;
    StringHelp::FloatToString(0.1f, text);
    EXPECT_EQ(text, L"0.1");
    StringHelp::FloatToString(1.5e20f, text);
    EXPECT_EQ(text, L"1.5E+20");
    StringHelp::DoubleToString(-2.25, text);
    EXPECT_EQ(text, L"-2.25");
    StringHelp::DoubleToString(1.0 / 3.0, text);
    EXPECT_EQ(text, L"0.333333333333333");
    EXPECT_EQ(StringHelp::BoolToString(true), L"true");
    EXPECT_EQ(StringHelp::BoolToCapitalizedString(false), L"False");
}

TEST(NumberText, ReadsIntegersStrictly)
{
    std::uint8_t u8 = 9;
    EXPECT_TRUE(StringHelp::StringToUInt8(L"255", u8));
    EXPECT_EQ(u8, 255);
    for (const wchar_t* psz : {L"256", L"-1", L"12 ", L"", L" -0", L"1\u00B2", L"0x1"})
    {
        u8 = 9;
        EXPECT_FALSE(StringHelp::StringToUInt8(psz, u8)) << psz;
        EXPECT_EQ(u8, 9) << "output changed on failure";
    }
    EXPECT_TRUE(StringHelp::StringToUInt8(L" +12", u8));
    EXPECT_EQ(u8, 12);

    std::int16_t i16 = 0;
    EXPECT_TRUE(StringHelp::StringToInt16(L"-32768", i16));
    EXPECT_EQ(i16, -32768);
    EXPECT_FALSE(StringHelp::StringToInt16(L"32768", i16));

    std::uint32_t u32 = 0;
    EXPECT_FALSE(StringHelp::StringToUInt32(L"4294967296", u32));
    // Leading white space before the minus sign must not wrap round to 2^32 - 1.
    EXPECT_FALSE(StringHelp::StringToUInt32(L" -1", u32));
    EXPECT_TRUE(StringHelp::StringToUInt32(L"4294967295", u32));
    EXPECT_EQ(u32, 4294967295u);

    std::int32_t i32 = 0;
    EXPECT_FALSE(StringHelp::StringToInt32(L"2147483648", i32));
    EXPECT_TRUE(StringHelp::StringToInt32(L"\t-2147483648", i32));
    EXPECT_EQ(i32, std::numeric_limits<std::int32_t>::min());

    std::int8_t i8 = 0;
    EXPECT_FALSE(StringHelp::StringToInt8(L"-129", i8));
    EXPECT_TRUE(StringHelp::StringToInt8(L"-128", i8));

    std::int64_t i64 = 0;
    EXPECT_TRUE(StringHelp::StringToInt64(L"-9223372036854775808", i64));
    EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(StringHelp::StringToInt64(L"9223372036854775808", i64));

    std::uint64_t u64 = 0;
    EXPECT_TRUE(StringHelp::StringToUInt64(L"18446744073709551615", u64));
    EXPECT_FALSE(StringHelp::StringToUInt64(L"18446744073709551616", u64));
    EXPECT_FALSE(StringHelp::StringToUInt64(L"-5", u64));

    // A text with an embedded NUL is not a number followed by nothing.
    EXPECT_FALSE(StringHelp::StringToInt32(W(L"12\0" L"3", 4), i32));
}

TEST(NumberText, ReadsOnlyFiniteReals)
{
    double d = 7.0;
    EXPECT_TRUE(StringHelp::StringToDouble(L"-1.25e3", d));
    EXPECT_EQ(d, -1250.0);
    for (const wchar_t* psz : {L"inf", L"-INFINITY", L"nan", L"NAN(1)", L"1e999", L"1,5", L"1.5 ", L"", L"."})
    {
        d = 7.0;
        EXPECT_FALSE(StringHelp::StringToDouble(psz, d)) << psz;
        EXPECT_EQ(d, 7.0);
    }
    float f = 0.0f;
    EXPECT_TRUE(StringHelp::StringToFloat(L" 0.5", f));
    EXPECT_EQ(f, 0.5f);
    EXPECT_FALSE(StringHelp::StringToFloat(L"1e39", f)); // beyond float
    EXPECT_FALSE(StringHelp::StringToFloat(L"nan", f));
    EXPECT_EQ(f, 0.5f);
}

TEST(NumberText, ReadsHex)
{
    std::uint32_t u = 0;
    EXPECT_TRUE(StringHelp::HexStringToUInt32(L"0xFFFFFFFF", u));
    EXPECT_EQ(u, 0xFFFFFFFFu);
    EXPECT_TRUE(StringHelp::HexStringToUInt32(W(L"1aB"), u));
    EXPECT_EQ(u, 0x1ABu);
    EXPECT_TRUE(StringHelp::HexStringToUInt32(L"-1", u));
    EXPECT_EQ(u, 0xFFFFFFFFu);
    u = 5;
    for (const wchar_t* psz : {L"100000000", L"-100000000", L"0x", L"G", L"1 "})
        EXPECT_FALSE(StringHelp::HexStringToUInt32(psz, u)) << psz;
    EXPECT_FALSE(StringHelp::HexStringToUInt32(static_cast<const wchar_t*>(nullptr), u));
    EXPECT_FALSE(StringHelp::HexStringToUInt32(L"", u));
    EXPECT_EQ(u, 5u);
}

TEST(NumberText, ReadsBooleans)
{
    const struct { const wchar_t* text; bool ok; bool value; } cases[] = {
        {L"TRUE", true, true}, {L"true", true, true}, {L"1", true, true},
        {L"False", true, false}, {L"0", true, false},
        {L"yes", false, false}, {L" 1", false, false}, {L"01", false, false}, {L"", false, false},
    };
    for (const auto& c : cases)
    {
        bool b = !c.value;
        EXPECT_EQ(StringHelp::StringToBool(c.text, b), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(b, c.value) << c.text;
        }
    }
}

TEST(NumberText, AllDigits)
{
    EXPECT_TRUE(StringHelp::IsAllDigit(L"0123"));
    EXPECT_FALSE(StringHelp::IsAllDigit(L""));
    EXPECT_FALSE(StringHelp::IsAllDigit(L"12a"));
    EXPECT_FALSE(StringHelp::IsAllDigit(L"-1"));
    EXPECT_FALSE(StringHelp::IsAllDigit(L"\u0663")); // Arabic-Indic three
}

TEST(NumberText, TypeNames)
{
    EXPECT_EQ(StringHelp::StringToVarType(L"INT32"), za::VT_I4);
    EXPECT_EQ(StringHelp::StringToVarType(L"uint16"), za::VT_UI2);
    EXPECT_EQ(StringHelp::StringToVarType(L"int8"), za::VT_EMPTY);
    EXPECT_EQ(StringHelp::StringToVarType(L"int"), za::VT_EMPTY);
    EXPECT_EQ(StringHelp::VarTypeToString(za::VT_R8), L"Real64");
    EXPECT_EQ(StringHelp::VarTypeToString(za::VT_BSTR), L"string");
    EXPECT_EQ(StringHelp::VarTypeToString(static_cast<za::VariantType>(16)), L"");
    EXPECT_EQ(StringHelp::VarTypeToString(static_cast<za::VariantType>(17)), L"");
    EXPECT_EQ(StringHelp::VarTypeToString(za::VT_EMPTY), L"");

    EXPECT_EQ(StringHelp::StringToDvVariantType(L"int8"), 5);
    EXPECT_EQ(StringHelp::StringToDvVariantType(L"INT16"), 6);
    EXPECT_EQ(StringHelp::StringToDvVariantType(L"GUID"), 14);
    EXPECT_EQ(StringHelp::StringToDvVariantType(L"guid "), 0);
    EXPECT_EQ(StringHelp::DvVariantTypeToString(5), L"int8");
    EXPECT_EQ(StringHelp::DvVariantTypeToString(13), L"wstring");
    for (int i : {0, 15, -1})
        EXPECT_EQ(StringHelp::DvVariantTypeToString(i), L"") << i;
    // Every name reads back to its own code.
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(StringHelp::StringToDvVariantType(StringHelp::DvVariantTypeToString(i)), i);
}
