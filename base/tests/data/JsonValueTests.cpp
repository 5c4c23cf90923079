#include <gtest/gtest.h>

#include <cstring>

#include "base/data/DvError.h"
#include "base/data/DvJsonBase.h"

namespace
{
DvJsonBase MakeInt(int32_t v)
{
    DvJsonBase value;
    value.AssignVariant(DvVariant(v));
    return value;
}

DvJsonBase MakeIntArray(int count, int32_t first)
{
    DvJsonBase value;
    value.SetKind(DvJsonBase::Array);
    for (int i = 0; i < count; ++i)
        value.GetArray().push_back(MakeInt(first + i));
    return value;
}
} // namespace

TEST(DvVariant, ScalarConstructorsStoreTheirTypeCode)
{
    EXPECT_EQ(DvVariant().GetType(), 0);
    EXPECT_EQ(DvVariant(uint8_t(1)).GetType(), 1);
    EXPECT_EQ(DvVariant(uint16_t(1)).GetType(), 2);
    EXPECT_EQ(DvVariant(uint32_t(1)).GetType(), 3);
    EXPECT_EQ(DvVariant(uint64_t(1)).GetType(), 4);
    EXPECT_EQ(DvVariant(int8_t(-1)).GetType(), 5);
    EXPECT_EQ(DvVariant(int16_t(-1)).GetType(), 6);
    EXPECT_EQ(DvVariant(int32_t(-1)).GetType(), 7);
    EXPECT_EQ(DvVariant(int64_t(-1)).GetType(), 8);
    EXPECT_EQ(DvVariant(0.5f).GetType(), 9);
    EXPECT_EQ(DvVariant(0.5).GetType(), 10);
    EXPECT_EQ(DvVariant(true).GetType(), 11);
    EXPECT_EQ(DvVariant("x").GetType(), 12);
    EXPECT_EQ(DvVariant(int64_t(-5)).GetInt64(), -5);
    EXPECT_EQ(DvVariant(uint16_t(65535)).GetUint16(), 65535);
    EXPECT_TRUE(DvVariant(true).GetBool());
}

TEST(DvVariant, WideTextBecomesUtf8TextOfType12)
{
    DvVariant v(L"Gr\u00fc\u00dfe");
    EXPECT_EQ(v.GetType(), 12);
    EXPECT_STREQ(v.GetString(), "Gr\xc3\xbc\xc3\x9f" "e");

    // A surrogate pair is one four-byte sequence; a lone half cannot throw out of a constructor.
    const wchar_t pair[] = {0xD83D, 0xDE00, 0};
    EXPECT_STREQ(DvVariant(pair).GetString(), "\xF0\x9F\x98\x80");
    const wchar_t lone[] = {L'a', 0xD800, L'b', 0};
    EXPECT_STREQ(DvVariant(lone).GetString(), "a\xEF\xBF\xBD" "b");
}

TEST(DvVariant, CopiesOwnTheirPayload)
{
    DvVariant source("text");
    DvVariant copy;
    copy.CopyFrom(source);
    EXPECT_NE(copy.GetString(), source.GetString());
    source.Clear();
    EXPECT_EQ(source.GetType(), 0);
    EXPECT_STREQ(copy.GetString(), "text");

    DvVariant guid;
    DV::ZorrinAuthoringAPI::DvGuid g;
    g.Data1 = 0x12345678;
    g.Data4[7] = 0xAB;
    guid.SetGuid(g);
    DvVariant guidCopy(guid);
    ASSERT_EQ(guidCopy.GetType(), 14);
    EXPECT_NE(guidCopy.GetGuid(), guid.GetGuid());
    EXPECT_EQ(*guidCopy.GetGuid(), g);

    DvVariant wide;
    wide.SetWString(L"w");
    DvVariant wideCopy(wide);
    ASSERT_EQ(wideCopy.GetType(), 13);
    EXPECT_EQ(*wideCopy.GetWString(), L"w");

    // Copying over a variant that owned text releases and replaces it.
    DvVariant target("old");
    target.CopyFrom(DvVariant(int32_t(3)));
    EXPECT_EQ(target.GetType(), 7);
    EXPECT_EQ(target.GetInt32(), 3);
}

TEST(DvJsonBase, DefaultIsEmptyAndSetKindFollowsTheRules)
{
    DvJsonBase value;
    EXPECT_EQ(value.GetKind(), DvJsonBase::Empty);

    value.SetKind(DvJsonBase::Map);
    value.GetMap()[ROString("a")] = MakeInt(1);
    value.SetKind(DvJsonBase::Map);
    EXPECT_EQ(value.GetMap().size(), 1u);

    value.SetKind(DvJsonBase::Array);
    EXPECT_EQ(value.GetKind(), DvJsonBase::Array);
    EXPECT_TRUE(value.GetArray().empty());

    value.SetKind(DvJsonBase::Variant);
    EXPECT_EQ(value.GetVariant().GetType(), 0);

    value.SetKind(7);
    EXPECT_EQ(value.GetKind(), DvJsonBase::Empty);
}

TEST(DvJsonBase, CopyingAnArrayOverALongerOneLeavesExactlyTheSource)
{
    DvJsonBase source = MakeIntArray(3, 10);
    DvJsonBase target = MakeIntArray(5, 100);
    source.CopyTo(target);
    ASSERT_EQ(target.GetArray().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(target.GetArray()[i].GetVariant().GetInt32(), 10 + i);

    DvJsonBase longer = MakeIntArray(4, 0);
    longer.CopyTo(target);
    ASSERT_EQ(target.GetArray().size(), 4u);
    EXPECT_EQ(target.GetArray()[3].GetVariant().GetInt32(), 3);
}

TEST(DvJsonBase, CopiesAreDeepAndEmptyClearsTheTarget)
{
    DvJsonBase map;
    map.SetKind(DvJsonBase::Map);
    map.GetMap()[ROString("list")] = MakeIntArray(2, 1);
    DvJsonBase copy(map);
    map.GetMap()[ROString("list")].GetArray().clear();
    EXPECT_EQ(copy[ROString("list")].GetArray().size(), 2u);

    DvJsonBase empty;
    empty.CopyTo(copy);
    EXPECT_EQ(copy.GetKind(), DvJsonBase::Empty);

    DvJsonBase assigned;
    assigned = map;
    EXPECT_EQ(assigned.GetKind(), DvJsonBase::Map);
    EXPECT_TRUE(assigned[ROString("list")].GetArray().empty());
}

TEST(DvJsonBase, ConstLookupReturnsSharedEmptyAndInsertsNothing)
{
    DvJsonBase map;
    map.SetKind(DvJsonBase::Map);
    map.GetMap()[ROString("k")] = MakeInt(4);
    const DvJsonBase& constMap = map;
    EXPECT_EQ(constMap[ROString("k")].GetVariant().GetInt32(), 4);

    const DvJsonBase& missing = constMap[ROString("absent")];
    EXPECT_EQ(missing.GetKind(), DvJsonBase::Empty);
    EXPECT_EQ(map.GetMap().size(), 1u);

    DvJsonBase array = MakeIntArray(1, 0);
    DvJsonBase variant = MakeInt(1);
    DvJsonBase empty;
    for (const DvJsonBase* p : {&array, &variant, &empty})
    {
        const DvJsonBase& found = (*p)[ROString("k")];
        EXPECT_EQ(found.GetKind(), DvJsonBase::Empty);
        EXPECT_EQ(&found, &missing);
    }
}

TEST(DvJsonBase, MapsWithTheSameKeysIterateAlike)
{
    DvJsonBase a;
    DvJsonBase b;
    a.SetKind(DvJsonBase::Map);
    b.SetKind(DvJsonBase::Map);
    a.GetMap()[ROString("b")] = MakeInt(1);
    a.GetMap()[ROString("a")] = MakeInt(2);
    b.GetMap()[ROString("a")] = MakeInt(2);
    b.GetMap()[ROString("b")] = MakeInt(1);
    auto ia = a.GetMap().begin();
    for (auto ib = b.GetMap().begin(); ib != b.GetMap().end(); ++ib, ++ia)
        EXPECT_EQ(ia->first, ib->first);
}

TEST(DvError, IsAPlainRecordWithDetails)
{
    DvError error;
    error.uri = "dv.zorrin.file_error";
    error.details.SetKind(DvJsonBase::Map);
    DvError copy = error;
    EXPECT_EQ(copy.uri, error.uri);
    EXPECT_EQ(copy.details.GetKind(), DvJsonBase::Map);
}

// A value assigned from one of its own members or elements (unwrapping a result) must read
// the source whole before the target lets go of it.
TEST(DvJsonBase, AssigningFromAValueInsideTheTargetKeepsTheSource)
{
    DvJsonBase inner = MakeIntArray(3, 7);
    DvJsonBase outer;
    outer.SetKind(DvJsonBase::Map);
    outer.GetMap()[ROString("list")] = inner;
    outer.GetMap()[ROString("n")] = MakeInt(5);
    outer.GetMap()[ROString("m")] = outer;
    outer = outer.GetMap()[ROString("m")];
    ASSERT_EQ(outer.GetKind(), DvJsonBase::Map);
    EXPECT_EQ(outer[ROString("n")].GetVariant().GetInt32(), 5);

    outer = outer.GetMap()[ROString("list")];
    ASSERT_EQ(outer.GetKind(), DvJsonBase::Array);
    ASSERT_EQ(outer.GetArray().size(), 3u);
    EXPECT_EQ(outer.GetArray()[2].GetVariant().GetInt32(), 9);

    DvJsonBase nested;
    nested.SetKind(DvJsonBase::Array);
    nested.GetArray().push_back(inner);
    nested.GetArray().push_back(MakeInt(1));
    nested = nested.GetArray()[0];
    ASSERT_EQ(nested.GetArray().size(), 3u);
    EXPECT_EQ(nested.GetArray()[0].GetVariant().GetInt32(), 7);

    outer = outer.GetArray()[1];
    ASSERT_EQ(outer.GetKind(), DvJsonBase::Variant);
    EXPECT_EQ(outer.GetVariant().GetInt32(), 8);
}
