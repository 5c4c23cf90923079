// The audio file source's file: changing it (one undo step, renaming, the media-id registration,
// paths that leave the originals folder refused), its formats, its markers in each mode, and
// its waveform peaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/audiofiles/MediaIdManager.h"
#include "media/AudioSourceTestSupport.h"

namespace
{
using namespace srctest;

constexpr std::uint32_t kSfx = 0x17705D3Eu;

class AudioSourceFile : public SourceFixture
{
protected:
    std::vector<std::pair<double, std::string>> Markers()
    {
        std::vector<std::pair<double, std::string>> result;
        for (const IAudioSource::Marker& marker : m_source->GetMarkers())
            result.emplace_back(marker.m_time, Utf8(marker.m_label));
        return result;
    }
    static Wav Labelled()
    {
        Wav wav = Silence(2.0);
        wav.cues = {{12000, "late"}, {4000, "early"}, {8000, "middle"}};
        return wav;
    }
};

using MarkerList = std::vector<std::pair<double, std::string>>;
namespace fs = std::filesystem;
} // namespace

TEST_F(AudioSourceFile, ChangingTheFileIsOneStepThatMovesTheRegistrationAndRenames)
{
    MediaIdManager* pMediaIds = MediaIdManager::Get();
    ASSERT_NE(pMediaIds, nullptr);
    WriteFile("Originals/SFX/Door.wav", Silence(1.0).Bytes());
    WriteFile("Originals/SFX/Sub/Window.wav", Silence(0.5).Bytes());

    EXPECT_TRUE(m_source->SetSourceFile(L"Door.wav", true));
    EXPECT_EQ(Utf8(m_source->GetName()), "Door");
    EXPECT_TRUE(pMediaIds->IsAudioFileUsed(L"Door.wav", kSfx));
    EXPECT_TRUE(m_source->HasFileUsage());
    EXPECT_EQ(UndoNames().size(), 1u) << "the renaming alone: a first file changes no file";
    EXPECT_EQ(m_source->GetFileDuration(), 1.0);

    EXPECT_TRUE(m_source->SetSourceFile(L"dOOR.WAV", true));
    EXPECT_EQ(Utf8(m_source->GetSourceFilePath()), "Door.wav") << "the same file in other letter case";

    for (const wchar_t* pszUnsafe : {L"..\\Door.wav", L"Sub\\..\\..\\x.wav", L"C:\\x.wav", L"\\x.wav", L""})
        EXPECT_FALSE(m_source->SetSourceFile(pszUnsafe, true)) << Utf8(pszUnsafe);
    EXPECT_EQ(Utf8(m_source->GetSourceFilePath()), "Door.wav");

    EXPECT_TRUE(m_source->SetSourceFile(L"Sub\\Window.wav", true));
    EXPECT_EQ(Utf8(m_source->GetName()), "Window");
    EXPECT_EQ(m_source->GetFileDuration(), 0.5) << "the new file is read";
    EXPECT_FALSE(pMediaIds->IsAudioFileUsed(L"Door.wav", kSfx));
    EXPECT_TRUE(pMediaIds->IsAudioFileUsed(L"Sub\\Window.wav", kSfx));
    ASSERT_FALSE(UndoNames().empty());
    EXPECT_EQ(UndoNames().front(), "Change Source File");

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Utf8(m_source->GetSourceFilePath()), "Door.wav");
    EXPECT_EQ(Utf8(m_source->GetName()), "Door");
    EXPECT_TRUE(pMediaIds->IsAudioFileUsed(L"Door.wav", kSfx));
    EXPECT_EQ(m_source->GetFileDuration(), 1.0);

}

TEST_F(AudioSourceFile, ACopyUsesTheSameFileUntilDeleted)
{
    MediaIdManager* pMediaIds = MediaIdManager::Get();
    WriteFile("Originals/SFX/Door.wav", Silence(1.0).Bytes());
    CSmartPtr<IZObject> original = Create(ZObjectType_AudioFileSource, L"Door");
    ASSERT_TRUE(dynamic_cast<ZAudioSource*>(original.Get())->SetSourceFile(L"Door.wav", false));
    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(original.Get(), 0, false, GUID{}, 0, 0, false));
    auto* pCopy = dynamic_cast<ZAudioSource*>(copy.Get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(Utf8(pCopy->GetSourceFilePath()), "Door.wav");
    EXPECT_TRUE(pCopy->HasFileUsage());
    EXPECT_EQ(pCopy->GetFileDuration(), 1.0);
    std::vector<IZObject*> users;
    ASSERT_TRUE(pMediaIds->GetAudioFileUsage(L"Door.wav", kSfx, users));
    EXPECT_EQ(users.size(), 2u);
    for (IZObject* pUser : users)
        pUser->Release();
    EXPECT_TRUE(original->Delete());
    EXPECT_TRUE(pMediaIds->IsAudioFileUsed(L"Door.wav", kSfx)) << "the copy still uses it";
    EXPECT_TRUE(pCopy->Delete());
    EXPECT_FALSE(pMediaIds->IsAudioFileUsed(L"Door.wav", kSfx));
}

TEST_F(AudioSourceFile, TheTrimmedSizeOfAFilePastFourGigabytesSaturates)
{
    // A header whose data chunk claims almost 4 GiB, in a sparse file a little larger.
    Wav wav;
    std::string bytes = wav.Bytes();
    const std::uint32_t claimed = 0xFFFFFF00u;
    for (int i = 0; i < 4; ++i)
    {
        bytes[40 + i] = static_cast<char>((claimed >> (8 * i)) & 0xFF);
        bytes[4 + i] = static_cast<char>(((claimed + 36) >> (8 * i)) & 0xFF);
    }
    WriteFile("Originals/SFX/Huge.wav", bytes);
    fs::resize_file(m_temp.Sub("Originals/SFX/Huge.wav"), 0x100000100ull);
    m_source->PushStateFlags(IPropertySet::State_UndoOff);
    ASSERT_TRUE(m_source->SetSourceFile(L"Huge.wav", false));
    m_source->PopStateFlags(IPropertySet::State_UndoOff);
    ASSERT_GT(m_source->GetFileDuration(), 0.0);
    EXPECT_EQ(m_source->GetTrimmedFileSize(), 0xFFFFFFFFu);
    Set("TrimBegin", za::Variant(m_source->GetFileDuration() / 2));
    EXPECT_LT(m_source->GetTrimmedFileSize(), 0xFFFFFFFFu);
    EXPECT_GT(m_source->GetTrimmedFileSize(), 0x7FFFFF00u);
}

TEST_F(AudioSourceFile, APathLoadedFromOutsideTheOriginalsIsKeptButNeverOpened)
{
    WriteFile("Secret.wav", Silence(1.0).Bytes());
    m_source->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(m_source->SetSourceFile(L"..\\Secret.wav", false));
    m_source->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Utf8(m_source->GetSourceFilePath()), "..\\Secret.wav");
    EXPECT_TRUE(m_source->GetOriginalFilePath().empty());
    EXPECT_EQ(m_source->GetFileDuration(), 0.0);
}

TEST_F(AudioSourceFile, FormatsComeFromTheFileOrTheDefaults)
{
    IAudioSource::Format format;
    DvSourceChannelOrdering ordering = DvSourceChannelOrdering_FuMa;
    EXPECT_FALSE(m_source->GetOriginalFormat(format, ordering, true)) << "no file";
    EXPECT_EQ(format.m_uSampleRate, 48000u);
    EXPECT_EQ(format.m_uBitsPerSample, 16u);
    EXPECT_EQ(format.m_channelConfig.Serialize(), 0x4101u);
    EXPECT_EQ(ordering, DvSourceChannelOrdering_FuMa) << "left as it was";
    EXPECT_FALSE(m_source->GetConvertedFormat(format, m_pc)) << "no conversion settings";
    EXPECT_EQ(format.m_uSampleRate, 48000u);

    Wav stereo;
    stereo.channels = 2;
    stereo.rate = 44100;
    stereo.samples.assign(200, 0);
    UseFile("Stereo.wav", stereo);
    ASSERT_TRUE(m_source->GetOriginalFormat(format, ordering, true));
    EXPECT_EQ(format.m_uSampleRate, 44100u);
    EXPECT_EQ(format.m_channelConfig.NumChannels(), 2u);
    EXPECT_EQ(format.m_uBlockAlign, 4u);
    EXPECT_EQ(ordering, DvSourceChannelOrdering_Standard);

    const std::uint64_t film = (std::uint64_t(DvSourceChannelOrdering_Film) << 32) | 0x2u;
    Set("ChannelConfigOverride", za::Variant(film));
    ASSERT_TRUE(m_source->GetOriginalFormat(format, ordering, true));
    EXPECT_EQ(format.m_channelConfig.Serialize(), 0x2u);
    EXPECT_EQ(ordering, DvSourceChannelOrdering_Film);
    Set("ChannelConfigOverride", za::Variant(std::uint64_t(0x4101u)));
    ASSERT_TRUE(m_source->GetOriginalFormat(format, ordering, true));
    EXPECT_EQ(format.m_channelConfig.NumChannels(), 2u) << "an override of another channel count is ignored";
}

TEST_F(AudioSourceFile, MarkersComeFromTheFileThenBecomeEditedObjects)
{
    RecordingPoster poster;
    UseFile("Cues.wav", Labelled());
    const MarkerList fromFile{{0.5, "early"}, {1.0, "middle"}, {1.5, "late"}};
    EXPECT_EQ(Markers(), fromFile) << "sorted by time";
    EXPECT_EQ(m_source->GetMarkerCount(), 3);

    EXPECT_TRUE(Set("MarkerInputMode", za::Variant(std::int16_t(2))));
    EXPECT_EQ(UndoNames().front(), "Change Marker Mode");
    EXPECT_EQ(Markers(), fromFile) << "the file's markers, now edited objects";
    EXPECT_EQ(m_source->CountObjects(ROString("Markers")), 3u);
    EXPECT_TRUE(poster.m_posts.empty()) << "the copies are no edits";

    m_source->InsertMarker(0, 1.25);
    EXPECT_EQ(UndoNames().front(), "Insert Marker");
    EXPECT_EQ(poster.m_posts, (std::vector<std::string>{"inserted 0"}));
    m_source->SetMarkerTime(1, 0.25);
    EXPECT_EQ(Markers(), (MarkerList{{0.25, "early"}, {1.0, "middle"}, {1.25, ""}, {1.5, "late"}}))
        << "sorted by time, whatever the list's order";
    EXPECT_EQ(poster.m_posts, (std::vector<std::string>{"inserted 0", "marker Time"}));

    ASSERT_TRUE(m_pUndo->Undo(1));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Markers(), fromFile);

    EXPECT_TRUE(Set("MarkerInputMode", za::Variant(std::int16_t(0))));
    EXPECT_EQ(m_source->CountObjects(ROString("Markers")), 0u) << "edited markers go with their mode";
    EXPECT_EQ(Markers(), fromFile);
}

TEST_F(AudioSourceFile, DetectedMarkersFindTheAttacksWithoutLabels)
{
    // One second of silence with a loud burst every quarter second.
    Wav clicks;
    clicks.rate = 16000;
    clicks.samples.assign(16000, 0);
    for (std::size_t start : {2000u, 6000u, 10000u, 14000u})
        for (std::size_t i = 0; i < 400; ++i)
            clicks.samples[start + i] = static_cast<std::int16_t>((i % 2 ? 1 : -1) * 20000);
    clicks.cues = {{100, "file"}};
    UseFile("Clicks.wav", clicks);
    EXPECT_TRUE(Set("MarkerInputMode", za::Variant(std::int16_t(1))));
    const IAudioSource::Markers detected = m_source->GetMarkers();
    ASSERT_FALSE(detected.empty());
    for (std::size_t i = 0; i < detected.size(); ++i)
    {
        EXPECT_TRUE(detected[i].m_label.empty());
        if (i > 0)
        {
            EXPECT_LT(detected[i - 1].m_time, detected[i].m_time);
        }
        const double nearest = std::round(detected[i].m_time * 4.0 - 0.5) / 4.0 + 0.125;
        EXPECT_NEAR(detected[i].m_time, nearest, 0.06) << "at a burst";
    }
}

TEST_F(AudioSourceFile, PeaksGiveEachPixelsExtremesMergedAndPerChannel)
{
    // Stereo, 8000 Hz, 1024 frames: the left channel rises, the right one falls below zero.
    Wav wav;
    wav.channels = 2;
    const std::size_t frames = 1024;
    for (std::size_t f = 0; f < frames; ++f)
    {
        wav.samples.push_back(static_cast<std::int16_t>(f * 16));
        wav.samples.push_back(static_cast<std::int16_t>(-static_cast<int>(f % 256) * 64 - 100));
    }
    UseFile("Ramp.wav", wav);
    EXPECT_FALSE(m_source->HasPeaks());
    m_source->CreatePeaks(true, 0);
    ASSERT_TRUE(m_source->HasPeaks());

    auto expected = [&](std::size_t in_first, std::size_t in_end, std::size_t in_channel, bool in_bMax) {
        float value = in_bMax ? -2.0f : 2.0f;
        for (std::size_t f = in_first; f < in_end; ++f)
        {
            const float sample = wav.samples[f * 2 + in_channel] / 32768.0f;
            value = in_bMax ? std::max(value, sample) : std::min(value, sample);
        }
        return value;
    };
    // Long spans come from the analysis (256 frames a pixel), short ones from the samples (16).
    for (const double to : {0.128, 0.008})
    {
        const std::size_t perPixel = static_cast<std::size_t>(to * 8000) / 4;
        std::vector<float> max0(4), max1(4), min0(4), min1(4);
        float* maxima[] = {max0.data(), max1.data()};
        float* minima[] = {min0.data(), min1.data()};
        m_source->GetPeaks(-1.0, to, 4, maxima, minima, false);
        for (std::size_t i = 0; i < 4; ++i)
        {
            EXPECT_FLOAT_EQ(max0[i], expected(i * perPixel, (i + 1) * perPixel, 0, true)) << to << " " << i;
            EXPECT_FLOAT_EQ(min0[i], expected(i * perPixel, (i + 1) * perPixel, 0, false)) << to << " " << i;
            EXPECT_FLOAT_EQ(max1[i], expected(i * perPixel, (i + 1) * perPixel, 1, true)) << to << " " << i;
            EXPECT_FLOAT_EQ(min1[i], expected(i * perPixel, (i + 1) * perPixel, 1, false)) << to << " " << i;
        }
        std::vector<float> merged(4), mergedMin(4);
        float* mergedMaxima[] = {merged.data()};
        float* mergedMinima[] = {mergedMin.data()};
        m_source->GetPeaks(0.0, to, 4, mergedMaxima, mergedMinima, true);
        for (std::size_t i = 0; i < 4; ++i)
        {
            EXPECT_FLOAT_EQ(merged[i], std::max(max0[i], max1[i])) << to << " " << i;
            EXPECT_FLOAT_EQ(mergedMin[i], std::min(min0[i], min1[i])) << to << " " << i;
        }
    }
}
