// The issues of an audio-file source against its original file, their texts, and the repair of
// the properties behind them.
#include <gtest/gtest.h>

#include <filesystem>

#include "audiofiles/SourceHelpersTestSupport.h"
#include "core/audiofiles/AudioSourceIntegrity.h"
#include "core/audiofiles/AudioSourceTiming.h"
#include "core/objectmodel/IZCurve.h"

namespace
{
using namespace shtest;
namespace ash = AudioSourcesHelpers;

constexpr std::uint32_t kAllBits = 0xFFFFFFFFu;

class SourceIntegrity : public SourceHelpersFixture
{
protected:
    std::vector<int> Audit()
    {
        std::vector<ash::IntegrityId> issues;
        ash::GetIntegrityAudit(m_source.Get(), GUID{}, issues);
        return std::vector<int>(issues.begin(), issues.end());
    }
    std::pair<double, double> Trim()
    {
        std::pair<double, double> region;
        ash::GetTrimValues(m_source.Get(), GUID{}, region.first, region.second);
        return region;
    }
    std::pair<double, double> Loop()
    {
        std::pair<double, double> loop;
        ash::GetLoopValues(m_source.Get(), GUID{}, loop.first, loop.second);
        return loop;
    }
    // An "HdrEnvelope" curve from 0 to the end time, default or edited.
    CSmartPtr<IZObject> GiveEnvelope(double in_end, bool in_bDefault)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_Curve, L"Envelope");
        auto* pCurve = dynamic_cast<IZCurve*>(object.Get());
        EXPECT_NE(pCurve, nullptr);
        auto* pOwner = dynamic_cast<ICurvesOwner*>(m_source.Get());
        pCurve->PushStateFlags(IPropertySet::State_UndoOff);
        EXPECT_TRUE(pCurve->InitDefault(0.0, 0.0, in_end, 0.0));
        pCurve->PopStateFlags(IPropertySet::State_UndoOff);
        m_source->PushStateFlags(IPropertySet::State_UndoOff);
        pOwner->SetCurve(ROString("HdrEnvelope"), pCurve);
        pOwner->SetCurveAsDefault(pCurve, in_bDefault);
        m_source->PopStateFlags(IPropertySet::State_UndoOff);
        return object;
    }
    bool HasEnvelope()
    {
        return dynamic_cast<ICurvesOwner*>(m_source.Get())->GetCurves(false).count(ROString("HdrEnvelope")) != 0;
    }
};
} // namespace

TEST_F(SourceIntegrity, AMissingOrEmptyFileIsTheOnlyIssue)
{
    Load("TrimBegin", 3.0);
    Load("FadeInDuration", 9.0);
    EXPECT_EQ(Audit(), std::vector<int>{0}) << "no file at all";
    UseFile("gone.wav", Silence(2.0));
    EXPECT_EQ(Audit(), (std::vector<int>{6, 11}));
    ASSERT_TRUE(std::filesystem::remove(m_temp.Sub("Originals/SFX/gone.wav")));
    EXPECT_EQ(Audit(), std::vector<int>{0});

    UseFile("empty.wav", Silence(0.0));
    EXPECT_EQ(Audit(), std::vector<int>{1});

    std::vector<ash::IntegrityId> issues;
    ash::GetIntegrityAudit(nullptr, GUID{}, issues);
    EXPECT_TRUE(issues.empty());
}

TEST_F(SourceIntegrity, EachValueThatNoLongerFitsTheFileIsReported)
{
    UseFile("two.wav", Silence(2.0));
    struct Case
    {
        std::vector<std::pair<const char*, za::Variant>> values;
        std::vector<int> issues;
    };
    const Case cases[] = {
        {{}, {}},
        {{{"TrimBegin", za::Variant(3.0)}}, {6}}, // the region is empty too, but one trim issue is told
        {{{"TrimEnd", za::Variant(2.5)}}, {7}},
        {{{"TrimBegin", za::Variant(1.0)}, {"TrimEnd", za::Variant(1.0)}}, {8}},
        {{{"CrossfadeDuration", za::Variant(100.0)}}, {10}},
        {{{"OverrideWavLoop", za::Variant(true)}, {"LoopBegin", za::Variant(0.05)}, {"CrossfadeDuration", za::Variant(200.0)}},
         {9}},
        {{{"OverrideWavLoop", za::Variant(true)},
          {"LoopBegin", za::Variant(0.5)},
          {"LoopEnd", za::Variant(1.5)},
          {"CrossfadeDuration", za::Variant(200.0)}},
         {}},
        {{{"FadeInDuration", za::Variant(2.5)}, {"FadeOutDuration", za::Variant(3.0)}}, {11, 12}},
        {{{"TrimEnd", za::Variant(1.0)}, {"FadeOutDuration", za::Variant(1.5)}}, {12}},
        {{{"ChannelConfigOverride", za::Variant(std::uint64_t{0x3102u})}}, {14}},
        {{{"ChannelConfigOverride", za::Variant(std::uint64_t{0x4101u})}}, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        for (const auto& [name, value] : cases[i].values)
            Load(name, value);
        EXPECT_EQ(Audit(), cases[i].issues) << "case " << i;
        for (const auto& [name, value] : cases[i].values)
        {
            za::Variant unset;
            m_source->GetDeclaredDefaultValue(PropertyDescriptor(GUID{}, ROString(name)), unset);
            Load(name, unset);
        }
    }
}

TEST_F(SourceIntegrity, LoopPointsAreCheckedOnlyUnderASound)
{
    UseFile("two.wav", Silence(2.0));
    Load("OverrideWavLoop", za::Variant(true));
    Load("LoopBegin", 2.5);
    EXPECT_EQ(Audit(), std::vector<int>{}) << "no sound above";

    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    ASSERT_TRUE(sound->AddChild(m_source.Get()));
    EXPECT_EQ(Audit(), std::vector<int>{3});
    Load("LoopBegin", 0.5);
    Load("LoopEnd", 2.5);
    EXPECT_EQ(Audit(), std::vector<int>{4});
    Load("LoopEnd", 0.5);
    EXPECT_EQ(Audit(), std::vector<int>{5});
    sound->RemoveChild(m_source.Get());
}

TEST_F(SourceIntegrity, RepairingEverythingLeavesNothingToReport)
{
    UseFile("two.wav", Silence(2.0));
    Load("TrimBegin", 3.0);
    Load("FadeInDuration", 2.5);
    Load("FadeOutDuration", 3.0);
    Load("ChannelConfigOverride", za::Variant(std::uint64_t{0x3102u}));
    ASSERT_EQ(Audit(), (std::vector<int>{6, 11, 12, 14}));

    ash::RepairProperties(m_source.Get(), GUID{}, kAllBits);
    EXPECT_EQ(Trim(), std::make_pair(0.0, 2.0));
    EXPECT_EQ(Double("TrimBegin"), -0.001);
    EXPECT_EQ(Double("FadeInDuration"), 2.0) << "the trimmed length, read after the trims were repaired";
    EXPECT_EQ(Double("FadeOutDuration"), 2.0);
    EXPECT_EQ(Double("ChannelConfigOverride"), 0.0);
    EXPECT_EQ(Audit(), std::vector<int>{});
    EXPECT_EQ(UndoNames().size(), 1u) << "one step";

    // A crossfade without a loop override (which the repair above turned on: the loop's end was
    // the trim end).
    EXPECT_EQ(Double("OverrideWavLoop"), 1.0);
    Load("OverrideWavLoop", za::Variant(false));
    Load("CrossfadeDuration", 100.0);
    ASSERT_EQ(Audit(), std::vector<int>{10});
    ash::RepairProperties(m_source.Get(), GUID{}, kAllBits);
    EXPECT_EQ(Double("CrossfadeDuration"), 0.0);
    EXPECT_EQ(Audit(), std::vector<int>{});
}

TEST_F(SourceIntegrity, ATrimBeginPastTheFileIsRepairedOnItsOwn)
{
    UseFile("two.wav", Silence(2.0));
    Load("TrimBegin", 3.0);
    Load("TrimEnd", 1.0);
    ash::RepairProperties(m_source.Get(), GUID{}, 1u << ash::TrimBeginOutOfRange);
    EXPECT_EQ(Trim(), std::make_pair(0.0, 1.0)) << "the end that fits is kept";
    EXPECT_EQ(Audit(), std::vector<int>{});
}

TEST_F(SourceIntegrity, ARepairKeepsTheLoopTheFileHeld)
{
    UseFile("looped.wav", Looped(2.0, 1.0, 2.0));
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    ASSERT_TRUE(sound->AddChild(m_source.Get()));
    Load("FadeInDuration", 3.0);
    ASSERT_EQ(Loop(), std::make_pair(1.0, 2.0));

    ash::RepairProperties(m_source.Get(), GUID{}, kAllBits);
    EXPECT_EQ(Double("OverrideWavLoop"), 1.0) << "a loop ending at the trim end is taken over";
    EXPECT_EQ(Loop(), std::make_pair(1.0, 2.0));
    EXPECT_EQ(Audit(), std::vector<int>{});

    // A loop start left from an earlier override does not replace the file's.
    Load("OverrideWavLoop", za::Variant(false));
    Load("LoopBegin", 0.25);
    Load("LoopEnd", -0.001);
    ASSERT_EQ(Loop(), std::make_pair(1.0, 2.0));
    ash::RepairProperties(m_source.Get(), GUID{}, kAllBits);
    EXPECT_EQ(Loop(), std::make_pair(1.0, 2.0));
    sound->RemoveChild(m_source.Get());
}

TEST_F(SourceIntegrity, HdrEnvelopesFitTheFileAndDefaultOnesAreRemoved)
{
    UseFile("two.wav", Silence(2.0));
    CSmartPtr<IZObject> generated = GiveEnvelope(1.0, true);
    EXPECT_EQ(Audit(), std::vector<int>{}) << "a default curve is never reported";
    ash::RepairProperties(m_source.Get(), GUID{}, 1u << ash::HdrEnvelopeDurationMismatch);
    EXPECT_FALSE(HasEnvelope());

    CSmartPtr<IZObject> edited = GiveEnvelope(1.0, false);
    EXPECT_EQ(Audit(), std::vector<int>{13});
    ash::RepairProperties(m_source.Get(), GUID{}, 1u << ash::HdrEnvelopeDurationMismatch);
    EXPECT_TRUE(HasEnvelope()) << "an edited curve is kept";
    double first = -1.0, last = -1.0;
    ASSERT_TRUE(dynamic_cast<IZCurve*>(edited.Get())->GetXRange(first, last));
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(0.0, 2.0));
    EXPECT_EQ(Audit(), std::vector<int>{});
}

TEST(SourceIntegrityTexts, EveryIssueHasAMessageAndAComment)
{
    CStdStr<wchar_t> text;
    AudioSourcesHelpers::GetIntegrityMessage(0, text);
    EXPECT_EQ(ktest::Utf8(text), "The original audio file is not found.");
    AudioSourcesHelpers::GetIntegrityComment(1, text);
    EXPECT_EQ(ktest::Utf8(text), "This can't be repaired automatically.  Verify the file is not corrupted.");
    AudioSourcesHelpers::GetIntegrityMessage(14, text);
    EXPECT_EQ(ktest::Utf8(text),
              "The selected channel configuration does not match the number of channels of the source audio file.");
    text = L"abc";
    AudioSourcesHelpers::GetIntegrityMessage(20, text);
    EXPECT_EQ(ktest::Utf8(text), "abc") << "outside the table: the caller's text";
}
