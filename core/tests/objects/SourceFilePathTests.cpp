#include <gtest/gtest.h>

#include "core/objects/media/AudioSourcesHelpers.h"

TEST(SourceFilePath, OnlyPathsThatStayBelowTheOriginalsFolderAreSafe)
{
    const struct
    {
        const wchar_t* path;
        bool safe;
    } cases[] = {
        {L"a.wav", true},
        {L"sub\\a.wav", true},
        {L"sub/deeper/../a.wav", true},
        {L".\\a.wav", true},
        {L"sub\\..\\a.wav", true},
        {L"", false},
        {L"..\\a.wav", false},
        {L"sub\\..\\..\\a.wav", false},
        {L"\\a.wav", false},
        {L"/etc/passwd", false},
        {L"C:\\a.wav", false},
        {L"a.wav:stream", false},
        {L"sub\\", false},
        {L"sub\\..", false},
        {L".", false},
        {L"a\x01.wav", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AudioSourcesHelpers::IsSafeSourceFilePath(c.path), c.safe) << std::wstring(c.path).size();
}
