// HDR use along the bus chain, the HDR envelope switch of sounds, and the envelope points of an
// analysed file.
#include <gtest/gtest.h>

#include "audiofiles/SourceHelpersTestSupport.h"
#include "core/audiofiles/AudioSourceHdr.h"
#include "platform/soundengine/WavAnalysisEngine.h"

namespace
{
using namespace shtest;
namespace ash = AudioSourcesHelpers;

class SourceHdr : public SourceHelpersFixture
{
protected:
    SourceHdr()
    {
        const std::uint32_t sound = mtest::ClassIdOf<ZObjectType_Sound>();
        for (const char* element :
             {R"(<Reference Name="OutputBus"/>)",
              R"(<Property Name="OverrideOutput" Type="bool"><DefaultValue>false</DefaultValue></Property>)",
              R"(<Property Name="OverrideHdrEnvelope" Type="bool"><DefaultValue>false</DefaultValue></Property>)",
              R"(<Property Name="HdrEnableEnvelope" Type="bool"><DefaultValue>false</DefaultValue></Property>)",
              R"(<Property Name="HdrEnvelopeSensitivity" Type="Real64"><DefaultValue>20</DefaultValue></Property>)"})
            m_classes.Declare(sound, element);
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Bus>(),
                          R"(<Property Name="HdrEnable" Type="bool" SupportLink="true"><DefaultValue>false</DefaultValue></Property>)");
        m_master = Create(ZObjectType_Bus, L"Master");
        m_hdr = Create(ZObjectType_Bus, L"Hdr");
        m_child = Create(ZObjectType_Bus, L"Child");
        EXPECT_TRUE(m_master->AddChild(m_hdr.Get()));
        EXPECT_TRUE(m_hdr->AddChild(m_child.Get()));
        m_sound = Create(ZObjectType_Sound, L"Sound");
        EXPECT_TRUE(m_sound->AddChild(m_source.Get()));
    }
    ~SourceHdr() override { m_sound->RemoveChild(m_source.Get()); }

    static void Set(IZObject* in_pObject, const char* in_szName, bool in_bValue)
    {
        EXPECT_TRUE(in_pObject->SetValue(PropertyDescriptor(GUID{}, ROString(in_szName)), za::Variant(in_bValue)));
    }
    void RouteTo(IZObject* in_pBus)
    {
        ASSERT_TRUE(m_sound->SetReference(PropertyDescriptor(GUID{}, ROString("OutputBus")), in_pBus->GetGuid(),
                                          in_pBus->GetName()));
    }

    CSmartPtr<IZObject> m_master, m_hdr, m_child, m_sound;
};
} // namespace

TEST_F(SourceHdr, HdrIsUsedWhenABusOnTheWayOutHasItOn)
{
    RouteTo(m_child.Get());
    EXPECT_FALSE(ash::IsUsingHdr(m_sound.Get())) << "HDR off everywhere";
    Set(m_hdr.Get(), "HdrEnable", true);
    EXPECT_TRUE(ash::IsUsingHdr(m_sound.Get())) << "the parent of the output bus";
    EXPECT_TRUE(ash::IsUsingHdr(m_source.Get())) << "a source answers for its sound";
    RouteTo(m_master.Get());
    EXPECT_FALSE(ash::IsUsingHdr(m_sound.Get())) << "busses below the output do not count";
    EXPECT_FALSE(ash::IsUsingHdr(m_hdr.Get())) << "no routing of its own";
    EXPECT_FALSE(ash::IsUsingHdr(nullptr));
}

TEST_F(SourceHdr, TheEnvelopeNeedsHdrAndTheSwitchOfTheDecidingObject)
{
    RouteTo(m_child.Get());
    Set(m_sound.Get(), "HdrEnableEnvelope", true);
    EXPECT_FALSE(ash::HasHdrEnvelope(m_sound.Get())) << "no HDR on the way out";
    Set(m_hdr.Get(), "HdrEnable", true);
    EXPECT_TRUE(ash::HasHdrEnvelope(m_sound.Get()));
    EXPECT_TRUE(ash::HasHdrEnvelope(m_source.Get()));
    Set(m_sound.Get(), "HdrEnableEnvelope", false);
    EXPECT_FALSE(ash::HasHdrEnvelope(m_source.Get()));
}

TEST_F(SourceHdr, TheAnalysedEnvelopeGivesPointsInSeconds)
{
    UseFile("one.wav", Silence(1.0));
    const CStdStr<wchar_t> path = m_source->GetOriginalFilePath();
    std::vector<ash::EnvelopePoint> points;
    ash::GetAnalyzedEnvelope(path, m_sound.Get(), points);
    EXPECT_TRUE(points.empty()) << "no analysis data yet";

    WavAnalysisEngine analysis(WavAnalysisEngine::DataTypeMask_Hdr);
    analysis.SetSource(path, false);
    ASSERT_TRUE(analysis.ForceGenerateData());
    ash::GetAnalyzedEnvelope(path, m_sound.Get(), points);
    // Silence: the first and last envelope values, one every 2 x 80 frames at 8000 Hz.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].time, 0.0);
    EXPECT_DOUBLE_EQ(points[1].time, 50 * 2.0 * 80 / 8000);
    EXPECT_FLOAT_EQ(static_cast<float>(points[1].value), -96.3f);

    points.assign(1, {});
    ash::GetAnalyzedEnvelope(path, nullptr, points);
    EXPECT_EQ(points.size(), 3u) << "appended";
}
