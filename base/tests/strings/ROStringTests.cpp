#include "base/strings/ROString.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// Built by static initialisation, before any test runs: the table must exist
// whatever order the initialisers run in.
const ROString s_staticEmpty;
const ROString s_staticName("StaticallyBuiltName");
} // namespace

TEST(ROString, EveryEmptyFormIsTheOneEmptyName)
{
    const ROString empty;
    ASSERT_NE(empty.c_str(), nullptr);
    EXPECT_STREQ(empty.c_str(), "");
    EXPECT_TRUE(empty.empty());
    const ROString forms[] = {
        ROString(nullptr), ROString(static_cast<const char*>(nullptr)), ROString(""), ROString(std::string()),
        ROString(static_cast<const wchar_t*>(nullptr)), ROString(L""), ROString(std::wstring()), s_staticEmpty,
    };
    for (const ROString& name : forms)
        EXPECT_EQ(name.c_str(), empty.c_str());
}

TEST(ROString, EqualTextsShareOnePointer)
{
    const ROString fromC("Volume");
    EXPECT_EQ(ROString(std::string("Volume")).c_str(), fromC.c_str());
    EXPECT_EQ(ROString(L"Volume").c_str(), fromC.c_str());
    EXPECT_EQ(ROString(std::wstring(L"Volume")).c_str(), fromC.c_str());
    EXPECT_TRUE(ROString("Volume") == fromC);
    EXPECT_NE(ROString("volume"), fromC);
    EXPECT_EQ(ROString("StaticallyBuiltName"), s_staticName);

    // The table owns its copy: the caller's buffer may change afterwards.
    char buffer[] = "Pitch";
    const ROString pitch(buffer);
    buffer[0] = 'X';
    EXPECT_STREQ(pitch.c_str(), "Pitch");
}

TEST(ROString, NarrowStringEndsAtItsFirstNul)
{
    const std::string withNul("Vol\0ume", 7);
    EXPECT_EQ(ROString(withNul), ROString("Vol"));
    const std::wstring wideWithNul(L"Vol\0ume", 7);
    EXPECT_EQ(ROString(wideWithNul), ROString("Vol"));
}

TEST(ROString, WideConstructorsConvertToUtf8)
{
    // Inside the Basic Multilingual Plane both wide constructors agree.
    const ROString expected("Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC");
    EXPECT_EQ(ROString(L"Gr\x00FC\x00DF" L"e \x20AC"), expected);
    EXPECT_EQ(ROString(std::wstring(L"Gr\x00FC\x00DF" L"e \x20AC")), expected);

    // Above it the C text is converted as one character, the std::wstring unit by unit.
    const wchar_t grinning[] = {0xD83D, 0xDE00, 0};
    EXPECT_STREQ(ROString(grinning).c_str(), "\xF0\x9F\x98\x80");
    EXPECT_STREQ(ROString(std::wstring(grinning)).c_str(), "\xED\xA0\xBD\xED\xB8\x80");
    EXPECT_NE(ROString(grinning), ROString(std::wstring(grinning)));

    const wchar_t unpaired[] = {L'a', 0xD800, L'b', 0};
    EXPECT_STREQ(ROString(unpaired).c_str(), "a\xEF\xBF\xBD" "b");
    EXPECT_STREQ(ROString(std::wstring(unpaired)).c_str(), "a\xED\xA0\x80" "b");
}

TEST(ROString, AssignmentFromCTextReturnsItsArgument)
{
    ROString name("Before");
    const char* pszText = "After";
    EXPECT_EQ(name = pszText, pszText);
    EXPECT_EQ(name, ROString("After"));
    EXPECT_EQ(name = static_cast<const char*>(nullptr), nullptr);
    EXPECT_EQ(name, ROString());
}

TEST(ROString, MapsFindOnlyByEqualTextAndIterateByAddress)
{
    std::map<ROString, int, ROStringLess> map;
    const char* texts[] = {"Zeta", "Alpha", "Mid", "Beta"};
    for (int i = 0; i < 4; ++i)
        map[ROString(texts[i])] = i;
    EXPECT_EQ(map.count(ROString(std::string("Mid"))), 1u);
    EXPECT_EQ(map.count(ROString("mid")), 0u);
    EXPECT_EQ(map[ROString(L"Zeta")], 0);

    std::vector<const char*> iterated;
    for (const auto& entry : map)
        iterated.push_back(entry.first.c_str());
    EXPECT_TRUE(std::is_sorted(iterated.begin(), iterated.end(), std::less<const char*>()));
}

TEST(ROString, ThreadsInterningTheSameNewTextsGetTheSamePointers)
{
    constexpr int kThreads = 8;
    constexpr int kNames = 2000;
    std::vector<std::vector<const char*>> results(kThreads, std::vector<const char*>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&results, t] {
            for (int i = 0; i < kNames; ++i)
                results[t][i] = ROString("ConcurrentName" + std::to_string(i)).c_str();
        });
    for (auto& thread : threads)
        thread.join();
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(results[t], results[0]) << "thread " << t;
    std::set<const char*> distinct(results[0].begin(), results[0].end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kNames));
    EXPECT_STREQ(results[0][1234], "ConcurrentName1234");
}

TEST(ROString, ManyNamesOfEveryLengthKeepTheirOwnPointerWhenInternedAgain)
{
    // More names than a thread remembers, differing in one byte at any place and in length, so
    // remembered names are displaced and near misses compared.
    std::vector<std::string> texts;
    for (std::size_t length = 0; length < 20; ++length)
        for (char c = 'a'; c <= 'z'; ++c)
            for (std::size_t at = 0; at < std::max<std::size_t>(length, 1); ++at)
            {
                std::string text(length, 'x');
                if (length > 0)
                    text[at] = c;
                texts.push_back(std::move(text));
            }
    std::vector<const char*> first;
    for (const std::string& text : texts)
        first.push_back(ROString(text).c_str());
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < texts.size(); ++i)
        {
            const ROString name(texts[i].c_str());
            ASSERT_EQ(name.c_str(), first[i]) << texts[i];
            ASSERT_STREQ(name.c_str(), texts[i].c_str());
        }
}
