// A sound over an audio file source: the file's own loop in the duration estimate, and the
// notices its conversion settings get from the sound.
#include <gtest/gtest.h>

#include "media/AudioSourceTestSupport.h"
#include "core/objects/media/ZSound.h"

namespace
{
using namespace srctest;

class SoundOverFile : public SourceFixture
{
protected:
    SoundOverFile()
    {
        for (const char* element :
             {R"(<Property Name="IsLoopingEnabled" Type="bool" SupportLink="true"><DefaultValue>false</DefaultValue></Property>)",
              R"(<Property Name="IsLoopingInfinite" Type="bool" SupportLink="true"><DefaultValue>false</DefaultValue></Property>)",
              R"(<Property Name="LoopCount" Type="int16" SupportLink="true"><DefaultValue>3</DefaultValue></Property>)"})
            m_classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(), element);
        m_sound = Create(ZObjectType_Sound, L"S");
    }
    ~SoundOverFile() override
    {
        if (m_source->GetParent())
            m_sound->RemoveChild(m_source.Get());
        m_sound.Reset();
    }
    float Seconds()
    {
        std::int32_t kind = 0;
        float min = -1.0f;
        float max = -1.0f;
        m_sound->GetDuration(GUID{}, 0, kind, min, max);
        EXPECT_EQ(min, max);
        return max;
    }
    void Loop(bool in_bLoop)
    {
        m_sound->SetValue(PropertyDescriptor(GUID{}, ROString("IsLoopingEnabled")), za::Variant(in_bLoop));
    }

    CSmartPtr<IZObject> m_sound;
};
} // namespace

TEST_F(SoundOverFile, LoopsRepeatTheFilesLoopRegionOrTheWholeFile)
{
    Wav looped = Silence(2.0);
    looped.loopStart = 4000;
    looped.loopEnd = 12000;
    UseFile("looped.wav", looped);
    ASSERT_TRUE(m_sound->AddChild(m_source.Get()));
    EXPECT_FLOAT_EQ(Seconds(), 2.0f);
    Loop(true);
    // Three plays: the whole file once, then the second between 0.5 s and 1.5 s twice more.
    EXPECT_FLOAT_EQ(Seconds(), 4.0f);
    // A file without a loop region of its own loops whole.
    UseFile("plain.wav", Silence(2.0));
    EXPECT_FLOAT_EQ(Seconds(), 6.0f);
}

TEST_F(SoundOverFile, ConversionSettingsHearOfANewSourceAndOfLooping)
{
    CSmartPtr<TestConversion> conversion = UseConversion();
    UseFile("a.wav", Silence(1.0)); // the source takes the file's name
    conversion->m_notices.clear();

    ASSERT_TRUE(m_sound->AddChild(m_source.Get()));
    EXPECT_EQ(conversion->m_notices, std::vector<std::string>{"0 a"});
    Loop(true);
    EXPECT_EQ(conversion->m_notices, (std::vector<std::string>{"0 a", "0 a"}));
    // Nothing while loading.
    m_sound->PushStateFlags(IPropertySet::State_Loading);
    Loop(false);
    m_sound->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(conversion->m_notices.size(), 2u);
}
