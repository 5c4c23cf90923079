#include <gtest/gtest.h>

#include <random>

#include "base/system/CreateGuid.h"
#include "core/objectmodel/PropertyValueStore.h"

namespace
{
// The store must answer exactly as the map of maps it replaces, after any mix of edits.
TEST(PropertyValueStore, AnswersAsTheMapOfMapsAfterAnyEdits)
{
    const ROString names[] = {ROString("Volume"), ROString("Pitch"), ROString("Lowpass"), ROString("Color")};
    const GUID platforms[] = {GUID{}, za::CreateGuid(), za::CreateGuid()};
    PropertyValueStore store;
    IPropertySet::ValueTable expected;
    std::mt19937 random(74);

    for (int step = 0; step < 3000; ++step)
    {
        const ROString& name = names[random() % 4];
        const GUID& platform = platforms[random() % 3];
        const za::Variant value(static_cast<std::int32_t>(random() % 5));
        switch (random() % 8)
        {
        case 0:
        case 1:
            store.Set(name, platform, value);
            expected[name][platform] = value;
            break;
        case 2:
        case 3:
            EXPECT_EQ(store.Insert(name, platform, value), expected[name].try_emplace(platform, value).second);
            break;
        case 4:
        {
            const auto it = expected.find(name);
            const bool bHad = it != expected.end() && it->second.erase(platform) != 0;
            EXPECT_EQ(store.Erase(name, platform), bHad);
            break;
        }
        case 5: EXPECT_EQ(store.EraseName(name), expected.erase(name) != 0); break;
        case 6:
            store.EraseSharedIf([&](const ROString&, const za::Variant& in_value) { return in_value == value; });
            for (auto& entry : expected)
            {
                const auto it = entry.second.find(GUID{});
                if (it != entry.second.end() && it->second == value)
                    entry.second.erase(it);
            }
            break;
        default:
        {
            PropertyValueStore copy;
            copy.Assign(store.ToTable());
            store.Clear();
            store = copy;
            break;
        }
        }
        for (auto it = expected.begin(); it != expected.end();)
            it = it->second.empty() ? expected.erase(it) : std::next(it);

        ASSERT_EQ(store.ToTable(), expected) << "step " << step;
        std::vector<ROString> storedNames, expectedNames;
        store.AppendNames(storedNames);
        for (const auto& entry : expected)
            expectedNames.push_back(entry.first);
        ASSERT_EQ(storedNames, expectedNames);
        for (const ROString& each : names)
        {
            EXPECT_EQ(store.HasName(each), expected.count(each) != 0);
            for (const GUID& each2 : platforms)
            {
                const za::Variant* pFound = store.Find(each, each2);
                const auto it = expected.find(each);
                const bool bExpected = it != expected.end() && it->second.count(each2) != 0;
                ASSERT_EQ(pFound != nullptr, bExpected);
                if (pFound)
                {
                    EXPECT_TRUE(*pFound == it->second.at(each2));
                }
            }
        }
        EXPECT_EQ(store.empty(), expected.empty());
    }
}

// A value handed over to be moved is taken only when it is stored.
TEST(PropertyValueStore, AMovedValueIsTakenOnlyWhenStored)
{
    PropertyValueStore store;
    const ROString name("Comment");
    za::Variant first(L"first");
    EXPECT_TRUE(store.Insert(name, GUID{}, std::move(first)));
    EXPECT_TRUE(first == za::Variant());
    za::Variant second(L"second");
    EXPECT_FALSE(store.Insert(name, GUID{}, std::move(second)));
    EXPECT_TRUE(second == za::Variant(L"second"));
    ASSERT_NE(store.Find(name, GUID{}), nullptr);
    EXPECT_TRUE(*store.Find(name, GUID{}) == za::Variant(L"first"));
}

TEST(PropertyValueStore, AddToKeepsTheNamesTheTableHas)
{
    PropertyValueStore store;
    const GUID platform = za::CreateGuid();
    store.Set(ROString("Volume"), GUID{}, za::Variant(std::int32_t(1)));
    store.Set(ROString("Pitch"), platform, za::Variant(std::int32_t(2)));
    IPropertySet::ValueTable table;
    table[ROString("Volume")][platform] = za::Variant(std::int32_t(3));

    store.AddTo(table);

    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[ROString("Volume")].size(), 1u);
    EXPECT_EQ(table[ROString("Volume")][platform].m_value.i4, 3);
    EXPECT_EQ(table[ROString("Pitch")][platform].m_value.i4, 2);
}
} // namespace
