// Cue labels between the bytes a file stores and the text a user sees and edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/strings/Base64.h"
#include "core/objects/media/AudioSourcesHelpers.h"

namespace
{
namespace ash = AudioSourcesHelpers;

std::wstring Text(const std::string& in_bytes)
{
    const CStdStr<wchar_t> text =
        ash::MarkerLabelToText(in_bytes.data(), static_cast<std::uint32_t>(in_bytes.size()));
    return std::wstring(text.c_str(), text.size());
}

std::wstring Base64Of(const std::string& in_bytes)
{
    std::vector<wchar_t> encoded;
    DvBase64::Encode(reinterpret_cast<const std::uint8_t*>(in_bytes.data()), in_bytes.size(), encoded);
    return L"base64:" + std::wstring(encoded.data(), encoded.size() - 1);
}
} // namespace

TEST(MarkerLabels, TextStaysTextAndAnythingElseBecomesBase64)
{
    using namespace std::string_literals;
    const std::pair<std::string, std::wstring> cases[] = {
        {"Intro\0"s, L"Intro\0"s},          // a closing NUL is kept
        {"Intro\0\0"s, L"Intro\0\0"s},      // so are two
        {"a\tb\r\n"s, L"a\tb\r\n"},        // tab, carriage return and line feed are text
        {"In\0tro"s, Base64Of("In\0tro"s)}, // a NUL inside is not
        {"\x01hit"s, Base64Of("\x01hit"s)},
        {"caf\xC3\xA9"s, Base64Of("caf\xC3\xA9"s)}, // nor is a byte above 0x7F
        {"\0\0\0"s, Base64Of("\0\0\0"s)},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Text(bytes), text) << bytes;
    EXPECT_TRUE(ash::MarkerLabelToText(nullptr, 4).empty());
}

TEST(MarkerLabels, Base64TextGivesTheBytesAndANul)
{
    std::vector<char> bytes{'x'};
    const CStdStr<wchar_t> binary(Base64Of("\x01\xFF").c_str());
    EXPECT_EQ(ash::TextToMarkerLabel(binary, bytes), ash::MarkerContentType::Binary);
    EXPECT_EQ(bytes, (std::vector<char>{'\x01', '\xFF', '\0'}));

    EXPECT_EQ(ash::TextToMarkerLabel(L"base", bytes), ash::MarkerContentType::Text);
    EXPECT_EQ(bytes, (std::vector<char>{'b', 'a', 's', 'e'}));
    EXPECT_EQ(ash::TextToMarkerLabel(L"Base64:AQ==", bytes), ash::MarkerContentType::Text) << "the prefix is exact";
    EXPECT_EQ(ash::TextToMarkerLabel(L"\u00E9t\u00E9", bytes), ash::MarkerContentType::Text);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "\xC3\xA9t\xC3\xA9");

    // A label that is not text comes back as the same bytes, with a NUL after them.
    const std::string stored("\x05\x06\x07", 3);
    ash::TextToMarkerLabel(CStdStr<wchar_t>(Text(stored).c_str()), bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), stored + '\0');
}
