#include "base/fs/Path.h"

#include <string>

#include <gtest/gtest.h>

#include "common/TestText.h"

using za::Path;
using zatest::U8;

TEST(PathLegal, ReservedNames)
{
    const wchar_t* reserved[] = {L"C:\\dir\\CON.txt", L"con", L"a/Nul.wav/b", L"LPT1 .x", L" com3 ", L"x\\aux",
                                 L"PRN", L"com9.a.b"};
    for (const wchar_t* text : reserved)
        EXPECT_TRUE(Path(text).ContainsReservedName()) << U8(text);
    const wchar_t* free[] = {L".CON", L"CONSOLE.txt", L"COM10", L"xCON", L"COM0", L"LPT0", L"COM", L"", L"C:\\a\\b"};
    for (const wchar_t* text : free)
        EXPECT_FALSE(Path(text).ContainsReservedName()) << U8(text);
}

TEST(PathLegal, IsLegal)
{
    struct Case
    {
        const wchar_t* m_text;
        bool m_bLegal;
        bool m_bLegalDirectory;
    };
    const Case cases[] = {
        {L"C:\\Sounds\\Kick.wav", true, true}, {L"a?b", false, false},    {L".hidden", false, false},
        {L"C:\\aux\\x", false, false},         {L"", true, true},         {L"Folder.", true, false},
        {L"Folder", true, true},               {L"a|b", false, false},    {L"a\"b", false, false},
        {L"a<b>", false, false},               {L"a*", false, false},     {L"dir\\.x", true, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Path(c.m_text).IsLegal(), c.m_bLegal) << U8(c.m_text);
        EXPECT_EQ(Path(c.m_text).IsLegalDirectoryName(), c.m_bLegalDirectory) << U8(c.m_text);
    }
}

TEST(PathLegal, MakeLegal)
{
    struct Case
    {
        const wchar_t* m_text;
        const char* m_expected;
    };
    const Case cases[] = {
        {L"C:\\x\\a*b?.", "C:\\x\\a_b_"}, {L"C:\\x\\", "C:\\x\\"},  {L"C:/a/b:c", "C:\\a\\b_c"},
        {L"a<b>|\"c", "a_b___c"},         {L"dir/CON.wav", "dir\\CON.wav"}, {L"x..", "x."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U8(Path(c.m_text).MakeLegal().GetFullPath()), c.m_expected) << U8(c.m_text);
}
