#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "base/audio/DvAudioFileReader.h"
#include "base/audio/WavByteSwapHelpers.h"

namespace
{
std::vector<float> Convert(const std::vector<std::uint8_t>& in_bytes, std::uint32_t in_uBits, std::uint32_t in_uType,
                           bool in_bSwap)
{
    const std::uint32_t uCount = static_cast<std::uint32_t>(in_bytes.size() / (in_uBits / 8));
    std::vector<float> out(uCount, 42.0f);
    EXPECT_TRUE(DvAudioFileReader::ConvertToFloat32(in_bytes.data(), out.data(), in_uBits, 1, in_uType, uCount, in_bSwap));
    return out;
}
} // namespace

TEST(ConvertToFloat32, GivesTheScaledValuesOfEachWidth)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::uint32_t uBits;
        std::uint32_t uType;
        bool bSwap;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"16-bit", {0x00, 0x80, 0x00, 0x00, 0xFF, 0x7F}, 16, 0, false, {-1.0f, 0.0f, 32767.0f / 32768.0f}},
        {"16-bit big-endian", {0x80, 0x00, 0x00, 0x00, 0x7F, 0xFF}, 16, 0, true, {-1.0f, 0.0f, 32767.0f / 32768.0f}},
        {"24-bit", {0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F}, 24, 0, false, {-1.0f, 8388607.0f / 8388608.0f}},
        {"24-bit big-endian", {0x80, 0x00, 0x00, 0x7F, 0xFF, 0xFF}, 24, 0, true, {-1.0f, 8388607.0f / 8388608.0f}},
        {"32-bit integer", {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x80}, 32, 0, false, {0.5f, -1.0f}},
        {"32-bit integer big-endian", {0x40, 0x00, 0x00, 0x00}, 32, 0, true, {0.5f}},
        {"32-bit float copies the bits", {0x00, 0x00, 0x00, 0x40}, 32, 1, false, {2.0f}},
        {"32-bit float big-endian", {0x40, 0x00, 0x00, 0x00}, 32, 1, true, {2.0f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Convert(c.bytes, c.uBits, c.uType, c.bSwap), c.expected) << c.name;
}

TEST(ConvertToFloat32, RefusesOtherWidthsWithoutTouchingTheOutput)
{
    const std::uint8_t input[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (std::uint32_t uBits : {8u, 12u, 20u, 64u})
    {
        float out[4] = {7.0f, 7.0f, 7.0f, 7.0f};
        EXPECT_FALSE(DvAudioFileReader::ConvertToFloat32(input, out, uBits, 2, 0, 2, false)) << uBits;
        EXPECT_EQ(out[0], 7.0f);
        EXPECT_EQ(out[3], 7.0f);
    }
    EXPECT_TRUE(DvAudioFileReader::ConvertToFloat32(input, nullptr, 16, 2, 0, 0, false));
}

TEST(ConvertToFloat32, BlockAndSampleBySampleConversionsAgree)
{
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(4 * 1027);
    for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(random());
    for (std::uint32_t uBits : {16u, 24u, 32u})
        for (bool bSwap : {false, true})
        {
            const std::uint32_t uWidth = uBits / 8;
            const std::uint32_t uCount = static_cast<std::uint32_t>(bytes.size() / 4);
            std::vector<float> block(uCount), single(uCount);
            ASSERT_TRUE(DvAudioFileReader::ConvertToFloat32(bytes.data(), block.data(), uBits, 1, 0, uCount, bSwap));
            for (std::uint32_t i = 0; i < uCount; ++i)
                ASSERT_TRUE(DvAudioFileReader::ConvertToFloat32(bytes.data() + i * uWidth, &single[i], uBits, 1, 0, 1,
                                                                bSwap));
            EXPECT_EQ(std::memcmp(block.data(), single.data(), uCount * sizeof(float)), 0) << uBits << " " << bSwap;
        }
}

TEST(WavByteSwapHelpers, ConvertsSampleDataByWidth)
{
    struct Case
    {
        std::uint16_t uBits;
        bool bKeep8Bit;
        std::vector<std::uint8_t> input;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {16, true, {0x01, 0x02, 0x03, 0x04, 0x05}, {0x02, 0x01, 0x04, 0x03, 0x05}},
        {32, true, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}, {0x04, 0x03, 0x02, 0x01, 0x05, 0x06}},
        {8, false, {0x00, 0x80, 0xFF}, {0x80, 0x00, 0x7F}},
        {8, true, {0x00, 0x80, 0xFF}, {0x00, 0x80, 0xFF}},
        {24, false, {0x01, 0x02, 0x03}, {0x01, 0x02, 0x03}},
    };
    for (const Case& c : cases)
    {
        WaveFormatExtensible compact{};
        compact.Format.wBitsPerSample = c.uBits;
        std::vector<std::uint8_t> data = c.input;
        WavByteSwapHelpers::ConvertData(data.data(), data.size(), compact, c.bKeep8Bit);
        EXPECT_EQ(data, c.expected) << c.uBits;

        WAVEFORMATEXTENSIBLE extensible{};
        extensible.Format.wBitsPerSample = c.uBits;
        data = c.input;
        WavByteSwapHelpers::ConvertData(data.data(), data.size(), extensible, c.bKeep8Bit);
        EXPECT_EQ(data, c.expected) << c.uBits;
    }
}

namespace
{
template <typename T>
void ExpectSwapFields(const std::vector<int>& in_swapped16, const std::vector<int>& in_swapped32)
{
    std::uint8_t original[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        original[i] = static_cast<std::uint8_t>(i + 1);
    T record;
    std::memcpy(&record, original, sizeof(T));
    WavByteSwapHelpers::Convert(record);

    std::uint8_t expected[sizeof(T)];
    std::memcpy(expected, original, sizeof(T));
    for (int at : in_swapped16)
        std::swap(expected[at], expected[at + 1]);
    for (int at : in_swapped32)
    {
        std::swap(expected[at], expected[at + 3]);
        std::swap(expected[at + 1], expected[at + 2]);
    }
    EXPECT_EQ(std::memcmp(&record, expected, sizeof(T)), 0) << sizeof(T);

    WavByteSwapHelpers::Convert(record);
    EXPECT_EQ(std::memcmp(&record, original, sizeof(T)), 0) << "twice restores " << sizeof(T);
}
} // namespace

TEST(WavByteSwapHelpers, ReversesTheListedFieldsAndTwiceRestores)
{
    ExpectSwapFields<RIFFHEADER>({}, {4});
    ExpectSwapFields<DV::Zorrin::Plugin::RiffHeader>({}, {4});
    // Offset 18 (valid bits) and 22 (the mask's high half) stay as they are.
    ExpectSwapFields<WAVEFORMATEXTENSIBLE>({0, 2, 12, 14, 16, 20}, {4, 8, 24});
    ExpectSwapFields<WaveFormatExtensible>({0, 2, 12, 14, 16, 18}, {4, 8, 20});
    ExpectSwapFields<tWAVEFORMATEX>({0, 2, 12, 14, 16}, {4, 8});
    ExpectSwapFields<SAMPLER>({}, {0, 4, 8, 12, 16, 20, 24, 28, 32});
    ExpectSwapFields<SAMPLER_LOOP>({}, {0, 4, 8, 12, 16, 20});
    ExpectSwapFields<WAV_CUE>({}, {0, 4, 12, 16, 20});
    ExpectSwapFields<DvWAVStructs::IRMETADATA>({}, {0, 4});
}
