#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "core/objectmodel/IZObject.h"
#include "core/repository/FlatHashMap.h"

namespace
{
// Few homes, so runs of entries wrap round the end of the table and erases have to shift.
struct CrowdingHash
{
    std::size_t operator()(std::uint32_t in_key) const { return (in_key % 5) * 7; }
};

IZObject* FakeObject(std::uintptr_t in_n)
{
    return reinterpret_cast<IZObject*>(in_n * 16);
}
} // namespace

TEST(FlatHashMap, AgreesWithAStandardMapThroughInsertsAndErases)
{
    FlatHashMap<std::uint32_t, IZObject*, CrowdingHash> map;
    std::unordered_map<std::uint32_t, IZObject*> expected;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step)
    {
        // Key 0, the slot's default, is an ordinary key.
        const std::uint32_t key = random() % 300;
        if (random() % 3 == 0)
        {
            EXPECT_EQ(map.Erase(key), expected.erase(key) == 1) << step;
        }
        else
        {
            const auto [pValue, bInserted] = map.Emplace(key, FakeObject(step + 1));
            const auto [it, bExpectedInserted] = expected.emplace(key, FakeObject(step + 1));
            EXPECT_EQ(bInserted, bExpectedInserted) << step;
            EXPECT_EQ(*pValue, it->second) << step;
        }
        ASSERT_EQ(map.size(), expected.size()) << step;
    }
    for (std::uint32_t key = 0; key < 300; ++key)
    {
        IZObject* const* pValue = map.Find(key);
        const auto it = expected.find(key);
        ASSERT_EQ(pValue != nullptr, it != expected.end()) << key;
        EXPECT_TRUE(!pValue || *pValue == it->second) << key;
    }
    std::size_t walked = 0;
    for (const auto entry : map)
    {
        EXPECT_EQ(expected.at(entry.first), entry.second);
        ++walked;
    }
    EXPECT_EQ(walked, expected.size());

    map.Clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.Contains(0));
    EXPECT_FALSE(map.Erase(0));
    EXPECT_EQ(map.Assign(0, FakeObject(1)), nullptr);
    EXPECT_EQ(map.Assign(0, FakeObject(2)), FakeObject(1));
    EXPECT_EQ(*map.Find(0), FakeObject(2));
    // Null is no value: it enters nothing and replaces nothing.
    EXPECT_FALSE(map.Emplace(1, nullptr).second);
    EXPECT_EQ(map.Assign(0, nullptr), nullptr);
    EXPECT_FALSE(map.Contains(1));
    EXPECT_EQ(*map.Find(0), FakeObject(2));
    EXPECT_EQ(map.size(), 1u);
}

TEST(FlatHashMap, GuidKeysIncludingTheNullGuid)
{
    // Values that are not pointers: a slot keeps its own mark of use.
    FlatHashMap<GUID, int, FlatHash::GuidHash> map;
    std::vector<GUID> guids(1000);
    for (std::size_t i = 0; i < guids.size(); ++i)
    {
        // Only the last byte or the first field differ: both must spread over the table.
        guids[i].Data4[7] = static_cast<std::uint8_t>(i);
        guids[i].Data1 = static_cast<std::uint32_t>(i >> 8);
        EXPECT_TRUE(map.Emplace(guids[i], static_cast<int>(i)).second);
    }
    for (std::size_t i = 0; i < guids.size(); i += 2)
        EXPECT_TRUE(map.Erase(guids[i]));
    for (std::size_t i = 0; i < guids.size(); ++i)
    {
        const int* pValue = map.Find(guids[i]);
        if (i % 2 == 0)
            EXPECT_EQ(pValue, nullptr) << i;
        else
            EXPECT_TRUE(pValue && *pValue == static_cast<int>(i)) << i;
    }
}

TEST(FlatHashMap, ManyKeysGrowIntoMappedSlotArraysAndBack)
{
    // 16-byte slots: past 8192 of them the array is mapped memory rather than heap.
    FlatHashMap<std::uint32_t, IZObject*, FlatHash::IntHash> map;
    constexpr std::uint32_t kKeys = 40000;
    for (int round = 0; round < 2; ++round)
    {
        for (std::uint32_t key = 0; key < kKeys; ++key)
            ASSERT_TRUE(map.Emplace(key * 7, FakeObject(key + 1)).second) << key;
        for (std::uint32_t key = 0; key < kKeys; key += 2)
            ASSERT_TRUE(map.Erase(key * 7)) << key;
        ASSERT_EQ(map.size(), kKeys / 2);
        for (std::uint32_t key = 0; key < kKeys; ++key)
        {
            IZObject* const* pValue = map.Find(key * 7);
            ASSERT_EQ(pValue != nullptr, key % 2 == 1) << key;
            EXPECT_TRUE(!pValue || *pValue == FakeObject(key + 1)) << key;
        }
        map.Clear();
        EXPECT_TRUE(map.empty());
        EXPECT_FALSE(map.Contains(7));
    }
    map.Reserve(kKeys);
    EXPECT_EQ(map.Assign(1, FakeObject(1)), nullptr);
    EXPECT_EQ(*map.Find(1), FakeObject(1));
}
