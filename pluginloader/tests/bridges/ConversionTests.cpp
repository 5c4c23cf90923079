// Text and value conversions between the core, old-interface plug-ins and
// container plug-ins.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pluginloader/bridges/PluginTextHelpers.h"
#include "pluginloader/bridges/PluginValueHelpers.h"

using DV::ZorrinAuthoringAPI::DvVariant;
namespace text = PluginTextHelpers;

namespace
{
struct Utf8ToBufferCase
{
    const char* m_szName;
    std::string m_input;
    std::uint32_t m_uCapacity;
    std::uint32_t m_uExpectedCount;
    std::u16string m_expectedText;   // up to the terminator
};

TEST(Utf8ToUtf16Buffer, ConvertsWholeCharactersAndAlwaysTerminatesInside)
{
    const Utf8ToBufferCase cases[] = {
        {"fits", "abc", 8, 3, u"abc"},
        // An ASCII letter and a two-byte character into a capacity of 2: both
        // convert, the terminator takes the second unit.
        {"exactly full loses its last unit", "a\xC3\xA9", 2, 2, u"a"},
        {"two units need room for both", "a\xF0\x9F\x98\x80", 2, 1, u"a"},
        // The terminator never splits a surrogate pair that fills the buffer.
        {"full with a pair last", "ab\xF0\x9F\x98\x80", 4, 4, u"ab"},
        {"surrogate pair", "\xF0\x9F\x98\x80!", 8, 3, u"\xD83D\xDE00!"},
        {"three-byte character", "\xE2\x9C\x93", 4, 1, u"\u2713"},
        {"stops at a character that does not fit", "abcdef", 4, 4, u"abc"},
        {"stray continuation byte", "a\x80" "b", 8, 3, u"a\uFFFDb"},
        {"broken sequence resumes at the breaking byte", "\xC3" "b", 8, 2, u"\uFFFDb"},
        {"cut off at the end", "ab\xE2\x9C", 8, 2, u"ab"},
        {"above U+10FFFF", "\xF7\xBF\xBF\xBF", 8, 1, u"\uFFFD"},
        {"empty", "", 4, 0, u""},
    };
    for (const Utf8ToBufferCase& c : cases)
    {
        SCOPED_TRACE(c.m_szName);
        char16_t buffer[16];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        EXPECT_EQ(text::Utf8ToUtf16(c.m_input.c_str(), SIZE_MAX, buffer, c.m_uCapacity), c.m_uExpectedCount);
        EXPECT_EQ(std::u16string(buffer), c.m_expectedText);
        EXPECT_EQ(buffer[c.m_uCapacity], u'#') << "nothing written past the capacity";
    }
}

TEST(Utf8ToUtf16Buffer, ACapacityOfZeroWritesNothing)
{
    char16_t buffer[2] = {u'#', u'#'};
    EXPECT_EQ(text::Utf8ToUtf16("abc", SIZE_MAX, buffer, 0), 0u);
    EXPECT_EQ(buffer[0], u'#');
    EXPECT_EQ(text::Utf8ToUtf16("abc", SIZE_MAX, nullptr, 4), 0u);
}

TEST(Utf8ToStdStr, ReadsNoFurtherThanTheBound)
{
    const char bytes[4] = {'a', 'b', 'c', 'd'};   // no terminator
    EXPECT_EQ(text::Utf8ToStdStr(bytes, sizeof(bytes)), L"abcd");
    EXPECT_EQ(text::Utf8ToStdStr("ab\0cd", 5), L"ab");
    EXPECT_EQ(text::Utf8ToStdStr(nullptr), L"");
    EXPECT_EQ(text::Utf8ToUtf16(nullptr), u"");
    EXPECT_EQ(text::Utf8ToUtf16("\xC3\xBC" "ber"), u"\u00fcber");
}

TEST(Utf16ToUtf8Buffer, CutsAtAWholeCharacterAndAlwaysTerminatesInside)
{
    struct Case
    {
        const char* m_szName;
        std::wstring m_input;
        std::uint32_t m_uCapacity;
        std::uint32_t m_uExpectedCount;
        std::string m_expectedText;
    } cases[] = {
        {"fits", L"ab\u00fc", 8, 4, "ab\xC3\xBC"},
        {"two-byte character does not fit", L"ab\u00fc", 3, 2, "ab"},
        {"exactly full loses its last byte", L"abc", 3, 3, "ab"},
        {"full with a two-byte character last", L"a\u00fc", 3, 3, "a"},
        {"surrogate pair becomes four bytes", L"\xD83D\xDE00", 8, 4, "\xF0\x9F\x98\x80"},
        // A lone high surrogate must not swallow the character after it.
        {"unpaired high surrogate", L"a\xD800" L"b", 8, 5, "a\xEF\xBF\xBD" "b"},
        {"unpaired low surrogate", L"\xDC00", 8, 3, "\xEF\xBF\xBD"},
        {"high surrogate last", L"a\xD83D", 8, 4, "a\xEF\xBF\xBD"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_szName);
        char buffer[16];
        std::memset(buffer, '#', sizeof(buffer));
        EXPECT_EQ(text::Utf16ToUtf8(c.m_input.c_str(), c.m_input.size(), buffer, c.m_uCapacity), c.m_uExpectedCount);
        EXPECT_EQ(std::string(buffer), c.m_expectedText);
        EXPECT_EQ(buffer[c.m_uCapacity], '#');
    }
    char untouched = '#';
    EXPECT_EQ(text::Utf16ToUtf8(L"abc", 3, &untouched, 0), 0u);
    EXPECT_EQ(untouched, '#');
    EXPECT_STREQ(text::Utf16ToUtf8(CStdStr<wchar_t>(L"\u2713\xD83D\xDE00")).get(), "\xE2\x9C\x93\xF0\x9F\x98\x80");
}

TEST(CopyToBuffer, KeepsWhatFitsBeforeTheTerminator)
{
    char16_t buffer[8];
    EXPECT_EQ(text::CopyToBuffer(L"abc", buffer, 8), 3u);
    EXPECT_EQ(std::u16string(buffer), u"abc");
    EXPECT_EQ(text::CopyToBuffer(L"abcd", buffer, 4), 3u);
    EXPECT_EQ(std::u16string(buffer), u"abc");
    EXPECT_EQ(text::CopyToBuffer(L"abcdefgh", buffer, 3), 2u);
    EXPECT_EQ(std::u16string(buffer), u"ab");
    buffer[0] = u'#';
    EXPECT_EQ(text::CopyToBuffer(L"abc", buffer, 0), 0u);
    EXPECT_EQ(buffer[0], u'#');
}

TEST(DecodeUtf8Standard, ReplacesInvalidSequencesAndGoesOn)
{
    EXPECT_EQ(text::DecodeUtf8Standard("a\xFF" "b\xF0\x9F\x98\x80"), L"a\uFFFDb\xD83D\xDE00");
    EXPECT_EQ(text::DecodeUtf8Standard(nullptr), L"");
}

// ---- values ---------------------------------------------------------------

TEST(VariantForOldPlugins, ReadsKeepCodesExceptEightBitSignedBooleansAndText)
{
    DV::VARIANT value;
    ASSERT_TRUE(PluginValueHelpers::ToVariant(za::Variant(std::int8_t{-3}), value));
    EXPECT_EQ(value.vt, DV::VT_I4);
    EXPECT_EQ(value.lVal, -3);

    ASSERT_TRUE(PluginValueHelpers::ToVariant(za::Variant(true), value));
    EXPECT_EQ(value.vt, DV::VT_BOOL);
    EXPECT_EQ(value.boolVal, -1);

    ASSERT_TRUE(PluginValueHelpers::ToVariant(za::Variant(std::uint64_t{1} << 40), value));
    EXPECT_EQ(value.vt, DV::VT_UI8);
    EXPECT_EQ(value.ullVal, std::uint64_t{1} << 40);

    ASSERT_TRUE(PluginValueHelpers::ToVariant(za::Variant(L"\u00fc\xD83D\xDE00"), value));
    EXPECT_EQ(value.vt, DV::VT_BSTR);
    EXPECT_EQ(std::u16string(value.bstrVal), u"\u00fc\xD83D\xDE00");
    EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(value.bstrVal)[-1], 6u) << "byte length before the text";
    DV::VariantClear(&value);
    EXPECT_EQ(value.vt, DV::VT_EMPTY);

    ASSERT_TRUE(PluginValueHelpers::ToVariant(za::Variant(), value));
    EXPECT_EQ(value.vt, DV::VT_EMPTY);
}

TEST(VariantForOldPlugins, WritesMapMachineIntegersAndBooleans)
{
    struct Case
    {
        std::uint16_t m_vt;
        std::uint64_t m_bits;
        za::Variant m_expected;
    } cases[] = {
        {DV::VT_INT, 0xFFFFFFFFu, za::Variant(std::int32_t{-1})},
        {DV::VT_UINT, 7, za::Variant(std::uint32_t{7})},
        {DV::VT_I1, 0xFD, za::Variant(std::int8_t{-3})},
        {DV::VT_BOOL, 1, za::Variant(true)},
        {DV::VT_BOOL, 0, za::Variant(false)},
        {DV::VT_R8, 0x3FF8000000000000ull, za::Variant(1.5)},
        {14, 1, za::Variant()},   // a code the core does not store
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_vt);
        DV::VARIANT value;
        DV::VariantInit(&value);
        value.vt = c.m_vt;
        value.ullVal = c.m_bits;
        EXPECT_EQ(PluginValueHelpers::FromVariant(value), c.m_expected);
    }
    // Read back by an old plug-in and written again, an 8-bit value stays 32-bit.
    DV::VARIANT read;
    PluginValueHelpers::ToVariant(za::Variant(std::int8_t{5}), read);
    EXPECT_EQ(PluginValueHelpers::FromVariant(read), za::Variant(std::int32_t{5}));
}

TEST(DvVariantForContainerPlugins, NumbersKeepWidthAndSignTextBecomesUtf8)
{
    struct Case
    {
        za::Variant m_core;
        std::int32_t m_kind;
    } cases[] = {
        {za::Variant(std::uint8_t{1}), DvVariant::TypeUint8},   {za::Variant(std::uint16_t{1}), DvVariant::TypeUint16},
        {za::Variant(std::uint32_t{1}), DvVariant::TypeUint32}, {za::Variant(std::uint64_t{1}), DvVariant::TypeUint64},
        {za::Variant(std::int8_t{-1}), DvVariant::TypeInt8},    {za::Variant(std::int16_t{-1}), DvVariant::TypeInt16},
        {za::Variant(std::int32_t{-1}), DvVariant::TypeInt32},  {za::Variant(std::int64_t{-1}), DvVariant::TypeInt64},
        {za::Variant(0.5f), DvVariant::TypeReal32},             {za::Variant(0.5), DvVariant::TypeReal64},
        {za::Variant(true), DvVariant::TypeBool},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_kind);
        DvVariant value;
        PluginValueHelpers::ToDvVariant(c.m_core, value);
        EXPECT_EQ(value.GetType(), c.m_kind);
        EXPECT_EQ(PluginValueHelpers::FromDvVariant(value), c.m_core) << "round trip";
    }

    DvVariant textValue("previous owned text");
    PluginValueHelpers::ToDvVariant(za::Variant(L"\u00fc\xD83D\xDE00"), textValue);
    EXPECT_EQ(textValue.GetType(), DvVariant::TypeString);
    EXPECT_STREQ(textValue.GetString(), "\xC3\xBC\xF0\x9F\x98\x80");

    PluginValueHelpers::ToDvVariant(za::Variant(), textValue);
    EXPECT_EQ(textValue.GetType(), DvVariant::TypeNone);
}

TEST(DvVariantForContainerPlugins, WritesOfGuidsAndEmptyValuesGiveEmpty)
{
    DvVariant guid;
    guid.SetGuid(DV::ZorrinAuthoringAPI::DvGuid{1, 2, 3, {4}});
    EXPECT_EQ(PluginValueHelpers::FromDvVariant(guid), za::Variant());
    EXPECT_EQ(PluginValueHelpers::FromDvVariant(DvVariant()), za::Variant());

    DvVariant wide;
    wide.SetWString(L"\u2713");
    EXPECT_EQ(PluginValueHelpers::FromDvVariant(wide), za::Variant(L"\u2713"));
    EXPECT_EQ(PluginValueHelpers::FromDvVariant(DvVariant("a\xFF")), za::Variant(L"a\uFFFD"));
}
} // namespace
