// The audio file source's values: trims kept inside the file and in order, loop bounds that
// turn the loop override on, the volume offset relative to the language, the play cursor, and
// the notice to the conversion settings once per change or batch.
#include <gtest/gtest.h>

#include "media/AudioSourceTestSupport.h"

namespace
{
using namespace srctest;

class AudioSourceValues : public SourceFixture
{
protected:
    AudioSourceValues() { UseFile("Two.wav", Silence(2.0)); }
};
} // namespace

TEST_F(AudioSourceValues, TheFactoryMakesTheSourceClassInSoundEffects)
{
    CSmartPtr<IZObject> source = Create(ZObjectType_AudioFileSource, L"New");
    auto* pSource = dynamic_cast<ZAudioSource*>(source.Get());
    ASSERT_NE(pSource, nullptr);
    EXPECT_EQ(Utf8(source->GetTypeName()), "AudioFileSource");
    EXPECT_EQ(source->GetClassId(), 0x10u);
    EXPECT_EQ(pSource->GetLanguageID(), 0x17705D3Eu);
    EXPECT_EQ(Utf8(pSource->GetLanguageName()), "SFX");
    EXPECT_NE(dynamic_cast<IManagedFile*>(source.Get()), nullptr);
    EXPECT_NE(dynamic_cast<ICurvesOwner*>(source.Get()), nullptr);
    EXPECT_NE(dynamic_cast<IPluginHostObjectStore*>(source.Get()), nullptr);
    double min = -1.0, max = -1.0;
    EXPECT_TRUE(pSource->GetDurationRange(min, max));
    EXPECT_EQ(min, 0.0) << "no file: nothing to read";
    EXPECT_EQ(max, 0.0);
}

TEST_F(AudioSourceValues, TrimsStayInsideTheFileAndInOrder)
{
    ASSERT_EQ(m_source->GetFileDuration(), 2.0);
    struct Case
    {
        const char* name;
        double value;
        double storedBegin;
        double storedEnd;
    };
    const Case cases[] = {
        {"TrimBegin", 0.0, -0.001, -0.001},  // the start is no trim
        {"TrimEnd", 2.0, -0.001, -0.001},    // nor is the end
        {"TrimEnd", 3.5, -0.001, -0.001},    // past the end
        {"TrimEnd", 1.0, -0.001, 1.0},
        {"TrimBegin", 1.5, 1.5, 1.5},        // a begin past the end moves the end
        {"TrimEnd", 0.5, 0.5, 0.5},          // an end before the begin moves the begin
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(Set(c.name, za::Variant(c.value))) << c.name << " " << c.value;
        EXPECT_EQ(Double("TrimBegin"), c.storedBegin) << c.name << " " << c.value;
        EXPECT_EQ(Double("TrimEnd"), c.storedEnd) << c.name << " " << c.value;
    }
    Set("TrimEnd", za::Variant(-0.001));
    Set("TrimBegin", za::Variant(0.5));
    EXPECT_EQ(m_source->GetTrimmedDuration(), 1.5);
    // 44 header bytes and the trimmed three quarters of 32000 data bytes.
    EXPECT_EQ(m_source->GetTrimmedFileSize(), 44u + 24000u);
}

TEST_F(AudioSourceValues, LoopBoundsTurnTheOverrideOnAndStayInsideTheTrims)
{
    EXPECT_TRUE(Set("LoopBegin", za::Variant(0.5)));
    za::Variant overridden;
    ASSERT_TRUE(m_source->GetValue(PropertyDescriptor(GUID{}, ROString("OverrideWavLoop")), overridden));
    EXPECT_TRUE(overridden.m_value.boolVal);
    EXPECT_EQ(Double("LoopBegin"), 0.5) << "the edited bound is kept";
    EXPECT_EQ(Double("LoopEnd"), -0.001) << "the loop runs to the end of the file";

    Set("TrimEnd", za::Variant(1.5));
    EXPECT_TRUE(Set("LoopEnd", za::Variant(1.8)));
    EXPECT_EQ(Double("LoopEnd"), -0.001) << "at or past the trimmed end: the trimmed end";
    EXPECT_TRUE(Set("LoopEnd", za::Variant(0.25)));
    EXPECT_EQ(Double("LoopBegin"), 0.25) << "an end before the begin moves the begin";
    EXPECT_EQ(Double("LoopEnd"), 0.25);
}

TEST_F(AudioSourceValues, TheOverrideFillsUnsetBoundsFromTheFileLoop)
{
    Wav looped = Silence(2.0);
    looped.loopStart = 4000;
    looped.loopEnd = 12000;
    UseFile("Looped.wav", looped);
    EXPECT_TRUE(Set("OverrideWavLoop", za::Variant(true)));
    EXPECT_EQ(Double("LoopBegin"), 0.5);
    EXPECT_EQ(Double("LoopEnd"), 1.5);
}

TEST_F(AudioSourceValues, TheVolumeOffsetIsStoredRelativeToTheLanguage)
{
    CSmartPtr<IZObject> english = Language(L"English");
    ASSERT_TRUE(m_project->AddLanguage(english.Get()));
    const std::uint32_t id = english->GetShortId(true);
    m_project->SetLanguageVolumeOffset(id, 6.0);
    m_source->PushStateFlags(IPropertySet::State_UndoOff);
    m_source->SetLanguageID(id);
    m_source->PopStateFlags(IPropertySet::State_UndoOff);

    EXPECT_FALSE(m_source->HasVolumeOffset());
    // As a project stores them: relative, one platform each.
    m_source->PushStateFlags(IPropertySet::State_Loading);
    Set("VolumeOffset", za::Variant(20.0), m_pc);
    Set("VolumeOffset", za::Variant(-8.0), m_mac);
    m_source->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Double("VolumeOffset", m_pc), 24.0) << "20 and the language's 6, within 24";
    EXPECT_EQ(Double("VolumeOffset", m_mac), -2.0);
    EXPECT_TRUE(m_source->HasVolumeOffset());
    EXPECT_TRUE(Set("VolumeOffset", za::Variant(3.0)));
    EXPECT_EQ(Stored("VolumeOffset"), -3.0);
    const std::size_t steps = UndoNames().size();
    EXPECT_FALSE(Set("VolumeOffset", za::Variant(3.00005))) << "an unchanged value is no change";
    EXPECT_EQ(UndoNames().size(), steps);
    EXPECT_TRUE(Set("VolumeOffset", za::Variant(6.0)));
    EXPECT_EQ(Stored("VolumeOffset"), 0.0);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Double("VolumeOffset"), 3.0);
}

TEST_F(AudioSourceValues, ThePlayCursorKeepsToTheTrimsAndIsPostedForTheSound)
{
    RecordingPoster poster;
    CSmartPtr<IZObject> fresh = Create(ZObjectType_AudioFileSource, L"Unread");
    auto* pUnread = dynamic_cast<ZAudioSource*>(fresh.Get());
    pUnread->SetPlayCursor(700.0, false);
    EXPECT_EQ(pUnread->GetPlayCursor(), 0.0) << "ignored until the duration is read";

    CSmartPtr<mtest::TestSound> sound;
    sound.Attach(new mtest::TestSound());
    sound->SetGuid(za::CreateGuid());
    m_pRepository->RegisterObject(sound.Get());
    m_source->SetParent(sound.Get(), false);
    Set("TrimBegin", za::Variant(1.0));
    Set("TrimEnd", za::Variant(1.8));
    m_source->GetFileDuration();
    const std::pair<double, double> cases[] = {{500.0, 0.0}, {1200.0, 1200.0}, {1900.0, 1800.0}};
    for (const auto& c : cases)
    {
        m_source->SetPlayCursor(c.first, true);
        EXPECT_EQ(m_source->GetPlayCursor(), c.second) << c.first;
    }
    m_source->SetPlayCursor(1900.0, false);
    EXPECT_EQ(m_source->GetPlayCursor(), 1900.0);
    const std::string sound0 = "position " + std::to_string(sound->GetShortId(true));
    EXPECT_EQ(poster.m_posts, (std::vector<std::string>{sound0 + " 0", sound0 + " 1200", sound0 + " 1800",
                                                        sound0 + " 1900"}));
    m_source->SetParent(nullptr, false);
}

TEST_F(AudioSourceValues, ConversionSettingsHearOfChangesOncePerBatch)
{
    CSmartPtr<TestConversion> conversion = UseConversion();
    const GUID pc = m_pc;

    Set("TrimBegin", za::Variant(0.5), pc);
    Set("VolumeOffset", za::Variant(2.0), pc);
    EXPECT_EQ(conversion->m_notices, (std::vector<std::string>{std::to_string(pc.Data1) + " Two"}))
        << "the volume offset is no conversion setting";

    conversion->m_notices.clear();
    m_source->BeginBatchUpdate();
    Set("FadeInDuration", za::Variant(0.25), pc);
    Set("ChannelConfigOverride", za::Variant(std::uint64_t(0x3102u)), pc);
    Set("TrimEnd", za::Variant(1.5), pc);
    EXPECT_TRUE(conversion->m_notices.empty());
    m_source->EndBatchUpdate(pc);
    EXPECT_EQ(conversion->m_notices.size(), 1u);
    m_source->EndBatchUpdate(pc);
    EXPECT_EQ(conversion->m_notices.size(), 1u) << "nothing left to tell";

    // What shapes the converted file reaches its hash.
    std::uint32_t before = 0, after = 0;
    m_source->GetConversionHash(pc, before);
    Set("FadeInDuration", za::Variant(0.5), pc);
    m_source->GetConversionHash(pc, after);
    EXPECT_NE(before, after);
}
