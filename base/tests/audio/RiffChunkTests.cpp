#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "audio/AudioTestFiles.h"
#include "base/audio/DvFormatChunk.h"
#include "base/audio/DvMarkerChunks.h"
#include "base/audio/DvWavFile.h"
#include "common/TempDir.h"

using namespace audiotest;

namespace
{
class RiffChunkTest : public ::testing::Test
{
protected:
    // Writes the bytes to a file and opens it for reading (or reading and writing).
    za::File OpenBytes(const Bytes& in_bytes, const char* in_szName = "in.wav", bool in_bWritable = false)
    {
        const std::string native = m_dir.Sub(in_szName);
        WriteFile(native, in_bytes);
        za::File file;
        // Mode 3 appends every write; in-place updates need a plain read/write stream.
        std::FILE* pStream = std::fopen(native.c_str(), in_bWritable ? "r+b" : "rb");
        EXPECT_NE(pStream, nullptr);
        return za::File::CreateOwner(pStream);
    }
    za::File CreateOutput(const char* in_szName)
    {
        za::File file;
        EXPECT_EQ(file.Open(ToPath(m_dir.Sub(in_szName)), DvOpenMode_WriteOverwrite, 0), DV_Success);
        return file;
    }
    std::string Native(const char* in_szName) const { return m_dir.Sub(in_szName); }

    zatest::TempDir m_dir;
};

Bytes Stereo16Wav(bool in_bBig = false)
{
    ByteWriter chunks(in_bBig);
    chunks.Chunk("fmt ", PcmFormat(1, 2, 44100, 16, in_bBig)).Chunk("data", Bytes(8, 0x11));
    return WavFile(chunks);
}
} // namespace

TEST_F(RiffChunkTest, FormatChunkBuildsTheCompactRecord)
{
    struct Case
    {
        const char* name;
        Bytes body;
        bool bValid;
        std::uint32_t uConfig;
        bool bUnspecified;
    };
    const Bytes compactMismatch =
        ByteWriter().U16(0xFFFE).U16(1).U32(48000).U32(96000).U16(2).U16(16).U16(6).U16(16).U32(0x3102).Get();
    const Bytes compact =
        ByteWriter().U16(0xFFFE).U16(2).U32(48000).U32(192000).U16(4).U16(16).U16(0).U16(16).U32(0x3102).Get();
    const Case cases[] = {
        {"PCM stereo", PcmFormat(1, 2, 44100, 16), true, 0x3102, false},
        {"PCM 5.1", PcmFormat(1, 6, 44100, 16), true, 0x60F106, false},
        {"extensible 6 channels without mask", ExtensibleFormat(6, 48000, 24, 0, kPcmGuid), true, 0x60F106, true},
        {"extensible 2 channels without mask", ExtensibleFormat(2, 48000, 24, 0, kPcmGuid), true, 0x3102, false},
        {"extensible mono front left", ExtensibleFormat(1, 48000, 16, 0x1, kPcmGuid), true, 0x4101, false},
        {"ambisonic 4", ExtensibleFormat(4, 48000, 16, 0, kAmbisonicGuid), true, 0x204, false},
        {"compact", compact, true, 0x3102, false},
        {"compact whose configuration disagrees", compactMismatch, false, 0, false},
        {"smaller than 16 bytes", Bytes(14, 1), false, 0, false},
        {"no channels", PcmFormat(1, 0, 44100, 16), false, 0, false},
    };
    for (const Case& c : cases)
    {
        ByteWriter chunks;
        chunks.Chunk("fmt ", c.body).Chunk("data", Bytes(4, 0));
        const za::File file = OpenBytes(WavFile(chunks));
        DvRiffChunk riff;
        DvFmtChunk fmt;
        ASSERT_TRUE(riff.Init(file, nullptr)) << c.name;
        EXPECT_EQ(fmt.Init(file, &riff), c.bValid) << c.name;
        WaveFormatExtensible format{};
        EXPECT_EQ(fmt.GetFormatInfo(&format), c.bValid) << c.name;
        if (!c.bValid)
            continue;
        EXPECT_EQ(format.Format.wFormatTag, 0xFFFE) << c.name;
        EXPECT_EQ(format.Format.cbSize, 6) << c.name;
        EXPECT_EQ(format.channelConfig.Serialize(), c.uConfig) << c.name;
        EXPECT_EQ(format.Format.nChannels, c.uConfig & 0xFF) << c.name;
        EXPECT_EQ(fmt.HasUnspecifiedChannelMask(), c.bUnspecified) << c.name;
    }
}

TEST_F(RiffChunkTest, ScanFindsChunksBehindOddSizesWithAndWithoutPadByte)
{
    for (bool bPad : {true, false})
    {
        ByteWriter chunks;
        chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("odd ", Bytes(3, 7), bPad).Chunk("data", Bytes(6, 1));
        const za::File file = OpenBytes(WavFile(chunks));
        DvRiffChunk riff;
        DvDataChunk data;
        DvCueChunk cue;
        ASSERT_TRUE(riff.Init(file, nullptr));
        ASSERT_TRUE(data.Init(file, &riff)) << bPad;
        EXPECT_EQ(data.GetChunkSize(), 6u);
        EXPECT_EQ(data.GetDataOffset(), bPad ? 12 + 24 + 12 + 8u : 12 + 24 + 11 + 8u);
        EXPECT_FALSE(cue.Init(file, &riff)) << "reaches the end without finding it";
        EXPECT_FALSE(cue.IsValid());
    }
}

TEST_F(RiffChunkTest, BigEndianFileIsReadBigEndian)
{
    const za::File file = OpenBytes(Stereo16Wav(true));
    DvRiffChunk riff;
    DvFmtChunk fmt;
    DvDataChunk data;
    ASSERT_TRUE(riff.Init(file, nullptr));
    EXPECT_EQ(riff.GetChunkID(), DvChunkId::Rifx);
    ASSERT_TRUE(fmt.Init(file, &riff));
    EXPECT_EQ(fmt.GetFormat().Format.nSamplesPerSec, 44100u);
    EXPECT_EQ(fmt.GetFormat().channelConfig.Serialize(), 0x3102u);
    ASSERT_TRUE(data.Init(file, &riff));
    EXPECT_EQ(data.GetChunkSize(), 8u);

    // The same header object then reads a little-endian file as such.
    const za::File little = OpenBytes(Stereo16Wav(false), "little.wav");
    ASSERT_TRUE(riff.Init(little, nullptr));
    EXPECT_EQ(riff.GetChunkID(), DvChunkId::Riff);
    ASSERT_TRUE(data.Init(little, &riff));
    EXPECT_EQ(data.GetChunkSize(), 8u);
}

TEST_F(RiffChunkTest, HeaderChunkIdentifierFollowsTheByteOrderWritten)
{
    // A big-endian source copied into a little-endian file must say "RIFF".
    const za::File source = OpenBytes(Stereo16Wav(true));
    DvRiffChunk riff;
    ASSERT_TRUE(riff.Init(source, nullptr));
    {
        const za::File out = CreateOutput("le.wav");
        EXPECT_EQ(riff.WriteToFile(out, false), DvFormatChunkBase::ErrorCode_Success);
        EXPECT_EQ(riff.UpdateRiffChunkSize(out, false), DvFormatChunkBase::ErrorCode_Success);
    }
    const Bytes written = ReadFile(Native("le.wav"));
    ASSERT_EQ(written.size(), 12u);
    EXPECT_EQ(Text(written, 0), "RIFF");
    EXPECT_EQ(LE32(written, 4), 4u);
    EXPECT_EQ(Text(written, 8), "WAVE");
}

TEST_F(RiffChunkTest, JunkChunkAlignsTheNextChunksData)
{
    struct Case
    {
        std::int64_t iPosition;
        std::size_t uWritten;
        std::uint32_t uPadding;
    };
    for (const Case& c : {Case{36, 20, 12}, Case{32, 8, 0}, Case{40, 0, 0}})
    {
        const za::File out = CreateOutput("junk.bin");
        const std::vector<std::uint8_t> lead(static_cast<std::size_t>(c.iPosition), 0xAA);
        ASSERT_TRUE(out.WriteExact(lead.data(), static_cast<std::uint32_t>(lead.size())));
        // Found in a source file; written into the destination at its position.
        const za::File source = OpenBytes(Stereo16Wav());
        DvRiffChunk riff;
        DvJunkChunk junk;
        ASSERT_TRUE(riff.Init(source, nullptr));
        ASSERT_TRUE(junk.Init(source, &riff));
        EXPECT_EQ(junk.WriteToFile(out, false), DvFormatChunkBase::ErrorCode_Success);
        EXPECT_EQ(out.GetFileSize(), static_cast<std::uint64_t>(c.iPosition) + c.uWritten) << c.iPosition;
        EXPECT_EQ((out.GetFileSize() + 8) % 16, 0u) << c.iPosition;
        EXPECT_EQ(junk.GetChunkSize(), c.uPadding);
    }
}

TEST_F(RiffChunkTest, InPlaceUpdates)
{
    // The header size of a 1000-byte file, the position kept.
    {
        ByteWriter chunks;
        chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("data", Bytes(1000 - 44, 0));
        Bytes bytes = WavFile(chunks);
        bytes[4] = bytes[5] = 0;
        const za::File file = OpenBytes(bytes, "size.wav", true);
        DvRiffChunk riff;
        ASSERT_TRUE(riff.Init(file, nullptr));
        ASSERT_EQ(file.SetFilePointer(100, za::FilePointerPosition_Begin), 100);
        EXPECT_EQ(riff.UpdateRiffChunkSize(file, false), DvFormatChunkBase::ErrorCode_Success);
        EXPECT_EQ(file.SetFilePointer(0, za::FilePointerPosition_Current), 100);
        std::fflush(static_cast<std::FILE*>(file.GetFileHandle()));
        EXPECT_EQ(LE32(ReadFile(Native("size.wav")), 4), 992u);
    }
    // A 24-byte format is rewritten where it lies; a 16-byte one is refused,
    // since rewriting it would overwrite the chunk behind it.
    for (bool bCompact : {true, false})
    {
        const Bytes compact =
            ByteWriter().U16(0xFFFE).U16(1).U32(8000).U32(16000).U16(2).U16(16).U16(6).U16(16).U32(0x4101).Get();
        ByteWriter chunks;
        chunks.Chunk("fmt ", bCompact ? compact : PcmFormat(1, 1, 8000, 16)).Chunk("data", Bytes(4, 0));
        const Bytes before = WavFile(chunks);
        const za::File file = OpenBytes(before, "fmt.wav", true);
        DvRiffChunk riff;
        DvFmtChunk fmt;
        ASSERT_TRUE(riff.Init(file, nullptr));
        ASSERT_TRUE(fmt.Init(file, &riff));
        WaveFormatExtensible changed = fmt.GetFormat();
        changed.Format.nSamplesPerSec = 22050;
        EXPECT_EQ(fmt.UpdateFormatInfo(changed, false),
                  bCompact ? DvFormatChunkBase::ErrorCode_Success : DvFormatChunkBase::ErrorCode_Failure);
        std::fflush(static_cast<std::FILE*>(file.GetFileHandle()));
        const Bytes after = ReadFile(Native("fmt.wav"));
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(LE32(after, 24), bCompact ? 22050u : 8000u);
        EXPECT_EQ(Text(after, bCompact ? 44 : 36), "data");
    }
}

TEST_F(RiffChunkTest, DataCopyOfATruncatedSourceDeclaresTheBytesCopied)
{
    ByteWriter chunks;
    chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Tag("data").U32(40000).Raw(Bytes(20000, 0x5A));
    const za::File source = OpenBytes(WavFile(chunks));
    DvRiffChunk riff;
    DvDataChunk data;
    ASSERT_TRUE(riff.Init(source, nullptr));
    ASSERT_TRUE(data.Init(source, &riff));
    {
        const za::File out = CreateOutput("copy.bin");
        EXPECT_EQ(data.WriteToFile(out, true, nullptr), DvFormatChunkBase::ErrorCode_Success);
    }
    const Bytes written = ReadFile(Native("copy.bin"));
    ASSERT_EQ(written.size(), 8u + 20000u);
    EXPECT_EQ(Text(written, 0), "data");
    EXPECT_EQ(BE32(written, 4), 20000u);
    EXPECT_EQ(written.back(), 0x5A);
}

TEST_F(RiffChunkTest, CueChunkBuildsSortsTrimsAndRescales)
{
    DvCueChunk cue;
    EXPECT_EQ(cue.AddCue(10), 1u);
    EXPECT_TRUE(cue.IsValid());
    EXPECT_EQ(cue.GetChunkSize(), 28u);
    EXPECT_EQ(cue.AddCue(20), 2u);
    EXPECT_EQ(cue.GetChunkSize(), 52u);
    {
        const za::File out = CreateOutput("cue.bin");
        EXPECT_EQ(cue.WriteToFile(out, false), DvFormatChunkBase::ErrorCode_Success);
    }
    const Bytes written = ReadFile(Native("cue.bin"));
    ASSERT_EQ(written.size(), 60u);
    EXPECT_EQ(Text(written, 0), "cue ");
    EXPECT_EQ(LE32(written, 4), 52u);
    EXPECT_EQ(LE32(written, 8), 2u);
    EXPECT_EQ(LE32(written, 12), 1u);
    EXPECT_EQ(LE32(written, 16), 10u);
    EXPECT_EQ(Text(written, 20), "data");
    EXPECT_EQ(LE32(written, 32), 10u);
    EXPECT_EQ(LE32(written, 36), 2u);

    auto positions = [](const DvCueChunk& in_cue) {
        std::vector<WAV_CUE> cues;
        in_cue.GetCuesVector(cues);
        std::vector<std::uint32_t> out;
        for (const WAV_CUE& c : cues)
            out.push_back(c.dwPosition);
        return out;
    };

    DvCueChunk snap;
    for (std::uint32_t p : {5u, 6u, 7u, 11u, 12u})
        snap.AddCue(p);
    snap.AdjustCuesPosition(0, 4, 10);
    EXPECT_EQ(positions(snap), (std::vector<std::uint32_t>{4, 4, 8, 10, 12}));

    DvCueChunk sorted;
    for (std::uint32_t p : {30u, 10u, 30u, 20u})
        sorted.AddCue(p);
    sorted.SortCues();
    std::vector<WAV_CUE> cues;
    sorted.GetCuesVector(cues);
    ASSERT_EQ(positions(sorted), (std::vector<std::uint32_t>{10, 20, 30, 30}));
    EXPECT_EQ(cues[2].dwIdentifier, 1u);
    EXPECT_EQ(cues[3].dwIdentifier, 3u);

    DvCueChunk trimmed;
    for (std::uint32_t p : {99u, 100u, 150u, 151u})
        trimmed.AddCue(p);
    std::vector<std::uint32_t> removed;
    trimmed.TrimCues(100, 50, [&removed](std::uint32_t in_uId) { removed.push_back(in_uId); });
    EXPECT_EQ(removed, (std::vector<std::uint32_t>{1, 4}));
    EXPECT_EQ(positions(trimmed), (std::vector<std::uint32_t>{0, 50}));
    EXPECT_EQ(trimmed.GetChunkSize(), 4u + 2 * 24u);
    EXPECT_THROW(trimmed.TrimCues(10, 0, {}), std::bad_function_call);
}

TEST_F(RiffChunkTest, CueChunkReadsAndRescalesInPlace)
{
    // Identifiers 7 and 3; the count claims far more records than the chunk holds.
    ByteWriter cueBody;
    cueBody.U32(0x7FFFFFFF);
    for (std::uint32_t id : {7u, 3u})
        cueBody.U32(id).U32(id == 7 ? 3 : 250).Tag("data").U32(9).U32(9).U32(0);
    ByteWriter chunks;
    chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("cue ", cueBody.Get()).Chunk("data", Bytes(400, 0));
    const za::File file = OpenBytes(WavFile(chunks), "cue.wav", true);
    DvRiffChunk riff;
    DvCueChunk cue;
    ASSERT_TRUE(riff.Init(file, nullptr));
    ASSERT_TRUE(cue.Init(file, &riff));
    std::vector<WAV_CUE> cues;
    cue.GetCuesVector(cues);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].dwChunkStart, 0u);
    EXPECT_EQ(cue.GetChunkSize(), 52u);

    EXPECT_EQ(cue.UpdateCueInfo(0.5, 100, false), DvFormatChunkBase::ErrorCode_Success);
    std::fflush(static_cast<std::FILE*>(file.GetFileHandle()));
    DvCueChunk reread;
    const za::File again = OpenBytes(ReadFile(Native("cue.wav")), "cue2.wav");
    ASSERT_TRUE(riff.Init(again, nullptr));
    ASSERT_TRUE(reread.Init(again, &riff));
    reread.GetCuesVector(cues);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].dwPosition, 2u);
    EXPECT_EQ(cues[1].dwPosition, 99u);
    EXPECT_EQ(reread.AddCue(0), 8u);
}

TEST_F(RiffChunkTest, SamplerChunkLoop)
{
    auto smplBody = [](std::uint32_t in_uLoops, std::uint32_t in_uStart, std::uint32_t in_uEnd) {
        ByteWriter w;
        for (int i = 0; i < 7; ++i)
            w.U32(i == 2 ? 22675 : 0);
        w.U32(in_uLoops).U32(0).U32(0).U32(0).U32(in_uStart).U32(in_uEnd).U32(0).U32(0);
        return w.Get();
    };
    {
        ByteWriter chunks;
        chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("smpl", smplBody(0, 1, 2)).Chunk("data", Bytes(2, 0));
        const za::File file = OpenBytes(WavFile(chunks));
        DvRiffChunk riff;
        DvSmplChunk smpl;
        ASSERT_TRUE(riff.Init(file, nullptr));
        EXPECT_FALSE(smpl.Init(file, &riff));
        smpl.ForceInitLoop(file, &riff, 10, 20);
        EXPECT_TRUE(smpl.IsValid());
        EXPECT_EQ(smpl.GetChunkSize(), 60u);
        std::uint32_t uStart = 0, uEnd = 0;
        EXPECT_TRUE(smpl.GetLoopPosition(uStart, uEnd));
        EXPECT_EQ(uStart, 10u);
        EXPECT_EQ(uEnd, 20u);
        SAMPLER sampler{};
        smpl.GetSamplerInfo(sampler);
        EXPECT_EQ(sampler.dwSamplePeriod, 22675u) << "kept from the chunk without loops";
    }
    struct Case
    {
        std::uint32_t uStart, uEnd, uNewStart, uNewEnd;
    };
    for (const Case& c : {Case{100, 600, 200, 999}, Case{800, 900, 0, 999}})
    {
        ByteWriter chunks;
        chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("smpl", smplBody(1, c.uStart, c.uEnd))
            .Chunk("data", Bytes(2, 0));
        const za::File file = OpenBytes(WavFile(chunks), "loop.wav", true);
        DvRiffChunk riff;
        DvSmplChunk smpl;
        ASSERT_TRUE(riff.Init(file, nullptr));
        ASSERT_TRUE(smpl.Init(file, &riff));
        EXPECT_EQ(smpl.UpdateLoopInfo(2.0, 1000, false), DvFormatChunkBase::ErrorCode_Success);
        std::fflush(static_cast<std::FILE*>(file.GetFileHandle()));
        const Bytes after = ReadFile(Native("loop.wav"));
        const std::size_t uLoop = 12 + 24 + 8 + 36;
        EXPECT_EQ(LE32(after, uLoop + 8), c.uNewStart);
        EXPECT_EQ(LE32(after, uLoop + 12), c.uNewEnd);
    }
}

TEST_F(RiffChunkTest, LabelChunk)
{
    DvListChunk list;
    EXPECT_EQ(list.AddLabel(1, L"Intro"), DvFormatChunkBase::ErrorCode_Success);
    EXPECT_EQ(list.GetChunkSize(), 4u + 12 + 6);
    EXPECT_EQ(list.AddLabel(2, L"Loop"), DvFormatChunkBase::ErrorCode_Success);
    EXPECT_EQ(list.GetChunkSize(), 4u + 18 + 18);
    {
        const za::File out = CreateOutput("list.bin");
        EXPECT_EQ(list.WriteToFile(out, false), DvFormatChunkBase::ErrorCode_Success);
    }
    const Bytes written = ReadFile(Native("list.bin"));
    ASSERT_EQ(written.size(), 8u + 40);
    EXPECT_EQ(Text(written, 8), "adtl");
    EXPECT_EQ(Text(written, 12), "labl");
    EXPECT_EQ(LE32(written, 16), 10u);
    EXPECT_EQ(Text(written, 24, 6), std::string("Intro\0", 6));
    EXPECT_EQ(LE32(written, 34), 9u);
    EXPECT_EQ(Text(written, 42, 6), std::string("Loop\0\0", 6)) << "text, then its pad byte";

    EXPECT_EQ(list.RemoveLabel(1), DvFormatChunkBase::ErrorCode_Success);
    EXPECT_EQ(list.RemoveLabel(1), DvFormatChunkBase::ErrorCode_Failure);
    EXPECT_EQ(list.GetChunkSize(), 4u + 18);

    // An "INFO" list is passed over; in the "adtl" list a "note" of odd size
    // precedes the label, and a label too small for its identifier ends the walk.
    ByteWriter info;
    info.Tag("INFO").Chunk("INAM", Bytes(4, 'x'));
    ByteWriter adtl;
    adtl.Tag("adtl").Chunk("note", Bytes(5, 'n')).Chunk("labl", ByteWriter().U32(9).Tag("hey!").U8(0).Get())
        .Tag("labl").U32(2).U16(0).Chunk("labl", ByteWriter().U32(4).Tag("lost").Get());
    ByteWriter chunks;
    chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("LIST", info.Get()).Chunk("LIST", adtl.Get())
        .Chunk("data", Bytes(2, 0));
    const za::File file = OpenBytes(WavFile(chunks));
    DvRiffChunk riff;
    DvListChunk read;
    ASSERT_TRUE(riff.Init(file, nullptr));
    ASSERT_TRUE(read.Init(file, &riff));
    EXPECT_EQ(read.GetChunkSize(), 4u + 12 + 5 + 1) << "only the label before the broken one";
}

TEST_F(RiffChunkTest, WavFileOpensAndCopiesChunks)
{
    ByteWriter headerOnly;
    headerOnly.Chunk("fmt ", PcmFormat(1, 2, 44100, 16));
    const std::string noData = Native("nodata.wav");
    WriteFile(noData, WavFile(headerOnly));
    DvWavFile wav;
    EXPECT_TRUE(wav.Open(ToPath(noData), true));
    EXPECT_FALSE(wav.Open(ToPath(noData), false));

    ByteWriter chunks;
    chunks.Chunk("fmt ", PcmFormat(1, 2, 44100, 16)).Chunk("data", Bytes(88200, 0));
    const std::string canonical = Native("canonical.wav");
    WriteFile(canonical, WavFile(chunks));
    ASSERT_TRUE(wav.Open(ToPath(canonical), false));
    EXPECT_EQ(wav.GetFileHeaderSize(), 44u);
    EXPECT_DOUBLE_EQ(wav.GetFileDuration(), 0.5);

    {
        const za::File out = CreateOutput("derived.wav");
        EXPECT_TRUE(wav.WriteRiffChunk(out, false));
        EXPECT_TRUE(wav.WriteFormatChunk(out, false));
        EXPECT_TRUE(wav.WriteCueChunk(out, false));
        EXPECT_EQ(out.GetFileSize(), 44u) << "no cue points: nothing written";
        EXPECT_TRUE(wav.WriteJunkChunk(out, false));
        EXPECT_EQ(out.GetFileSize(), 56u);
        EXPECT_TRUE(wav.WriteDataChunk(out, false));
        EXPECT_TRUE(wav.UpdateRiffChunkSize(out, false));
    }
    wav.Close();
    ASSERT_TRUE(wav.Open(ToPath(Native("derived.wav")), false));
    EXPECT_EQ(wav.GetFileHeaderSize(), 64u);
    EXPECT_DOUBLE_EQ(wav.GetFileDuration(), 0.5);
}

TEST_F(RiffChunkTest, BigEndianMarkersSurviveABigEndianCopy)
{
    // A big-endian source's cue points, labels and loop are read in its byte
    // order, so copying them into another big-endian file keeps them.
    ByteWriter chunks(true);
    ByteWriter smpl(true);
    for (int i = 0; i < 7; ++i)
        smpl.U32(0);
    smpl.U32(1).U32(0).U32(0).U32(0).U32(1000).U32(5000).U32(0).U32(0);
    ByteWriter cue(true);
    cue.U32(1).U32(7).U32(1234).Tag("data").U32(0).U32(0).U32(1234);
    ByteWriter adtl(true);
    adtl.Tag("adtl").Chunk("labl", ByteWriter(true).U32(7).Tag("mark").U8(0).Get());
    chunks.Chunk("fmt ", PcmFormat(1, 1, 8000, 16, true)).Chunk("smpl", smpl.Get()).Chunk("cue ", cue.Get())
        .Chunk("LIST", adtl.Get()).Chunk("data", Bytes(4, 0));
    const Bytes source = WavFile(chunks);
    const std::string native = Native("big.wav");
    WriteFile(native, source);

    DvWavFile wav;
    ASSERT_TRUE(wav.Open(ToPath(native), false));
    {
        const za::File out = CreateOutput("copy.wav");
        EXPECT_TRUE(wav.WriteRiffChunk(out, true));
        EXPECT_TRUE(wav.WriteFormatChunkNotExtensible(out, true));
        EXPECT_TRUE(wav.WriteSmplChunk(out, true));
        EXPECT_TRUE(wav.WriteCueChunk(out, true));
        EXPECT_TRUE(wav.WriteListChunk(out, true));
        EXPECT_TRUE(wav.WriteDataChunk(out, true));
        EXPECT_TRUE(wav.UpdateRiffChunkSize(out, true));
    }
    EXPECT_EQ(ReadFile(Native("copy.wav")), source);

    // The same object then opens a little-endian file.
    ByteWriter little;
    little.Chunk("fmt ", PcmFormat(1, 1, 8000, 16)).Chunk("data", Bytes(4, 0));
    WriteFile(Native("little.wav"), WavFile(little));
    ASSERT_TRUE(wav.Open(ToPath(Native("little.wav")), false));
    EXPECT_EQ(wav.GetFileHeaderSize(), 44u);
}
