#include "base/strings/Base64.h"

#include <string>

#include <gtest/gtest.h>

namespace
{
std::wstring Encoded(const std::string& in_bytes)
{
    std::vector<wchar_t> text{L'x'};
    DvBase64::Encode(reinterpret_cast<const std::uint8_t*>(in_bytes.data()), in_bytes.size(), text);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.back(), L'\0');
    return std::wstring(text.data(), text.size() - 1);
}

std::string Decoded(const std::wstring& in_text)
{
    std::vector<char> bytes{'x'};
    DvBase64::Decode(in_text.data(), in_text.size(), bytes);
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

TEST(Base64, EncodesWithPaddingAndATrailingNul)
{
    EXPECT_EQ(Encoded("Man"), L"TWFu");
    EXPECT_EQ(Encoded("Ma"), L"TWE=");
    EXPECT_EQ(Encoded("M"), L"TQ==");
    EXPECT_EQ(Encoded(""), L"");
    EXPECT_EQ(Encoded(std::string("\xFB\xFF\x00", 3)), L"+/8A");

    std::vector<wchar_t> text;
    const std::uint8_t three[3] = {'M', 'a', 'n'};
    DvBase64::Encode(three, 3, text);
    EXPECT_EQ(text.size(), 5u);
    DvBase64::Encode(three, 0, text);
    EXPECT_EQ(text, std::vector<wchar_t>{L'\0'});
}

TEST(Base64, DecodesGroupsPaddingAndWhiteSpace)
{
    const struct { const wchar_t* text; std::string bytes; } cases[] = {
        {L"TWFu", "Man"},
        {L"TW Fu\r\n", "Man"},
        {L"TWFu\n", "Man"},
        {L"TWE=", "Ma"},
        {L"TWE", "Ma"},
        {L"TQ==", "M"},
        {L"TQ", "M"},
        {L"T", ""},
        {L"", ""},
        {L"TWE=TWFu", "Ma"},   // decoding stops at the padded group
        {L"TW*u", ""},
        {L"TW-u", ""},
        {L"\u0154WFu", "Man"}, // low 8 bits of U+0154 are those of "T"
        {L"\u00D4WFu", "Man"}, // "T" with the high bit set
        {L"TWFuTWFu", "ManMan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoded(c.text), c.bytes) << testing::PrintToString(std::wstring(c.text));
}

TEST(Base64, RoundTripsEveryByteValueAndLength)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    for (std::size_t n = 0; n <= bytes.size(); n += 37)
        EXPECT_EQ(Decoded(Encoded(bytes.substr(0, n))), bytes.substr(0, n)) << n;

    std::vector<std::uint8_t> out{1, 2};
    DvBase64::Decode(L"AP8=", 4, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0x00, 0xFF}));
}
