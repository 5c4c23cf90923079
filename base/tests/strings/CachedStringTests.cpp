#include "base/strings/CachedString.h"

#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "base/strings/TextEdit.h"

using za::CachedString;

TEST(CachedString, EqualTextsShareOneCountedEntry)
{
    std::optional<CachedString> a(L"Player");
    std::optional<CachedString> b(L"Player");
    const CachedString c(CStdStr<wchar_t>(L"Player"));
    EXPECT_TRUE(*a == *b);
    EXPECT_TRUE(*a == c);
    EXPECT_EQ(a->c_str(), c.c_str());
    EXPECT_EQ(c.References(), 3u);
    a.reset();
    b.reset();
    EXPECT_EQ(c.References(), 1u);
    EXPECT_EQ(c.Copy(), L"Player");
    EXPECT_EQ(c.GetLength(), 6u);
    EXPECT_EQ(c.View().size(), 6u);

    EXPECT_TRUE(CachedString(L"Player") != CachedString(L"player"));
    EXPECT_TRUE(CachedString(L"Play") < CachedString(L"Player"));
    EXPECT_TRUE(CachedString(L"Player") > CachedString(L"Play"));
    EXPECT_FALSE(CachedString(L"b") < CachedString(L"b"));
    // Unsigned unit order: U+E000 sorts after every ASCII unit.
    EXPECT_TRUE(CachedString(L"z") < CachedString(L"\xE000"));
}

TEST(CachedString, EmptyTextsAreOneConstant)
{
    const CachedString fromNull(static_cast<const wchar_t*>(nullptr));
    const CachedString fromEmpty(L"");
    const CachedString byDefault;
    const CachedString fromLeadingNul(CStdStr<wchar_t>(L"\0abc", 4));
    for (const CachedString* p : {&fromNull, &fromEmpty, &byDefault, &fromLeadingNul})
    {
        EXPECT_TRUE(p->IsEmpty());
        EXPECT_TRUE(*p == byDefault);
        EXPECT_EQ(p->References(), 1u);
        EXPECT_EQ(p->GetLength(), 0u);
        EXPECT_NE(p->c_str(), nullptr);
        EXPECT_TRUE(p->GetWords().empty());
    }
    // A wide string is interned up to its first NUL.
    EXPECT_TRUE(CachedString(CStdStr<wchar_t>(L"ab\0cd", 5)) == CachedString(L"ab"));
}

TEST(CachedString, AssignmentsKeepCountsRight)
{
    CachedString a(L"Assign_Me");
    CachedString& self = a;
    a = self;
    EXPECT_EQ(a.References(), 1u);
    EXPECT_EQ(a.Copy(), L"Assign_Me");
    a = std::move(self);
    EXPECT_EQ(a.References(), 1u);

    CachedString b(L"Other_Text");
    b = a;
    EXPECT_EQ(a.References(), 2u);
    b = CStdStr<wchar_t>(L"Other_Text");
    EXPECT_EQ(a.References(), 1u);
    EXPECT_EQ(b.References(), 1u);
    b.Empty();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(b.References(), 1u);

    CachedString moved(std::move(a));
    EXPECT_EQ(moved.References(), 1u);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetLength(), 0u);
    EXPECT_EQ(a.References(), 0u);
    EXPECT_EQ(a.c_str(), nullptr);
    a = moved; // a moved-from object may be assigned to
    EXPECT_EQ(moved.References(), 2u);
}

TEST(CachedString, EntryIsRecreatedAfterTheLastHolderLeaves)
{
    {
        CachedString first(L"Enemy_Recreated");
        CachedString second(first);
        EXPECT_EQ(first.References(), 2u);
    }
    CachedString again(L"Enemy_Recreated");
    EXPECT_EQ(again.References(), 1u);
}

TEST(CachedString, WordsAreBuiltOnceAndPointIntoTheSharedText)
{
    const CachedString a(L"FireBall2");
    const CachedString b(L"FireBall2");
    const auto& words = a.GetWords();
    EXPECT_EQ(&words, &b.GetWords());

    std::vector<std::wstring> expected;
    StringHelp::SplitEachWord(L"FireBall2", &expected, true, [](void* in_p, const wchar_t* in_pWord, std::size_t in_uLen) {
        static_cast<std::vector<std::wstring>*>(in_p)->emplace_back(in_pWord, in_uLen);
        return false;
    });
    ASSERT_EQ(words.size(), expected.size());
    EXPECT_EQ(expected, (std::vector<std::wstring>{L"Fire", L"Ball", L"FireBall", L"2"}));
    for (std::size_t u = 0; u < words.size(); ++u)
    {
        EXPECT_GE(words[u].m_pBegin, a.c_str());
        EXPECT_LE(words[u].m_pEnd, a.c_str() + a.GetLength());
        EXPECT_EQ(std::wstring(words[u].m_pBegin, words[u].m_pEnd), expected[u]);
    }
}

TEST(CachedString, ManyThreadsShareEntries)
{
    const wchar_t* texts[] = {L"Shared_A", L"Shared_B", L"Shared_C"};
    const CachedString keep(L"Shared_A");
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5000; ++i)
            {
                CachedString s(texts[(i + t) % 3]);
                CachedString copy(s);
                copy = CachedString(texts[(i + t + 1) % 3]);
                if (s.GetWords().size() != 2 || s == copy)
                    ADD_FAILURE() << "wrong entry";
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(keep.References(), 1u);
    EXPECT_EQ(CachedString(L"Shared_B").References(), 1u);
}
