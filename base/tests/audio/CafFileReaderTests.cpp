#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioTestFiles.h"
#include "base/audio/DvCAFFileReader.h"
#include "common/TempDir.h"

using namespace audiotest;

namespace
{
constexpr std::uint8_t kMatrixUuid[16] = {0x1A, 0xD3, 0x18, 0xC3, 0x00, 0xE5, 0x55, 0x76,
                                          0xBE, 0x2D, 0x0D, 0xCA, 0x24, 0x60, 0xBC, 0x89};

// Builds a CAF file: big-endian numbers, 12-byte chunk headers with 64-bit sizes.
class CafBuilder
{
public:
    CafBuilder() { m_w.Tag("caff").U16(1).U16(0); }

    CafBuilder& Desc(double in_dRate, const char* in_szFormat, std::uint32_t in_uFlags, std::uint32_t in_uBytesPerPacket,
                     std::uint32_t in_uChannels, std::uint32_t in_uBits)
    {
        ByteWriter body(true);
        body.F64(in_dRate).Tag(in_szFormat).U32(in_uFlags).U32(in_uBytesPerPacket).U32(1).U32(in_uChannels)
            .U32(in_uBits);
        return Chunk("desc", body.Get());
    }
    CafBuilder& Chan(std::uint32_t in_uBitmap)
    {
        return Chunk("chan", ByteWriter(true).U32(0x10000).U32(in_uBitmap).U32(0).Get());
    }
    CafBuilder& Matrix(std::uint32_t in_uOutputs, std::uint32_t in_uInputs, const std::vector<float>& in_matrix)
    {
        ByteWriter body(true);
        for (std::uint8_t b : kMatrixUuid)
            body.U8(b);
        body.U32(in_uOutputs).U32(in_uInputs);
        for (float f : in_matrix)
            body.F32(f);
        return Chunk("uuid", body.Get());
    }
    CafBuilder& Chunk(const char* in_szType, const Bytes& in_body)
    {
        m_w.Tag(in_szType).U64(in_body.size()).Raw(in_body);
        return *this;
    }
    CafBuilder& Data(const Bytes& in_samples, std::int64_t in_iSize = 0)
    {
        m_w.Tag("data").U64(static_cast<std::uint64_t>(in_iSize ? in_iSize : std::int64_t(in_samples.size() + 4)))
            .U32(0).Raw(in_samples);
        return *this;
    }
    const Bytes& Get() const { return m_w.Get(); }

private:
    ByteWriter m_w{true};
};

class CafReaderTest : public ::testing::Test
{
protected:
    bool Open(DvCAFFileReader& io_reader, const Bytes& in_bytes)
    {
        const std::string native = m_dir.Sub("in.caf");
        WriteFile(native, in_bytes);
        return io_reader.Open(ToPath(native).c_str());
    }

    zatest::TempDir m_dir;
};
} // namespace

TEST_F(CafReaderTest, ReadsBigEndianPcm)
{
    DvCAFFileReader reader;
    ASSERT_TRUE(Open(reader, CafBuilder().Desc(48000.0, "lpcm", 0, 4, 2, 16)
                                 .Chunk("free", Bytes(5, 0))
                                 .Data(ByteWriter(true).U16(0x4000).U16(0x8000).U16(0).U16(0x2000).Get())
                                 .Get()));
    ASSERT_TRUE(reader.ReadChunks(0));
    const WaveFormatExtensible& format = reader.GetFormat();
    EXPECT_EQ(format.Format.wFormatTag, 0);
    EXPECT_EQ(format.Format.nChannels, 2);
    EXPECT_EQ(format.Format.nSamplesPerSec, 48000u);
    EXPECT_EQ(format.Format.nBlockAlign, 4);
    EXPECT_EQ(format.Format.nAvgBytesPerSec, 192000u);
    EXPECT_EQ(format.channelConfig.Serialize(), 0x3102u);
    EXPECT_EQ(reader.GetChunksFound(), 3u);
    EXPECT_TRUE(reader.GetMarkers().empty());
    EXPECT_EQ(reader.GetChannelOrdering(), DvSourceChannelOrdering_Standard);
    EXPECT_EQ(reader.GetNumFrames(), 2u);
    EXPECT_EQ(reader.GetDataSize(), 8u);

    float out[6] = {};
    EXPECT_EQ(reader.ReadPCMDataAsFloat32(3, out), 2u) << "reads stop at the end of the data";
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{0.5f, -1.0f, 0.0f, 0.25f}));
    reader.SeekToAudioFrame(1);
    EXPECT_EQ(reader.ReadPCMDataAsFloat32(1, out), 1u);
    EXPECT_EQ(out[1], 0.25f);
}

TEST_F(CafReaderTest, ReadsLittleEndianFloats)
{
    DvCAFFileReader reader;
    ASSERT_TRUE(Open(reader, CafBuilder().Desc(44100.0, "lpcm", 3, 4, 1, 32)
                                 .Data(ByteWriter(false).F32(0.75f).F32(-2.0f).Get())
                                 .Get()));
    ASSERT_TRUE(reader.ReadChunks(0));
    EXPECT_EQ(reader.GetFormat().channelConfig.Serialize(), 0x4101u);
    float out[2] = {};
    EXPECT_EQ(reader.ReadPCMDataAsFloat32(2, out), 2u);
    EXPECT_EQ(out[0], 0.75f);
    EXPECT_EQ(out[1], -2.0f);
}

TEST_F(CafReaderTest, ChannelBitmapReplacesTheDefaultMaskWhenItFits)
{
    struct Case
    {
        std::uint32_t uBitmap;
        std::uint32_t uConfig;
    };
    for (const Case& c : {Case{0x600, 0x600102}, Case{0x7, 0x3102}, Case{0, 0x3102}})
    {
        DvCAFFileReader reader;
        ASSERT_TRUE(Open(reader, CafBuilder().Desc(48000.0, "lpcm", 0, 4, 2, 16).Chan(c.uBitmap).Data(Bytes(4, 0)).Get()));
        ASSERT_TRUE(reader.ReadChunks(0));
        EXPECT_EQ(reader.GetFormat().channelConfig.Serialize(), c.uConfig) << std::hex << c.uBitmap;
    }
}

TEST_F(CafReaderTest, MixesThroughTheMatrix)
{
    // Output i of frame (a, b) is m[i] * a + m[i + 4] * b.
    const std::vector<float> matrix = {1.0f, 0.5f, 0.0f, 0.25f, 0.0f, 0.5f, 1.0f, 0.25f};
    DvCAFFileReader reader;
    ASSERT_TRUE(Open(reader, CafBuilder().Desc(48000.0, "lpcm", 0, 4, 2, 16)
                                 .Matrix(4, 2, matrix)
                                 .Data(ByteWriter(true).U16(0x4000).U16(0x2000).U16(0xC000).U16(0).Get())
                                 .Get()));
    ASSERT_TRUE(reader.ReadChunks(0));
    EXPECT_EQ(reader.GetFormat().Format.nChannels, 4);
    EXPECT_EQ(reader.GetFormat().channelConfig.Serialize(), 0x204u);
    EXPECT_EQ(reader.GetNumFrames(), 2u) << "frames of 2 channels of 16 bits";
    float out[8] = {};
    ASSERT_EQ(reader.ReadPCMDataAsFloat32(2, out), 2u);
    EXPECT_EQ(std::vector<float>(out, out + 8),
              (std::vector<float>{0.5f, 0.375f, 0.25f, 0.1875f, -0.5f, -0.25f, 0.0f, -0.125f}));
}

TEST_F(CafReaderTest, RefusesWhatItCannotRead)
{
    struct Case
    {
        const char* name;
        Bytes file;
    };
    const Bytes pcm = Bytes(8, 0);
    const Case cases[] = {
        {"compressed samples", CafBuilder().Desc(48000.0, "aac ", 0, 0, 2, 0).Data(pcm).Get()},
        {"matrix for another channel count", CafBuilder().Desc(48000.0, "lpcm", 0, 4, 2, 16)
                                                   .Matrix(4, 3, std::vector<float>(12, 0.0f))
                                                   .Data(pcm)
                                                   .Get()},
        {"second matrix", CafBuilder().Desc(48000.0, "lpcm", 0, 4, 2, 16)
                               .Matrix(4, 2, std::vector<float>(8, 0.0f))
                               .Matrix(4, 4, std::vector<float>(16, 0.0f))
                               .Data(pcm)
                               .Get()},
        {"matrix larger than its chunk",
         CafBuilder().Desc(48000.0, "lpcm", 0, 4, 2, 16).Matrix(0x10000, 2, {1.0f}).Data(pcm).Get()},
        {"chunk larger than the file",
         [] { Bytes b = CafBuilder().Desc(48000.0, "lpcm", 0, 4, 2, 16).Get(); ByteWriter w(true); w.Raw(b).Tag("free").U64(0x7FFFFFFFFFFF); return w.Get(); }()},
        {"no description", CafBuilder().Data(pcm).Get()},
        {"frames smaller than their samples", CafBuilder().Desc(48000.0, "lpcm", 0, 2, 8, 32).Data(pcm).Get()},
        {"not a CAF file", ByteWriter(true).Tag("RIFF").U32(4).Get()},
        {"version 2", ByteWriter(true).Tag("caff").U16(2).U16(0).Get()},
        {"truncated header", ByteWriter(true).Tag("caff").U16(1).U16(0).Tag("desc").U32(0).Get()},
    };
    for (const Case& c : cases)
    {
        DvCAFFileReader reader;
        ASSERT_TRUE(Open(reader, c.file)) << c.name;
        EXPECT_FALSE(reader.ReadChunks(0)) << c.name;
    }
    DvCAFFileReader missing;
    EXPECT_FALSE(missing.Open(ToPath(m_dir.Sub("missing.caf")).c_str()));
    EXPECT_FALSE(missing.ReadChunks(0));
}

TEST_F(CafReaderTest, DataOfUnknownLengthRunsToTheEndOfTheFile)
{
    DvCAFFileReader reader;
    ASSERT_TRUE(Open(reader, CafBuilder().Desc(8000.0, "lpcm", 0, 2, 1, 16).Data(Bytes(10, 0), -1).Get()));
    ASSERT_TRUE(reader.ReadChunks(0));
    EXPECT_EQ(reader.GetDataSize(), 10u);
    EXPECT_EQ(reader.GetNumFrames(), 5u);
    EXPECT_DOUBLE_EQ(reader.GetDuration(), 5.0 / 8000);
}
