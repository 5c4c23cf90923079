#include "base/fs/Path.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/TestText.h"

using za::Path;
using zatest::U8;

namespace
{
struct TextCase
{
    const wchar_t* m_input;
    const wchar_t* m_expected;
};
} // namespace

TEST(Path, JoinFollowsTheWindowsGrammar)
{
    EXPECT_EQ(U8(Path::Join({L"C:", L"a", L"b"}).GetFullPath()), "C:\\a\\b");
    EXPECT_EQ(U8(Path::Join({L"C:"}).GetFullPath()), "C:\\");
    EXPECT_EQ(U8(Path::Join({L"a", L"", L"b\\"}).GetFullPath()), "a\\b\\");
    EXPECT_EQ(U8(Path::Join({}).GetFullPath()), "\\");
    EXPECT_EQ(U8(Path::Join({L"", L""}).GetFullPath()), "\\");
    EXPECT_EQ(U8(Path::Join({L"a", L"/b"}).GetFullPath()), "b");
    EXPECT_EQ(U8(Path::Join({L"C:\\x", L"D:\\y"}).GetFullPath()), "D:\\y");
    EXPECT_EQ(U8(Path::Join({L"\\\\server", L"share", L"f.wav"}).GetFullPath()), "\\\\server\\share\\f.wav");
    // A part with the accumulator's own drive but no root directory goes on
    // from where the path is.
    EXPECT_EQ(U8(Path::Join({L"C:\\x", L"C:y"}).GetFullPath()), "C:\\x\\y");
    EXPECT_EQ(U8(Path::Join({L"C:\\x\\y", L"\\z"}).GetFullPath()), "C:\\z");
    EXPECT_EQ(U8(Path::Join({L"Z:/tmp//a/", L"b.wav"}).GetFullPath()), "Z:\\tmp\\a\\b.wav");
}

TEST(Path, CombineResolvesDotsAndKeepsTrailingSeparator)
{
    EXPECT_EQ(U8(Path::Combine({L"a", L"..", L"b"}).GetFullPath()), "b");
    EXPECT_EQ(U8(Path::Combine({L"a", L".."}).GetFullPath()), "\\");
    EXPECT_EQ(U8(Path::Combine({L"C:\\"}).GetFullPath()), "C:\\");
    EXPECT_EQ(U8(Path::Combine({L"C:\\a\\.\\b", L"..\\..\\..\\c"}).GetFullPath()), "C:\\c");
    EXPECT_EQ(U8(Path::Combine({L"x", L"..\\..\\y"}).GetFullPath()), "..\\y");
    EXPECT_EQ(U8(Path::Combine({L"a", L"file."}).GetFullPath()), "a\\file");
    EXPECT_EQ(U8(Path::Combine({L"a\\b", L"c\\"}).GetFullPath()), "a\\b\\c\\");
}

TEST(Path, NormalizeAndCanonicalize)
{
    const TextCase normalize[] = {
        {L"C:/a//b/", L"C:\\a\\b"}, {L"\\a", L"a"}, {L"C:", L"C:\\"}, {L"\\\\srv\\\\x\\", L"\\\\srv\\x"},
        {L"/", L"\\"}, {L"a\\..\\b", L"a\\..\\b"}, {L"", L""}, {L"\\\\\\", L"\\\\\\"}, {L"//srv/x", L"\\\\srv\\x"},
    };
    for (const TextCase& c : normalize)
        EXPECT_EQ(U8(Path(c.m_input).NormalizeFilePath().GetFullPath()), U8(c.m_expected)) << U8(c.m_input);

    const TextCase canonicalize[] = {
        {L"C:\\", L"C:"}, {L"\\", L""}, {L"", L""}, {L".", L"\\"}, {L"a\\file.", L"a\\file"}, {L"x.", L"x."},
        {L"...", L"..."}, {L"a\\.\\b\\..\\c", L"a\\c"}, {L"\\..\\a", L"\\a"}, {L"a\\..\\..\\", L".."},
        {L"C:/x/./y/", L"C:\\x\\y"}, {L"a\\..", L"\\"}, {L"//srv/share/../x", L"\\\\srv\\x"},
    };
    for (const TextCase& c : canonicalize)
        EXPECT_EQ(U8(Path(c.m_input).Canonicalize().GetFullPath()), U8(c.m_expected)) << U8(c.m_input);
}

TEST(Path, Decomposition)
{
    struct Case
    {
        const wchar_t* m_path;
        const wchar_t* m_name;
        const wchar_t* m_stem;
        const wchar_t* m_ext;
        const wchar_t* m_parent;
        const wchar_t* m_root;
    };
    const Case cases[] = {
        {L"C:\\a\\b", L"b", L"b", L"", L"C:\\a", L"C:"},
        {L"C:\\a", L"a", L"a", L"", L"C:\\", L"C:"},
        {L"C:\\", L"", L"", L"", L"C:\\", L"C:"},
        {L"C:\\a\\", L"", L"", L"", L"C:\\a", L"C:"},
        {L"a\\b\\", L"", L"", L"", L"a\\b", L""},
        {L"a", L"a", L"a", L"", L"", L""},
        {L"\\\\server\\share", L"share", L"share", L"", L"\\\\server\\", L"\\\\server"},
        {L"C:", L"", L"", L"", L"C:", L"C:"},
        {L"C:a", L"a", L"a", L"", L"C:", L"C:"},
        {L"f.txt:s", L"f.txt:s", L"f", L".txt", L"", L""},
        {L"d\\a.b.c", L"a.b.c", L"a.b", L".c", L"d", L""},
        {L"x.", L"x.", L"x", L".", L"", L""},
        {L"..", L"..", L"..", L"..", L"", L""}, // a leading dot: the whole name
        {L"d\\.cache", L".cache", L".cache", L"", L"d", L""},
        {L".wav", L".wav", L".wav", L".wav", L"", L""},
        {L"a\\.wav", L".wav", L".wav", L"", L"a", L""},
        {L".\\sub\\x", L"x", L"x", L"x", L".\\sub", L""},
        {L"\\\\?\\C:\\x", L"x", L"x", L"", L"\\\\?\\C:", L"\\\\?"},
        {L"Z:/tmp/s.WAV", L"s.WAV", L"s", L".WAV", L"Z:/tmp", L"Z:"},
    };
    for (const Case& c : cases)
    {
        const Path path(c.m_path);
        SCOPED_TRACE(U8(c.m_path));
        EXPECT_EQ(U8(path.GetFileName()), U8(c.m_name));
        EXPECT_EQ(U8(path.GetName()), U8(c.m_name));
        EXPECT_EQ(U8(path.GetStem()), U8(c.m_stem));
        EXPECT_EQ(U8(path.GetFileNameOnly()), U8(c.m_stem));
        EXPECT_EQ(U8(path.GetFileExtension()), U8(c.m_ext));
        EXPECT_EQ(U8(path.GetParent()), U8(c.m_parent));
        EXPECT_EQ(U8(path.GetRootName()), U8(c.m_root));
        EXPECT_EQ(U8(path.GetDrive()), U8(c.m_root));
    }
}

TEST(Path, TopFolder)
{
    const TextCase cases[] = {
        {L"C:\\a\\b", L"C:"}, {L"a/b", L"a"}, {L"\\a\\b", L"a"}, {L"\\\\server\\share", L""}, {L"x", L"x"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(U8(Path(c.m_input).GetTopFolderPath()), U8(c.m_expected)) << U8(c.m_input);
}

TEST(Path, ReplaceExtension)
{
    struct Case
    {
        const wchar_t* m_path;
        const wchar_t* m_ext;
        const wchar_t* m_expected;
    };
    const Case cases[] = {
        {L"a\\f.txt", L"wav", L"a\\f.wav"}, {L"a\\f.txt", L".wav", L"a\\f.wav"}, {L"a\\f.txt", L"", L"a\\f"},
        {L"a\\f", L"wav", L"a\\f.wav"},     {L"f.txt:s", L"wav", L"f.wav"},      {L"a\\f:s", L"wav", L"a\\f.wav"},
        {L"a.b\\f", L"x", L"a.b\\f.x"},     {L"x.", L"y", L"x.y"},               {L"C:\\", L"x", L"C:\\.x"},
    };
    for (const Case& c : cases)
    {
        Path path(c.m_path);
        path.ReplaceExtension(c.m_ext);
        EXPECT_EQ(U8(path.GetFullPath()), U8(c.m_expected)) << U8(c.m_path) << " + " << U8(c.m_ext);
        Path other(c.m_path);
        EXPECT_EQ(other.ChangeExtension(c.m_ext), path);
    }
}

TEST(Path, SeparatorsAppendPrepend)
{
    EXPECT_EQ(U8(Path(L"a\\").RemoveTrailingSeparator().GetFullPath()), "a");
    EXPECT_EQ(U8(Path(L"a\\\\").RemoveTrailingSeparator().GetFullPath()), "a\\");
    EXPECT_EQ(U8(Path(L"a/").AddTrailingSeparator().GetFullPath()), "a\\");
    EXPECT_EQ(U8(Path(L"a").AddTrailingSeparator().GetFullPath()), "a\\");
    EXPECT_EQ(U8(Path(L"").AddTrailingSeparator().GetFullPath()), "\\");
    EXPECT_EQ(U8(Path(L"C:/x").Append(L"y/z").GetFullPath()), "C:\\x\\y\\z");
    EXPECT_EQ(U8(Path(L"f.wav").Prepend(L"C:\\x").GetFullPath()), "C:\\x\\f.wav");
    EXPECT_EQ(U8(Path::GetNameSeparator()), "\\");
}

TEST(Path, RelativeAndRoot)
{
    struct Case
    {
        const wchar_t* m_path;
        bool m_bRelative;
        bool m_bRoot;
    };
    const Case cases[] = {
        {L"/a", true, false},          {L"\\a", false, false},         {L"C:a", true, false},
        {L"", true, false},            {L"C:\\a", false, false},       {L"//server/share", false, false},
        {L"C:\\", false, true},        {L"C:", true, true},            {L"C:\\\\", false, true},
        {L"\\", false, true},          {L"/", true, true},             {L"//server", false, true},
        {L"a", true, false},           {L"\\\\server\\share", false, true}, {L"\\\\server", false, false},
        {L"\\\\server\\share\\", false, false}, {L"\\\\a\\share", false, false}, {L"\\\\", false, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Path(c.m_path).IsRelative(), c.m_bRelative) << U8(c.m_path);
        EXPECT_EQ(Path(c.m_path).IsRoot(), c.m_bRoot) << U8(c.m_path);
    }
}

TEST(Path, ValueSemantics)
{
    EXPECT_FALSE(Path(L"C:\\A") == Path(L"c:\\a"));
    EXPECT_FALSE(Path(L"a/b") == Path(L"a\\b"));
    EXPECT_TRUE(Path(L"a") < Path(L"ab"));
    EXPECT_FALSE(Path(L"b") < Path(L"ab"));

    // Texts are kept as given until an operation rewrites them.
    Path kept(L"C:/A//b/");
    EXPECT_EQ(U8(kept.GetFullPath()), "C:/A//b/");
    const std::wstring& view = kept;
    EXPECT_EQ(view.c_str(), kept.c_str());

    Path moved(std::move(kept));
    EXPECT_EQ(U8(moved.GetFullPath()), "C:/A//b/");
    kept = Path(L"x"); // a moved-from path takes a move assignment
    EXPECT_EQ(U8(kept.GetFullPath()), "x");

    // Move assignment exchanges the texts.
    Path a(L"a"), b(L"b");
    a = std::move(b);
    EXPECT_EQ(U8(a.GetFullPath()), "b");
    EXPECT_EQ(U8(b.GetFullPath()), "a");

    Path copy(a);
    copy.SetFullPath(L"c");
    EXPECT_EQ(U8(a.GetFullPath()), "b");
    copy = copy;
    EXPECT_EQ(U8(copy.GetFullPath()), "c");
    EXPECT_TRUE(copy.Clear().IsEmpty());
    EXPECT_TRUE(Path().IsEmpty());
}
