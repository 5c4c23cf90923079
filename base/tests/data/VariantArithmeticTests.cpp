#include "base/data/VariantOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/data/WriteBytesMem.h"

using za::Variant;
using za::VariantType;

namespace
{
Variant WithCode(int code)
{
    Variant v;
    v.m_vt = static_cast<VariantType>(code);
    return v;
}

std::vector<std::uint8_t> BytesOf(const Variant& v, bool* pResult = nullptr)
{
    za::WriteBytesMem sink;
    const bool ok = za::VariantToBytes(v, &sink);
    if (pResult)
        *pResult = ok;
    return std::vector<std::uint8_t>(sink.Bytes(), sink.Bytes() + sink.Count());
}

// Records every write and refuses the first `refuse` of them.
class RecordingSink : public DV::IWriteBytes
{
public:
    explicit RecordingSink(int refuse = 0) : m_refuse(refuse) {}
    bool WriteBytes(const void* pData, std::int32_t size, std::int32_t& written) override
    {
        ++m_calls;
        if (m_refuse-- > 0)
        {
            written = 0;
            return false;
        }
        const auto* p = static_cast<const std::uint8_t*>(pData);
        m_bytes.insert(m_bytes.end(), p, p + size);
        written = size;
        return true;
    }
    int m_refuse;
    int m_calls = 0;
    std::vector<std::uint8_t> m_bytes;
};
} // namespace

TEST(VariantCmp, OrdersAcrossTypes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Variant nullText(L"zzz");
    nullText.m_value.text = nullptr;
    const struct
    {
        Variant left;
        Variant right;
        za::VariantOrd expected;
    } cases[] = {
        {Variant(), Variant(), za::VARCMP_EQ},
        {Variant(), Variant(L""), za::VARCMP_EQ},
        {Variant(L""), Variant(), za::VARCMP_EQ},
        {Variant(), nullText, za::VARCMP_EQ},
        {Variant(), Variant(L"a"), za::VARCMP_LT},
        {Variant(L"a"), Variant(), za::VARCMP_GT},
        {Variant(L"B"), Variant(L"a"), za::VARCMP_LT},
        {Variant(L"ab"), Variant(L"abc"), za::VARCMP_LT},
        {Variant(L"abc"), Variant(L"ab"), za::VARCMP_GT},
        {Variant(L"ab"), Variant(L"ab"), za::VARCMP_EQ},
        {nullText, Variant(L""), za::VARCMP_EQ},
        {Variant(L"\xE9"), Variant(L"z"), za::VARCMP_GT},   // units compare unsigned
        {Variant(L"5"), Variant(std::int32_t(7)), za::VARCMP_GT},
        {Variant(std::int32_t(7)), Variant(L""), za::VARCMP_LT},   // text after every number, even ""
        {Variant(std::int32_t(3)), Variant(2.5), za::VARCMP_GT},
        {Variant(nan), Variant(nan), za::VARCMP_GT},
        {Variant(1.0), Variant(nan), za::VARCMP_GT},
        {Variant(0.0f), Variant(-0.0f), za::VARCMP_EQ},
        {Variant(1.5f), Variant(std::int64_t(2)), za::VARCMP_LT},
        {Variant(0.1f), Variant(0.1), za::VARCMP_GT},   // both as doubles: the float is slightly larger
        {Variant(std::uint32_t(4294967295u)), Variant(std::int32_t(-1)), za::VARCMP_GT},
        {Variant(std::uint64_t(1) << 63), Variant(std::int64_t(-1)), za::VARCMP_GT},
        {Variant(std::uint64_t(1) << 63), Variant(std::int32_t(-5)), za::VARCMP_GT},
        {Variant(std::int32_t(-5)), Variant(std::uint64_t(3)), za::VARCMP_LT},
        {Variant(std::uint64_t(~0ull)), Variant(std::uint64_t(~0ull - 1)), za::VARCMP_GT},
        {Variant(std::int64_t(5)), Variant(std::uint64_t(5)), za::VARCMP_EQ},
        {Variant(std::int8_t(-1)), Variant(std::uint8_t(255)), za::VARCMP_LT},
        {Variant(true), Variant(std::int16_t(1)), za::VARCMP_EQ},
        {Variant(), Variant(std::int16_t(-1)), za::VARCMP_GT},
        {Variant(std::int16_t(-2)), Variant(std::int16_t(1)), za::VARCMP_LT},
        {Variant(std::uint16_t(65535)), Variant(std::uint16_t(1)), za::VARCMP_GT},
        {Variant(true), Variant(false), za::VARCMP_GT},
        {WithCode(7), WithCode(7), za::VARCMP_BADTYPE},
        {WithCode(0x4000 | 3), Variant(std::int32_t(1)), za::VARCMP_BADTYPE},
        {Variant(L"a"), WithCode(0x8000 | 8), za::VARCMP_BADTYPE},
        {WithCode(9), Variant(std::int32_t(1)), za::VARCMP_BADTYPE},
        {Variant(1.0), WithCode(6), za::VARCMP_BADTYPE},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.expected, za::VariantCmp(c.left, c.right))
            << "codes " << c.left.m_vt << " and " << c.right.m_vt;
    }
}

TEST(VariantCmp, LeavesOperandsAlone)
{
    const Variant a(std::int32_t(3));
    const Variant b(2.5);
    EXPECT_EQ(za::VARCMP_GT, za::VariantCmp(a, b));
    EXPECT_EQ(za::VT_I4, a.m_vt);
    EXPECT_EQ(3, a.m_value.i4);
}

TEST(VariantAdd, WrapsInTheTypeOfTheFirstOperand)
{
    const struct
    {
        Variant a;
        Variant b;
        bool subtract;
        Variant expected;
    } cases[] = {
        {Variant(std::int16_t(32767)), Variant(std::int16_t(1)), false, Variant(std::int16_t(-32768))},
        {Variant(std::uint8_t(250)), Variant(10.0), false, Variant(std::uint8_t(4))},
        {Variant(std::uint32_t(0)), Variant(std::uint32_t(1)), true, Variant(std::uint32_t(4294967295u))},
        {Variant(std::int64_t(std::numeric_limits<std::int64_t>::min())), Variant(std::int64_t(1)), true,
         Variant(std::numeric_limits<std::int64_t>::max())},
        {Variant(std::int8_t(-128)), Variant(std::int32_t(-1)), false, Variant(std::int8_t(127))},
        {Variant(std::int32_t(5)), Variant(L"7"), true, Variant(std::int32_t(-2))},
        {Variant(1.5f), Variant(std::int32_t(2)), false, Variant(3.5f)},
        {Variant(0.1), Variant(0.2), false, Variant(0.1 + 0.2)},
        {Variant(16777216.0f), Variant(1.0f), false, Variant(16777216.0f)},   // single precision
    };
    for (const auto& c : cases)
    {
        Variant result(L"old");
        auto* pStorage = result.m_pStorage;
        const bool ok = c.subtract ? za::VariantSub(c.a, c.b, result) : za::VariantAdd(c.a, c.b, result);
        ASSERT_TRUE(ok) << c.a.m_vt;
        EXPECT_TRUE(result == c.expected) << "code " << c.a.m_vt;
        EXPECT_EQ(pStorage, result.m_pStorage);
    }
}

TEST(VariantAdd, RefusesTypesWithoutArithmetic)
{
    for (Variant a : {Variant(), Variant(L"1"), Variant(true), WithCode(7)})
    {
        Variant result(std::int32_t(9));
        EXPECT_FALSE(za::VariantAdd(a, Variant(std::int32_t(1)), result)) << a.m_vt;
        EXPECT_FALSE(za::VariantSub(a, Variant(std::int32_t(1)), result)) << a.m_vt;
    }
}

TEST(VariantAdd, OperandThatDoesNotConvertLeavesTheResultAlone)
{
    const Variant a(std::int32_t(5));
    Variant result(std::int32_t(42));
    EXPECT_FALSE(za::VariantAdd(a, Variant(L"seven"), result));
    EXPECT_TRUE(result == Variant(std::int32_t(42)));
    EXPECT_FALSE(za::VariantSub(a, Variant(1e300), result));
    EXPECT_TRUE(result == Variant(std::int32_t(42)));
    EXPECT_FALSE(za::VariantAdd(a, WithCode(7), result));
    EXPECT_TRUE(result == Variant(std::int32_t(42)));
}

TEST(VariantClamp, ClampsInTheValuesType)
{
    const struct
    {
        Variant value;
        Variant minimum;
        Variant maximum;
        Variant expected;
    } cases[] = {
        {Variant(std::int32_t(15)), Variant(std::int32_t(0)), Variant(std::int32_t(10)), Variant(std::int32_t(10))},
        {Variant(std::int32_t(-3)), Variant(std::int32_t(0)), Variant(std::int32_t(10)), Variant(std::int32_t(0))},
        {Variant(std::int32_t(4)), Variant(std::int32_t(0)), Variant(std::int32_t(10)), Variant(std::int32_t(4))},
        // Maximum tested first: with minimum above maximum everything lands on one bound.
        {Variant(std::int32_t(5)), Variant(std::int32_t(8)), Variant(std::int32_t(2)), Variant(std::int32_t(2))},
        {Variant(std::int32_t(1)), Variant(std::int32_t(8)), Variant(std::int32_t(2)), Variant(std::int32_t(8))},
        // Unsigned compares as unsigned.
        {Variant(std::uint32_t(4000000000u)), Variant(std::int32_t(0)), Variant(std::int64_t(3000000000)),
         Variant(std::uint32_t(3000000000u))},
        {Variant(0.75), Variant(L"0"), Variant(L"0.5"), Variant(0.5)},
        {Variant(std::uint8_t(3)), Variant(4.6), Variant(200.0), Variant(std::uint8_t(5))},
        {Variant(-2.0f), Variant(-1.0), Variant(1.0), Variant(-1.0f)},
    };
    for (auto c : cases)
    {
        ASSERT_TRUE(za::VariantClamp(c.value, c.minimum, c.maximum));
        EXPECT_TRUE(c.value == c.expected) << "code " << c.value.m_vt;
    }

    Variant nan(std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(za::VariantClamp(nan, Variant(0.0), Variant(1.0)));
    EXPECT_TRUE(std::isnan(nan.m_value.r8));
}

TEST(VariantClamp, RefusesAndLeavesValueAlone)
{
    for (Variant value : {Variant(), Variant(L"5"), Variant(true), WithCode(7)})
    {
        const auto type = value.m_vt;
        const auto bits = value.m_value.bits;
        EXPECT_FALSE(za::VariantClamp(value, Variant(std::int32_t(0)), Variant(std::int32_t(1))));
        EXPECT_EQ(type, value.m_vt);
        EXPECT_EQ(bits, value.m_value.bits);
    }

    // A bound that does not convert to the value's type.
    Variant value(std::int32_t(15));
    EXPECT_FALSE(za::VariantClamp(value, Variant(L"low"), Variant(std::int32_t(10))));
    EXPECT_TRUE(value == Variant(std::int32_t(15)));
    EXPECT_FALSE(za::VariantClamp(value, Variant(std::int32_t(0)), Variant(1e12)));
    EXPECT_TRUE(value == Variant(std::int32_t(15)));
}

TEST(BitsInVariantType, WidthOfNumericTypes)
{
    const std::pair<int, int> cases[] = {{za::VT_I1, 8},  {za::VT_UI1, 8},  {za::VT_I2, 16}, {za::VT_UI2, 16},
                                         {za::VT_I4, 32}, {za::VT_UI4, 32}, {za::VT_R4, 32}, {za::VT_R8, 64},
                                         {za::VT_I8, 64}, {za::VT_UI8, 64}, {za::VT_BOOL, 0}, {za::VT_EMPTY, 0},
                                         {za::VT_BSTR, 0}, {7, 0},          {0x4003, 0}};
    for (const auto& [code, bits] : cases)
        EXPECT_EQ(bits, za::BitsInVariantType(static_cast<VariantType>(code))) << code;
}

TEST(VariantToBytes, LittleEndianBytesByType)
{
    using Bytes = std::vector<std::uint8_t>;
    EXPECT_EQ(Bytes({1}), BytesOf(Variant(true)));   // no bits by BitsInVariantType, but one byte here
    EXPECT_EQ(Bytes({0xFF}), BytesOf(Variant(std::int8_t(-1))));
    EXPECT_EQ(Bytes({0x34, 0x12}), BytesOf(Variant(std::uint16_t(0x1234))));
    EXPECT_EQ(Bytes({0xFE, 0xFF, 0xFF, 0xFF}), BytesOf(Variant(std::int32_t(-2))));
    EXPECT_EQ(Bytes({0x00, 0x00, 0x80, 0x3F}), BytesOf(Variant(1.0f)));
    EXPECT_EQ(Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), BytesOf(Variant(1.0)));
    EXPECT_EQ(Bytes({8, 7, 6, 5, 4, 3, 2, 1}), BytesOf(Variant(std::uint64_t(0x0102030405060708ull))));
    EXPECT_EQ(Bytes({2, 0, 0, 0, 0x61, 0, 0x62, 0}), BytesOf(Variant(L"ab")));
    EXPECT_EQ(Bytes({1, 0, 0, 0, 0xE9, 0x20}), BytesOf(Variant(L"\x20E9")));
    EXPECT_EQ(Bytes({0, 0, 0, 0}), BytesOf(Variant(L"")));

    Variant nullText(L"ab");
    nullText.m_value.text = nullptr;
    EXPECT_EQ(Bytes({0, 0, 0, 0}), BytesOf(nullText));

    bool ok = true;
    EXPECT_TRUE(BytesOf(Variant(), &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(BytesOf(WithCode(7), &ok).empty());
    EXPECT_FALSE(ok);
}

TEST(VariantToBytes, RefusedCountWritesNoCharacters)
{
    RecordingSink refusing(1);
    EXPECT_TRUE(za::VariantToBytes(Variant(L"ab"), &refusing));
    EXPECT_EQ(1, refusing.m_calls);
    EXPECT_TRUE(refusing.m_bytes.empty());

    RecordingSink sink;
    EXPECT_TRUE(za::VariantToBytes(Variant(L"ab"), &sink));
    EXPECT_EQ(2, sink.m_calls);   // the count, then the units
}
