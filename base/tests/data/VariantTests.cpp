#include "base/data/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using za::Variant;
using za::VariantChangeType;
using za::VariantType;

namespace
{
std::string Narrow(const wchar_t* sz)
{
    std::string out;
    for (; sz && *sz; ++sz)
        out.push_back(*sz < 0x80 ? static_cast<char>(*sz) : '?');
    return out;
}

// A value of an integer code holding n (low bytes as the code says).
Variant Int(VariantType type, std::int64_t n)
{
    Variant v;
    switch (type)
    {
    case za::VT_I1: v.SetInt8(static_cast<std::int8_t>(n)); break;
    case za::VT_UI1: v.SetUInt8(static_cast<std::uint8_t>(n)); break;
    case za::VT_I2: v.SetInt16(static_cast<std::int16_t>(n)); break;
    case za::VT_UI2: v.SetUInt16(static_cast<std::uint16_t>(n)); break;
    case za::VT_I4: v.SetInt32(static_cast<std::int32_t>(n)); break;
    case za::VT_UI4: v.SetUInt32(static_cast<std::uint32_t>(n)); break;
    case za::VT_I8: v.SetInt64(n); break;
    case za::VT_UI8: v.SetUInt64(static_cast<std::uint64_t>(n)); break;
    case za::VT_BOOL: v.SetBool(n != 0); break;
    default: ADD_FAILURE() << "not an integer code";
    }
    return v;
}

Variant VariantWithCode(int code)
{
    Variant v;
    v.m_vt = static_cast<VariantType>(code);
    return v;
}
} // namespace

TEST(Variant, TextValuesOwnTheirStorageAndCopiesGetTheirOwn)
{
    Variant text(L"abc");
    ASSERT_EQ(za::VT_BSTR, text.m_vt);
    ASSERT_NE(nullptr, text.m_pStorage);
    EXPECT_EQ(text.m_pStorage->c_str(), text.m_value.text);

    Variant copy(text);
    EXPECT_NE(text.m_pStorage, copy.m_pStorage);
    EXPECT_EQ("abc", Narrow(copy.m_value.text));
    EXPECT_TRUE(copy == text);

    // A number assigned over a text value keeps the storage for later reuse.
    auto* pStorage = copy.m_pStorage;
    copy = Variant(std::int32_t(5));
    EXPECT_EQ(za::VT_I4, copy.m_vt);
    EXPECT_EQ(5, copy.m_value.i4);
    EXPECT_EQ(pStorage, copy.m_pStorage);

    // A text assigned over any value gets fresh storage.
    copy = text;
    EXPECT_EQ("abc", Narrow(copy.m_value.text));
    EXPECT_NE(text.m_pStorage, copy.m_pStorage);

    Variant nullText(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(za::VT_BSTR, nullText.m_vt);
    EXPECT_EQ("", Narrow(nullText.m_value.text));
}

TEST(Variant, MovesTakeTheValueAndLeaveAnEmptyOne)
{
    const Variant samples[] = {Variant(L"abc"), Variant(std::int32_t(-7)), Variant(2.5),
                               Variant(L"{1514A4D8-1DA6-412A-A17E-75CA0C2149F3}")};
    for (const Variant& sample : samples)
    {
        Variant source(sample);
        const auto* pText = source.m_value.text;
        Variant moved(std::move(source));
        EXPECT_TRUE(moved == sample);
        EXPECT_EQ(za::VT_EMPTY, source.m_vt);
        EXPECT_TRUE(source == Variant());
        if (sample.m_vt == za::VT_BSTR)
        {
            // The characters themselves move: no second buffer.
            EXPECT_EQ(pText, moved.m_value.text);
            EXPECT_EQ(nullptr, source.m_pStorage);
        }

        // Onto a text value and onto a number.
        for (Variant target : {Variant(L"old"), Variant(std::uint8_t(3))})
        {
            Variant again(sample);
            target = std::move(again);
            EXPECT_TRUE(target == sample);
            EXPECT_TRUE(again == Variant());
            // The moved-from value is usable again.
            again = Variant(L"next");
            EXPECT_EQ("next", Narrow(again.m_value.text));
        }

        Variant self(sample);
        Variant& alias = self;
        self = std::move(alias);
        EXPECT_TRUE(self == sample);
    }

    // A number parsed from text leaves its spare buffer behind instead of carrying it along.
    Variant parsed(L"12");
    ASSERT_TRUE(VariantChangeType(parsed, za::VT_I4));
    Variant number(std::move(parsed));
    EXPECT_EQ(12, number.m_value.i4);
    EXPECT_EQ(nullptr, number.m_pStorage);
}

TEST(Variant, FromTextGivesWhatAConvertedTextValueGives)
{
    const wchar_t* const texts[] = {L"12", L"-1.5", L"True", L"300", L"x", L""};
    const VariantType types[] = {za::VT_I2, za::VT_UI1, za::VT_I4, za::VT_R8, za::VT_BOOL, za::VT_BSTR, za::VT_EMPTY};
    for (const wchar_t* text : texts)
        for (VariantType type : types)
        {
            Variant converted(text);
            const bool bConverted = VariantChangeType(converted, type) && type != za::VT_BSTR && type != za::VT_EMPTY;
            Variant parsed(std::int32_t(99));
            EXPECT_EQ(bConverted, za::VariantFromText(CStdStr<wchar_t>(text), type, parsed)) << Narrow(text) << type;
            EXPECT_TRUE(parsed == (bConverted ? converted : Variant(std::int32_t(99)))) << Narrow(text) << type;
        }
}

TEST(Variant, EqualityByCode)
{
    EXPECT_TRUE(Variant() == Variant());
    EXPECT_FALSE(Variant(std::int32_t(1)) == Variant(std::uint32_t(1)));   // codes differ
    EXPECT_TRUE(Variant(0.0) == Variant(-0.0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(Variant(nan) == Variant(nan));
    EXPECT_TRUE(Variant(L"ab") == Variant(L"ab"));
    EXPECT_FALSE(Variant(L"ab") == Variant(L"abc"));
    EXPECT_TRUE(Variant(true) == Variant(true));

    // Text with a null character pointer equals the empty text.
    Variant nullText(L"");
    nullText.m_value.text = nullptr;
    EXPECT_TRUE(nullText == Variant(L""));

    Variant byRef = VariantWithCode(0x4000 | za::VT_I4);
    EXPECT_FALSE(byRef == byRef);
    EXPECT_FALSE(VariantWithCode(7) == VariantWithCode(7));   // unsupported codes are never equal
}

TEST(VariantChangeType, ToEmptyAlwaysSucceedsAndReleasesStorage)
{
    Variant text(L"abc");
    ASSERT_TRUE(VariantChangeType(text, za::VT_EMPTY));
    EXPECT_EQ(za::VT_EMPTY, text.m_vt);
    EXPECT_EQ(nullptr, text.m_pStorage);
    EXPECT_EQ(0u, text.m_value.bits);

    Variant odd = VariantWithCode(0x4000 | 3);
    odd.m_value.bits = 42;
    EXPECT_TRUE(VariantChangeType(odd, za::VT_EMPTY));
    EXPECT_EQ(za::VT_EMPTY, odd.m_vt);
    EXPECT_EQ(0u, odd.m_value.bits);
}

TEST(VariantChangeType, UnsupportedCodesAndSameCode)
{
    Variant v(std::int32_t(7));
    EXPECT_FALSE(VariantChangeType(v, static_cast<VariantType>(7)));
    EXPECT_FALSE(VariantChangeType(v, static_cast<VariantType>(0x4000 | 3)));
    EXPECT_EQ(za::VT_I4, v.m_vt);

    Variant odd = VariantWithCode(6);
    EXPECT_FALSE(VariantChangeType(odd, za::VT_I4));
    EXPECT_EQ(6, odd.m_vt);

    // Same code: untouched bits, even for text without characters.
    Variant nullText(L"x");
    nullText.m_value.text = nullptr;
    EXPECT_TRUE(VariantChangeType(nullText, za::VT_BSTR));
    EXPECT_EQ(nullptr, nullText.m_value.text);
    Variant f(1.5f);
    EXPECT_TRUE(VariantChangeType(f, za::VT_R4));
    EXPECT_EQ(1.5f, f.m_value.r4);
}

TEST(VariantChangeType, FromEmpty)
{
    for (VariantType t : {za::VT_I1, za::VT_UI1, za::VT_I2, za::VT_UI2, za::VT_I4, za::VT_UI4, za::VT_I8, za::VT_UI8,
                          za::VT_R4, za::VT_R8, za::VT_BOOL})
    {
        Variant v;
        ASSERT_TRUE(VariantChangeType(v, t)) << t;
        EXPECT_EQ(t, v.m_vt);
        EXPECT_EQ(0u, v.m_value.bits);
    }
    Variant v;
    ASSERT_TRUE(VariantChangeType(v, za::VT_BSTR));
    EXPECT_EQ(za::VT_BSTR, v.m_vt);
    EXPECT_EQ("", Narrow(v.m_value.text));
}

struct IntegerCase
{
    VariantType from;
    std::int64_t value;
    VariantType to;
    bool ok;
    std::uint64_t expectedBits;   // the target's value bytes, zero-extended
};

TEST(VariantChangeType, IntegerToInteger)
{
    const IntegerCase cases[] = {
        // Same width, other signedness: bits read again, no range test.
        {za::VT_I2, -1, za::VT_UI2, true, 65535},
        {za::VT_UI4, 4294967295, za::VT_I4, true, 0xFFFFFFFF},
        {za::VT_UI8, -1, za::VT_I8, true, ~0ull},
        {za::VT_I1, -128, za::VT_UI1, true, 0x80},
        {za::VT_BOOL, 1, za::VT_I1, true, 1},
        {za::VT_I4, -1, za::VT_UI4, true, 0xFFFFFFFF},
        // Widening: sign- or zero-extension.
        {za::VT_I2, -2, za::VT_I8, true, static_cast<std::uint64_t>(-2ll)},
        {za::VT_UI2, 65535, za::VT_I4, true, 65535},
        {za::VT_UI4, 4294967295, za::VT_UI8, true, 4294967295},
        {za::VT_BOOL, 1, za::VT_I4, true, 1},
        // Range-checked: narrowing and signed into wider unsigned.
        {za::VT_I4, 40000, za::VT_I2, false, 0},
        {za::VT_I4, -32768, za::VT_I2, true, 0x8000},
        {za::VT_I2, -1, za::VT_UI4, false, 0},
        {za::VT_I8, -1, za::VT_UI2, false, 0},
        {za::VT_UI8, 65535, za::VT_UI2, true, 65535},
        {za::VT_I8, 255, za::VT_UI1, true, 255},
        {za::VT_I8, 256, za::VT_UI1, false, 0},
        {za::VT_I1, 5, za::VT_UI8, true, 5},
        {za::VT_UI8, -1, za::VT_I4, false, 0},
        {za::VT_UI1, 200, za::VT_I1, true, 200},   // same width: bits kept
        {za::VT_UI2, 127, za::VT_I1, true, 127},
        {za::VT_UI2, 128, za::VT_I1, false, 0},
        {za::VT_I2, -129, za::VT_I1, false, 0},
    };
    for (const auto& c : cases)
    {
        Variant v = Int(c.from, c.value);
        const auto before = v.m_value.bits;
        const bool ok = VariantChangeType(v, c.to);
        SCOPED_TRACE(testing::Message() << "from " << c.from << " value " << c.value << " to " << c.to);
        ASSERT_EQ(c.ok, ok);
        if (ok)
        {
            EXPECT_EQ(c.to, v.m_vt);
            EXPECT_EQ(c.expectedBits, v.m_value.bits);
        }
        else
        {
            EXPECT_EQ(c.from, v.m_vt);
            EXPECT_EQ(before, v.m_value.bits);
        }
    }
}

TEST(VariantChangeType, ToBoolean)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        Variant value;
        std::uint8_t expected;
    } cases[] = {
        {Int(za::VT_I8, 1ll << 40), 1}, {Int(za::VT_I2, 0), 0}, {Int(za::VT_UI1, 128), 1}, {Variant(-0.0), 0},
        {Variant(0.0f), 0}, {Variant(0.25), 1}, {Variant(nan), 1}, {Variant(L"TRUE"), 1}, {Variant(L"0"), 0},
    };
    for (auto c : cases)
    {
        ASSERT_TRUE(VariantChangeType(c.value, za::VT_BOOL));
        EXPECT_EQ(za::VT_BOOL, c.value.m_vt);
        EXPECT_EQ(c.expected, c.value.m_value.boolVal);
        EXPECT_EQ(c.expected, c.value.m_value.bits);   // one byte, the rest cleared
    }
}

TEST(VariantChangeType, RealToIntegerRoundsHalvesAwayAndChecksRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double x;
        VariantType to;
        bool ok;
        std::int64_t expected;
    } cases[] = {
        {2.5, za::VT_I4, true, 3},
        {-2.5, za::VT_I4, true, -3},
        {255.4999, za::VT_UI1, true, 255},
        {255.5, za::VT_UI1, false, 0},
        {32767.4999, za::VT_I2, true, 32767},
        {32767.5, za::VT_I2, false, 0},
        {-32768.4999, za::VT_I2, true, -32768},
        {-32768.5, za::VT_I2, false, 0},
        {-0.5, za::VT_UI1, false, 0},
        {-0.4999, za::VT_UI1, true, 0},
        {-128.4, za::VT_I1, true, -128},
        {2147483647.4, za::VT_I4, true, 2147483647},
        {2147483647.5, za::VT_I4, false, 0},
        {4294967295.4, za::VT_UI4, true, 4294967295},
        {-9223372036854775808.0, za::VT_I8, true, std::numeric_limits<std::int64_t>::min()},
        {9223372036854775808.0, za::VT_I8, false, 0},
        {18446744073709549568.0, za::VT_UI8, true, static_cast<std::int64_t>(18446744073709549568ull)},
        {18446744073709551616.0, za::VT_UI8, false, 0},
        {nan, za::VT_I4, false, 0},
        {nan, za::VT_UI8, false, 0},
        {std::numeric_limits<double>::infinity(), za::VT_I8, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " to " << c.to);
        Variant v(c.x);
        ASSERT_EQ(c.ok, VariantChangeType(v, c.to));
        if (c.ok)
            EXPECT_EQ(Int(c.to, c.expected) == v, true);
        else
            EXPECT_EQ(za::VT_R8, v.m_vt);
    }

    Variant f(-1.5f);
    ASSERT_TRUE(VariantChangeType(f, za::VT_I1));
    EXPECT_EQ(-2, f.m_value.i1);
}

TEST(VariantChangeType, RealToReal)
{
    Variant big(1e39);
    EXPECT_FALSE(VariantChangeType(big, za::VT_R4));
    EXPECT_EQ(1e39, big.m_value.r8);
    Variant inf(-std::numeric_limits<double>::infinity());
    EXPECT_FALSE(VariantChangeType(inf, za::VT_R4));

    Variant max(3.4028234663852886e38);
    ASSERT_TRUE(VariantChangeType(max, za::VT_R4));
    EXPECT_EQ(std::numeric_limits<float>::max(), max.m_value.r4);
    EXPECT_EQ(0u, max.m_value.bits >> 32);

    Variant nan(std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(VariantChangeType(nan, za::VT_R4));
    EXPECT_TRUE(std::isnan(nan.m_value.r4));

    Variant f(0.1f);
    ASSERT_TRUE(VariantChangeType(f, za::VT_R8));
    EXPECT_EQ(static_cast<double>(0.1f), f.m_value.r8);
}

TEST(VariantChangeType, IntegerToReal)
{
    Variant big = Int(za::VT_UI8, static_cast<std::int64_t>(1ull << 63));
    ASSERT_TRUE(VariantChangeType(big, za::VT_R8));
    EXPECT_EQ(9.223372036854776e18, big.m_value.r8);

    Variant neg = Int(za::VT_I2, -3);
    ASSERT_TRUE(VariantChangeType(neg, za::VT_R4));
    EXPECT_EQ(-3.0f, neg.m_value.r4);

    Variant rounded = Int(za::VT_I4, 16777217);   // nearest float is 16777216
    ASSERT_TRUE(VariantChangeType(rounded, za::VT_R4));
    EXPECT_EQ(16777216.0f, rounded.m_value.r4);

    Variant b(true);
    ASSERT_TRUE(VariantChangeType(b, za::VT_R8));
    EXPECT_EQ(1.0, b.m_value.r8);
}

TEST(VariantChangeType, FromTextParsesAndKeepsStorage)
{
    Variant v(L"12");
    auto* pStorage = v.m_pStorage;
    ASSERT_TRUE(VariantChangeType(v, za::VT_I4));
    EXPECT_EQ(za::VT_I4, v.m_vt);
    EXPECT_EQ(12u, v.m_value.bits);
    EXPECT_EQ(pStorage, v.m_pStorage);

    ASSERT_TRUE(VariantChangeType(v, za::VT_BSTR));
    EXPECT_EQ(za::VT_BSTR, v.m_vt);
    EXPECT_EQ("12", Narrow(v.m_value.text));
    EXPECT_EQ(pStorage, v.m_pStorage);   // reused
    EXPECT_EQ(pStorage->c_str(), v.m_value.text);

    const struct
    {
        const wchar_t* text;
        VariantType to;
    } refused[] = {
        {L"abc", za::VT_I4}, {L"", za::VT_I4}, {L"12 ", za::VT_I4}, {L"256", za::VT_UI1}, {L"-1", za::VT_UI4},
        {L"1e999", za::VT_R8}, {L"yes", za::VT_BOOL}, {L"40000", za::VT_I2},
    };
    for (const auto& c : refused)
    {
        Variant t(c.text);
        const wchar_t* pText = t.m_value.text;
        EXPECT_FALSE(VariantChangeType(t, c.to)) << Narrow(c.text);
        EXPECT_EQ(za::VT_BSTR, t.m_vt);
        EXPECT_EQ(pText, t.m_value.text);
    }

    Variant real(L"-2.5");
    ASSERT_TRUE(VariantChangeType(real, za::VT_R8));
    EXPECT_EQ(-2.5, real.m_value.r8);

    // Text without characters parses as the empty text, which every parser refuses.
    Variant nullText(L"1");
    nullText.m_value.text = nullptr;
    EXPECT_FALSE(VariantChangeType(nullText, za::VT_I4));
}

TEST(VariantChangeType, ToText)
{
    const struct
    {
        Variant value;
        const char* text;
    } cases[] = {
        {Variant(), ""},
        {Int(za::VT_I1, -128), "-128"},
        {Int(za::VT_I2, -32768), "-32768"},
        {Int(za::VT_I4, std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {Int(za::VT_UI1, 255), "255"},
        {Int(za::VT_UI4, 4294967295), "4294967295"},
        {Int(za::VT_I8, std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Int(za::VT_UI8, -1), "18446744073709551615"},
        {Variant(true), "True"},
        {Variant(false), "False"},
        {Variant(0.1f), "0.1"},
        {Variant(12345678.0f), "1.234568E+07"},
        {Variant(1.0f), "1"},
        {Variant(-0.5f), "-0.5"},
        {Variant(1e20), "1E+20"},
        {Variant(123456789.0), "123456789"},
        {Variant(0.0001), "0.0001"},
        {Variant(0.00001), "1E-05"},
        {Variant(0.1), "0.1"},
        {Variant(1.0 / 3.0), "0.333333333333333"},
        {Variant(1e15), "1E+15"},
        {Variant(0.0), "0"},
    };
    for (auto c : cases)
    {
        ASSERT_TRUE(VariantChangeType(c.value, za::VT_BSTR)) << c.text;
        EXPECT_EQ(za::VT_BSTR, c.value.m_vt);
        EXPECT_EQ(c.text, Narrow(c.value.m_value.text));
        ASSERT_NE(nullptr, c.value.m_pStorage);
        EXPECT_EQ(c.value.m_pStorage->c_str(), c.value.m_value.text);
    }
}
