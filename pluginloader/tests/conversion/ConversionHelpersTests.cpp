// The file services offered to conversion plug-ins: converted-file views,
// the analysis chunk, chunk headers, file copies and write errors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/audio/ByteOrder.h"
#include "base/strings/GuidText.h"
#include "common/ConversionDoubles.h"
#include "pluginloader/conversion/IPluginHostConversionHelpers.h"

using Bytes = std::vector<std::uint8_t>;
using Helpers = IPluginHostConversionHelpers;

namespace
{
const BasePlatformID k_bigEndian =
    StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>("{D85DACB3-8FDB-4ABA-8C8A-1F46AFB35366}"));

struct WavSpec
{
    const char* m_szFormatId = "fmt ";
    std::uint32_t m_uFormatSize = 16;
    std::uint32_t m_uBytesPerSecond = 192000;   // 48 kHz, 16-bit, stereo
    std::uint16_t m_uBlockAlign = 4;
    bool m_bOddChunk = true;                    // a 3-byte LIST chunk and its pad byte
    const char* m_szDataId = "data";
    std::uint32_t m_uDataSize = 19200;          // 100 ms
    std::uint32_t m_uDeclaredDataSize = 19200;
    bool m_bBigEndian = false;
};

void Put(Bytes& io_bytes, const char* in_szId)
{
    io_bytes.insert(io_bytes.end(), in_szId, in_szId + 4);
}
void Put32(Bytes& io_bytes, std::uint32_t in_u, bool in_bBig)
{
    io_bytes.resize(io_bytes.size() + 4);
    za::bytes::Store32(&io_bytes[io_bytes.size() - 4], in_u, in_bBig);
}
void Put16(Bytes& io_bytes, std::uint16_t in_u, bool in_bBig)
{
    io_bytes.resize(io_bytes.size() + 2);
    za::bytes::Store16(&io_bytes[io_bytes.size() - 2], in_u, in_bBig);
}

// The data starts at 56 with the LIST chunk, at 44 without.
Bytes MakeWav(const WavSpec& in_spec)
{
    const bool bBig = in_spec.m_bBigEndian;
    Bytes bytes;
    Put(bytes, bBig ? "RIFX" : "RIFF");
    Put32(bytes, 0, bBig);
    Put(bytes, "WAVE");
    Put(bytes, in_spec.m_szFormatId);
    Put32(bytes, in_spec.m_uFormatSize, bBig);
    Put16(bytes, 1, bBig);
    Put16(bytes, 2, bBig);
    Put32(bytes, 48000, bBig);
    Put32(bytes, in_spec.m_uBytesPerSecond, bBig);
    Put16(bytes, in_spec.m_uBlockAlign, bBig);
    Put16(bytes, 16, bBig);
    bytes.resize(20 + (in_spec.m_uFormatSize <= 64 ? std::max<std::uint32_t>(in_spec.m_uFormatSize, 16) : 16));
    if (in_spec.m_bOddChunk)
    {
        Put(bytes, "LIST");
        Put32(bytes, 3, bBig);
        // The pad byte spells "dat" + "a" would be found by a walk that
        // ignores it: make the pad differ.
        bytes.insert(bytes.end(), {'x', 'y', 'z', 0});
    }
    Put(bytes, in_spec.m_szDataId);
    Put32(bytes, in_spec.m_uDeclaredDataSize, bBig);
    bytes.resize(bytes.size() + in_spec.m_uDataSize, 0x11);
    za::bytes::Store32(&bytes[4], static_cast<std::uint32_t>(bytes.size() - 8), bBig);
    return bytes;
}

TEST(OpenConvertedFile, FindsTheBytesADurationTakes)
{
    test::ScratchFolder folder;
    const std::string little = folder.File("little.wav");
    test::ScratchFolder::Write(little, MakeWav(WavSpec{}));
    WavSpec bigSpec;
    bigSpec.m_bBigEndian = true;
    const std::string big = folder.File("big.wav");
    test::ScratchFolder::Write(big, MakeWav(bigSpec));
    WavSpec plainSpec;
    plainSpec.m_bOddChunk = false;
    const std::string plain = folder.File("plain.wav");
    test::ScratchFolder::Write(plain, MakeWav(plainSpec));

    const std::uint32_t k_uStart = 56;
    const std::uint32_t k_uEnd = k_uStart + 19200;
    struct Case
    {
        const char* m_szName;
        const std::string* m_pPath;
        bool m_bBig;
        std::uint32_t m_uDuration;
        std::uint32_t m_uExpectedSize;
        std::uint32_t m_uExpectedDuration;
    };
    const Case cases[] = {
        {"10 ms", &little, false, 10, k_uStart + 1920, 10},
        {"1 ms", &little, false, 1, k_uStart + 192, 1},
        {"0 ms: the headers only", &little, false, 0, k_uStart, 0},
        {"more than the data holds", &little, false, 200, k_uEnd, 0xFFFFFFFF},
        {"exactly the data", &little, false, 100, k_uEnd, 0xFFFFFFFF},
        {"the whole file", &little, false, 0xFFFFFFFF, k_uEnd, 0xFFFFFFFF},
        {"big-endian platform", &big, true, 10, k_uStart + 1920, 10},
        {"no chunk between format and data", &plain, false, 10, 44 + 1920, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_szName);
        za::Plugin::OpenedConvertedFile* pFile = nullptr;
        ASSERT_TRUE(Helpers::OpenConvertedFile(DvPluginGuid{}, c.m_bBig ? k_bigEndian : BasePlatformID{},
                                               c.m_pPath->c_str(), c.m_uDuration, pFile));
        ASSERT_NE(pFile, nullptr);
        EXPECT_EQ(pFile->m_uSize, c.m_uExpectedSize);
        EXPECT_EQ(pFile->m_uDurationMs, c.m_uExpectedDuration);
        EXPECT_EQ(std::memcmp(pFile->m_pData, c.m_bBig ? "RIFX" : "RIFF", 4), 0);
        Helpers::CloseConvertedFile(pFile);
    }
    Helpers::CloseConvertedFile(nullptr);
}

TEST(OpenConvertedFile, RefusesFilesItCannotWalk)
{
    test::ScratchFolder folder;
    struct Case
    {
        const char* m_szName;
        WavSpec m_spec;
    };
    std::vector<Case> cases;
    auto add = [&cases](const char* in_szName, auto in_change) {
        Case c{in_szName, WavSpec{}};
        in_change(c.m_spec);
        cases.push_back(c);
    };
    add("format chunk is not first", [](WavSpec& s) { s.m_szFormatId = "junk"; });
    add("format chunk too small", [](WavSpec& s) { s.m_uFormatSize = 14; });
    add("format chunk larger than the file", [](WavSpec& s) { s.m_uFormatSize = 100000; });
    add("byte rate 0", [](WavSpec& s) { s.m_uBytesPerSecond = 0; });
    add("block alignment 0", [](WavSpec& s) { s.m_uBlockAlign = 0; });
    add("no data chunk", [](WavSpec& s) { s.m_szDataId = "junk"; });
    add("data chunk larger than the file", [](WavSpec& s) { s.m_uDeclaredDataSize = 30000; });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_szName);
        const std::string path = folder.File(std::string("bad") + std::to_string(&c - cases.data()) + ".wav");
        test::ScratchFolder::Write(path, MakeWav(c.m_spec));
        auto* pUntouched = reinterpret_cast<za::Plugin::OpenedConvertedFile*>(0x1);
        za::Plugin::OpenedConvertedFile* pFile = pUntouched;
        EXPECT_FALSE(Helpers::OpenConvertedFile(DvPluginGuid{}, BasePlatformID{}, path.c_str(), 10, pFile));
        EXPECT_EQ(pFile, pUntouched);
    }
    za::Plugin::OpenedConvertedFile* pFile = nullptr;
    EXPECT_FALSE(Helpers::OpenConvertedFile(DvPluginGuid{}, BasePlatformID{}, "/no/such/file.wav", 0xFFFFFFFF, pFile));
    EXPECT_EQ(pFile, nullptr);
}

// ---- the analysis chunk -----------------------------------------------------------

Bytes WriteChunk(za::Plugin::ConversionContext& io_context, bool in_bBig, bool* out_pResult = nullptr)
{
    test::ScratchFolder folder;
    const std::string path = folder.File("chunk.bin");
    std::FILE* pStream = std::fopen(path.c_str(), "wb");
    {
        za::File file = za::File::CreateOwner(pStream);
        const bool bResult = Helpers::WriteAnalysisChunk(file, io_context, 10, in_bBig);
        if (out_pResult != nullptr)
            *out_pResult = bResult;
    }
    return test::ScratchFolder::Read(path);
}

Bytes Expected(std::initializer_list<std::uint32_t> in_words, bool in_bBig)
{
    Bytes bytes = {'d', 'v', 'd', ' '};
    for (std::uint32_t uWord : in_words)
        Put32(bytes, uWord, in_bBig);
    return bytes;
}

std::uint32_t Bits(float in_f)
{
    std::uint32_t u;
    std::memcpy(&u, &in_f, 4);
    return u;
}

TEST(WriteAnalysisChunk, WritesGainsEnvelopeAndPeakInThePlatformsOrder)
{
    test::FakeSourceContext source;
    za::Plugin::ConversionContext context;
    context.m_pSourceContext = &source;

    // Without points: 24 bytes, loudness from the source (then kept).
    bool bResult = false;
    EXPECT_EQ(WriteChunk(context, false, &bResult), Expected({16, Bits(2.0f), Bits(0.5f), 0, Bits(0.25f)}, false));
    EXPECT_TRUE(bResult);
    EXPECT_EQ(context.m_fLoudnessGain, 2.0f);
    EXPECT_FALSE(context.m_bLoudnessGainGiven);
    EXPECT_EQ(source.m_uLastResolution, 10u);

    // A given gain wins; the envelope of the same resolution comes from the cache.
    context.m_bLoudnessGainGiven = true;
    context.m_fLoudnessGain = 3.0f;
    source.m_points = {{0x01020304, 0x0506}};
    const int iQueries = source.m_iEnvelopeQueries;
    EXPECT_EQ(WriteChunk(context, false), Expected({16, Bits(3.0f), Bits(0.5f), 0, Bits(0.25f)}, false));
    EXPECT_EQ(source.m_iEnvelopeQueries, iQueries);

    // Two points, big-endian: every field reversed, the identifier not.
    context.m_uEnvelopeResolution = za::Plugin::ConversionContext::k_uNoEnvelope;
    source.m_points = {{0x01020304, 0x0506}, {7, 8}};
    Bytes expected = Expected({28, Bits(3.0f), Bits(0.5f), 2, Bits(0.25f)}, true);
    expected.insert(expected.end(), {1, 2, 3, 4, 5, 6, 0, 0, 0, 7, 0, 8});
    EXPECT_EQ(WriteChunk(context, true), expected);

    // A default source writes nothing and succeeds.
    source.m_bDefault = true;
    bResult = false;
    EXPECT_TRUE(WriteChunk(context, false, &bResult).empty());
    EXPECT_TRUE(bResult);
}

TEST(WriteAnalysisChunk, FailsOnAFullDisk)
{
    test::FakeSourceContext source;
    source.m_points.assign(10000, {1, 2});
    za::Plugin::ConversionContext context;
    context.m_pSourceContext = &source;
    za::File file = za::File::CreateOwner(std::fopen("/dev/full", "wb"));
    EXPECT_FALSE(Helpers::WriteAnalysisChunk(file, context, 10, false));
}

// ---- bytes, headers and copies --------------------------------------------------------

TEST(ConversionHelpers, ChunkHeaderSizeFollowsThePlatform)
{
    test::ScratchFolder folder;
    const std::string path = folder.File("header.bin");
    {
        za::File file = za::File::CreateOwner(std::fopen(path.c_str(), "wb"));
        RIFFHEADER header{za::bytes::FourCC('d', 'a', 't', 'a'), 0x01020304};
        EXPECT_EQ(Helpers::WriteChunkHeader(file, header, true), 8u);
        EXPECT_EQ(Helpers::WriteChunkHeader(file, header, false), 8u);
    }
    EXPECT_EQ(test::ScratchFolder::Read(path), (Bytes{'d', 'a', 't', 'a', 1, 2, 3, 4, 'd', 'a', 't', 'a', 4, 3, 2, 1}));
}

TEST(ConversionHelpers, CopyFileDetectsAShortWrite)
{
    test::ScratchFolder folder;
    const std::string source = folder.File("source.bin");
    Bytes content(40000);
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<std::uint8_t>(i * 7);
    test::ScratchFolder::Write(source, content);
    const std::string empty = folder.File("empty.bin");
    test::ScratchFolder::Write(empty, {});
    const std::string copy = folder.File("copy.bin");
    const std::string emptyCopy = folder.File("empty-copy.bin");

    {
        za::File in = za::File::CreateOwner(std::fopen(source.c_str(), "rb"));
        za::File out = za::File::CreateOwner(std::fopen(copy.c_str(), "wb"));
        EXPECT_TRUE(Helpers::CopyFileW(out, in));
    }
    EXPECT_EQ(test::ScratchFolder::Read(copy), content);
    {
        za::File in = za::File::CreateOwner(std::fopen(empty.c_str(), "rb"));
        za::File out = za::File::CreateOwner(std::fopen(emptyCopy.c_str(), "wb"));
        EXPECT_TRUE(Helpers::CopyFileW(out, in));
    }
    EXPECT_TRUE(test::ScratchFolder::Read(emptyCopy).empty());
    {
        // A full disk is a failure, not a truncated success.
        za::File in = za::File::CreateOwner(std::fopen(source.c_str(), "rb"));
        za::File out = za::File::CreateOwner(std::fopen("/dev/full", "wb"));
        EXPECT_FALSE(Helpers::CopyFileW(out, in));
    }
    za::File closed;
    za::File out = za::File::CreateOwner(std::fopen(copy.c_str(), "wb"));
    EXPECT_FALSE(Helpers::CopyFileW(out, closed));
}

TEST(ConversionHelpers, WriteFileReportsFailuresToTheSink)
{
    Bytes data(40000, 1);
    test::TextSink sink;
    za::File full = za::File::CreateOwner(std::fopen("/dev/full", "wb"));
    EXPECT_LT(Helpers::WriteFile(full, data.data(), 40000, &sink), 40000u);
    EXPECT_EQ(sink.m_texts, std::vector<std::wstring>{L"Disk full error."});

    za::File closed;
    EXPECT_EQ(Helpers::WriteFile(closed, data.data(), 4, &sink), 0u);
    EXPECT_EQ(sink.m_texts.back(), L"An Error occurred while reading or writing a file.");
    EXPECT_EQ(Helpers::WriteFile(closed, data.data(), 4, nullptr), 0u);
}

TEST(ConversionHelpers, TableForContainerPlugins)
{
    EXPECT_EQ(Helpers::GetCInterface(2), nullptr);
    const dv_zorrin_plugin_host_conversion_helpers_v1* pTable = Helpers::GetCInterface(1);
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable, Helpers::GetInterface());
    EXPECT_EQ(pTable->m_head.m_kind, 12u);
    EXPECT_EQ(pTable->m_head.m_version, 1u);

    test::FakeSourceContext source;
    source.m_points = {{1, 2}, {3, 4}};
    za::Plugin::ConversionContext context;
    context.m_pSourceContext = &source;
    dv_zorrin_plugin_conversion_record record{};
    record.m_pContext = &context;
    EXPECT_EQ(pTable->LoudnessNormalizationGain(&record), 2.0f);
    const DvFileParser::EnvelopePoint* pPoints = nullptr;
    std::uint32_t uCount = 0;
    float fPeak = 0.0f;
    pTable->Envelope(&record, 5, &pPoints, &uCount, &fPeak);
    EXPECT_EQ(uCount, 2u);
    EXPECT_EQ(pPoints, context.m_envelope.data());
    // The points are packed: read the field by value, never bind a reference to it.
    EXPECT_EQ(std::uint32_t{pPoints[1].uPosition}, 3u);
    EXPECT_EQ(fPeak, 0.25f);

    // The open function sets its out pointer on success only.
    auto* pUntouched = reinterpret_cast<za::Plugin::OpenedConvertedFile*>(0x1);
    za::Plugin::OpenedConvertedFile* pFile = pUntouched;
    EXPECT_FALSE(pTable->OpenConvertedFile(nullptr, nullptr, "/no/such/file", 0, &pFile));
    EXPECT_EQ(pFile, pUntouched);

    // Write errors reach a plug-in's sink in UTF-8 with their byte length.
    struct Sink : DV::Zorrin::Plugin::IWriteString
    {
        void WriteString(const char* in_szText, std::int32_t in_iLength) override
        {
            m_text.assign(in_szText, static_cast<std::size_t>(in_iLength));
        }
        std::string m_text;
    } sink;
    std::FILE* pFull = std::fopen("/dev/full", "wb");
    Bytes data(40000, 1);
    EXPECT_LT(pTable->WriteFile(pFull, data.data(), 40000, &sink), 40000u);
    std::fclose(pFull);
    EXPECT_EQ(sink.m_text, "Disk full error.");
}
} // namespace
