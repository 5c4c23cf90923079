// The conversion settings object: its plug-in per platform with undo and announcements, the
// settings hash and its cache, the repairs of loading, copies of platform settings, and copies.
#include <gtest/gtest.h>

#include "ConversionTestSupport.h"
#include "base/data/HashBytes.h"
#include "core/repository/helpers/ZObjectTypeNames.h"

using namespace convtest;

namespace
{
// The bytes the hash reads, and their 32-bit FNV-1 seeded 0x811c9dc5.
struct Bytes
{
    std::vector<std::uint8_t> data;
    Bytes& Int(std::uint64_t in_value, int in_size)
    {
        for (int i = 0; i < in_size; ++i)
            data.push_back(static_cast<std::uint8_t>(in_value >> (8 * i)));
        return *this;
    }
    Bytes& Real(double in_value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &in_value, 8);
        return Int(bits, 8);
    }
    std::uint32_t Fnv1() const
    {
        std::uint32_t hash = 0x811c9dc5u;
        for (std::uint8_t byte : data)
            hash = (hash * 16777619u) ^ byte;
        return hash;
    }
};

// The conversion's own values in name order: Channels, Color, LRMix, MaxSampleRate,
// MinSampleRate, OverrideColor, SampleRate.
Bytes OwnValues(std::int32_t in_rate = 0, double in_mix = 0.0)
{
    Bytes bytes;
    bytes.Int(0, 4).Int(0, 2).Real(in_mix).Int(0, 4).Int(0, 4).Int(0, 1).Int(static_cast<std::uint32_t>(in_rate), 4);
    return bytes;
}

class ConversionSettings : public ConversionFixture
{
protected:
    void OnConversion(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pParam = dynamic_cast<const ZObjNotify::ZPropertyChangedParam*>(in_pItem->GetPayload()))
            line += std::string(" '") + pParam->m_propertyName.c_str() + "'";
        m_events.push_back(line);
    }
    ConversionSettings()
    {
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &ConversionSettings::OnConversion));
    }
    std::vector<std::string> Events()
    {
        std::vector<std::string> result;
        for (const std::string& line : m_events)
            if (line.rfind("Conversion", 0) == 0)
                result.push_back(line);
        m_events.clear();
        return result;
    }
    std::vector<std::string> m_events;
};

class CopyLog : public IConversionCopyLog
{
public:
    void Log(const CStdStr<wchar_t>& in_text, std::int32_t in_level) override
    {
        m_lines.push_back(std::to_string(in_level) + " " + Utf8(in_text));
    }
    std::vector<std::string> m_lines;
};
} // namespace

TEST(ConversionHashBytes, IsFnv1SeededWithTheOffsetBasis)
{
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::uint32_t>>{
             {"", 0x811C9DC5u}, {"a", 0x050C5D7Eu}, {"foobar", 0x31F0B262u}})
    {
        za::HashBytes sink(0x811c9dc5u);
        std::int32_t written = 0;
        sink.WriteBytes(text.data(), static_cast<std::int32_t>(text.size()), written);
        EXPECT_EQ(sink.m_hash, expected) << text;
    }
}

TEST_F(ConversionSettings, ANewConversionHasPcmEverywhereAndItsPlatformSettingsUnlinked)
{
    CSmartPtr<ZConversion> conversion = NewConversion();
    for (const GUID& platform : {kPc, kMac})
    {
        EXPECT_EQ(conversion->GetConversionPluginID(platform), kPcm);
        EXPECT_EQ(Utf8(conversion->GetConversionPlugin(platform)->GetPluginName()), "PCM");
        EXPECT_EQ(conversion->GetConversionPlugin(platform)->GetOwner(), conversion.Get());
        for (const char* name : {"SampleRate", "MinSampleRate", "MaxSampleRate", "LRMix", "Channels"})
            EXPECT_FALSE(conversion->IsLinked(PropertyDescriptor(platform, ROString(name)))) << name;
        EXPECT_TRUE(conversion->IsLinked(PropertyDescriptor(platform, ROString("Color"))));
    }
    EXPECT_EQ(conversion->GetConversionPlugins().size(), 2u);
    EXPECT_EQ(conversion->GetConversionPluginID(pltest::PlatformId(0x7777)), -1) << "no such platform";
    EXPECT_EQ(conversion->GetConversionPluginId(pltest::PlatformId(0x7777)), 0xFFFFFFFFu);

    // The current id changes nothing; -1 stands for PCM.
    IZConversionPlugin* pPcm = conversion->GetConversionPlugin(kPc).Get();
    EXPECT_TRUE(conversion->SetConversionPluginID(kPc, &kPcm));
    EXPECT_EQ(conversion->GetConversionPlugin(kPc).Get(), pPcm);
    EXPECT_TRUE(Undos().empty());
    const std::int32_t none = -1;
    EXPECT_TRUE(conversion->SetConversionPluginID(kPc, &kVorbis));
    EXPECT_TRUE(conversion->SetConversionPluginID(kPc, &none));
    EXPECT_EQ(conversion->GetConversionPluginID(kPc), kPcm);
}

TEST_F(ConversionSettings, APluginChangeIsOneUndoStepThatDropsThePlatformsHashAndIsAnnounced)
{
    CSmartPtr<ZConversion> conversion = NewConversion();
    m_answers.m_users = {conversion.Get()};
    m_projects.SetProjectValue("AutoDetectThresholdLow", za::Variant(std::int32_t(10)));
    SetInt(*conversion, kPc, "SampleRate", 1);
    SetInt(*conversion, kMac, "SampleRate", 1);
    const std::uint32_t pcBefore = Hash(*conversion, kPc), macBefore = Hash(*conversion, kMac);
    m_media.m_invalidated.clear();
    m_pUndo->Clear();
    Events();
    // A project value changes no cached hash: only the conversion's own changes do.
    m_projects.SetProjectValue("AutoDetectThresholdLow", za::Variant(std::int32_t(11)));

    ASSERT_TRUE(conversion->SetConversionPluginID(kPc, &kVorbis));
    EXPECT_EQ(conversion->GetConversionPluginID(kPc), kVorbis);
    EXPECT_EQ(Events(), (std::vector<std::string>{"ConversionSettingsChanged ''", "ConversionPlugInChanged"}));
    EXPECT_FALSE(m_media.m_invalidated.empty()) << "the users' media ids are cleared";
    EXPECT_EQ(Undos(), (std::vector<std::string>{"Change Audio Format"}));
    EXPECT_NE(Hash(*conversion, kPc), pcBefore);
    EXPECT_EQ(Hash(*conversion, kMac), macBefore) << "the other platform keeps its cached hash";
    EXPECT_EQ(Int(*conversion->GetConversionPlugin(kPc), kPc, "Quality"), 4) << "the plug-in's defaults";

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(conversion->GetConversionPluginID(kPc), kPcm);
    EXPECT_EQ(conversion->GetConversionPlugin(kPc)->GetOwner(), conversion.Get());
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(conversion->GetConversionPluginID(kPc), kVorbis);
    EXPECT_EQ(conversion->GetConversionPlugin(kPc)->GetOwner(), conversion.Get());
}

TEST_F(ConversionSettings, TheHashReadsTheValuesThePluginAndForAutoRatesTheProjectThresholds)
{
    CSmartPtr<ZConversion> conversion = NewConversion();
    EXPECT_EQ(Hash(*conversion, kPc), OwnValues().Int(kPcm, 4).Fnv1());

    // A plug-in's values follow its id, in name order (Bitrate, Quality).
    conversion->SetConversionPluginID(kMac, &kVorbis);
    SetInt(*conversion->GetConversionPlugin(kMac), kMac, "Quality", 7);
    EXPECT_EQ(Hash(*conversion, kMac), OwnValues().Int(kVorbis, 4).Int(0, 2).Int(7, 4).Fnv1());

    // Rates 1 to 3 bring their threshold and the window size; others nothing of the project.
    m_projects.SetProjectValue("AutoDetectThresholdLow", za::Variant(std::int32_t(11)));
    m_projects.SetProjectValue("AutoDetectThresholdMedium", za::Variant(std::int32_t(22)));
    m_projects.SetProjectValue("AutoDetectThresholdHigh", za::Variant(std::int32_t(33)));
    m_projects.SetProjectValue("AutoDetectFFTWindowSize", za::Variant(std::int16_t(512)));
    for (const auto& [rate, threshold] : std::vector<std::pair<std::int32_t, std::int64_t>>{
             {1, 11}, {2, 22}, {3, 33}, {4, -1}, {44100, -1}})
    {
        SetInt(*conversion, kPc, "SampleRate", rate);
        Bytes expected = OwnValues(rate).Int(kPcm, 4);
        if (threshold >= 0)
            expected.Int(static_cast<std::uint64_t>(threshold), 4).Int(512, 2);
        EXPECT_EQ(Hash(*conversion, kPc), expected.Fnv1()) << rate;
    }

    // A source's own settings continue the hash; the cache keeps the conversion's part only.
    class Extra : public IAdditionalConversionHashSettings
    {
    public:
        void AppendConversionHashSettings(const GUID&, DV::IWriteBytes& io_writer) override
        {
            std::int32_t written = 0;
            io_writer.WriteBytes("x", 1, written);
        }
    } extra;
    std::uint32_t withExtra = 0;
    conversion->GetSettingsHash(kPc, &withExtra, &extra);
    Bytes expected = OwnValues(44100).Int(kPcm, 4);
    expected.data.push_back('x');
    EXPECT_EQ(withExtra, expected.Fnv1());
    EXPECT_EQ(Hash(*conversion, kPc), OwnValues(44100).Int(kPcm, 4).Fnv1());
}

TEST_F(ConversionSettings, ColoursKeepTheCacheAnotherChangeDropsItsPlatformOrAllWhenLinked)
{
    CSmartPtr<ZConversion> conversion = NewConversion();
    m_projects.SetProjectValue("AutoDetectThresholdLow", za::Variant(std::int32_t(1)));
    SetInt(*conversion, kPc, "SampleRate", 1);
    SetInt(*conversion, kMac, "SampleRate", 1);
    const std::uint32_t pc = Hash(*conversion, kPc), mac = Hash(*conversion, kMac);
    // Stale project value: a recomputed hash differs from the cached one.
    m_projects.SetProjectValue("AutoDetectThresholdLow", za::Variant(std::int32_t(2)));
    Events();

    EXPECT_TRUE(conversion->SetValue(PropertyDescriptor(kPc, ROString("Color")), za::Variant(std::int16_t(5))));
    EXPECT_TRUE(conversion->SetValue(PropertyDescriptor(kPc, ROString("OverrideColor")), za::Variant(true)));
    EXPECT_EQ(Hash(*conversion, kPc), pc);
    EXPECT_TRUE(Events().empty());

    EXPECT_TRUE(conversion->SetValue(PropertyDescriptor(kPc, ROString("Channels")), za::Variant(std::int32_t(2))));
    EXPECT_EQ(Events(), (std::vector<std::string>{"ConversionSettingsChanged 'Channels'"}));
    EXPECT_NE(Hash(*conversion, kPc), pc);
    EXPECT_EQ(Hash(*conversion, kMac), mac);

    // "Channels" is not linked; a property linked on the platform drops every platform's entry.
    const std::uint32_t pcNow = Hash(*conversion, kPc);
    m_projects.SetProjectValue("AutoDetectThresholdLow", za::Variant(std::int32_t(3)));
    EXPECT_TRUE(conversion->SetValue(PropertyDescriptor(kPc, ROString("Color")), za::Variant(std::int16_t(6))));
    EXPECT_EQ(Hash(*conversion, kPc), pcNow);
    conversion->SetLinked(PropertyDescriptor(kPc, ROString("LRMix")), true);
    conversion->SetLinked(PropertyDescriptor(kMac, ROString("LRMix")), true);
    const std::uint32_t pcLinked = Hash(*conversion, kPc), macLinked = Hash(*conversion, kMac);
    m_projects.SetProjectValue("AutoDetectThresholdLow", za::Variant(std::int32_t(4)));
    EXPECT_TRUE(conversion->SetValue(PropertyDescriptor(kPc, ROString("LRMix")), za::Variant(50.0)));
    EXPECT_NE(Hash(*conversion, kPc), pcLinked);
    EXPECT_NE(Hash(*conversion, kMac), macLinked);
}

TEST_F(ConversionSettings, LoadingKeepsAPluginThatIsNotInstalledAndDeletesOneForNoPlatform)
{
    CSmartPtr<ZConversion> conversion = LoadingConversion(L"Voices");
    CSmartPtr<IZConversionPlugin> missing = NewPlugin(kMissing, true, L"Opus");
    EXPECT_TRUE(conversion->SetConversionPlugin(kPc, missing.Get(), true));
    CSmartPtr<IZConversionPlugin> stray = NewPlugin(kVorbis, true);
    EXPECT_FALSE(conversion->SetConversionPlugin(GUID{}, stray.Get(), true));
    EXPECT_TRUE(stray->IsDeleted());
    EXPECT_FALSE(conversion->SetConversionPlugin(GUID{}, nullptr, true));
    conversion->PopStateFlags(IPropertySet::State_Loading);

    EXPECT_EQ(conversion->GetConversionPlugin(kPc).Get(), missing.Get());
    EXPECT_EQ(conversion->GetConversionPluginID(kPc), kMissing);
    EXPECT_EQ(conversion->GetConversionPluginID(kMac), kPcm) << "repaired when loading ended";
    EXPECT_EQ(m_env.m_log,
              (std::vector<std::string>{
                  "'\\Voices' uses the conversion plugin 'Opus', which is not installed.( On platform: PC )",
                  "'\\Voices' has the 'Vorbis' conversion plugin set on an invalid platform. This conversion plugin "
                  "will be ignored.",
                  "'\\Voices' has no conversion plugin set for Mac platform. The default conversion plugin 'PCM' will "
                  "be used."}));
    EXPECT_TRUE(Events().empty()) << "nothing is announced while loading";
}

TEST_F(ConversionSettings, APlatformWithoutPluginCopiesAUsableLinkedOneElsePcmSilently)
{
    // Vorbis runs on Windows only: PC gets a copy with its values, Mac gets PCM.
    CSmartPtr<ZConversion> conversion = LoadingConversion();
    CSmartPtr<IZConversionPlugin> linked = NewPlugin(kVorbis, true);
    SetInt(*linked, GUID{}, "Quality", 9);
    conversion->SetLinkedConversionPlugin(linked.Get());
    conversion->PopStateFlags(IPropertySet::State_Loading);

    ASSERT_EQ(conversion->GetConversionPluginID(kPc), kVorbis);
    EXPECT_NE(conversion->GetConversionPlugin(kPc).Get(), linked.Get());
    EXPECT_EQ(Int(*conversion->GetConversionPlugin(kPc), kPc, "Quality"), 9);
    EXPECT_EQ(conversion->GetConversionPluginID(kMac), kPcm);
    EXPECT_TRUE(m_env.m_log.empty());
    for (const char* name : {"SampleRate", "MinSampleRate", "MaxSampleRate", "LRMix", "Channels"})
        EXPECT_FALSE(conversion->IsLinked(PropertyDescriptor(kMac, ROString(name)))) << name;

    // A platform added later is repaired without a log entry.
    m_env.m_platforms.push_back(pltest::PlatformId(0x3003));
    conversion->ValidatePlatformSettings(false);
    EXPECT_EQ(conversion->GetConversionPluginID(pltest::PlatformId(0x3003)), kPcm);
    EXPECT_TRUE(m_env.m_log.empty());
}

TEST_F(ConversionSettings, LoadingCorrectsRatesAboveFourAndLimitsAboveOne)
{
    CSmartPtr<ZConversion> conversion = LoadingConversion(L"Music");
    conversion->SetConversionPlugin(kPc, NewPlugin(kVorbis, true).Get(), true);
    conversion->SetConversionPlugin(kMac, NewPlugin(kVorbis, true).Get(), true);
    // PC: every value out of Vorbis's range; the maximum falls below the corrected minimum.
    SetInt(*conversion, kPc, "SampleRate", 48000);
    SetInt(*conversion, kPc, "MinSampleRate", 40000);
    SetInt(*conversion, kPc, "MaxSampleRate", 20000);
    // Mac: rates of 4 or less and limits of 1 or less are never validated.
    SetInt(*conversion, kMac, "SampleRate", 3);
    SetInt(*conversion, kMac, "MinSampleRate", 1);
    SetInt(*conversion, kMac, "MaxSampleRate", 1000);
    conversion->PopStateFlags(IPropertySet::State_Loading);

    EXPECT_EQ(Int(*conversion, kPc, "SampleRate"), 32000);
    EXPECT_EQ(Int(*conversion, kPc, "MinSampleRate"), 32000);
    EXPECT_EQ(Int(*conversion, kPc, "MaxSampleRate"), 32000);
    EXPECT_EQ(Int(*conversion, kMac, "SampleRate"), 3);
    EXPECT_EQ(Int(*conversion, kMac, "MinSampleRate"), 1);
    EXPECT_EQ(Int(*conversion, kMac, "MaxSampleRate"), 8000) << "no minimum above 1 to raise it to";
    const std::string type = Utf8(ZObjectHelpers::GetObjectTypeName(ZObjectType_Conversion, false));
    EXPECT_EQ(m_env.m_log, (std::vector<std::string>{
                               "The sample rate for platform PC (Vorbis) in " + type + " '\\Music' was adjusted to a valid value.",
                               "The minimum sample rate for platform PC (Vorbis) in " + type +
                                   " '\\Music' was adjusted to a valid value.",
                               "The maximum sample rate for platform PC (Vorbis) in " + type +
                                   " '\\Music' was adjusted to a valid value.",
                               "The maximum sample rate for platform Mac (Vorbis) in " + type +
                                   " '\\Music' was adjusted to a valid value."}));
}

TEST_F(ConversionSettings, CopyingPlatformSettingsCopiesASupportedPluginElseASubstituteOrPcm)
{
    CSmartPtr<ZConversion> conversion = NewConversion(L"Speech");
    CopyLog log;
    struct Case
    {
        std::int32_t source;
        std::int32_t expected;
        bool bExplained;
    };
    // Vorbis has no stand-in on Mac; ADPCM's newer form runs there.
    for (const Case& c : {Case{kAdpcm, kAdpcmNext, false}, Case{kVorbis, kPcm, true}, Case{kPcm, kPcm, false}})
    {
        log.m_lines.clear();
        conversion->SetConversionPluginID(kPc, &c.source);
        conversion->CopyPlatformSettings(kPc, kMac, &log);
        EXPECT_EQ(conversion->GetConversionPluginID(kMac), c.expected) << c.source;
        EXPECT_EQ(log.m_lines.size(), c.bExplained ? 1u : 0u) << c.source;
    }
    conversion->SetConversionPluginID(kPc, &kVorbis);
    conversion->CopyPlatformSettings(kPc, kMac, &log);
    EXPECT_EQ(log.m_lines.back().find("1 Conversion object \""), 0u) << log.m_lines.back();
    EXPECT_NE(log.m_lines.back().find("\": Plug-in \"Vorbis\" does not support platform \"Mac\" so the default "
                                      "conversion plug-in will be used instead."),
              std::string::npos)
        << log.m_lines.back();

    // Without a log no substitute is sought: ADPCM gives PCM.
    conversion->SetConversionPluginID(kPc, &kAdpcm);
    conversion->CopyPlatformSettings(kPc, kMac);
    EXPECT_EQ(conversion->GetConversionPluginID(kMac), kPcm);

    // A supported plug-in is copied with its values, then the rates are corrected for it.
    m_env.m_platforms.push_back(kPc2);
    conversion->ValidatePlatformSettings(false);
    conversion->SetConversionPluginID(kPc, &kVorbis);
    SetInt(*conversion->GetConversionPlugin(kPc), kPc, "Quality", 8);
    SetInt(*conversion, kPc, "SampleRate", 96000);
    log.m_lines.clear();
    conversion->CopyPlatformSettings(kPc, kPc2, &log);
    EXPECT_EQ(conversion->GetConversionPluginID(kPc2), kVorbis);
    EXPECT_NE(conversion->GetConversionPlugin(kPc2).Get(), conversion->GetConversionPlugin(kPc).Get());
    EXPECT_EQ(Int(*conversion->GetConversionPlugin(kPc2), kPc2, "Quality"), 8);
    EXPECT_EQ(Int(*conversion, kPc2, "SampleRate"), 32000);
    EXPECT_EQ(Int(*conversion, kPc, "SampleRate"), 96000);
    ASSERT_EQ(log.m_lines.size(), 1u);
    EXPECT_NE(log.m_lines[0].find("\": The specified sample rate is not supported by plug-in \"Vorbis\" on platform "
                                  "\"PC2\". It will be changed from \"96000\" to \"32000\""),
              std::string::npos)
        << log.m_lines[0];
}

TEST_F(ConversionSettings, CopiesCarryValuesAndPluginsAndReportARefusedProperty)
{
    CSmartPtr<ZConversion> conversion = NewConversion(L"Source");
    conversion->SetConversionPluginID(kMac, &kVorbis);
    SetInt(*conversion->GetConversionPlugin(kMac), kMac, "Quality", 2);
    SetInt(*conversion, kPc, "Channels", 6);

    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(conversion.Get(), 0, true, GUID{}, 0, 0, false));
    auto* pCopy = dynamic_cast<ZConversion*>(copy.Get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetConversionPluginID(kMac), kVorbis);
    EXPECT_NE(pCopy->GetConversionPlugin(kMac).Get(), conversion->GetConversionPlugin(kMac).Get());
    EXPECT_EQ(pCopy->GetConversionPlugin(kMac)->GetOwner(), pCopy);
    EXPECT_EQ(Int(*pCopy->GetConversionPlugin(kMac), kMac, "Quality"), 2);
    EXPECT_EQ(Int(*pCopy, kPc, "Channels"), 6);

    // Values the target already holds count as copied.
    SetInt(*conversion, kMac, "Channels", 4);
    EXPECT_TRUE(conversion->CopyPropertiesTo(pCopy));
    EXPECT_EQ(Int(*pCopy, kMac, "Channels"), 4);
    // A target that declares none of them refuses them.
    CSmartPtr<IZConversionPlugin> plugin = NewPlugin(kPcm);
    EXPECT_FALSE(conversion->CopyPropertiesTo(plugin.Get()));
    EXPECT_FALSE(conversion->CopyPropertiesTo(nullptr));
}

TEST_F(ConversionSettings, AQuietPluginChangeStillDropsTheHash)
{
    CSmartPtr<ZConversion> conversion = NewConversion();
    const std::uint32_t before = Hash(*conversion, kMac);
    conversion->PushStateFlags(IPropertySet::State_NotificationsOff);
    conversion->SetConversionPluginID(kMac, &kAdpcm);
    conversion->PopStateFlags(IPropertySet::State_NotificationsOff);
    EXPECT_EQ(Hash(*conversion, kMac), OwnValues().Int(kAdpcm, 4).Fnv1());
    EXPECT_NE(Hash(*conversion, kMac), before);

    // Installing the current plug-in again keeps it alive.
    CSmartPtr<IZConversionPlugin> current = conversion->GetConversionPlugin(kMac);
    EXPECT_TRUE(conversion->SetConversionPlugin(kMac, current.Get(), true));
    EXPECT_FALSE(current->IsDeleted());
    EXPECT_EQ(conversion->GetConversionPlugin(kMac).Get(), current.Get());
    EXPECT_EQ(current->GetOwner(), conversion.Get());
}

TEST_F(ConversionSettings, AnOwnedConversionIsNamedAfterItsOwner)
{
    CSmartPtr<ZConversion> conversion = NewConversion(L"Own name");
    EXPECT_EQ(Utf8(conversion->GetNameCopy()), "Own name");
    CSmartPtr<IZObject> owner = Create(ZObjectType_Folder, L"Door");
    conversion->SetOwner(owner.Get());
    EXPECT_EQ(Utf8(conversion->GetNameCopy()),
              "Door " + Utf8(ZObjectHelpers::GetObjectTypeName(ZObjectType_Conversion, false)));
    conversion->SetOwner(nullptr);
}

TEST_F(ConversionSettings, DeletionDeletesThePlugins)
{
    CSmartPtr<ZConversion> conversion = NewConversion();
    CSmartPtr<IZConversionPlugin> pc = conversion->GetConversionPlugin(kPc);
    EXPECT_TRUE(conversion->Delete());
    EXPECT_TRUE(pc->IsDeleted());
    EXPECT_EQ(pc->GetOwner(), nullptr);
    EXPECT_TRUE(conversion->GetConversionPlugins().empty());
}
