#include "base/fs/InternalPath.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/TestText.h"

using za::InternalPath;
using zatest::U8;

TEST(InternalPath, SlashesBecomeBackSlashes)
{
    EXPECT_EQ(U8(InternalPath(CStdStr<wchar_t>(L"A/B/C")).GetFullPath()), "A\\B\\C");
    InternalPath path(CStdStr<wchar_t>(L"\\A"));
    path.Append(L"x/y", false);
    EXPECT_EQ(U8(path.GetFullPath()), "\\Ax\\y");
}

TEST(InternalPath, AppendWithSeparator)
{
    InternalPath path;
    EXPECT_TRUE(path.IsEmpty());
    path.Append(L"Root", true);
    EXPECT_EQ(U8(path.GetFullPath()), "\\Root");
    EXPECT_FALSE(path.IsEmpty());
    path.Append(L"Child", true);
    EXPECT_EQ(U8(path.GetFullPath()), "\\Root\\Child");

    InternalPath trailing(CStdStr<wchar_t>(L"\\A\\"));
    trailing.Append(L"B", true);
    EXPECT_EQ(U8(trailing.GetFullPath()), "\\A\\B");
}

TEST(InternalPath, ParentAndStem)
{
    const std::pair<const wchar_t*, const char*> parents[] = {
        {L"\\A\\B\\C", "\\A\\B"}, {L"\\A", ""}, {L"A\\B", "A"}, {L"A\\B\\", "A\\B"}, {L"", ""}, {L"A", ""},
    };
    for (const auto& [text, expected] : parents)
        EXPECT_EQ(U8(InternalPath(CStdStr<wchar_t>(text)).GetParent()), expected) << U8(text);

    const std::pair<const wchar_t*, const char*> stems[] = {
        {L"\\A\\Sound.wav", "Sound"}, {L"\\A\\.hidden", ".hidden"}, {L"\\A.B\\C", "C"}, {L"x.y.z", "x.y"},
        {L"\\A\\..", ".."},           {L"a.", "a"},                 {L".", "."},        {L"A\\.", "."},
        {L"plain", "plain"},          {L"\\A\\", ""},
    };
    for (const auto& [text, expected] : stems)
        EXPECT_EQ(U8(InternalPath(CStdStr<wchar_t>(text)).GetStem()), expected) << U8(text);
}

TEST(InternalPath, CopiesAndMovesKeepTheSource)
{
    InternalPath source(CStdStr<wchar_t>(L"\\A\\B"));
    InternalPath moved(std::move(source));
    EXPECT_EQ(U8(source.GetFullPath()), "\\A\\B");
    EXPECT_EQ(U8(moved.GetFullPath()), "\\A\\B");
    InternalPath assigned;
    assigned = std::move(moved);
    EXPECT_EQ(U8(moved.GetFullPath()), "\\A\\B");
    CStdStr<wchar_t> taken = InternalPath(CStdStr<wchar_t>(L"\\T")).GetFullPath();
    EXPECT_EQ(U8(taken), "\\T");
}
