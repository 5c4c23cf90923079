#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioTestFiles.h"
#include "base/audio/DvWavFileReader.h"
#include "base/audio/DvWavFileWriter.h"
#include "base/audio/IDataDecipher.h"
#include "common/TempDir.h"

using namespace audiotest;

namespace
{
constexpr std::uint32_t kAllChunks = 31;

WaveFormatExtensible CompactFormat(std::uint16_t in_uChannels, std::uint32_t in_uRate, std::uint16_t in_uBits)
{
    WaveFormatExtensible format{};
    format.Format.wFormatTag = 0xFFFE;
    format.Format.nChannels = in_uChannels;
    format.Format.nSamplesPerSec = in_uRate;
    format.Format.nBlockAlign = static_cast<std::uint16_t>(in_uChannels * in_uBits / 8);
    format.Format.nAvgBytesPerSec = in_uRate * format.Format.nBlockAlign;
    format.Format.wBitsPerSample = in_uBits;
    format.Format.cbSize = 6;
    format.wValidBitsPerSample = in_uBits;
    const std::uint32_t uMask = GetDefaultChannelMask(in_uChannels);
    if (uMask)
        format.channelConfig.SetStandard(in_uChannels, uMask);
    else
        format.channelConfig.SetAnonymous(in_uChannels);
    return format;
}

WAVEFORMATEXTENSIBLE ExtensibleFormat(const WaveFormatExtensible& in_compact, bool in_bFloat)
{
    WAVEFORMATEXTENSIBLE format{};
    format.Format = in_compact.Format;
    format.Format.cbSize = 22;
    format.Samples.wValidBitsPerSample = in_compact.wValidBitsPerSample;
    format.dwChannelMask = GetDefaultChannelMask(in_compact.Format.nChannels);
    format.SubFormat = in_bFloat ? DvWaveSubFormat::IeeeFloat : DvWaveSubFormat::Pcm;
    return format;
}

// A deterministic signal in [-1, 1).
float Signal(std::size_t in_uIndex)
{
    return static_cast<float>(static_cast<int>((in_uIndex * 7919 + 13) % 65536) - 32768) / 32768.0f;
}

// What a float sample becomes after being written at a width and read back as a float.
float Quantised(float in_f, std::uint32_t in_uBits)
{
    if (in_uBits == 16)
        return static_cast<float>(std::trunc(in_f * 32767.0)) / 32768.0f;
    if (in_uBits == 24)
        return static_cast<float>(std::trunc(in_f * 8388607.0)) / 8388608.0f;
    return in_f;
}

std::unique_ptr<DvWavFileReader> OpenReader(const std::string& in_native, IDataDecipher* in_pDecipher = nullptr)
{
    return std::unique_ptr<DvWavFileReader>(
        static_cast<DvWavFileReader*>(DvAudioFileReader::Create(ToPath(in_native), in_pDecipher)));
}

std::string RunTool(const std::string& in_command)
{
    std::string output;
    if (std::FILE* pipe = ::popen(in_command.c_str(), "r"))
    {
        char buffer[256];
        while (std::fgets(buffer, sizeof(buffer), pipe))
            output += buffer;
        ::pclose(pipe);
    }
    return output;
}

bool HasTool(const char* in_szName)
{
    return !RunTool(std::string("command -v ") + in_szName).empty();
}

class WavFileTest : public ::testing::Test
{
protected:
    std::string Write(const char* in_szName, const Bytes& in_bytes)
    {
        const std::string native = m_dir.Sub(in_szName);
        WriteFile(native, in_bytes);
        return native;
    }
    std::string Native(const char* in_szName) const { return m_dir.Sub(in_szName); }

    zatest::TempDir m_dir;
};
} // namespace

TEST_F(WavFileTest, WriterLaysOutTheFile)
{
    std::vector<std::int16_t> samples(1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(i * 31);

    for (bool bExtensible : {false, true})
    {
        const std::string native = Native(bExtensible ? "ext.wav" : "compact.wav");
        DvWavFileWriter writer;
        ASSERT_TRUE(writer.Open(ToPath(native), false));
        const WaveFormatExtensible compact = CompactFormat(1, 44100, 16);
        if (bExtensible)
            writer.SetFormat(ExtensibleFormat(compact, false));
        else
            writer.SetFormat(compact);
        ASSERT_TRUE(writer.WriteChunks(0));
        ASSERT_TRUE(writer.WriteInt16AsPCMData(1000, samples.data()));
        ASSERT_TRUE(writer.Close());

        const Bytes bytes = ReadFile(native);
        const std::size_t uDataAt = bExtensible ? 68 : 52;
        ASSERT_EQ(bytes.size(), uDataAt + 2000);
        EXPECT_EQ(Text(bytes, 0), "RIFF");
        EXPECT_EQ(LE32(bytes, 4), bytes.size() - 8);
        EXPECT_EQ(Text(bytes, 12), "fmt ");
        EXPECT_EQ(LE32(bytes, 16), bExtensible ? 40u : 24u);
        EXPECT_EQ(Text(bytes, uDataAt - 8), "data");
        EXPECT_EQ(LE32(bytes, uDataAt - 4), 2000u);
        EXPECT_EQ(bytes[uDataAt + 2], 31);
        if (!bExtensible)
        {
            EXPECT_EQ(LE32(bytes, 4), 2044u);
        }
    }
}

TEST_F(WavFileTest, OtherProgramsReadTheExtensibleFile)
{
    const bool bSox = HasTool("sox"), bFfprobe = HasTool("ffprobe");
    if (!bSox && !bFfprobe)
        GTEST_SKIP() << "neither sox nor ffprobe is installed";

    const std::string native = Native("tool.wav");
    DvWavFileWriter writer;
    ASSERT_TRUE(writer.Open(ToPath(native), false));
    writer.SetFormat(ExtensibleFormat(CompactFormat(1, 44100, 16), false));
    ASSERT_TRUE(writer.WriteChunks(0));
    const std::vector<std::int16_t> samples(1000, 100);
    ASSERT_TRUE(writer.WriteInt16AsPCMData(1000, samples.data()));
    ASSERT_TRUE(writer.Close());

    if (bSox)
    {
        EXPECT_EQ(RunTool("sox --i -r '" + native + "' 2>&1"), "44100\n");
        EXPECT_EQ(RunTool("sox --i -c '" + native + "' 2>&1"), "1\n");
        EXPECT_EQ(RunTool("sox --i -s '" + native + "' 2>&1"), "1000\n");
    }
    if (bFfprobe)
    {
        EXPECT_EQ(RunTool("ffprobe -v error -show_entries stream=sample_rate,channels,duration_ts "
                          "-of default=noprint_wrappers=1 '" + native + "' 2>&1"),
                  "sample_rate=44100\nchannels=1\nduration_ts=1000\n");
    }
}

TEST_F(WavFileTest, WrittenFilesReadBackWithFormatMarkersLoopAndSamples)
{
    const char* labels[] = {"Intro", "Hit", nullptr};
    for (std::uint16_t uBits : {16, 24, 32})
        for (std::uint16_t uChannels : {1, 2, 6, 8})
            for (bool bBig : {false, true})
                for (bool bExtensible : {false, true})
                {
                    const std::string what = std::to_string(uBits) + " bits, " + std::to_string(uChannels) +
                                             " channels" + (bBig ? ", big-endian" : "") +
                                             (bExtensible ? ", 40-byte format" : "");
                    const std::string native = Native("roundtrip.wav");
                    const WaveFormatExtensible compact = CompactFormat(uChannels, 48000, uBits);
                    const std::uint32_t uFrames = 1000;
                    std::vector<float> samples(uFrames * uChannels);
                    for (std::size_t i = 0; i < samples.size(); ++i)
                        samples[i] = Signal(i);

                    DvWaveMarkerList markers;
                    for (std::uint32_t i = 0; i < 3; ++i)
                    {
                        DV_WAVE_MARKER marker;
                        marker.dwIdentifier = i + 1;
                        marker.dwPosition = 10 + 300 * i;
                        if (labels[i])
                        {
                            marker.dwLabelSize = static_cast<std::uint32_t>(std::strlen(labels[i]) + 1);
                            marker.pLabel = const_cast<char*>(labels[i]);
                        }
                        markers.push_back(marker);
                    }

                    DvWavFileWriter writer;
                    ASSERT_TRUE(writer.Open(ToPath(native), bBig)) << what;
                    if (bExtensible)
                        writer.SetFormat(ExtensibleFormat(compact, uBits == 32));
                    else
                        writer.SetFormat(compact);
                    writer.SetLoopPoints(100, 900);
                    writer.SetMarkers(markers);
                    ASSERT_TRUE(writer.WriteChunks(DvChunkBit_Sampler | DvChunkBit_Cue | DvChunkBit_Labels)) << what;
                    ASSERT_TRUE(writer.WriteReal32AsPCMData(400, samples.data())) << what;
                    ASSERT_TRUE(writer.WriteReal32AsPCMData(uFrames - 400, samples.data() + 400 * uChannels)) << what;
                    ASSERT_TRUE(writer.Close()) << what;

                    const auto reader = OpenReader(native);
                    ASSERT_TRUE(reader) << what;
                    ASSERT_TRUE(reader->ReadChunks(kAllChunks)) << what;
                    EXPECT_EQ(reader->GetChunksFound(), kAllChunks) << what;
                    EXPECT_EQ(reader->IsByteSwapped(), bBig) << what;
                    const WaveFormatExtensible& format = reader->GetFormat();
                    EXPECT_EQ(format.Format.nChannels, uChannels) << what;
                    EXPECT_EQ(format.Format.nSamplesPerSec, 48000u) << what;
                    EXPECT_EQ(format.Format.wBitsPerSample, uBits) << what;
                    EXPECT_EQ(format.Format.nBlockAlign, compact.Format.nBlockAlign) << what;
                    EXPECT_EQ(format.channelConfig, compact.channelConfig) << what;
                    EXPECT_EQ(reader->GetNumFrames(), uFrames) << what;
                    EXPECT_EQ(reader->GetLoopStartFrame(), 100u) << what;
                    EXPECT_EQ(reader->GetLoopEndFrame(), 900u) << what;

                    ASSERT_EQ(reader->GetNumMarkers(), 3u) << what;
                    for (std::uint32_t i = 0; i < 3; ++i)
                    {
                        const DV_WAVE_MARKER& marker = reader->GetMarkers()[i];
                        EXPECT_EQ(marker.dwIdentifier, i + 1) << what;
                        EXPECT_EQ(marker.dwPosition, 10 + 300 * i) << what;
                        if (labels[i])
                        {
                            ASSERT_EQ(marker.dwLabelSize, std::strlen(labels[i]) + 1) << what;
                            EXPECT_STREQ(marker.pLabel, labels[i]) << what;
                        }
                        else
                            EXPECT_EQ(marker.dwLabelSize, 0u) << what;
                    }

                    std::vector<float> read(samples.size(), 9.0f);
                    reader->SeekToAudioFrame(0);
                    EXPECT_EQ(reader->ReadPCMDataAsFloat32(uFrames + 5, read.data()), uFrames) << what;
                    for (std::size_t i = 0; i < samples.size(); ++i)
                        ASSERT_EQ(read[i], Quantised(samples[i], uBits)) << what << ", sample " << i;
                    EXPECT_EQ(reader->ReadPCMDataAsFloat32(1, read.data()), 0u) << what;

                    if (uBits == 16)
                    {
                        std::vector<std::int16_t> ints(10 * uChannels);
                        reader->SeekToAudioFrame(500);
                        EXPECT_EQ(reader->ReadPCMDataAsInt16(10, ints.data()), 10u) << what;
                        for (std::size_t i = 0; i < ints.size(); ++i)
                            ASSERT_EQ(ints[i], static_cast<std::int16_t>(std::trunc(samples[500 * uChannels + i] * 32767.0)))
                                << what;
                    }
                }
}

TEST_F(WavFileTest, WriterConvertsFloatsToTheSampleWidth)
{
    const float samples[] = {1.0f, -1.0f, 0.5f, 2.0f, -2.0f};
    struct Case
    {
        std::uint16_t uBits;
        bool bBig;
        Bytes expected;
    };
    const Case cases[] = {
        {16, false, ByteWriter().U16(32767).U16(0x8001).U16(16383).U16(32767).U16(0x8000).Get()},
        {16, true, ByteWriter(true).U16(32767).U16(0x8001).U16(16383).U16(32767).U16(0x8000).Get()},
        {24, false, {0xFF, 0xFF, 0x7F, 0x01, 0x00, 0x80, 0xFF, 0xFF, 0x3F, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80}},
        {24, true, {0x7F, 0xFF, 0xFF, 0x80, 0x00, 0x01, 0x3F, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0x80, 0x00, 0x00}},
        {32, true, ByteWriter(true).F32(1.0f).F32(-1.0f).F32(0.5f).F32(2.0f).F32(-2.0f).Get()},
    };
    for (const Case& c : cases)
    {
        const std::string native = Native("widths.wav");
        DvWavFileWriter writer;
        ASSERT_TRUE(writer.Open(ToPath(native), c.bBig));
        writer.SetFormat(CompactFormat(1, 8000, c.uBits));
        ASSERT_TRUE(writer.WriteChunks(0));
        ASSERT_TRUE(writer.WriteReal32AsPCMData(5, samples));
        const std::int16_t ints[1] = {1};
        EXPECT_EQ(writer.WriteInt16AsPCMData(1, ints), c.uBits == 16) << "16-bit samples only into a 16-bit file";
        ASSERT_TRUE(writer.Close());
        const Bytes bytes = ReadFile(native);
        const Bytes data(bytes.begin() + 52, bytes.begin() + 52 + static_cast<std::ptrdiff_t>(c.expected.size()));
        EXPECT_EQ(data, c.expected) << c.uBits << (c.bBig ? " big-endian" : "");
        EXPECT_EQ(bytes.size(), 52 + c.expected.size() + (c.uBits == 16 ? 2 : 0));
    }
}

TEST_F(WavFileTest, WriterWritesTheOptionalChunksAskedFor)
{
    struct Case
    {
        const char* name;
        bool bMarkers;
        bool bLabel;
        std::vector<std::string> chunks;
    };
    const Case cases[] = {
        {"no markers", false, false, {"fmt ", "smpl", "data"}},
        {"markers without labels", true, false, {"fmt ", "smpl", "cue ", "data"}},
        {"a labelled marker", true, true, {"fmt ", "smpl", "cue ", "LIST", "data"}},
    };
    for (const Case& c : cases)
    {
        const std::string native = Native("optional.wav");
        DvWavFileWriter writer;
        ASSERT_TRUE(writer.Open(ToPath(native), false));
        writer.SetFormat(CompactFormat(1, 8000, 16));
        char label[] = "Drop!";
        if (c.bMarkers)
        {
            DV_WAVE_MARKER marker;
            marker.dwIdentifier = 4;
            marker.dwPosition = 77;
            if (c.bLabel)
            {
                marker.dwLabelSize = 5;
                marker.pLabel = label;
            }
            writer.SetMarkers({marker});
        }
        ASSERT_TRUE(writer.WriteChunks(DvChunkBit_Sampler | DvChunkBit_Cue | DvChunkBit_Labels));
        ASSERT_TRUE(writer.Close());

        const Bytes bytes = ReadFile(native);
        std::vector<std::string> found;
        std::size_t uAt = 12;
        while (uAt + 8 <= bytes.size())
        {
            found.push_back(Text(bytes, uAt));
            if (found.back() == "LIST")
            {
                EXPECT_EQ(LE32(bytes, uAt + 4), 4u + 12 + 5 + 1);
                EXPECT_EQ(Text(bytes, uAt + 12), "labl");
                EXPECT_EQ(LE32(bytes, uAt + 16), 9u);
                EXPECT_EQ(LE32(bytes, uAt + 20), 4u);
                EXPECT_EQ(Text(bytes, uAt + 24, 6), std::string("Drop!\0", 6));
            }
            if (found.back() == "smpl")
            {
                EXPECT_EQ(LE32(bytes, uAt + 8 + 8), 125000u) << "sample period in nanoseconds";
            }
            const std::uint32_t uSize = LE32(bytes, uAt + 4);
            uAt += 8 + uSize + (uSize & 1);
        }
        EXPECT_EQ(found, c.chunks) << c.name;
    }
}

TEST_F(WavFileTest, ReusedBigEndianWriterWritesTheSameFormatAgain)
{
    DvWavFileWriter writer;
    writer.SetFormat(ExtensibleFormat(CompactFormat(2, 44100, 16), false));
    const std::int16_t samples[4] = {1, -2, 3, -4};
    for (const char* szName : {"first.wav", "second.wav"})
    {
        ASSERT_TRUE(writer.Open(ToPath(Native(szName)), true));
        ASSERT_TRUE(writer.WriteChunks(0));
        ASSERT_TRUE(writer.WriteInt16AsPCMData(2, samples));
        ASSERT_TRUE(writer.Close());
    }
    EXPECT_EQ(ReadFile(Native("first.wav")), ReadFile(Native("second.wav")));
    const auto reader = OpenReader(Native("second.wav"));
    ASSERT_TRUE(reader && reader->ReadChunks(3));
    EXPECT_EQ(reader->GetFormat().Format.nChannels, 2);
    EXPECT_EQ(reader->GetFormat().Format.nSamplesPerSec, 44100u);
    std::int16_t read[4] = {};
    EXPECT_EQ(reader->ReadPCMDataAsInt16(2, read), 2u);
    EXPECT_EQ(std::vector<std::int16_t>(read, read + 4), std::vector<std::int16_t>(samples, samples + 4));
}

TEST_F(WavFileTest, FactoryChoosesByExtensionAndHeader)
{
    ByteWriter chunks;
    chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("data", Bytes(4, 0));
    const Bytes wav = WavFile(chunks);
    for (const char* szName : {"a.WAV", "b.Wav", "c.amb", "d.zem"})
        EXPECT_TRUE(OpenReader(Write(szName, wav))) << szName;
    EXPECT_FALSE(OpenReader(Write("e.aif", wav)));
    EXPECT_FALSE(OpenReader(Write("f.wav", Bytes{'F', 'O', 'R', 'M', 0, 0, 0, 4, 'A', 'I', 'F', 'F'})));
    EXPECT_FALSE(OpenReader(Write("g.wav", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '})));
    EXPECT_FALSE(OpenReader(Native("missing.wav")));
    EXPECT_FALSE(DvAudioFileReader::Create(CStdStr<wchar_t>(L"x.mp3"), nullptr));
}

TEST_F(WavFileTest, ReaderWalksTheChunks)
{
    // A header that claims more than the file, or all bits set: the data is cut
    // to the end of the file.
    for (std::uint32_t uHeaderSize : {100000u, 0xFFFFFFFFu})
    {
        ByteWriter chunks;
        chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Tag("data").U32(0xFFFFFFFF).Raw(Bytes(100, 0));
        Bytes bytes = WavFile(chunks);
        std::memcpy(&bytes[4], &uHeaderSize, 4);
        const auto reader = OpenReader(Write("growing.wav", bytes));
        ASSERT_TRUE(reader && reader->ReadChunks(3)) << uHeaderSize;
        EXPECT_EQ(reader->GetDataSize(), 100u) << uHeaderSize;
        EXPECT_EQ(reader->GetNumFrames(), 50u);
    }
    // Odd-sized chunks with and without their pad byte.
    for (bool bPad : {true, false})
    {
        ByteWriter chunks;
        chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("odd ", Bytes(3, 9), bPad).Chunk("data", Bytes(8, 0));
        const auto reader = OpenReader(Write("odd.wav", WavFile(chunks)));
        ASSERT_TRUE(reader && reader->ReadChunks(3)) << bPad;
        EXPECT_EQ(reader->GetNumFrames(), 4u) << bPad;
    }
    // Asking for the format only stops at the format.
    {
        ByteWriter chunks;
        chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("data", Bytes(8, 0));
        const auto reader = OpenReader(Write("fmtonly.wav", WavFile(chunks)));
        ASSERT_TRUE(reader && reader->ReadChunks(1));
        EXPECT_EQ(reader->GetChunksFound(), 1u);
        EXPECT_EQ(reader->GetNumFrames(), 0u);
    }
    // Without data the walk reports failure.
    {
        ByteWriter chunks;
        chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16));
        const auto reader = OpenReader(Write("nodata.wav", WavFile(chunks)));
        ASSERT_TRUE(reader);
        EXPECT_FALSE(reader->ReadChunks(3));
    }
}

TEST_F(WavFileTest, ReaderTellsSampleTypeAndOrdering)
{
    struct Case
    {
        const char* name;
        Bytes fmt;
        Bytes sample;
        float expected;
        std::uint32_t uConfig;
        DvSourceChannelOrdering eOrdering;
    };
    const Bytes compactFloat =
        ByteWriter().U16(0xFFFE).U16(1).U32(8000).U32(32000).U16(4).U16(32).U16(6).U16(32).U32(0x4101).Get();
    const Case cases[] = {
        {"float sub-format", audiotest::ExtensibleFormat(1, 8000, 32, 0x4, kFloatGuid), ByteWriter().F32(2.0f).Get(),
         2.0f, 0x4101, DvSourceChannelOrdering_Standard},
        {"PCM sub-format", audiotest::ExtensibleFormat(1, 8000, 32, 0x4, kPcmGuid), ByteWriter().U32(1u << 30).Get(),
         0.5f, 0x4101, DvSourceChannelOrdering_Standard},
        {"compact 32-bit", compactFloat, ByteWriter().F32(2.0f).Get(), 2.0f, 0x4101, DvSourceChannelOrdering_Standard},
        {"ambisonic 4", audiotest::ExtensibleFormat(4, 8000, 16, 0, kAmbisonicGuid),
         ByteWriter().U16(0x4000).U16(0).U16(0).U16(0).Get(), 0.5f, 0x204, DvSourceChannelOrdering_FuMa},
        {"ambisonic 25", audiotest::ExtensibleFormat(25, 8000, 16, 0, kAmbisonicGuid),
         [] { Bytes b(50, 0); b[1] = 0x40; return b; }(), 0.5f, 0x219, DvSourceChannelOrdering_Standard},
    };
    for (const Case& c : cases)
    {
        ByteWriter chunks;
        chunks.Chunk("fmt ", c.fmt).Chunk("data", c.sample);
        const auto reader = OpenReader(Write("type.wav", WavFile(chunks)));
        ASSERT_TRUE(reader && reader->ReadChunks(3)) << c.name;
        EXPECT_EQ(reader->GetFormat().channelConfig.Serialize(), c.uConfig) << c.name;
        EXPECT_EQ(reader->GetChannelOrdering(), c.eOrdering) << c.name;
        std::vector<float> out(reader->GetNumChannels());
        ASSERT_EQ(reader->ReadPCMDataAsFloat32(1, out.data()), 1u) << c.name;
        EXPECT_EQ(out[0], c.expected) << c.name;
    }
}

TEST_F(WavFileTest, ReaderCollectsMarkersAndLoop)
{
    ByteWriter cue;
    cue.U32(2);
    for (std::uint32_t id : {1u, 2u})
        cue.U32(id).U32(id * 100).Tag("data").U32(0).U32(0).U32(id * 100);
    ByteWriter adtl;
    adtl.Tag("adtl").Chunk("labl", ByteWriter().U32(2).Tag("two").U8(0).Get())
        .Chunk("labl", ByteWriter().U32(5).Tag("five").U8(0).Get());
    ByteWriter smpl;
    for (int i = 0; i < 7; ++i)
        smpl.U32(0);
    smpl.U32(1).U32(0).U32(0).U32(0).U32(1000).U32(5000).U32(0).U32(0);
    ByteWriter chunks;
    chunks.Chunk("fmt ", PcmFormat(1, 1, 48000, 16)).Chunk("cue ", cue.Get()).Chunk("LIST", adtl.Get())
        .Chunk("smpl", smpl.Get()).Chunk("data", Bytes(4, 0));
    const auto reader = OpenReader(Write("markers.wav", WavFile(chunks)));
    ASSERT_TRUE(reader && reader->ReadChunks(kAllChunks));
    ASSERT_EQ(reader->GetNumMarkers(), 3u);
    const DvWaveMarkerList& markers = reader->GetMarkers();
    EXPECT_EQ(markers[0].dwPosition, 100u);
    EXPECT_EQ(markers[0].pLabel, nullptr);
    EXPECT_EQ(markers[1].dwPosition, 200u);
    EXPECT_STREQ(markers[1].pLabel, "two");
    EXPECT_EQ(markers[2].dwIdentifier, 5u);
    EXPECT_EQ(markers[2].dwPosition, 0u);
    EXPECT_EQ(markers[2].dwLabelSize, 5u);
    EXPECT_EQ(reader->GetLoopStartFrame(), 1000u);
    EXPECT_EQ(reader->GetLoopEndFrame(), 5000u);
    EXPECT_NEAR(reader->GetLoopStart(), 0.0208333, 1e-7);

    // A sampler chunk without loops leaves the loop at 0 to 0.
    ByteWriter noLoop;
    noLoop.Chunk("fmt ", PcmFormat(1, 1, 48000, 16)).Chunk("smpl", Bytes(60, 0)).Chunk("data", Bytes(4, 0));
    const auto other = OpenReader(Write("noloop.wav", WavFile(noLoop)));
    ASSERT_TRUE(other && other->ReadChunks(kAllChunks));
    EXPECT_EQ(other->GetLoopEndFrame(), 0u);
    EXPECT_TRUE(other->GetChunksFound() & DvChunkBit_Sampler);
}

TEST_F(WavFileTest, ReaderDeliversSamplesInHostOrder)
{
    struct Case
    {
        const char* name;
        bool bBig;
        Bytes fmt;
        Bytes data;
        std::vector<std::int16_t> ints;
        std::vector<float> floats;
    };
    const Case cases[] = {
        {"big-endian 16-bit", true, PcmFormat(1, 1, 8000, 16, true), ByteWriter(true).U16(0x1234).U16(0x8000).Get(),
         {0x1234, -32768}, {0x1234 / 32768.0f, -1.0f}},
        {"big-endian 24-bit", true, PcmFormat(1, 1, 8000, 24, true), {0x12, 0x34, 0x56, 0x80, 0x00, 0x00},
         {0x1234, -32768}, {0x123456 / 8388608.0f, -1.0f}},
        {"little-endian 24-bit", false, PcmFormat(1, 1, 8000, 24), {0x56, 0x34, 0x12, 0x00, 0x00, 0x80},
         {0x1234, -32768}, {0x123456 / 8388608.0f, -1.0f}},
        {"32-bit integers keep their top 16 bits", false, PcmFormat(1, 1, 8000, 32),
         ByteWriter().U32(0x12345678).U32(0x80000000).Get(), {0x1234, -32768}, {0x12345678 / 2147483648.0f, -1.0f}},
        {"floats", false, PcmFormat(3, 1, 8000, 32), ByteWriter().F32(1.5f).F32(-0.5f).Get(), {32767, -16383},
         {1.5f, -0.5f}},
    };
    for (const Case& c : cases)
    {
        ByteWriter chunks(c.bBig);
        chunks.Chunk("fmt ", c.fmt).Chunk("data", c.data);
        const auto reader = OpenReader(Write("order.wav", WavFile(chunks)));
        ASSERT_TRUE(reader && reader->ReadChunks(3)) << c.name;
        std::vector<std::int16_t> ints(2);
        EXPECT_EQ(reader->ReadPCMDataAsInt16(2, ints.data()), 2u) << c.name;
        EXPECT_EQ(ints, c.ints) << c.name;
        std::vector<float> floats(2);
        reader->SeekToAudioFrame(0);
        EXPECT_EQ(reader->ReadPCMDataAsFloat32(2, floats.data()), 2u) << c.name;
        EXPECT_EQ(floats, c.floats) << c.name;
    }

    ByteWriter eight;
    eight.Chunk("fmt ", PcmFormat(1, 1, 8000, 8)).Chunk("data", Bytes(4, 0x80));
    const auto reader = OpenReader(Write("eight.wav", WavFile(eight)));
    ASSERT_TRUE(reader && reader->ReadChunks(3));
    std::int16_t ints[4];
    float floats[4];
    EXPECT_EQ(reader->ReadPCMDataAsInt16(4, ints), 0u);
    EXPECT_EQ(reader->ReadPCMDataAsFloat32(4, floats), 0u);
    EXPECT_EQ(reader->GetCurrentDataPos(), 0u);
}

namespace
{
// Recognises "ENCIPHERED-DATA!" and undoes a XOR with the byte's block number.
class XorDecipher : public IDataDecipher
{
public:
    bool IsCipherHeader(const std::uint8_t* in_pHeader16) override
    {
        return std::memcmp(in_pHeader16, "ENCIPHERED-DATA!", 16) == 0;
    }
    std::uint32_t GetBlockSize() override { return 16; }
    void DecipherBlock(const std::uint8_t* in_pSource, std::uint8_t* out_pDest) override
    {
        ++m_uBlocks;
        for (int i = 0; i < 16; ++i)
            out_pDest[i] = static_cast<std::uint8_t>(in_pSource[i] ^ 0x5A);
    }
    int m_uBlocks = 0;
};
} // namespace

TEST_F(WavFileTest, ReaderDeciphersWholeBlocks)
{
    ByteWriter data;
    data.Tag("ENCI").Tag("PHER").Tag("ED-D").Tag("ATA!");
    for (int i = 0; i < 64; ++i)
        data.U8(static_cast<std::uint8_t>(i ^ 0x5A));
    ByteWriter chunks;
    chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("data", data.Get());
    XorDecipher decipher;
    const auto reader = OpenReader(Write("enc.wav", WavFile(chunks)), &decipher);
    ASSERT_TRUE(reader && reader->ReadChunks(3));
    EXPECT_TRUE(reader->IsEncrypted());
    EXPECT_EQ(reader->GetDataSize(), 64u);
    EXPECT_EQ(reader->GetDataOffset(), 44u + 16);

    const std::uint8_t* p = nullptr;
    std::uint32_t uLength = 0;
    reader->ReadDataFromFile(20, 10, p, uLength);
    ASSERT_EQ(uLength, 10u);
    for (std::uint32_t i = 0; i < 10; ++i)
        EXPECT_EQ(p[i], 20 + i);
    EXPECT_EQ(decipher.m_uBlocks, 1) << "bytes 16 to 31 only";

    std::int16_t ints[2];
    reader->SeekToAudioFrame(2);
    ASSERT_EQ(reader->ReadPCMDataAsInt16(2, ints), 2u);
    EXPECT_EQ(ints[0], 0x0504);
    EXPECT_EQ(ints[1], 0x0706);
}

TEST_F(WavFileTest, HostileFilesFailCleanly)
{
    struct Case
    {
        const char* name;
        Bytes chunks;
        bool bReads; // ReadChunks(all) succeeds
        std::uint32_t uMarkers;
    };
    auto withFmt = [](const Bytes& in_rest) {
        return ByteWriter().Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Raw(in_rest).Get();
    };
    const Case cases[] = {
        {"cue count far beyond the file", withFmt(ByteWriter().Tag("cue ").U32(0xFFFFFFF0).U32(0x7FFFFFFF).Get()), false,
         0},
        {"cue count beyond its chunk", withFmt(ByteWriter().Chunk("cue ", ByteWriter().U32(1000000).U32(1).U32(5).Tag("data")
                                                                             .U32(0).U32(0).U32(0).Get())
                                                    .Chunk("data", Bytes(4, 0)).Get()),
         true, 1},
        {"label size below 4",
         withFmt(ByteWriter().Chunk("LIST", ByteWriter().Tag("adtl").Chunk("labl", ByteWriter().U32(1).U8('a').Get())
                                                .Tag("labl").U32(2).U16(0).Get())
                     .Chunk("data", Bytes(4, 0)).Get()),
         true, 1},
        {"label size beyond the file",
         withFmt(ByteWriter().Tag("LIST").U32(100).Tag("adtl").Tag("labl").U32(0xFFFFFFF0).U32(1).Get()), false, 0},
        {"format with 256 channels", ByteWriter().Chunk("fmt ", PcmFormat(1, 256, 8000, 16)).Chunk("data", Bytes(4, 0)).Get(),
         false, 0},
        {"chunk sizes that wrap", withFmt(ByteWriter().Tag("junk").U32(0xFFFFFFF8).Chunk("data", Bytes(4, 0)).Get()), false,
         0},
    };
    for (const Case& c : cases)
    {
        ByteWriter chunks;
        chunks.Raw(c.chunks);
        const auto reader = OpenReader(Write("hostile.wav", WavFile(chunks)));
        ASSERT_TRUE(reader) << c.name;
        EXPECT_EQ(reader->ReadChunks(kAllChunks), c.bReads) << c.name;
        EXPECT_EQ(reader->GetNumMarkers(), c.uMarkers) << c.name;
    }

    // A compact format whose configuration word disagrees with its channel
    // count (callers size their buffers by either), or that has no channels,
    // is refused like an unreadable format.
    const struct
    {
        std::uint16_t uChannels;
        std::uint32_t uConfig;
    } compacts[] = {{0, 0}, {8, 0x4101}, {1, 0x63F108}};
    for (const auto& c : compacts)
    {
        const Bytes compact = ByteWriter().U16(0xFFFE).U16(c.uChannels).U32(8000).U32(0).U16(2).U16(16).U16(6)
                                  .U16(16).U32(c.uConfig).Get();
        ByteWriter chunks;
        chunks.Chunk("fmt ", compact).Chunk("data", Bytes(64, 1));
        const auto reader = OpenReader(Write("compact.wav", WavFile(chunks)));
        ASSERT_TRUE(reader) << c.uChannels;
        EXPECT_FALSE(reader->ReadChunks(3)) << c.uChannels;
        float out[64];
        EXPECT_EQ(reader->ReadPCMDataAsFloat32(1, out), 0u) << c.uChannels;
    }

    // A header chunk that ends before the data starts does not let the data
    // claim more than the file holds.
    ByteWriter chunks;
    chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Tag("data").U32(0xFFFFFFF0).Raw(Bytes(100, 0));
    Bytes bytes = WavFile(chunks);
    const std::uint32_t uShortHeader = 32; // the header chunk ends inside the data chunk's header
    std::memcpy(&bytes[4], &uShortHeader, 4);
    const auto reader = OpenReader(Write("short.wav", bytes));
    ASSERT_TRUE(reader && reader->ReadChunks(3));
    EXPECT_EQ(reader->GetDataSize(), 100u);
    EXPECT_EQ(reader->GetNumFrames(), 50u);
}
